// Row 8: the Earth-Sun distance over the year, in astronomical units, in
// the day-of-year frame of the other yearly graphs.
#include <cstdint>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "model/number_format.h"

namespace corvanel::yearly_trends {

using namespace palette;

namespace {

constexpr double kAxisMin = 0.98;  // astronomical units
constexpr double kAxisMax = 1.02;

}  // namespace

void DrawSunDistanceGraph(Graphics& g, const SolarModelState& m) {
  const YearGraphBox box = YearGraphBox::For(g.Width(), g.Height());

  g.SetForeColor(kBlack);
  g.SetTextSize(24);
  g.DrawText("Distance to Sun", g.Width() / 2.0 - 80, 40);

  DrawDayOfYearFrame(g, m, box,
                     "Days from Beginning of Year (Earth’s Months Shown by Color Blocks)",
                     (box.x0 + box.x1) / 2 - 250);

  const double yScale = (box.y1 - box.y0) / (kAxisMax - kAxisMin);
  g.SetPenWidth(1);
  g.SetForeColor(kBlack);
  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  // Hundredths of an astronomical unit, labelled ".98" to "1.02".
  for (int i = 98; i <= 102; ++i) {
    const auto yTick = Truncate(box.y1 - ((i - 98) * yScale) / 100);
    g.DrawText(FormatNumber(i / 100.0, "#.#0"), box.x0 - 1.4 * kYLabelOffset,
               static_cast<double>(yTick + kTickLength));
    g.DrawLine(box.x0, static_cast<double>(yTick), box.x0 - kTickLength,
               static_cast<double>(yTick));
  }
  g.SetTextSize(16);
  DrawRotatedCaption(g, "Distance to Sun [AU = Astronomical Units]", 0.25 * box.x0,
                     (box.y0 + box.y1) / 2);

  // Day d at the frame's position of day d - 1: day 1 on the left edge,
  // day 365 on the right one.
  g.SetForeColor(kMagenta);
  g.SetPenWidth(2);
  for (std::int64_t i = 1; i <= 364; ++i) {
    g.DrawLine(box.x0 + static_cast<double>(i - 1) * box.xs,
               box.y1 - (m.rDistance(i) - kAxisMin) * yScale,
               box.x0 + static_cast<double>(i) * box.xs,
               box.y1 - (m.rDistance(i + 1) - kAxisMin) * yScale);
  }
}

}  // namespace corvanel::yearly_trends
