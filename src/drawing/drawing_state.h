// The colours and strokes the drawing context draws with, and the state
// that later calls draw in (a fore colour, pen, text font, size and bold,
// line style and ends, opacity).
#pragma once

#include <string>

namespace corvanel {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// How lines, outlines and curves are stroked (SetLineStyle, SetLineCap).
enum class StrokeStyle { Solid, Dashed, Dotted, DashDotted };
enum class StrokeCap { Square, Round, Flat };

// What later calls draw with: saved when a layer begins and ends.
struct DrawingState {
  Rgb ForeColor;
  double PenWidth = 1.0;
  double PenHeight = 1.0;
  std::string TextFont;
  double TextSize = 12.0;
  bool Bold = false;
  StrokeStyle LineStyle = StrokeStyle::Solid;
  StrokeCap LineCap = StrokeCap::Square;
  double Opacity = 1.0;
  friend bool operator==(const DrawingState&, const DrawingState&) = default;
};

}  // namespace corvanel
