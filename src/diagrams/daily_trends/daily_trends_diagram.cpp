#include "diagrams/daily_trends/daily_trends_diagram.h"

#include <algorithm>
#include <cmath>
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

// The text, or as much of it as fits the width with "…" after it.
std::string FittedText(const Graphics& g, const std::string& text, double width) {
  if (g.StringWidth(text) <= width) return text;
  std::string shown = text;
  while (!shown.empty()) {
    // A whole character less: its UTF-8 continuation bytes with it.
    do {
      shown.pop_back();
    } while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    if (g.StringWidth(shown + "…") <= width) break;
  }
  return shown + "…";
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

  if (row <= kMapView && (in.Clock || !in.ClockPlace.empty())) {
    // The day's sunrise, noon and sunset on the place's clock under the
    // block, in its colour, as short lines that keep to the corner beside
    // the dial (a zone such as "UTC+13:45" too); drawn over the view, so
    // no part of it hides them. The place's name heads them, shortened
    // where it would reach the dial. Without a clock the place set heads
    // the words that the hours are solar time.
    g.SetForeColor(kDarkGrey);
    g.SetTextSize(kClockLineSize);
    double y = kClockLinesTop;
    if (!in.ClockPlace.empty()) {
      const double top = y - g.TextAscent();
      const double dy = static_cast<double>(d.cy) - top;
      const double room = static_cast<double>(d.cx) -
                          std::sqrt(std::max(0.0, d.r * d.r - dy * dy)) - 10 - kClockLineSize / 2;
      g.DrawText(FittedText(g, in.ClockPlace, room), 10, y);
      y += kClockLineStep;
    }
    const std::vector<std::string> lines =
        in.Clock ? ClockDay(model, in.Day, *in.Clock)
                       .SunTimes(model.Latitude(kDailyTrendsTab), model.Declination)
                       .Lines()
                 : std::vector<std::string>{kSolarTimeLine};
    for (const std::string& line : lines) {
      g.DrawText(line, 10, y);
      y += kClockLineStep;
    }
  }
}

}  // namespace corvanel
