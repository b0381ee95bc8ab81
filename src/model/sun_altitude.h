// Whether the Sun stands above the horizon at a time of day: the one test
// every sky view colours its hourly Suns by, from the latitude, the
// declination and the hour alone (no drawing geometry), so the views agree,
// and agree with the day's words where it only touches the horizon.
//
// sin h = sin(latitude) sin(declination) + cos(latitude) cos(declination) cos H,
// H = 15 (hour - 12) degrees. A Sun exactly on the horizon (h = 0) counts as
// up: it is rising or setting. The sines and cosines are exact where the
// geometry puts the Sun exactly on the horizon (the equator at 6 and 18
// o'clock, a pole at a declination of 0), so rounding never decides there.
#pragma once

#include "model/solar_model.h"

namespace corvanel {

// A day on which the Sun's centre only touches the horizon, at midnight or
// at noon: it sets and rises again, or rises and sets, within less than
// the tenth of an hour that the hours of daylight are told to, so that
// day has 24.0 or 0.0 hours of daylight and no sunrise or sunset of its
// own.
enum class HorizonTouch { None, AtMidnight, AtNoon };
HorizonTouch SunTouchesHorizon(double hoursOfDaylight);

// The cosine and sine of an angle in degrees, exactly 0, 1 or -1 at
// multiples of 90 degrees, and the same for an angle and its negative.
double CosDegrees(double degrees);
double SinDegrees(double degrees);

class SunAltitudeTest {
 public:
  // Degrees, north positive. On a day that only touches the horizon the
  // Sun counts as the day's words tell it: touching at midnight it does
  // not set, so it is up at every hour; touching at noon it does not rise,
  // so it is up at none, noon included.
  SunAltitudeTest(double latitude, double declination, HorizonTouch touch = HorizonTouch::None);

  // The sine of the Sun's altitude at a local solar time in hours (noon at
  // 12); the same for two hours equally far before and after noon.
  double AltitudeSine(double hour) const;
  // On or above the horizon; on a day that only touches it, as above.
  bool IsUp(double hour) const;

 private:
  double sinTerm_;  // sin(latitude) sin(declination)
  double cosTerm_;  // cos(latitude) cos(declination)
  HorizonTouch touch_;
};

// The test for the model's day (its declination) at a latitude, with the
// touch its hours of daylight tell: the one every sky view colours by.
SunAltitudeTest SunAltitudeOnDay(const SolarModelState& model, double latitude);

}  // namespace corvanel
