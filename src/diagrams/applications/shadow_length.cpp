#include "diagrams/applications/shadow_length.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"

namespace corvanel::applications {

namespace {

// A drawn shadow reaches at most this many sizes of the surface.
constexpr double kReachInSurfaces = 4.0;
// The longest shadow the label gives a figure for, in heights.
constexpr double kLongestRelativeShadow = 99;

}  // namespace

SunQuadrant QuadrantOf(double sx, double sy) {
  if (sy > 0 && sx > 0) return SunQuadrant::SouthEast;
  if (sy < 0 && sx > 0) return SunQuadrant::NorthEast;
  if (sy < 0 && sx < 0) return SunQuadrant::NorthWest;
  if (sy > 0 && sx < 0) return SunQuadrant::SouthWest;
  return SunQuadrant::None;
}

Shadow CalculateShadowLength(double altitude, double sx, double sy, double dtr) {
  Shadow shadow;
  // On the horizon the length is infinite; below it there is no shadow.
  if (!(altitude > 0)) {
    shadow.Length = HUGE_VAL;
    return shadow;
  }
  shadow.Length = std::fabs(kObjectHeight / std::tan(altitude * dtr));
  shadow.Cast = std::isfinite(shadow.Length);
  if (sx != 0) {
    shadow.Angle = std::fabs(std::atan(sy / sx));
  }
  shadow.Quadrant = QuadrantOf(sx, sy);
  const double along = shadow.Length * std::cos(shadow.Angle);
  const double across = shadow.Length * std::sin(shadow.Angle);
  switch (shadow.Quadrant) {
    case SunQuadrant::SouthEast:
      shadow.TipX = -along;
      shadow.TipY = -across;
      break;
    case SunQuadrant::NorthEast:
      shadow.TipX = -along;
      shadow.TipY = across;
      break;
    case SunQuadrant::NorthWest:
      shadow.TipX = along;
      shadow.TipY = across;
      break;
    case SunQuadrant::SouthWest:
      shadow.TipX = along;
      shadow.TipY = -across;
      break;
    case SunQuadrant::None:
      break;
  }
  return shadow;
}

std::string RelativeShadowText(double length) {
  const double heights = length / kObjectHeight;
  // A Sun grazing the horizon stretches the shadow without bound; past a
  // hundred heights the figure says no more than "very long".
  if (heights > kLongestRelativeShadow) {
    return ">" + PlainNumberText(kLongestRelativeShadow) + "X";
  }
  return FormatNumber(heights, "#.0") + "X";
}

double DrawnReach(double length, const Graphics& g) {
  return std::min(length, kReachInSurfaces * std::max(g.Width(), g.Height()));
}

double ReachScale(double length, const Graphics& g) {
  const double reach = DrawnReach(length, g);
  return length > reach ? reach / length : 1.0;
}

}  // namespace corvanel::applications
