// Row 9: the equation of time over the year, sundial time minus local mean
// time (the time of a clock that runs evenly and keeps the place's own
// meridian, not its zone's) in minutes, in the day-of-year frame of the
// other yearly graphs, with its four turning points labelled.
#include <cmath>
#include <cstdint>
#include <string>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "model/number_format.h"
#include "model/solar_time.h"

namespace corvanel::yearly_trends {

using namespace palette;

namespace {

constexpr int kAxisMinutes = 20;  // the axis runs from -20 to +20
constexpr int kAxisStep = 5;

std::size_t At(std::int64_t day) { return static_cast<std::size_t>(day); }

// Round the year: the day before day 1 is day 365.
std::int64_t Wrap(std::int64_t day) { return (day + 364) % 365 + 1; }

std::string SignedMinutes(double minutes) {
  return (minutes > 0 ? "+" : "") + FormatNumber(minutes, "#0.0") + " min";
}

}  // namespace

EquationOfTimeYear EquationOfTimeYear::Of(const SolarModelState& m) {
  EquationOfTimeYear year;
  for (std::int64_t day = 1; day <= 365; ++day) year.Minutes[At(day)] = EquationOfTime(m, day);
  for (std::int64_t day = 1; day <= 365; ++day) {
    const double before = year.Minutes[At(Wrap(day - 1))];
    const double v = year.Minutes[At(day)];
    const double after = year.Minutes[At(Wrap(day + 1))];
    // A flat top of two equal days counts once, on its first day.
    if (v > before && v >= after) year.Highs.push_back(day);
    if (v < before && v <= after) year.Lows.push_back(day);
    if ((v < 0) != (after < 0)) {
      year.Zeros.push_back(std::fabs(v) <= std::fabs(after) ? day : Wrap(day + 1));
    }
  }
  return year;
}

void DrawEquationOfTimeGraph(Graphics& g, const SolarModelState& m) {
  const YearGraphBox box = YearGraphBox::For(g.Width(), g.Height());
  const EquationOfTimeYear year = EquationOfTimeYear::Of(m);

  g.SetForeColor(kBlack);
  g.SetTextSize(24);
  g.DrawText("Equation of Time", g.Width() / 2.0 - 90, 40);

  DrawDayOfYearFrame(g, m, box, "Days from Beginning of Year (Months Shown by Color Blocks)",
                     (box.x0 + box.x1) / 2 - 220);

  const double yScale = (box.y1 - box.y0) / (2.0 * kAxisMinutes);
  const auto yOf = [&](double minutes) { return box.y1 - (minutes + kAxisMinutes) * yScale; };
  g.SetPenWidth(1);
  g.SetForeColor(kBlack);
  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  // Labels right-aligned against their ticks; the zero line across.
  for (int v = -kAxisMinutes; v <= kAxisMinutes; v += kAxisStep) {
    const auto yTick = static_cast<double>(Truncate(yOf(v)));
    const std::string label = PlainNumberText(v);
    g.DrawText(label, box.x0 - kTickLength - 3 - g.StringWidth(label), yTick + kTickLength);
    g.DrawLine(box.x0, yTick, box.x0 - kTickLength, yTick);
    if (v == 0) g.DrawLine(box.x0, yTick, box.x1, yTick);
  }
  g.SetTextSize(16);
  DrawRotatedCaption(g, "Sundial Time minus Mean Time [minutes]", 0.25 * box.x0,
                     (box.y0 + box.y1) / 2);

  g.SetForeColor(kDarkGrey);
  g.SetTextSize(14);
  g.DrawText("Sundial ahead of a clock on local mean time", box.x0 + 8, box.y0 + 20);
  g.DrawText("Sundial behind a clock on local mean time", box.x0 + 8, box.y1 - 10);

  // Day d at the frame's position of day d - 1, as the distance graph.
  const auto xOf = [&](std::int64_t day) { return box.x0 + static_cast<double>(day - 1) * box.xs; };
  g.SetForeColor(kMagenta);
  g.SetPenWidth(2);
  for (std::int64_t day = 1; day <= 364; ++day) {
    g.DrawLine(xOf(day), yOf(year.Minutes[At(day)]), xOf(day + 1), yOf(year.Minutes[At(day + 1)]));
  }

  // Each turning point's value, above a high and below a low.
  g.SetForeColor(kDarkGrey);
  g.SetTextSize(14);
  const auto label = [&](std::int64_t day, double dy) {
    const std::string text = SignedMinutes(year.Minutes[At(day)]);
    g.DrawText(text, xOf(day) - g.StringWidth(text) / 2, yOf(year.Minutes[At(day)]) + dy);
  };
  for (const std::int64_t day : year.Highs) label(day, -8);
  for (const std::int64_t day : year.Lows) label(day, 20);
}

}  // namespace corvanel::yearly_trends
