// The East/West view: the Sun's daily path as seen facing north, the daily
// circle projected onto the east-west plane, an ellipse with east on the
// right, noon at the top and midnight at the bottom.
#include <string>
#include <vector>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"
#include "model/sun_altitude.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

// Labels below the lower half of the path, above the upper half and beside
// its ends; one-digit labels a little further right.
constexpr HourLabelOffset kHourLabels[] = {
    {0, 12, 6}, {90, -3, 22}, {165, -6, 22}, {180, -15, 6}, {300, -6, -10}, {345, -3, -10},
};

}  // namespace

void DrawEastWestView(Graphics& g, const Dial& d, const SolarModelState& model,
                      const DailyTrendsInputs& in) {
  DrawSkyViewCaptions(g, d, "Looking into diagram is North,", "out of diagram is South.");
  const std::vector<TextBox> letters = DrawCompassLetters(
      g, d.cx, d.cy, d.r, CompassForm::HorizonEastWest, PoleOfScroll(in.LatitudeScroll), 16);

  const SunPath path =
      model.CalculateSunPathParameters(d.r, model.Latitude(kDailyTrendsTab), model.Declination,
                                       static_cast<double>(d.cx), static_cast<double>(d.cy));
  g.SetForeColor(kBlack);
  DrawPathOutline(g, path);
  if (in.SunSize <= 0) return;

  g.SetTextSize(16);
  const SunAltitudeTest sun = SunAltitudeOnDay(model, model.Latitude(kDailyTrendsTab));
  const HourLabelTexts texts(model, in);
  for (std::int64_t a = 0; a <= 350; a += 15) {
    const PixelPoint p = PathStep(path, a);
    // Step 0 is the east end at 6 o'clock; the hours run back from there
    // through midnight at the bottom to noon at the top.
    const std::int64_t hour = (30 - a / 15) % 24;
    g.SetForeColor(sun.IsUp(static_cast<double>(hour)) ? kSunAbove : kSunBelow);
    DrawHourlySun(g, p.x, p.y, in.SunSize);
    if (in.ShowHours) {
      g.SetForeColor(kBlack);
      const OrbitPoint at = HourLabelPoint(kHourLabels, a, p);
      DrawHourLabel(g, texts(hour), at, letters, p, in.SunSize);
    }
  }
}

}  // namespace corvanel::daily_trends
