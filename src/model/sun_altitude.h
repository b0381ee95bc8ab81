// Whether the Sun stands above the horizon at a time of day: the one test
// every sky view colours its hourly Suns by, from the latitude, the
// declination and the hour alone (no drawing geometry), so the views agree.
//
// sin h = sin(latitude) sin(declination) + cos(latitude) cos(declination) cos H,
// H = 15 (hour - 12) degrees. A Sun exactly on the horizon (h = 0) counts as
// up: it is rising or setting. The sines and cosines are exact where the
// geometry puts the Sun exactly on the horizon (the equator at 6 and 18
// o'clock, a pole at a declination of 0), so rounding never decides there.
#pragma once

namespace corvanel {

// The cosine and sine of an angle in degrees, exactly 0, 1 or -1 at
// multiples of 90 degrees, and the same for an angle and its negative.
double CosDegrees(double degrees);
double SinDegrees(double degrees);

class SunAltitudeTest {
 public:
  // Degrees, north positive.
  SunAltitudeTest(double latitude, double declination);

  // The sine of the Sun's altitude at a local solar time in hours (noon at
  // 12); the same for two hours equally far before and after noon.
  double AltitudeSine(double hour) const;
  // On or above the horizon.
  bool IsUp(double hour) const { return AltitudeSine(hour) >= 0; }

 private:
  double sinTerm_;  // sin(latitude) sin(declination)
  double cosTerm_;  // cos(latitude) cos(declination)
};

}  // namespace corvanel
