// The direction letters around a circular dial. The horizon form names the
// two ends of the horizon (the dial's horizontal diameter) and marks the
// zenith with "Z" above the dial; the ring form writes N, E, S and W around
// a map seen from the zenith. At a pole every horizontal direction is the
// same one, so every end gets the same letter: "S" at the north pole, "N"
// at the south pole.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel {

enum class CompassForm {
  HorizonNorthSouth,  // "N" left, "S" right, "Z" above
  HorizonEastWest,    // "W" left, "E" right, "Z" above
  Ring,               // "N" above, "E" right, "S" below, "W" left
};

enum class PoleCase { None, North, South };

// The room a drawn text takes: its width along the baseline, and the
// font's ascent above it and descent below it.
struct TextBox {
  double Left = 0.0;
  double Top = 0.0;
  double Right = 0.0;
  double Bottom = 0.0;
};

// The box of a text drawn in the context's current font with the left end
// of its baseline at (x, y).
TextBox TextBoxAt(const Graphics& g, const std::string& text, double x, double y);

// Draws in the current font, grey (100, 100, 100) at textSize, and leaves
// that colour and size set. Letter baselines: left (cx - r - 18, cy + 6),
// right (cx + r + 6, cy + 6), above (cx - 6, cy - r - 12), below
// (cx - 6, cy + r + 18). Returns the letters' boxes, for the labels drawn
// near them to stay clear of.
std::vector<TextBox> DrawCompassLetters(Graphics& g, std::int64_t cx, std::int64_t cy, double r,
                                        CompassForm form, PoleCase pole, double textSize);

// Where a text in the context's current font goes when its baseline's left
// end was meant for (x, y): there, when its box meets none of the letters'
// boxes; else moved the least up or down that clears every letter by a
// pixel, or failing that the least left or right that leaves a blank's
// width beside it, whatever the text says. A number stacked on a letter
// never reads as one word with it. A move keeps the text on the surface
// and off `keepOff` (what the text labels) where it can.
OrbitPoint ClearOfLetters(const Graphics& g, const std::string& text, double x, double y,
                          std::span<const TextBox> letters, const TextBox& keepOff = {});

}  // namespace corvanel
