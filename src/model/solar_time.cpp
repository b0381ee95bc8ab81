#include "model/solar_time.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "model/number_format.h"
#include "model/sun_altitude.h"

namespace corvanel {

namespace {

// The Sun where the model's orbit puts the Earth on a day of the year, or
// between two days.
SunOnDay SunOnOrbit(const SolarModelState& model, double day) {
  // The Earth where the model puts it on the day: the point of eccentric
  // anomaly E on the orbit of semi-major axis 1, seen from the Sun at the
  // focus. Its direction theta gives the declination every diagram shows
  // (Obliquity sin(Precession - theta)); the same angle turned by
  // 180° - Precession is the Sun's true longitude along the ecliptic.
  const double e = model.Eccentricity;
  const double E = model.OrbitAngleAt(day);
  const double x = std::cos(E) - e;
  const double y = std::sin(E) * std::sqrt(1 - e * e);
  double theta = std::atan2(y, x);
  if (theta < 0) theta += 2 * model.Pi;
  const double turn = model.Pi - model.Precession * model.DtR;
  const double trueLongitude = theta + turn;

  // The obliquity carries the longitude onto the equator: the Sun's right
  // ascension.
  const double eps = model.Obliquity * model.DtR;
  const double rightAscension =
      std::atan2(std::cos(eps) * std::sin(trueLongitude), std::cos(trueLongitude));

  // The mean Sun moves evenly: its longitude grows with the mean anomaly,
  // which Kepler's equation gives for the point where the Earth stands, and
  // meets the true Sun at perihelion.
  const double meanLongitude = E - e * std::sin(E) + turn;

  // Apparent minus mean time is the mean Sun's right ascension less the
  // true Sun's, brought into half a turn either way; 4 minutes a degree.
  const double difference = std::remainder(meanLongitude - rightAscension, 2 * model.Pi);
  SunOnDay sun;
  sun.Declination = model.Obliquity * std::sin(model.Precession * model.DtR - theta);
  sun.EquationOfTime = difference / model.DtR * 4.0;
  return sun;
}

}  // namespace

SunOnDay SunOnDayOfYear(const SolarModelState& model, std::int64_t day) {
  return SunOnOrbit(model, static_cast<double>(day));
}

SunOnDay SunAtMoment(const SolarModelState& model, std::int64_t day, double universalHours) {
  return SunOnOrbit(model, static_cast<double>(day) + (universalHours - 12.0) / 24.0);
}

SkyDirection SunDirection(double latitude, double declination, double solarHours) {
  const double hourAngle = 15.0 * (solarHours - 12.0);
  const double sinPhi = SinDegrees(latitude);
  const double cosPhi = CosDegrees(latitude);
  const double sinDelta = SinDegrees(declination);
  const double cosDelta = CosDegrees(declination);
  const double cosH = CosDegrees(hourAngle);
  return {sinPhi * sinDelta + cosPhi * cosDelta * cosH,
          sinPhi * cosDelta * cosH - cosPhi * sinDelta, -cosDelta * SinDegrees(hourAngle)};
}

double ClockLongitude(double longitude, double hoursAhead) {
  const double meridian = 15.0 * hoursAhead;
  return meridian + std::remainder(longitude - meridian, 360.0);
}

double UniversalHours(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes) {
  // From 0:00 UT of the clock's own date, where its noon falls.
  const double longitude = ClockLongitude(clock.Longitude, clock.ZoneHours + clock.SummerHours);
  return solarHours - equationOfTimeMinutes / 60.0 - longitude / 15.0;
}

ClockReading ReadClock(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes) {
  const double universal = UniversalHours(clock, solarHours, equationOfTimeMinutes);
  double zoneHours = clock.ZoneHours;
  double summerHours = clock.SummerHours;
  const std::string* zone = &clock.Zone;
  for (const ClockChange& change : clock.Changes) {
    if (change.UtcHours > universal) break;
    zoneHours = change.ZoneHours;
    summerHours = change.SummerHours;
    zone = &change.Zone;
  }
  // Rounded to the minute it is told in, so that 23:59.7 reads 0:00 of
  // the next day.
  const double hours = std::round((universal + zoneHours + summerHours) * 60.0) / 60.0;
  const double day = std::floor(hours / 24.0);
  return {hours - 24.0 * day, static_cast<int>(day), *zone};
}

std::string ClockText(double hours) {
  const long minutes = ((std::lround(hours * 60.0) % 1440) + 1440) % 1440;
  return std::to_string(minutes / 60) + ":" + FormatNumber(static_cast<double>(minutes % 60), "00");
}

namespace {

// The Sun at a solar time of the day shown: its declination and equation
// of time.
using SunAtHours = std::function<SunOnDay(double solarHours)>;

ClockSunTimes SunTimesWith(const SolarModelState& model, double latitude, double declination,
                           const PlaceClock& clock, const SunAtHours& sunAt) {
  const ClockReading noon = ReadClock(clock, 12.0, sunAt(12.0).EquationOfTime);
  ClockSunTimes times;
  // A time with what sets it apart from the noon's: its zone on a day the
  // clocks change, its day past the clock's midnight.
  const auto at = [&](double solarHours, std::string& time, std::string& day) {
    const ClockReading reading = ReadClock(clock, solarHours, sunAt(solarHours).EquationOfTime);
    time = ClockText(reading.Hours);
    if (reading.Zone != noon.Zone) time += " " + reading.Zone;
    const int shift = reading.DayShift - noon.DayShift;
    day = shift > 0 ? "next day" : shift < 0 ? "previous day" : "";
  };
  times.Noon = ClockText(noon.Hours);
  times.Zone = noon.Zone;
  const double daylight = model.CalculateHoursOfDaylight(latitude, declination);
  times.DownAllDay = daylight <= 0;
  times.UpAllDay = daylight >= 24;
  times.Touch = SunTouchesHorizon(daylight);
  if (times.DownAllDay || times.UpAllDay || times.Touch != HorizonTouch::None) return times;
  // Where the Sun of the moment of sunrise (or sunset) meets the horizon:
  // the moment found with the day's declination, then twice with that of
  // the moment found, each time nearer, so that the same moment is found
  // from either of two days. A Sun that at a moment found would not rise
  // keeps the moment before.
  const auto meeting = [&](double side) {
    double hours = 12.0 + side * daylight / 2;
    for (int step = 0; step < 2; ++step) {
      const double moving = model.CalculateHoursOfDaylight(latitude, sunAt(hours).Declination);
      if (moving <= 0 || moving >= 24) break;
      hours = 12.0 + side * moving / 2;
    }
    return hours;
  };
  at(meeting(-1), times.Sunrise, times.SunriseDay);
  at(meeting(1), times.Sunset, times.SunsetDay);
  return times;
}

}  // namespace

ClockSunTimes SunTimesOnClock(const SolarModelState& model, double latitude, double declination,
                              double equationOfTimeMinutes, const PlaceClock& clock) {
  const SunOnDay sun{declination, equationOfTimeMinutes};
  return SunTimesWith(model, latitude, declination, clock, [&](double) { return sun; });
}

ClockDay::ClockDay(const SolarModelState& model, std::int64_t day, PlaceClock clock)
    : model_(&model),
      day_(day),
      clock_(std::move(clock)),
      equationOfTime_(EquationOfTime(model, day)) {}

SunOnDay ClockDay::SunAt(double solarHours) const {
  // The moment found with the day's equation of time, then with that
  // moment's own, which moves it by up to a quarter of a minute: the same
  // moment whichever day it is read from.
  const SunOnDay sun =
      SunAtMoment(*model_, day_, UniversalHours(clock_, solarHours, equationOfTime_));
  return SunAtMoment(*model_, day_, UniversalHours(clock_, solarHours, sun.EquationOfTime));
}

ClockReading ClockDay::Read(double solarHours) const {
  return ReadClock(clock_, solarHours, SunAt(solarHours).EquationOfTime);
}

ClockSunTimes ClockDay::SunTimes(double latitude, double declination) const {
  return SunTimesWith(*model_, latitude, declination, clock_,
                      [this](double solarHours) { return SunAt(solarHours); });
}

namespace {

std::string WithDay(const std::string& time, const std::string& day) {
  return day.empty() ? time : time + " (" + day + ")";
}

}  // namespace

std::string ClockSunTimes::Text() const {
  const std::string noon = "noon " + Noon + " " + Zone;
  if (DownAllDay || Touch == HorizonTouch::AtNoon) return "no sunrise, " + noon;
  if (UpAllDay || Touch == HorizonTouch::AtMidnight) return "no sunset, " + noon;
  return "sunrise " + WithDay(Sunrise, SunriseDay) + ", " + noon + ", sunset " +
         WithDay(Sunset, SunsetDay);
}

std::vector<std::string> ClockSunTimes::Lines() const {
  const std::string noon = "Noon " + Noon + " " + Zone;
  if (Touch == HorizonTouch::AtMidnight) return {"Sun touches horizon", "at midnight", noon};
  if (Touch == HorizonTouch::AtNoon) return {"Sun touches horizon", "at noon", noon};
  if (DownAllDay) return {"Sun does not rise", noon};
  if (UpAllDay) return {"Sun does not set", noon};
  std::vector<std::string> lines{"Sunrise " + Sunrise};
  if (!SunriseDay.empty()) lines.push_back("(" + SunriseDay + ")");
  lines.push_back(noon);
  lines.push_back("Sunset " + Sunset);
  if (!SunsetDay.empty()) lines.push_back("(" + SunsetDay + ")");
  return lines;
}

}  // namespace corvanel
