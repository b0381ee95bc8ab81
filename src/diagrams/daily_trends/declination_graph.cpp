// The Daily Solar Declination graph: the Sun's declination for every day of
// the year between -25 and 25 degrees, with the months, the seasons and a
// cross-hair at the chosen day.
#include <string>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/day_info_block.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "diagrams/shared/year_graph.h"
#include "model/number_format.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

constexpr double kTickLength = 5;
constexpr double kNumberOffset = 25;

// The height of declination v: -25 on the bottom edge, 25 on the top.
double DeclinationY(const YearGraphBox& b, double v) {
  const double ys = (b.y1 - b.y0) / 50;
  return b.y1 - (v + 25) * ys;
}

void DrawVerticalAxis(Graphics& g, const YearGraphBox& b) {
  g.SetTextSize(14);
  g.SetForeColor(kBlack);
  for (int v = -25; v <= 25; v += 5) {
    const double yt = static_cast<double>(Truncate(DeclinationY(b, v)));
    g.DrawText(std::to_string(v), b.x0 - kNumberOffset, yt + 5);
    g.DrawLine(b.x0, yt, b.x0 - kTickLength, yt);
    if (v == 0) g.DrawLine(b.x0, yt, b.x1, yt);
  }
}

void DrawCurve(Graphics& g, const SolarModelState& model, const YearGraphBox& b) {
  for (std::int64_t day = 1; day <= 365; ++day) {
    const double x = b.X(day);
    const double y = DeclinationY(b, model.yDec(day));
    // Every tenth day larger and red, to count along.
    if (day % 10 == 0) {
      g.SetForeColor(kRed);
      g.FillOval(x - 2, y - 2, 4, 4);
    } else {
      g.SetForeColor(kBlue);
      g.FillOval(x - 1, y - 1, 2, 2);
    }
  }
}

}  // namespace

void DrawDeclinationGraph(Graphics& g, SolarModelState& model, const DailyTrendsInputs& in) {
  model.CalculateDate(in.Day);

  YearGraphFrame frame;
  frame.Box = YearGraphBox::For(g.Width(), g.Height());
  const YearGraphBox& b = frame.Box;
  frame.Edges = BlockEdges::Exact;
  frame.Caption = "Days from Beginning of Year (Months Shown by Color Blocks)";
  frame.CaptionX = (b.x0 + b.x1) / 2 - 220;

  DrawYearGraphFrame(g, frame, FrameStep::MonthBlocks, FrameStep::Box);
  g.SetTextFont("Helvetica");
  g.SetTextSize(24);
  g.SetForeColor(kBlack);
  g.DrawText("Daily Solar Declination", g.Width() / 2.0 - 100, b.y0 - 30);
  DrawYearGraphFrame(g, frame, FrameStep::Ticks, FrameStep::Ticks);
  DrawVerticalAxis(g, b);
  DrawYearGraphFrame(g, frame, FrameStep::Caption, FrameStep::Caption);

  model.CalculateYearOfDeclinations();
  SeasonMarkers markers;
  markers.Box = b;
  markers.LineDays = {model.DayWinterSolstice, model.DaySpringEquinox, model.DaySummerSolstice,
                      model.DayFallEquinox};
  markers.WidePen = true;
  markers.Labels = SeasonLabels::ModelSeasons;
  DrawSeasonMarkers(g, model, markers);

  // The caption takes the colour, font and size the markers and the frame
  // left: it reads in the season lines' green.
  DrawRotatedCaption(g, "Declination (Degrees)", b.x0 / 2, (b.y0 + b.y1) / 2);

  DrawCurve(g, model, b);

  // The cross-hair marks the day's own declination from the orbit, not its
  // entry in the year's table.
  g.SetForeColor(kMagenta);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  const OrbitPoint earth = model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  const double xd = b.X(in.Day);
  const double yd = DeclinationY(b, model.Declination);
  g.DrawLine(xd, b.y1, xd, yd);
  g.DrawLine(b.x0, yd, xd, yd);

  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  DrawDayInfoBlock(g, model,
                   {.Left = b.x1 - 105,
                    .Top = b.y0,
                    .BlockColor = kDarkGrey,
                    .DeclinationColor = kDarkGrey,
                    .AllLines = false,
                    .Tab = kDailyTrendsTab,
                    .SemiMajorAxis = kOrbitSemiMajorAxis,
                    .EarthOffset = earth});
}

}  // namespace corvanel::daily_trends
