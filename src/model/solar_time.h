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

// A place's clock on one date: what turns its solar time into the time
// its clocks show.
struct PlaceClock {
  double Longitude = 0.0;    // degrees, east of Greenwich positive
  double ZoneHours = 0.0;    // standard time ahead of Greenwich; its meridian lies 15 times as far
  double SummerHours = 0.0;  // the summer-time shift on the date, 0 in winter
  std::string Zone;          // the zone's short name on the date: "EST", "EDT"
};

// clock = solar - equation of time + (zone meridian - longitude) / 15 +
// summer time, in hours from midnight, brought into 0 to 24.
double ClockHours(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes);

// "7:14", "12:09", "0:05": a time of day in hours, to the nearest minute.
std::string ClockText(double hours);

// The sunrise, noon and sunset of a day at a latitude on a place's clock,
// where the Sun's centre meets the horizon as the hours of daylight count
// it.
struct ClockSunTimes {
  std::string Sunrise;  // "7:14"; empty when the Sun does not rise or set
  std::string Noon;     // "12:09"
  std::string Sunset;
  bool UpAllDay = false;
  bool DownAllDay = false;
  std::string Zone;

  // A clause of a sentence: "sunrise 7:14, noon 12:09 EST, sunset 17:04";
  // "no sunrise, noon 11:58 EST" all day below the horizon, "no sunset,
  // noon 12:49 EDT" all day above it.
  std::string Text() const;
  // The same for a narrow column: "Sunrise 7:14", "Noon 12:09 EST",
  // "Sunset 17:04"; "Sun does not rise" or "Sun does not set" with the noon.
  std::vector<std::string> Lines() const;
};

ClockSunTimes SunTimesOnClock(const SolarModelState& model, double latitude, double declination,
                              double equationOfTimeMinutes, const PlaceClock& clock);

inline std::string SunTimesText(const SolarModelState& model, double latitude, double declination,
                                double equationOfTimeMinutes, const PlaceClock& clock) {
  return SunTimesOnClock(model, latitude, declination, equationOfTimeMinutes, clock).Text();
}

}  // namespace corvanel
