#include "diagrams/shared/legend.h"

#include <algorithm>
#include <limits>

namespace corvanel {

namespace {

constexpr Rgb kBacking{255, 255, 255};
// A light edge shows the curves pass under a box, not that they break off.
constexpr Rgb kEdge{190, 190, 190};
// Room left and right of the widest text.
constexpr double kSideMargin = 4.0;

// Whether the segment from a to b meets the rectangle: the part of the
// segment left after cutting it at the rectangle's four sides.
bool Meets(const CurvePoint& a, const CurvePoint& b, const LegendRect& r) {
  // Most segments of a curve lie wholly to one side of the legend.
  if (std::max(a.x, b.x) < r.x || std::min(a.x, b.x) > r.x + r.w || std::max(a.y, b.y) < r.y ||
      std::min(a.y, b.y) > r.y + r.h) {
    return false;
  }
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - r.x, r.x + r.w - a.x, a.y - r.y, r.y + r.h - a.y};
  double from = 0.0;
  double to = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  return true;
}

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

std::size_t SegmentsMeeting(const Curve& curve, const LegendRect& r) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (Meets(curve[i - 1], curve[i], r)) ++count;
  }
  return count;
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

void DrawLegendClearOf(Graphics& g, std::span<const LegendPlace> places,
                       std::span<const Curve> curves, double textSize) {
  if (places.empty()) return;
  g.SetTextSize(textSize);
  std::size_t best = 0;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (std::size_t i = 0; i < places.size() && fewest > 0; ++i) {
    const LegendRect backing = LegendBacking(g, places[i]);
    std::size_t hidden = 0;
    for (const Curve& curve : curves) hidden += SegmentsMeeting(curve, backing);
    if (hidden < fewest) {
      fewest = hidden;
      best = i;
    }
  }
  DrawLegend(g, places[best], textSize);
}

}  // namespace corvanel
