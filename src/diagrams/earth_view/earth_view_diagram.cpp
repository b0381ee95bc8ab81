#include "diagrams/earth_view/earth_view_diagram.h"

#include <algorithm>
#include <cstdint>

#include "diagrams/earth_view/earth_view_steps.h"
#include "diagrams/shared/day_info_block.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"

namespace corvanel {

using namespace palette;

namespace {

// The globe's radius at the reference size 700 x 687 (not the canvas's
// design height of 685).
constexpr double kReferenceRadius = 215.0;
constexpr double kReferenceWidth = 700.0;
constexpr double kReferenceHeight = 687.0;

struct Title {
  const char* Equator;  // and the pole view's first line in rows 0 to 2
  double EquatorShift;  // the text's x is W/2 - shift
  const char* North;    // the pole view's title in rows 3 to 6
  const char* South;
};

// By quantity row 0 to 6.
constexpr Title kTitles[] = {
    {"Illuminated Earth at Local Noon", 110, nullptr, nullptr},
    {"Illuminated Earth at Sunrise", 95, nullptr, nullptr},
    {"Illuminated Earth at Sunset", 95, nullptr, nullptr},
    {"Hours of Daylight", 80, "Hours of Daylight in Northern Hemisphere",
     "Hours of Daylight in Southern Hemisphere"},
    {"Local Noon Sun Angle", 100, "Local Noon Sun Angle in Northern Hemisphere",
     "Local Noon Sun Angle in Southern Hemisphere"},
    {"Solar Energy at Local Noon", 120, "Local Noon Solar Energy in Northern Hemisphere",
     "Local Noon Solar Energy in Southern Hemisphere"},
    {"Total Daily Solar Energy", 110, "Total Solar Energy in Northern Hemisphere",
     "Total Solar Energy in Southern Hemisphere"},
};

// The title, drawn last: over the view where they meet.
void DrawTitle(Graphics& g, const EarthViewFrame& f) {
  const std::int64_t row = f.In->Quantity;
  if (row < 0 || row > kTotalDailySolarEnergy) {
    return;
  }
  const Title& title = kTitles[row];
  g.SetTextSize(20);
  g.SetForeColor(kBlack);
  if (f.In->View == kViewFromEquator || title.North == nullptr) {
    g.DrawText(title.Equator, f.HalfW - title.EquatorShift, 30);
  } else {
    g.DrawText(NorthView(f) ? title.North : title.South, f.HalfW - 200, 60);
  }
}

}  // namespace

void DrawEarthView(Graphics& g, SolarModelState& model, const EarthViewInputs& in) {
  EarthViewFrame f;
  f.In = &in;
  f.W = g.Width();
  f.H = g.Height();
  f.HalfW = f.W / 2.0;
  f.HalfH = f.H / 2.0;
  f.xc = Truncate(f.HalfW);
  f.yc = Truncate(f.HalfH);
  f.R = FitToSize(f.W, f.H, kReferenceRadius, kReferenceWidth, kReferenceHeight);

  g.SetTextFont("Helvetica");
  g.SetForeColor(kWhite);
  g.FillRect(0, 0, f.W, f.H);

  model.UpdateVariableOutput(kEarthViewTab, in.LatitudeScroll);
  const OrbitPoint earth = model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  model.CalculateDate(in.Day);
  f.Declination = model.Declination;
  f.Latitude = model.Latitude(kEarthViewTab);

  // An empty surface has no globe to draw.
  if (!(f.R > 0)) {
    return;
  }

  // Only the quantity rows read the tables; the others leave them all 0.
  const LatitudeTables tables = QuantityRow(in.Quantity)
                                    ? BuildLatitudeTables(model, in.Quantity, f.Declination,
                                                          model.CalculateDistanceFromSun(in.Day))
                                    : LatitudeTables{};
  f.Tables = &tables;
  f.ValueLabel = FormatEarthViewValue(tables, in.Quantity, in.LatitudeScroll);

  g.SetPenWidth(3 * f.R / 300);
  if (IlluminationRow(in.Quantity) || QuantityRow(in.Quantity)) {
    if (in.View == kViewFromEquator) {
      DrawEquatorView(g, model, f);
    } else {
      DrawPoleView(g, model, f);
    }
  }
  // After the view, so no sunbeam or shade covers it; the title last.
  g.SetTextSize(16);
  DrawDayInfoBlock(g, model,
                   {.Left = 10,
                    .Top = 0,
                    .BlockColor = kDarkGrey,
                    .DeclinationColor = kDarkGrey,
                    .AllLines = true,
                    .Tab = kEarthViewTab,
                    .SemiMajorAxis = kOrbitSemiMajorAxis,
                    .EarthOffset = earth});
  DrawTitle(g, f);
}

}  // namespace corvanel
