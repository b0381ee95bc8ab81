#include "model/solar_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/clamp_unit.h"
#include "model/number_format.h"
#include "model/sun_altitude.h"

namespace corvanel {

namespace {

// Direction of the point (dx, y) seen from the Sun, counter-clockwise from
// the perihelion direction, in [0, 2·pi), or the undefined marker when the
// point is the Sun itself.
double DirectionFromSun(double dx, double y, double pi) {
  double theta = SolarModelState::kUndefined;
  if (dx > 0) {
    theta = y >= 0 ? std::atan(y / dx) : 2 * pi - std::atan(std::fabs(y) / dx);
  } else if (dx < 0) {
    theta = y >= 0 ? pi - std::atan(y / std::fabs(dx)) : std::atan(y / dx) + pi;
  } else if (y > 0) {
    theta = pi / 2;
  } else if (y < 0) {
    theta = 3 * pi / 2;
  }
  return theta;
}

// Length from event day p to event day q along the year.
std::int64_t SeasonLength(std::int64_t p, std::int64_t q) { return p < q ? q - p : 365 - p + q; }

struct Month {
  const char* abbreviation;
  std::int64_t lastDay;
};

constexpr Month kMonths[12] = {{"Jan ", 31},  {"Feb ", 59},  {"Mar ", 90},  {"Apr ", 120},
                               {"May ", 151}, {"Jun ", 181}, {"Jul ", 212}, {"Aug ", 243},
                               {"Sep ", 273}, {"Oct ", 304}, {"Nov ", 334}, {"Dec ", 365}};

constexpr double kSolarConstant = 1367.0;  // W/m²

}  // namespace

OrbitPoint SunPath::At(double a) const {
  return {cx + A * std::cos(a * DtR), y0 + B * std::sin(a * DtR)};
}

// ---------------------------------------------------------------------------
// Orbit position, declination and distance

void SolarModelState::CalculateOrbitalParameters(double a) {
  MajorEllipticalAxis = a;
  cFocus = Eccentricity * a;
  MinorEllipticalAxis = std::sqrt((a * a) * (1 - Eccentricity * Eccentricity));
}

void SolarModelState::CalculateDeclination(double x, double y) {
  ThetaFocus = DirectionFromSun(x - cFocus, y, Pi);
  Declination = Obliquity * std::sin(Precession * DtR - ThetaFocus);
}

double SolarModelState::CalculateOrbitAngle(std::int64_t day) const {
  return OrbitAngleAt(static_cast<double>(day));
}

double SolarModelState::OrbitAngleAt(double day) const { return ((day - 4.0) / 365.0) * 2.0 * Pi; }

OrbitPoint SolarModelState::CalculateDeclinationForDay(std::int64_t day, double a) {
  CalculateOrbitalParameters(a);
  const double e = CalculateOrbitAngle(day);
  const OrbitPoint p{std::cos(e) * MajorEllipticalAxis, std::sin(e) * MinorEllipticalAxis};
  CalculateDeclination(p.x, p.y);
  return p;
}

double SolarModelState::CalculateDistanceFromSun(std::int64_t day) const {
  const double e = CalculateOrbitAngle(day);
  const double c = std::cos(e) - Eccentricity;
  const double s = std::sin(e);
  return std::sqrt(c * c + (1 - Eccentricity * Eccentricity) * s * s);
}

// ---------------------------------------------------------------------------
// Year of declinations and seasons

void SolarModelState::CalculateYearOfDeclinations() {
  // An orbit of semi-major axis 1, kept local so a caller's orbit fields stay.
  const double a = 1.0;
  const double c = Eccentricity * 1.0;
  const double b = std::sqrt(1.0 * (1 - Eccentricity * Eccentricity));
  for (std::int64_t j = 1; j <= 365; ++j) {
    const double e = ((static_cast<double>(j) - 4.0) / 365.0) * 2.0 * Pi;
    const double x = std::cos(e) * a;
    const double y = std::sin(e) * b;
    rDistance(j) = std::sqrt((x - c) * (x - c) + y * y);
    const double theta = DirectionFromSun(x - c, y, Pi);
    yDec(j) = std::sin(Precession * DtR - theta) * Obliquity;
  }

  DayWinterSolstice = kNotFound;
  DaySummerSolstice = kNotFound;
  DaySpringEquinox = kNotFound;
  DayFallEquinox = kNotFound;

  // Wrap the table so day 1 can look back and day 365 ahead.
  yDec(0) = yDec(365);
  yDec(366) = yDec(1);

  double highest = -1.0;
  double lowest = 91.0;
  for (std::int64_t i = 1; i <= 365; ++i) {
    if (yDec(i) > highest) {
      DaySummerSolstice = i;
      highest = yDec(i);
    }
    if (yDec(i) < lowest) {
      DayWinterSolstice = i;
      lowest = yDec(i);
    }
    if (yDec(i) == 0.0) {
      if (yDec(i - 1) < 0) {
        DaySpringEquinox = i;
      } else {
        DayFallEquinox = i;
      }
    }
  }

  // No day sits exactly on zero: take the day of each crossing nearer to it.
  if (DaySpringEquinox == kNotFound) {
    for (std::int64_t k = 1; k <= 365; ++k) {
      if (yDec(k) < 0 && yDec(k + 1) > 0) {
        DaySpringEquinox = yDec(k + 1) >= std::fabs(yDec(k)) ? k : k + 1;
      }
    }
  }
  if (DaySpringEquinox == 366) {
    DaySpringEquinox = 1;
  }
  if (DayFallEquinox == kNotFound) {
    for (std::int64_t k = 1; k <= 365; ++k) {
      if (yDec(k) > 0 && yDec(k + 1) < 0) {
        DayFallEquinox = std::fabs(yDec(k + 1)) >= yDec(k) ? k : k + 1;
      }
    }
  }
  if (DayFallEquinox == 366) {
    DayFallEquinox = 1;
  }

  DaysFall = SeasonLength(DayFallEquinox, DayWinterSolstice);
  DaysWinter = SeasonLength(DayWinterSolstice, DaySpringEquinox);
  DaysSpring = SeasonLength(DaySpringEquinox, DaySummerSolstice);
  DaysSummer = SeasonLength(DaySummerSolstice, DayFallEquinox);
}

std::int64_t SolarModelState::CalculateSeasonLabelDay(std::int64_t S, std::int64_t E) {
  if (S < E) {
    return static_cast<std::int64_t>(static_cast<double>(S + E) / 2.0);
  }
  // The season runs over New Year: centre the label in its longer part.
  if (365 - S <= E) {
    return static_cast<std::int64_t>(static_cast<double>(E) / 2.0);
  }
  return static_cast<std::int64_t>(static_cast<double>(S + 365) / 2.0);
}

// ---------------------------------------------------------------------------
// Date and latitude texts

void SolarModelState::CalculateDate(std::int64_t day) {
  if (day <= kMonths[0].lastDay) {
    DateOut = kMonths[0].abbreviation + std::to_string(day);
    return;
  }
  for (int k = 1; k < 12; ++k) {
    if (day <= kMonths[k].lastDay) {
      DateOut = kMonths[k].abbreviation + std::to_string(day - kMonths[k - 1].lastDay);
      return;
    }
  }
  // Past the end of the year: the previous text stays.
}

double SolarModelState::ScrollValueToLatitude(std::int64_t v) {
  return static_cast<double>(v) / 2.0 - 90.0;
}

std::string SolarModelState::FormatLatitude(double latitude) {
  return LatitudeText(latitude, "#.0", "0°");
}

void SolarModelState::UpdateVariableOutput(std::int64_t index, std::int64_t scrollValue) {
  Latitude(index) = ScrollValueToLatitude(scrollValue);
  LatitudeOut(index) = FormatLatitude(Latitude(index));
}

const BoundedArray<std::int64_t, 11>& SolarModelState::MonthStartDays() {
  static const BoundedArray<std::int64_t, 11> days = [] {
    BoundedArray<std::int64_t, 11> d;
    for (std::int64_t i = 0; i < 12; ++i) {
      d(i) = kMonthStartDays[static_cast<std::size_t>(i)];
    }
    return d;
  }();
  return days;
}

// ---------------------------------------------------------------------------
// Latitude circles of the orbit diagram

void SolarModelState::CalculateLatidueCircleParameters(std::int64_t /*tab*/, double R,
                                                       double latitude, std::int64_t view) {
  if (view != 0 && view != 1 && view != 2) {
    return;
  }
  // Without a disc there is no circle to show, and the limits below divide by R.
  if (!(R > 0)) {
    rLong = 0.0;
    rShort = 0.0;
    xEllCenter = 0.0;
    yEllCenter = 0.0;
    AmountLatitudeCircleToDraw = 0;
    return;
  }
  const double s = std::sin(Obliquity * DtR);
  const double k = std::cos(Obliquity * DtR);
  const double p = std::sin(Precession * DtR);
  const double q = std::cos(Precession * DtR);
  const double phi = latitude;

  if (view == 1) {
    const double u = R * s * p;
    const double w = R * k;
    const double d = std::sqrt(u * u + w * w);
    rLong = R * std::cos(phi * DtR);
    const double l = std::asin(ClampUnit(d / R));
    rShort = std::cos(l) * rLong;
    xEllCenter = R * s * p * std::sin(phi * DtR);
    yEllCenter = R * k * std::sin(phi * DtR);
    if (phi >= 0) {
      AmountLatitudeCircleToDraw = 5;
    } else {
      AmountLatitudeCircleToDraw = -(l / DtR) >= phi ? 0 : 5;
    }
    return;
  }

  rLong = R * std::cos(phi * DtR);
  rShort = k * rLong;
  xEllCenter = R * s * std::sin(phi * DtR) * p;
  yEllCenter = R * s * std::sin(phi * DtR) * q;
  const double backLimit = 90.0 * (1 - rShort / R);
  if (view == 0) {
    if (phi > 0) {
      AmountLatitudeCircleToDraw = phi >= 20 + Obliquity ? 100 : 5;
    } else if (phi == 0) {
      AmountLatitudeCircleToDraw = 50;
    } else {
      AmountLatitudeCircleToDraw = -backLimit >= phi ? 0 : 5;
    }
  } else {
    if (phi < 0) {
      AmountLatitudeCircleToDraw = -(20 + Obliquity) >= phi ? 100 : 5;
    } else if (phi == 0) {
      AmountLatitudeCircleToDraw = 50;
    } else {
      AmountLatitudeCircleToDraw = phi >= backLimit ? 0 : 5;
    }
  }
}

void SolarModelState::CalculateEllipse() {
  for (std::int64_t i = 0; i <= 360; ++i) {
    EllipseX(i) = std::sin(static_cast<double>(i) * DtR) * rLong;
    EllipseY(i) = std::cos(static_cast<double>(i) * DtR) * rShort;
  }
}

void SolarModelState::RotateEllipse(std::int64_t /*tab*/, std::int64_t view) {
  const double rot = view == 1 ? CalculateSideViewAxisAngle() : Precession * DtR;
  for (std::int64_t i = 0; i <= 360; ++i) {
    const double x = EllipseX(i);
    const double y = EllipseY(i);
    const double r = std::sqrt(y * y + x * x);
    if (r == 0.0) {
      // The centre has no direction and turns onto itself.
      EllipseX(i) = 0.0;
      EllipseY(i) = 0.0;
      continue;
    }
    double theta = 0.0;
    if (y == 0.0) {
      // On the x axis; also keeps a negative zero y from flipping the side.
      theta = x > 0 ? Pi / 2 : 3 * Pi / 2;
    } else if (x >= 0 && y >= 0) {
      theta = std::atan(x / y);
    } else if (x >= 0) {
      theta = Pi - std::atan(x / (-y));
    } else if (y >= 0) {
      theta = 2 * Pi - std::atan((-x) / y);
    } else {
      theta = std::atan(x / y) + Pi;
    }
    EllipseX(i) = std::sin(theta + rot) * r;
    EllipseY(i) = std::cos(theta + rot) * r;
  }
}

OrbitPoint SolarModelState::CalculatePoleOffset(double R) const {
  const double s = std::sin(Obliquity * DtR);
  return {R * s * std::sin(Precession * DtR), R * s * std::cos(Precession * DtR)};
}

double SolarModelState::CalculateSideViewAxisAngle() const {
  return std::atan(std::tan(Obliquity * DtR) * std::sin(Precession * DtR));
}

// ---------------------------------------------------------------------------
// Sun above or below the horizon and the Sun's daily path

SunPath SolarModelState::CalculateSunPathParameters(double r, double tilt, double declination,
                                                    double cx, double cy) const {
  SunPath path;
  path.cx = cx;
  path.cy = cy;
  path.DtR = DtR;
  const double noon = (tilt - declination) * DtR;
  const double midnight = (tilt + 180 + declination) * DtR;
  path.Noon = {cx + r * std::sin(noon), cy - r * std::cos(noon)};
  path.Midnight = {cx + r * std::sin(midnight), cy - r * std::cos(midnight)};
  path.y0 = (path.Noon.y + path.Midnight.y) / 2;
  const double dx = path.Noon.x - path.Midnight.x;
  const double dy = path.Noon.y - path.Midnight.y;
  path.A = std::sqrt(dx * dx + dy * dy) / 2;
  path.B = std::fabs(dy) / 2;
  return path;
}

void SolarModelState::SunAboveBelowHorizon(std::int64_t index) {
  // Element k is the map view's path step 15 k: clock hour 6 + k north of
  // the equator and on it, 6 - k south of it.
  const double phi = Latitude(index);
  const SunAltitudeTest sun = SunAltitudeOnDay(*this, phi);
  for (std::int64_t k = 0; k <= 23; ++k) {
    const double hour = phi >= 0 ? 6.0 + static_cast<double>(k) : 6.0 - static_cast<double>(k);
    SunDayNight(k) = sun.IsUp(hour) ? 1 : 0;
  }
}

// ---------------------------------------------------------------------------
// Daylight, noon Sun angle and solar energy

double SolarModelState::CalculateHoursOfDaylight(double latitude, double declination) const {
  return HoursOfDaylight({latitude, 0.0, 0.0, std::tan(latitude * DtR)},
                         {declination, 0.0, 0.0, std::tan(declination * DtR)});
}

double SolarModelState::HoursOfDaylight(const AngleTerms& latitude,
                                        const AngleTerms& declination) const {
  if (latitude.Degrees == 90) {
    return declination.Degrees <= 0 ? 0.0 : 24.0;
  }
  if (latitude.Degrees == -90) {
    return declination.Degrees < 0 ? 24.0 : 0.0;
  }
  const double v = -latitude.Tan * declination.Tan;
  if (v < -1) {
    return 24.0;
  }
  if (v > 1) {
    return 0.0;
  }
  return 2 * ((std::acos(v) / DtR) / 15);
}

double SolarModelState::CalculateLocalNoonSunAngle(double latitude, double declination) const {
  double angle = latitude < 0 ? (90 + latitude) - declination : (90 - latitude) + declination;
  if (angle > 90) {
    angle = 180 - angle;
  }
  return angle;
}

double SolarModelState::CalculatePeakSolarEnergy(double latitude, double declination) const {
  double angle = CalculateLocalNoonSunAngle(latitude, declination);
  if (angle < 0) {
    angle = 0;
  }
  return 100 * std::sin(angle * DtR);
}

double SolarModelState::CalculateTotalDailySolarEnergy(double latitude, double declination,
                                                       double distance) const {
  // The distance always comes from the orbit (about 0.983 to 1.017 AU); a
  // zero one would make the factor infinite.
  if (!(distance > 0)) {
    return 0.0;
  }
  return TotalDailySolarEnergy(TermsOf(latitude), TermsOf(declination), DailyEnergyScale(distance));
}

AngleTerms SolarModelState::TermsOf(double degrees) const {
  const double radians = degrees * DtR;
  return {degrees, std::sin(radians), std::cos(radians), std::tan(radians)};
}

double SolarModelState::DailyEnergyScale(double distance) const {
  if (!(distance > 0)) {
    return 0.0;
  }
  return kSolarConstant * (24 / Pi) / (distance * distance);
}

double SolarModelState::TotalDailySolarEnergy(const AngleTerms& latitude,
                                              const AngleTerms& declination,
                                              double dailyEnergyScale) const {
  const double S = dailyEnergyScale;
  double energy = 0.0;
  if (latitude.Degrees == -90) {
    energy = declination.Degrees < 0 ? -S * Pi * declination.Sin : 0.0;
  } else if (latitude.Degrees == 90) {
    energy = declination.Degrees > 0 ? S * Pi * declination.Sin : 0.0;
  } else {
    const double v = ClampUnit(-latitude.Tan * declination.Tan);
    // The sunset hour angle h0 = acos(v) lies in [0, pi], where its sine is
    // sqrt(1 - v^2): a square root is far cheaper than a sine, and the
    // yearly ranges take this 66,000 times a paint.
    const double h0 = std::acos(v);
    const double sinH0 = std::sqrt(1.0 - v * v);
    energy = S * (h0 * latitude.Sin * declination.Sin + latitude.Cos * declination.Cos * sinH0);
  }
  return energy < 0 ? 0.0 : energy;
}

double SolarModelState::CalculateSunAltitude(double latitude, double declination,
                                             double hour) const {
  const double s = std::sin((hour - 6) * Pi / 12);
  const double height = std::sin(latitude * DtR) * std::sin(declination * DtR) +
                        std::cos(latitude * DtR) * std::cos(declination * DtR) * s;
  return std::asin(ClampUnit(height)) / DtR;
}

}  // namespace corvanel
