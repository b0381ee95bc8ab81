#include "diagrams/daily_trends/daily_trends_diagram.h"

#include <algorithm>
#include <string>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/day_info_block.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"

namespace corvanel {

using namespace palette;

namespace daily_trends {

Dial Dial::For(const Graphics& g) {
  // The canvas is 685 high at design; 687 keeps its dial a little inside.
  return {DialGeometry::Fit(g.Width(), g.Height(), 687.0)};
}

PoleCase PoleOfScroll(std::int64_t latitudeScroll) {
  if (latitudeScroll == 360) return PoleCase::North;
  if (latitudeScroll == 0) return PoleCase::South;
  return PoleCase::None;
}

}  // namespace daily_trends

using namespace daily_trends;

void DrawDailyTrends(Graphics& g, SolarModelState& model, const DailyTrendsInputs& in) {
  const Dial d = Dial::For(g);
  g.SetForeColor(kWhite);
  g.FillRect(0, 0, d.W, d.H);

  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  g.SetForeColor(kDarkGrey);

  const OrbitPoint earth = model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  model.CalculateDate(in.Day);

  const std::int64_t row = in.View;
  if (row < kDeclinationGraph) {
    DrawDayInfoBlock(g, model,
                     {.Left = 10,
                      .Top = 0,
                      .BlockColor = kDarkGrey,
                      .DeclinationColor = kDarkGrey,
                      .AllLines = true,
                      .Tab = kDailyTrendsTab,
                      .SemiMajorAxis = kOrbitSemiMajorAxis,
                      .EarthOffset = earth});
  }

  if (row < kMapView) {
    // The sky, the ground and the dial stay while the day and latitude move.
    g.DrawLayer(in.Grid ? "DailyTrends/horizon/grid" : "DailyTrends/horizon",
                [&] { DrawHorizonScene(g, d, model, in.Grid); });
    if (row == kNorthSouthView) DrawNorthSouthView(g, d, model, in);
    if (row == kEastWestView) DrawEastWestView(g, d, model, in);
    // Over the day's path and Suns; each view's night colour below the
    // horizon.
    if (in.ShowAnalemma) {
      if (row == kNorthSouthView) DrawAnalemma(g, d, model, in, SideView::NorthSouth, kGrey);
      if (row == kEastWestView) DrawAnalemma(g, d, model, in, SideView::EastWest, kSunBelow);
    }
  } else if (row == kMapView) {
    DrawMapView(g, d, model, in);
  } else if (row == kDeclinationGraph) {
    DrawDeclinationGraph(g, model, in);
  } else if (IsPrintTemplate(row)) {
    // A template shows no day: all of it stays while the day moves.
    const std::string blank = "DailyTrends/template/" + std::to_string(row) + "/" +
                              std::to_string(static_cast<int>(PoleOfScroll(in.LatitudeScroll))) +
                              (in.Grid ? "/grid" : "");
    g.DrawLayer(blank, [&] {
      if (row == kMapTemplate) {
        DrawMapTemplate(g, d, model, in);
      } else {
        DrawSkyTemplate(g, d, model, in);
      }
    });
  }

  if (row <= kMapView && in.Clock) {
    // The day's sunrise, noon and sunset on the place's clock under the
    // block, in its colour, as short lines that keep to the corner beside
    // the dial (a zone such as "UTC+13:45" too); drawn over the view, so
    // no part of it hides them.
    g.SetForeColor(kDarkGrey);
    g.SetTextSize(kClockLineSize);
    double y = kClockLinesTop;
    for (const std::string& line :
         SunTimesOnClock(model, model.Latitude(kDailyTrendsTab), model.Declination,
                         EquationOfTime(model, in.Day), *in.Clock)
             .Lines()) {
      g.DrawText(line, 10, y);
      y += kClockLineStep;
    }
  }
}

}  // namespace corvanel
