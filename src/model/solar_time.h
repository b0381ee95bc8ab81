// Sun time and clock time. Every diagram keeps local solar time: noon is
// when the Sun crosses the meridian. A clock keeps mean time, which runs
// evenly through the year, and the time of its zone's meridian, not of the
// place's own. The equation of time is the difference the Sun itself
// makes; the place's longitude and its zone make the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/solar_model.h"
#include "model/sun_altitude.h"

namespace corvanel {

// The Sun on a day of the model's year (1 to 365), from the orbit and tilt
// every diagram draws with.
struct SunOnDay {
  // Degrees, north positive: the declination CalculateDeclinationForDay
  // gives for the day.
  double Declination = 0.0;
  // Apparent minus mean solar time, in minutes: positive while a sundial
  // runs ahead of a clock keeping mean time (early November), negative
  // while it runs behind (February).
  double EquationOfTime = 0.0;
};

SunOnDay SunOnDayOfYear(const SolarModelState& model, std::int64_t day);
inline double EquationOfTime(const SolarModelState& model, std::int64_t day) {
  return SunOnDayOfYear(model, day).EquationOfTime;
}

// The Sun at a moment of a day, `universalHours` after 0:00 UT of its date
// (below 0 or past 24 on the day before or after): the model's day is its
// date at 12:00 UT, and the Sun moves on along the same orbit between days.
SunOnDay SunAtMoment(const SolarModelState& model, std::int64_t day, double universalHours);

// The direction of the Sun from a latitude, as a unit vector in the frame
// of the horizon: up toward the zenith, south and east along the horizon.
struct SkyDirection {
  double Up = 0.0;
  double South = 0.0;
  double East = 0.0;
};

// The Sun at a local solar time (noon at 12) on a day of that declination.
SkyDirection SunDirection(double latitude, double declination, double solarHours);

// The solar time at a mean time of the day: mean noon is solar noon plus
// the equation of time.
inline double SolarHoursAtMeanTime(double meanHours, double equationOfTimeMinutes) {
  return meanHours + equationOfTimeMinutes / 60.0;
}

// From a moment on, a zone's clock keeps other hours: a summer-time change
// (or a new standard time) within the day shown.
struct ClockChange {
  // Universal time of the change, in hours from 0:00 UT of the day shown;
  // below 0 or past 24 for a change in the hours of the solar day that fall
  // on the day before or after.
  double UtcHours = 0.0;
  double ZoneHours = 0.0;
  double SummerHours = 0.0;
  std::string Zone;
};

// A place's clock on one date: what turns its solar time into the time
// its clocks show.
struct PlaceClock {
  // Degrees, east of Greenwich positive; counted as ClockLongitude counts
  // it, whichever side of the date line it is given on.
  double Longitude = 0.0;
  double ZoneHours = 0.0;    // standard time ahead of Greenwich; its meridian lies 15 times as far
  double SummerHours = 0.0;  // the summer-time shift, 0 in winter
  std::string Zone;          // the zone's short name: "EST", "EDT", "UTC+5:45"
  // The changes within the solar day, in time order; the fields above hold
  // until the first. Empty on all but a few days of the year.
  std::vector<ClockChange> Changes;
};

// What the place's clock shows at a moment of the solar day: the time of
// day, whether that is on the day before or after the date shown (the
// clock's midnight need not fall at the Sun's), and the zone's name then.
struct ClockReading {
  double Hours = 0.0;  // 0 to 24
  int DayShift = 0;    // -1 the day before, 0 the date shown, +1 the day after
  std::string Zone;
};

// The longitude as the place's clocks count their days: within half a
// turn of the meridian of the time they keep, `hoursAhead` of Greenwich.
// Near the date line a place may keep the date of its other side: Chatham,
// at 176.6°W on a clock 12:45 ahead of Greenwich, keeps the days of 183.4°E,
// and its solar noon falls on the date its clocks show, not the day after.
double ClockLongitude(double longitude, double hoursAhead);

// Universal time of a moment of the solar day, in hours from 0:00 UT of
// the date shown: solar - equation of time - longitude / 15, the longitude
// counted as the clock counts its days.
double UniversalHours(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes);

// clock = solar - equation of time + (zone meridian - longitude) / 15 +
// summer time, with the zone's hours in force at that moment; the solar
// day is the one whose noon the clocks show on the date shown.
ClockReading ReadClock(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes);

// The same, its time of day only.
inline double ClockHours(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes) {
  return ReadClock(clock, solarHours, equationOfTimeMinutes).Hours;
}

// "7:14", "12:09", "0:05": a time of day in hours, to the nearest minute.
std::string ClockText(double hours);

// The sunrise, noon and sunset of a day at a latitude on a place's clock,
// where the Sun's centre meets the horizon as the hours of daylight count
// it.
struct ClockSunTimes {
  // "7:14", with the zone's name where it differs from the noon's (on a
  // day the clocks change). Empty when the Sun does not rise or set.
  std::string Sunrise;
  std::string Noon;  // "12:09"
  std::string Sunset;
  // "next day" for a time past the clock's midnight, "previous day" for
  // one before it; empty on the day of the noon.
  std::string SunriseDay;
  std::string SunsetDay;
  bool UpAllDay = false;
  bool DownAllDay = false;
  HorizonTouch Touch = HorizonTouch::None;
  std::string Zone;  // at noon

