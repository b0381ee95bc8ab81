// The direction letters around a circular dial. The horizon form names the
// two ends of the horizon (the dial's horizontal diameter) and marks the
// zenith with "Z" above the dial; the ring form writes N, E, S and W around
// a map seen from the zenith. At a pole every horizontal direction is the
// same one, so every end gets the same letter: "S" at the north pole, "N"
// at the south pole.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

namespace corvanel {

enum class CompassForm {
  HorizonNorthSouth,  // "N" left, "S" right, "Z" above
  HorizonEastWest,    // "W" left, "E" right, "Z" above
  Ring,               // "N" above, "E" right, "S" below, "W" left
};

enum class PoleCase { None, North, South };

// Draws in the current font, grey (100, 100, 100) at textSize, and leaves
// that colour and size set. Letter baselines: left (cx - r - 18, cy + 6),
// right (cx + r + 6, cy + 6), above (cx - 6, cy - r - 12), below
// (cx - 6, cy + r + 18).
void DrawCompassLetters(Graphics& g, std::int64_t cx, std::int64_t cy, double r, CompassForm form,
                        PoleCase pole, double textSize);

}  // namespace corvanel
