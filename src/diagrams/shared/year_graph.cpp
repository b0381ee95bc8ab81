/*
 * Draws the parts the day-of-year graphs share: month blocks, the black box, month-start ticks
 * with their day numbers, the caption, and green season lines with upward labels.
 * DrawYearGraphFrame runs any inclusive range of its four steps in their fixed order, so a caller
 * can draw its own parts between steps. Each step sets only the colour, font and pen it draws
 * with. DrawSeasonMarkers draws the lines at the caller's days and then labels them either with
 * the model's four seasons, placed at days the model derives, or with hemisphere words at fixed
 * days.
 */
#include "diagrams/shared/year_graph.h"

#include <cmath>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel {

using namespace palette;

namespace {

constexpr Rgb kMonthBlock{240, 255, 240};
constexpr Rgb kSeasonGreen{160, 255, 160};

double Truncated(double v) { return std::trunc(v); }

// Pointers to members, so one constant table serves any model, read as model.*Start.
struct ModelSeason {
  std::int64_t SolarModelState::*Start;
  std::int64_t SolarModelState::*End;
  const char* Name;
  std::int64_t SolarModelState::*Length;
};

// Each season runs from its Start day to its End day and has its count of days in Length.
constexpr ModelSeason kModelSeasons[] = {
    {&SolarModelState::DayFallEquinox, &SolarModelState::DayWinterSolstice, "NH Fall / SH Spring",
     &SolarModelState::DaysFall},
    {&SolarModelState::DaySpringEquinox, &SolarModelState::DaySummerSolstice, "NH Spring / SH Fall",
     &SolarModelState::DaysSpring},
    {&SolarModelState::DaySummerSolstice, &SolarModelState::DayFallEquinox, "NH Summer / SH Winter",
     &SolarModelState::DaysSummer},
    {&SolarModelState::DayWinterSolstice, &SolarModelState::DaySpringEquinox,
     "NH Winter / SH Summer", &SolarModelState::DaysWinter},
};

// Index i pairs a day with word i, so day 40 reads "Winter" in the north and "Summer" in the
// south.
constexpr std::int64_t kFixedWordDays[] = {40, 126, 218, 309};
constexpr const char* kNorthernWords[] = {"Winter", "Spring", "Summer", "Fall"};
constexpr const char* kSouthernWords[] = {"Summer", "Fall", "Winter", "Spring"};

void DrawMonthBlocks(Graphics& g, const YearGraphFrame& f) {
  const YearGraphBox& b = f.Box;
  g.SetForeColor(kMonthBlock);
  // Each pair of starts bounds one block, month i up to month i + 1, so 12 starts give blocks for
  // the odd months from January to November, and the months between them are left blank.
  for (std::size_t i = 0; i + 1 < f.MonthStarts.size(); i += 2) {
    double left = b.X(f.MonthStarts[i]);
    double right = b.X(f.MonthStarts[i + 1]);
    // Truncated edges line up with the ticks, which DrawTicks also truncates.
    if (f.Edges == BlockEdges::Truncated) {
      left = Truncated(left);
      right = Truncated(right);
    }
    g.FillRect(left, b.y0, right - left, b.y1 - b.y0);
  }
}

void DrawBox(Graphics& g, const YearGraphBox& b) {
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  g.SetForeColor(kBlack);
  g.DrawLine(b.x0, b.y1, b.x1, b.y1);
  g.DrawLine(b.x0, b.y0, b.x0, b.y1);
  g.DrawLine(b.x0, b.y0, b.x1, b.y0);
  g.DrawLine(b.x1, b.y0, b.x1, b.y1);
}

void DrawTicks(Graphics& g, const YearGraphFrame& f) {
  const YearGraphBox& b = f.Box;
  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  g.SetForeColor(kBlack);
  for (std::int64_t day : f.MonthStarts) {
    const double xt = Truncated(b.X(day));
    // The number starts 3 pixels left of its tick, below the box floor at 1.05 of y1.
    g.DrawText(PlainNumberText(static_cast<double>(day)), xt - 3, 1.05 * b.y1);
    g.DrawLine(xt, b.y1, xt, b.y1 + 5);
  }
}

void DrawCaption(Graphics& g, const YearGraphFrame& f) {
  g.SetForeColor(kBlack);
  g.SetTextSize(16);
  g.DrawText(f.Caption, f.CaptionX, 1.11 * f.Box.y1);
}

}  // namespace

YearGraphBox YearGraphBox::For(int width, int height) {
  YearGraphBox b;
  b.x0 = 0.1 * width;
  b.x1 = 0.95 * width;
  b.y0 = 0.1 * height;
  b.y1 = 0.85 * height;
  // Day 0 on the left edge and day 364 on the right one.
  b.xs = (b.x1 - b.x0) / 364.0;
  return b;
}

void DrawYearGraphFrame(Graphics& g, const YearGraphFrame& frame, FrameStep first, FrameStep last) {
  // Relies on the enum values running 1 to 4 in drawing order; when first is after last, no step
  // runs.
  const auto runs = [&](FrameStep step) { return step >= first && step <= last; };
  if (runs(FrameStep::MonthBlocks)) DrawMonthBlocks(g, frame);
  if (runs(FrameStep::Box)) DrawBox(g, frame.Box);
  if (runs(FrameStep::Ticks)) DrawTicks(g, frame);
  if (runs(FrameStep::Caption)) DrawCaption(g, frame);
}

void DrawSeasonMarkers(Graphics& g, const SolarModelState& model, const SeasonMarkers& markers) {
  const YearGraphBox& b = markers.Box;
  g.SetForeColor(kSeasonGreen);
  if (markers.WidePen) g.SetPenWidth(2);
  for (std::int64_t day : markers.LineDays) {
    g.DrawLine(b.X(day), b.y0, b.X(day), b.y1);
  }

  const double ym = (b.y0 + b.y1) / 2.0;
  TextShape label;
  label.TextFont = "Helvetica";
  label.Rotation = kUpward;
  if (markers.Labels == SeasonLabels::ModelSeasons) {
    label.TextSize = 30;
    label.FillColor = kSeasonGreen;
    for (const ModelSeason& season : kModelSeasons) {
      const std::int64_t c =
          SolarModelState::CalculateSeasonLabelDay(model.*season.Start, model.*season.End);
      label.Text = season.Name;
      // The name goes 20 pixels left of the label day and the day count 20 pixels right, as two
      // upward lines.
      g.DrawShape(label, b.X(c) - 20, ym);
      label.Text = PlainNumberText(static_cast<double>(model.*season.Length)) + " Days";
      g.DrawShape(label, b.X(c) + 20, ym);
    }
    // The model's seasons replace the fixed words; the two kinds of label are never drawn
    // together.
    return;
  }
  label.TextSize = 36;
  // This is the green set above, so both kinds of label match the lines.
  label.FillColor = g.ForeColor();
  // A latitude of exactly 0 counts as northern.
  const auto& words = markers.Latitude >= 0 ? kNorthernWords : kSouthernWords;
  for (std::size_t i = 0; i < 4; ++i) {
    label.Text = words[i];
    g.DrawShape(label, b.X(kFixedWordDays[i]), ym);
  }
}

}  // namespace corvanel
