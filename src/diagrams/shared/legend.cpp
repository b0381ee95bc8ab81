#include "diagrams/shared/legend.h"
#include "diagrams/shared/palette.h"

#include <algorithm>
#include <limits>

namespace corvanel {

using namespace palette;

namespace {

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

// The backing of lines whose texts are `widths` wide.
LegendRect BackingOf(const Graphics& g, std::span<const LegendLine> lines,
                     std::span<const double> widths) {
  if (lines.empty()) return {};
  double left = lines.front().x;
  double right = left;
  double top = lines.front().y;
  double bottom = top;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    left = std::min(left, lines[i].x);
    right = std::max(right, lines[i].x + widths[i]);
    top = std::min(top, lines[i].y);
    bottom = std::max(bottom, lines[i].y);
  }
  top -= g.TextAscent();
  bottom += g.TextDescent();
  return {left - kSideMargin, top, right - left + 2 * kSideMargin, bottom - top};
}

// The backing filled and edged, then the lines moved down by `shift`.
void DrawOn(Graphics& g, std::span<const LegendLine> lines, const LegendRect& backing,
            double shift) {
  g.SetForeColor(kWhite);
  g.FillRect(backing.x, backing.y, backing.w, backing.h);
  g.SetForeColor(kEdge);
  g.SetPenWidth(1);
  g.DrawRect(backing.x, backing.y, backing.w, backing.h);
  for (const LegendLine& line : lines) {
    g.SetForeColor(line.Color);
    g.DrawText(line.Text, line.x, line.y + shift);
  }
}

}  // namespace

std::size_t SegmentsMeeting(const Curve& curve, const LegendRect& r) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (Meets(curve[i - 1], curve[i], r)) ++count;
  }
  return count;
}

void DrawLegend(Graphics& g, std::span<const LegendLine> lines, std::span<const double> shifts,
                std::span<const Curve> curves, double textSize) {
  g.SetTextSize(textSize);
  std::vector<double> widths;
  widths.reserve(lines.size());
  for (const LegendLine& line : lines) widths.push_back(g.StringWidth(line.Text));
  const LegendRect backing = BackingOf(g, lines, widths);
  double best = 0.0;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (const double shift : shifts) {
    LegendRect moved = backing;
    moved.y += shift;
    std::size_t hidden = 0;
    for (const Curve& curve : curves) hidden += SegmentsMeeting(curve, moved);
    if (hidden < fewest) {
      fewest = hidden;
      best = shift;
    }
    if (fewest == 0) break;
  }
  LegendRect at = backing;
  at.y += best;
  DrawOn(g, lines, at, best);
}

}  // namespace corvanel
