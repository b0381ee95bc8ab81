#include "model/solar_time.h"

#include <cmath>
#include <string>

#include "model/number_format.h"
#include "model/sun_altitude.h"

namespace corvanel {

SunOnDay SunOnDayOfYear(const SolarModelState& model, std::int64_t day) {
  // The Earth where the model puts it on the day: the point of eccentric
  // anomaly E on the orbit of semi-major axis 1, seen from the Sun at the
  // focus. Its direction theta gives the declination every diagram shows
  // (Obliquity sin(Precession - theta)); the same angle turned by
  // 180° - Precession is the Sun's true longitude along the ecliptic.
  const double e = model.Eccentricity;
  const double E = model.CalculateOrbitAngle(day);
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

ClockReading ReadClock(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes) {
  // Universal time of the moment, in hours from 0:00 UT of the date: the
  // clock's own date, where its noon falls.
  const double longitude = ClockLongitude(clock.Longitude, clock.ZoneHours + clock.SummerHours);
  const double universal = solarHours - equationOfTimeMinutes / 60.0 - longitude / 15.0;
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

ClockSunTimes SunTimesOnClock(const SolarModelState& model, double latitude, double declination,
                              double equationOfTimeMinutes, const PlaceClock& clock) {
  const ClockReading noon = ReadClock(clock, 12.0, equationOfTimeMinutes);
  ClockSunTimes times;
  // A time with what sets it apart from the noon's: its zone on a day the
  // clocks change, its day past the clock's midnight.
  const auto at = [&](double solarHours, std::string& time, std::string& day) {
    const ClockReading reading = ReadClock(clock, solarHours, equationOfTimeMinutes);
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
  if (!times.DownAllDay && !times.UpAllDay && times.Touch == HorizonTouch::None) {
    at(12.0 - daylight / 2, times.Sunrise, times.SunriseDay);
    at(12.0 + daylight / 2, times.Sunset, times.SunsetDay);
  }
  return times;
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
