#include "diagrams/shared/legend.h"

#include <algorithm>

namespace corvanel {

namespace {

constexpr Rgb kBacking{255, 255, 255};
// A light edge shows the curves pass under a box, not that they break off.
constexpr Rgb kEdge{190, 190, 190};
// Room left and right of the widest text.
constexpr double kSideMargin = 4.0;

}  // namespace

LegendRect LegendBacking(const Graphics& g, std::span<const LegendLine> lines) {
  if (lines.empty()) return {};
  double left = lines.front().x;
  double right = left;
  double top = lines.front().y;
  double bottom = top;
  for (const LegendLine& line : lines) {
    left = std::min(left, line.x);
    right = std::max(right, line.x + g.StringWidth(line.Text));
    top = std::min(top, line.y);
    bottom = std::max(bottom, line.y);
  }
  top -= g.TextAscent();
  bottom += g.TextDescent();
  return {left - kSideMargin, top, right - left + 2 * kSideMargin, bottom - top};
}

void DrawLegend(Graphics& g, std::span<const LegendLine> lines, double textSize) {
  g.SetTextSize(textSize);
  const LegendRect backing = LegendBacking(g, lines);
  g.SetForeColor(kBacking);
  g.FillRect(backing.x, backing.y, backing.w, backing.h);
  g.SetForeColor(kEdge);
  g.SetPenWidth(1);
  g.DrawRect(backing.x, backing.y, backing.w, backing.h);
  for (const LegendLine& line : lines) {
    g.SetForeColor(line.Color);
    g.DrawText(line.Text, line.x, line.y);
  }
}

}  // namespace corvanel