  // A clause of a sentence: "sunrise 7:14, noon 12:09 EST, sunset 17:04",
  // "sunset 0:36 (next day)"; "no sunrise, noon 11:58 EST" all day below
  // the horizon (or touching it at noon), "no sunset, noon 12:49 EDT" all
  // day above it (or touching it at midnight).
  std::string Text() const;
  // The same for a narrow column: "Sunrise 7:14", "Noon 12:09 EST",
  // "Sunset 17:04", a day of its own on a line below its time, "(next
  // day)"; "Sun does not rise" or "Sun does not set" with the noon; "Sun
  // touches horizon", "at midnight" (or "at noon") with the noon.
  std::vector<std::string> Lines() const;
};

// With one Sun for the whole day: its declination and equation of time.
ClockSunTimes SunTimesOnClock(const SolarModelState& model, double latitude, double declination,
                              double equationOfTimeMinutes, const PlaceClock& clock);

inline std::string SunTimesText(const SolarModelState& model, double latitude, double declination,
                                double equationOfTimeMinutes, const PlaceClock& clock) {
  return SunTimesOnClock(model, latitude, declination, equationOfTimeMinutes, clock).Text();
}

// How near the clock times come to those of the true Sun, its centre on
// the geometric horizon: noon within a minute everywhere, and sunrise and
// sunset within each row's minutes up to its latitude, north or south;
// less closely toward the poles. Each time is then told to the nearest
// minute. The program states these figures; a test holds them at every
// place of the list on every day of the year.
inline constexpr double kNoonWithinMinutes = 1;
struct RiseAndSetAccuracy {
  double UpToLatitude = 0;  // degrees
  double Minutes = 0;
};
inline constexpr RiseAndSetAccuracy kRiseAndSetAccuracy[] = {{45, 4}, {65, 10}};

// A day of the model's year on a place's clock, each moment read with the
// Sun of that moment. The model's day stands for its date at 12:00 UT, but
// beside the date line the clock's noon falls near 0:00 UT, half a day
// away, when the Sun has moved on by half a day's declination and
// equation of time. The model is kept for the day's reading; it must
// outlive it.
class ClockDay {
 public:
  ClockDay(const SolarModelState& model, std::int64_t day, PlaceClock clock);

  // What the clock shows at a solar time of the day.
  ClockReading Read(double solarHours) const;
  // The day's sunrise, noon and sunset at a latitude. Whether the Sun
  // rises and sets, or only touches the horizon, is the day's, told by the
  // declination the diagrams draw it with, so the words and the drawn Suns
  // agree; the times are those of the Sun at each moment.
  ClockSunTimes SunTimes(double latitude, double declination) const;

 private:
  // The Sun at the moment of a solar time of the day.
  SunOnDay SunAt(double solarHours) const;

  const SolarModelState* model_;
  std::int64_t day_;
  PlaceClock clock_;
  double equationOfTime_;  // the day's
};

}  // namespace corvanel
