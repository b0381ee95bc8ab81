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

double ClockHours(const PlaceClock& clock, double solarHours, double equationOfTimeMinutes) {
  const double zoneMeridian = 15.0 * clock.ZoneHours;
  const double hours = solarHours - equationOfTimeMinutes / 60.0 +
                       (zoneMeridian - clock.Longitude) / 15.0 + clock.SummerHours;
  const double wrapped = std::fmod(hours, 24.0);
  return wrapped < 0 ? wrapped + 24.0 : wrapped;
}

std::string ClockText(double hours) {
  const long minutes = ((std::lround(hours * 60.0) % 1440) + 1440) % 1440;
  return std::to_string(minutes / 60) + ":" + FormatNumber(static_cast<double>(minutes % 60), "00");
}

ClockSunTimes SunTimesOnClock(const SolarModelState& model, double latitude, double declination,
                              double equationOfTimeMinutes, const PlaceClock& clock) {
  const auto at = [&](double solarHours) {
    return ClockText(ClockHours(clock, solarHours, equationOfTimeMinutes));
  };
  ClockSunTimes times;
  times.Noon = at(12.0);
  times.Zone = clock.Zone;
  const double daylight = model.CalculateHoursOfDaylight(latitude, declination);
  times.DownAllDay = daylight <= 0;
  times.UpAllDay = daylight >= 24;
  if (!times.DownAllDay && !times.UpAllDay) {
    times.Sunrise = at(12.0 - daylight / 2);
    times.Sunset = at(12.0 + daylight / 2);
  }
  return times;
}

std::string ClockSunTimes::Text() const {
  const std::string noon = "noon " + Noon + " " + Zone;
  if (DownAllDay) return "no sunrise, " + noon;
  if (UpAllDay) return "no sunset, " + noon;
  return "sunrise " + Sunrise + ", " + noon + ", sunset " + Sunset;
}

std::vector<std::string> ClockSunTimes::Lines() const {
  const std::string noon = "Noon " + Noon + " " + Zone;
  if (DownAllDay) return {"Sun does not rise", noon};
  if (UpAllDay) return {"Sun does not set", noon};
  return {"Sunrise " + Sunrise, noon, "Sunset " + Sunset};
}

}  // namespace corvanel
