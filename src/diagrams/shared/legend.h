// A graph's legend: a few lines of text, each in its own colour, laid on a
// white backing over whatever the graph drew there, so that no curve runs
// through its words. The graphs draw it last, and where they offer it more
// than one place it stands where it hides the least of their curves.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "drawing/graphics.h"

namespace corvanel {

struct LegendLine {
  std::string Text;
  Rgb Color;
  double x = 0.0;  // the left end of the text's baseline
  double y = 0.0;
};

struct LegendRect {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

// A curve as the graph draws it: straight segments between its points.
struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
};
using Curve = std::vector<CurvePoint>;

// How many of the curve's segments meet the rectangle.
std::size_t SegmentsMeeting(const Curve& curve, const LegendRect& r);

// At textSize: fills the legend's backing white and edges it in light
// grey (pen width 1), then writes each line in its colour, in order. The
// backing runs from the first line's ascent to the last line's descent, a
// few pixels wider than the widest text on either side. The legend stands
// moved down by the first of the shifts offered (in order of preference;
// 0 keeps it where its lines stand) whose backing meets the fewest
// segments of the curves. Leaves that size, that pen and the last line's
// colour set.
void DrawLegend(Graphics& g, std::span<const LegendLine> lines, std::span<const double> shifts,
                std::span<const Curve> curves, double textSize);

}  // namespace corvanel
