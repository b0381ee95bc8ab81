// The solar model: the Earth's orbit, the Sun's declination, the seasons,
// date and latitude texts, latitude circles, the day/night table and the
// daylight and energy quantities that every diagram computes with.
//
// The fields hold the results of the last operation that wrote them; a
// diagram calls an operation and reads its fields within one paint.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/bounded_array.h"
#include "model/tab_numbers.h"

namespace corvanel {

// The first day of each month, January's first, in the model's year of
// 365 days.
inline constexpr std::array<std::int64_t, 12> kMonthStartDays{1,   32,  60,  91,  121, 152,
                                                              182, 213, 244, 274, 305, 335};

// The size (semi-major axis) of the orbit on which the diagrams work out
// the Earth's place for a day, whatever size they draw it at; distances
// from the Sun are read as fractions of it.
inline constexpr double kOrbitSemiMajorAxis = 1000.0;

// A point in the caller's own unit (pixels, or semi-major axes).
struct OrbitPoint {
  double x = 0.0;
  double y = 0.0;
};

// A latitude or declination in degrees with its sine, cosine and tangent.
// Loops that pair many latitudes with many declinations take the terms once
// per angle; the operations on terms give exactly the results of those
// taking degrees, which are built on them.
struct AngleTerms {
  double Degrees = 0.0;
  double Sin = 0.0;
  double Cos = 0.0;
  double Tan = 0.0;
};

// The Sun's daily path on a dial (canvas pixels, y growing downward).
struct SunPath {
  OrbitPoint Noon;      // N: where the Sun stands at noon
  OrbitPoint Midnight;  // M: where it stands at midnight
  double y0 = 0.0;      // height of the centre of the daily circle
  double A = 0.0;       // half-width of the drawn path
  double B = 0.0;       // half-height of the drawn path
  double cx = 0.0;      // dial centre
  double cy = 0.0;
  double DtR = 0.0;
  // Point of the drawn path at step a (degrees).
  OrbitPoint At(double a) const;
};

class SolarModelState {
 public:
  static constexpr double kPi = 3.141592654;
  static constexpr double kUndefined = -999.0;
  static constexpr std::int64_t kNotFound = -999;

  // Fields, in the order the window declares them.
  std::string DateOut;
  double Declination = 0.0;
  // The constants hold their values from construction so that no operation
  // can divide by a zero DtR or Pi; the window's Open handler sets them again
  // to the same values.
  double Pi = kPi;
  double DtR = kPi / 180.0;
  double Obliquity = 23.5;
  // Indexed by tab number, for the tabs up to the last that keeps a
  // latitude (model/tab_numbers.h).
  BoundedArray<double, kLastLatitudeTab> Latitude;
  double Eccentricity = 0.017;
  double Precession = 256.0;
  double MajorEllipticalAxis = 0.0;
  double MinorEllipticalAxis = 0.0;
  double cFocus = 0.0;
  double ThetaFocus = 0.0;
  double rLong = 0.0;
  double rShort = 0.0;
  double xEllCenter = 0.0;
  double yEllCenter = 0.0;
  std::int64_t AmountLatitudeCircleToDraw = 0;
  BoundedArray<double, 360> EllipseX;
  BoundedArray<double, 360> EllipseY;
  BoundedArray<std::string, kLastLatitudeTab> LatitudeOut;
  BoundedArray<double, 366> yDec;
  std::int64_t DaySpringEquinox = 0;
  std::int64_t DayFallEquinox = 0;
  std::int64_t DaysFall = 0;
  std::int64_t DaysSpring = 0;
  std::int64_t DaysSummer = 0;
  std::int64_t DaySummerSolstice = 0;
  std::int64_t DaysWinter = 0;
  std::int64_t DayWinterSolstice = 0;
  BoundedArray<std::int64_t, 24> SunDayNight;
  BoundedArray<double, 365> rDistance;

  // The nine model operations: they leave their results in the fields.
  void UpdateVariableOutput(std::int64_t index, std::int64_t scrollValue);
  // Fills SunDayNight(0 to 23) from the tab's latitude and the declination
  // through SunAltitudeTest: 1 where the Sun is on or above the horizon.
  void SunAboveBelowHorizon(std::int64_t index);
  void CalculateDeclination(double x, double y);
  void CalculateOrbitalParameters(double a);
  void CalculateLatidueCircleParameters(std::int64_t tab, double R, double latitude,
                                        std::int64_t view);
  void CalculateEllipse();
  void RotateEllipse(std::int64_t tab, std::int64_t view);
  void CalculateYearOfDeclinations();
  void CalculateDate(std::int64_t day);

  // Shared operations: functions of their arguments and the constants.
  double CalculateOrbitAngle(std::int64_t day) const;
  // The same at a moment between two days: day 10.5 is half a day after
  // day 10.
  double OrbitAngleAt(double day) const;
  // Works through CalculateOrbitalParameters and CalculateDeclination.
  OrbitPoint CalculateDeclinationForDay(std::int64_t day, double a);
  double CalculateDistanceFromSun(std::int64_t day) const;
  static std::int64_t CalculateSeasonLabelDay(std::int64_t S, std::int64_t E);
  static double ScrollValueToLatitude(std::int64_t v);
  static std::string FormatLatitude(double latitude);
  static const BoundedArray<std::int64_t, 11>& MonthStartDays();
  OrbitPoint CalculatePoleOffset(double R) const;
  double CalculateSideViewAxisAngle() const;
  SunPath CalculateSunPathParameters(double r, double tilt, double declination, double cx,
                                     double cy) const;
  double CalculateHoursOfDaylight(double latitude, double declination) const;
  double CalculateLocalNoonSunAngle(double latitude, double declination) const;
  double CalculatePeakSolarEnergy(double latitude, double declination) const;
  double CalculateTotalDailySolarEnergy(double latitude, double declination, double distance) const;
  double CalculateSunAltitude(double latitude, double declination, double hour) const;

  // The same quantities from angle terms (see AngleTerms).
  AngleTerms TermsOf(double degrees) const;
  // Reads the angles' Degrees and Tan only.
  double HoursOfDaylight(const AngleTerms& latitude, const AngleTerms& declination) const;
  // The day's energy scale 1367 * (24 / Pi) / distance² in Wh/m², 0 without
  // a positive distance.
  double DailyEnergyScale(double distance) const;
  double TotalDailySolarEnergy(const AngleTerms& latitude, const AngleTerms& declination,
                               double dailyEnergyScale) const;
};

}  // namespace corvanel
