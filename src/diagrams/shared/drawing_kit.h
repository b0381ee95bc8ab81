// The small rules every diagram draws by: sizes fitted to the surface,
// whole pixels, and captions turned to read upward.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/graphics.h"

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

// A caption in the context's current font, size and colour, turned to read
// upward, centred on (x, y) along its baseline.
void DrawRotatedCaption(Graphics& g, const std::string& text, double x, double y);

}  // namespace corvanel
