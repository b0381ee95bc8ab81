// The blank dials for printing: the side dial with its letters for working
// the North/South or East/West view by hand, and the map seen from the
// zenith. They show no day, path or Sun; the latitude bar's ends letter
// them for the poles.
#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"

namespace corvanel::daily_trends {

using namespace palette;

void DrawSkyTemplate(Graphics& g, const Dial& d, const SolarModelState& model,
                     const DailyTrendsInputs& in) {
  // On white paper the one-degree dots print black.
  DrawDialLines(g, d, model, in.Grid, kBlack);
  const CompassForm form =
      in.View == kEastWestTemplate ? CompassForm::HorizonEastWest : CompassForm::HorizonNorthSouth;
  DrawCompassLetters(g, d.cx, d.cy, d.r, form, PoleOfScroll(in.LatitudeScroll), 16);
}

void DrawMapTemplate(Graphics& g, const Dial& d, const SolarModelState& model,
                     const DailyTrendsInputs& in) {
  DrawCrossLines(g, d, kGrey);

  DrawCompassLetters(g, d.cx, d.cy, d.r, CompassForm::Ring, PoleOfScroll(in.LatitudeScroll), 16);
  if (!in.Grid) return;

  // With no disc, the circle of altitude 0 draws the rim.
  g.SetForeColor(kGrey);
  g.SetPenWidth(1);
  DrawAltitudeCircles(g, d, model, 90);
  g.SetForeColor(kGrey);
  g.SetPenWidth(1);
  DrawDirectionLines(g, d, model, 0, 180);
}

}  // namespace corvanel::daily_trends
