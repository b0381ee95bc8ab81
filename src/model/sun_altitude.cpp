#include "model/sun_altitude.h"

#include <cmath>
#include <numbers>
#include <string>

#include "model/number_format.h"

namespace corvanel {

namespace {

// The true degree: the altitude test is geometry, and only with it is the
// cosine of 90 degrees 0 and the sine of an angle the cosine of its
// complement.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

double CosDegrees(double degrees) {
  // Folded into 0 to 90 degrees with its sign, so an angle and its
  // negative (an hour before and after noon), or its supplement, give the
  // very same magnitude.
  double a = std::fabs(std::fmod(degrees, 360.0));
  if (a > 180) a = 360 - a;
  const double sign = a > 90 ? -1.0 : 1.0;
  if (a > 90) a = 180 - a;
  if (a == 90) return 0.0;
  return sign * std::cos(a * kRadiansPerDegree);
}

double SinDegrees(double degrees) { return CosDegrees(90.0 - degrees); }

HorizonTouch SunTouchesHorizon(double hoursOfDaylight) {
  if (hoursOfDaylight > 0 && hoursOfDaylight < 24) {
    const std::string told = FormatNumber(hoursOfDaylight, "#0.0");
    if (told == "24.0") return HorizonTouch::AtMidnight;
    if (told == "0.0") return HorizonTouch::AtNoon;
  }
  return HorizonTouch::None;
}

SunAltitudeTest::SunAltitudeTest(double latitude, double declination, HorizonTouch touch)
    : sinTerm_(SinDegrees(latitude) * SinDegrees(declination)),
      cosTerm_(CosDegrees(latitude) * CosDegrees(declination)),
      touch_(touch) {}

double SunAltitudeTest::AltitudeSine(double hour) const {
  return sinTerm_ + cosTerm_ * CosDegrees(15.0 * (hour - 12.0));
}

bool SunAltitudeTest::IsUp(double hour) const {
  if (touch_ == HorizonTouch::AtMidnight) return true;
  if (touch_ == HorizonTouch::AtNoon) return false;
  return AltitudeSine(hour) >= 0;
}

SunAltitudeTest SunAltitudeOnDay(const SolarModelState& model, double latitude) {
  return {latitude, model.Declination,
          SunTouchesHorizon(model.CalculateHoursOfDaylight(latitude, model.Declination))};
}

}  // namespace corvanel
