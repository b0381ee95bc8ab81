// The shadow of an object 40 units tall standing at a dial's centre, seen
// from above: its length for the Sun's altitude and its direction away from
// the Sun's position over the dial. Every shadow of the Applications
// diagrams (the sundial's stick, the building) is measured with it.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/graphics.h"

namespace corvanel::applications {

inline constexpr double kObjectHeight = 40.0;

// Where the Sun stands over the dial, seen from above (x east, y south).
// A Sun with an offset of exactly 0 stands in no quadrant.
enum class SunQuadrant { None, SouthEast, NorthEast, NorthWest, SouthWest };

SunQuadrant QuadrantOf(double sunOffsetX, double sunOffsetY);

struct Shadow {
  // False for a Sun on or below the horizon: it casts no finite shadow,
  // and nothing of the shadow is drawn.
  bool Cast = false;
  double Length = 0.0;  // L = |40 / tan(altitude)|, units (pixels at the design size)
  double Angle = 0.0;   // theta = |atan(sy / sx)|, radians; 0 when sx is 0
  SunQuadrant Quadrant = SunQuadrant::None;
  // The tip's offset from the centre, opposite the Sun; (0, 0) outside the
  // four quadrants.
  double TipX = 0.0;
  double TipY = 0.0;
};

// altitude in degrees; dtr the model's degrees-to-radians factor.
Shadow CalculateShadowLength(double altitude, double sunOffsetX, double sunOffsetY, double dtr);

// "2.3X": the shadow's length in heights of the object; ">99X" above 99.
std::string RelativeShadowText(double length);

// How far a shadow is drawn: its own length, but no more than a few sizes
// of the surface, so a Sun just above the horizon draws a shadow that runs
// off the picture without sending coordinates far beyond it. Labels keep
// the true length.
double DrawnReach(double length, const Graphics& g);

// The factor that brings a tip at `length` to its drawn reach: 1 for a
// shadow that fits.
double ReachScale(double length, const Graphics& g);

}  // namespace corvanel::applications
