// The small rules every diagram draws by: sizes fitted to the surface,
// whole pixels, and captions turned to read upward.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "drawing/graphics.h"

namespace corvanel {

// A length designed as k on a Wr x Hr canvas, on a W x H surface: the
// smaller of the two ratios, so that the drawing fits both ways.
inline double FitToSize(double W, double H, double k, double Wr, double Hr) {
  return std::min(W * k / Wr, H * k / Hr);
}

// A real canvas coordinate that becomes a whole pixel is truncated toward
// zero.
inline std::int64_t Truncate(double value) { return static_cast<std::int64_t>(value); }

// The turn of a text that reads from bottom to top (radians, as the
// diagrams have always written it).
inline constexpr double kUpward = -1.57;

// A round dial centred on the surface, as the sky views and the dial
// topics draw it: radius 300 on the 700-wide design of the given height,
// fitted to the surface; centre W/2, H/2 truncated.
struct DialGeometry {
  int W = 0;
  int H = 0;
  double r = 0.0;
  std::int64_t cx = 0;
  std::int64_t cy = 0;

  static DialGeometry Fit(int width, int height, double designHeight);
};

// A caption in the context's current font, size and colour, turned to read
// upward, centred on (x, y) along its baseline.
void DrawRotatedCaption(Graphics& g, const std::string& text, double x, double y);

}  // namespace corvanel
