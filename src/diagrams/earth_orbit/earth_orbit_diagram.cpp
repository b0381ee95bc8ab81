/*
 * Paints the Earth's Orbit diagram and sizes every part of it to the drawing surface. It places
 * the Earth on its orbit for the day, writes the day's declination and date into the model, and
 * draws the header block, the season labels, the chosen view and the footer. A Frame built here
 * carries the geometry and palette to the view functions. The orbital parameters must be computed
 * before the orbit angle and declination, and the year of declinations before the season labels
 * are looked up.
 */
#include "diagrams/earth_orbit/earth_orbit_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "diagrams/earth_orbit/earth_orbit_views.h"
#include "diagrams/shared/day_info_block.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel {

using namespace palette;

namespace earth_orbit {

// Fills a disc of radius SunRadius around the Sun's pixel centre, so the face-on and side views
// draw the same Sun.
void DrawSun(Graphics& g, const Frame& f) {
  g.SetForeColor(f.Colours->Sun);
  g.FillOval(static_cast<double>(f.SunX) - f.SunRadius, static_cast<double>(f.SunY) - f.SunRadius,
             2 * f.SunRadius, 2 * f.SunRadius);
}

}  // namespace earth_orbit

namespace {

using namespace earth_orbit;

// The northern label goes at y 30 and the southern at y 50, 240 pixels in from the right edge; a
// null North label alone means there is nothing to draw.
void DrawSeasonLabels(Graphics& g, const SolarModelState& model, std::int64_t day, int W) {
  const SeasonLabels labels = SeasonLabelsOf(model, day);
  if (labels.North == nullptr) {
    return;
  }
  const double x = W - 240;
  g.DrawText(labels.North, x, 30);
  g.DrawText(labels.South, x, 50);
}

// ---- Footer ----------------------------------------------------------------

void DrawFooter(Graphics& g, const Frame& f, const EarthOrbitInputs& in) {
  // Lines stack upward from the bottom edge in 20-pixel steps, so the apsis line at H-120 sits
  // above the fixed legend and the perpendicular line takes the lowest slot.
  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  g.SetForeColor(f.Colours->Orbit);
  if (const char* apsis = ApsisText(in.Day)) {
    g.DrawText(apsis, 20, f.H - 120);
  }
  g.SetForeColor(f.Colours->Text);
  g.DrawText("Sizes and distances not to scale.", 20, f.H - 100);
  g.DrawText("Blue dot is the North Pole (90°N).", 20, f.H - 80);
  g.DrawText("Red line is Earth’s axis of rotation.", 20, f.H - 60);
  g.DrawText("Orange circle is the selected latitude.", 20, f.H - 40);
  if (in.Perpendicular) {
    g.DrawText(in.View == kViewFromSide
                   ? "Cyan line is Earth-centered perpendicular line to Earth’s orbit."
                   : "Cyan “X” located over Earth-centered perpendicular line to Earth’s orbit.",
               20, f.H - 20);
  }
}

}  // namespace

// Compares the day with the model's four event days in turn; a day equal to none of them gets both
// labels null.
SeasonLabels SeasonLabelsOf(const SolarModelState& model, std::int64_t day) {
  if (day == model.DaySummerSolstice) {
    return {"N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solstice"};
  }
  if (day == model.DayWinterSolstice) {
    return {"N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solstice"};
  }
  if (day == model.DaySpringEquinox) {
    return {"N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"};
  }
  if (day == model.DayFallEquinox) {
    return {"N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"};
  }
  return {};
}

// Fixed day numbers that ignore the model: day 4 gives the perihelion line and day 186 the
// aphelion line.
const char* ApsisText(std::int64_t day) {
  if (day == 4) return "At perihelion (closest to Sun).";
  if (day == 186) return "At aphelion (farthest from Sun).";
  return nullptr;
}

void DrawEarthOrbit(Graphics& g, SolarModelState& model, const EarthOrbitInputs& in) {
  Frame f;
  f.W = g.Width();
  f.H = g.Height();
  f.Colours = in.LightBackground ? &kColoursOnPaper : &kColoursOnSpace;
  const OrbitColours& colours = *f.Colours;

  g.SetForeColor(colours.Space);
  g.FillRect(0, 0, f.W, f.H);
  // An empty surface has no scale: every distance would be 0/0.
  if (f.W <= 0 || f.H <= 0) {
    return;
  }
  const double W = f.W;
  const double H = f.H;

  // The fitted scale is used as the orbit's semi-major axis, so MajorEllipticalAxis,
  // MinorEllipticalAxis and cFocus come out in pixels.
  f.OrbitScale = FitToSize(W, H, 210, 800, 685);
  model.CalculateOrbitalParameters(f.OrbitScale);

  // Days 1 to 3 come before perihelion; here they count as the end of the
  // previous turn, so the angle lies in [0, 2 Pi).
  f.OrbitAngle = model.CalculateOrbitAngle(in.Day);
  if (f.OrbitAngle < 0) {
    f.OrbitAngle += 2 * model.Pi;
  }
  // The Earth's offset from the orbit's centre takes the angle's cosine on the major axis and its
  // sine on the minor axis. The declination is computed from this same point, so the header and
  // the drawn Earth agree.
  f.EarthOffset = {std::cos(f.OrbitAngle) * model.MajorEllipticalAxis,
                   std::sin(f.OrbitAngle) * model.MinorEllipticalAxis};
  model.CalculateDeclination(f.EarthOffset.x, f.EarthOffset.y);

  f.SunRadius = FitToSize(W, H, 50, 800, 685);
  f.EarthRadius = FitToSize(W, H, 75, 800, 685);
  // The orbit's centre sits 50 pixels above the surface's middle, and the Sun sits cFocus to its
  // right on the same row.
  f.cx = Truncate(W / 2);
  f.cy = Truncate(H / 2 - 50);
  f.SunX = Truncate(static_cast<double>(f.cx) + model.cFocus);
  f.SunY = f.cy;

  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  g.SetForeColor(colours.Text);
  model.CalculateDate(in.Day);
  // The declination line turns magenta only in the side view with special latitudes, which matches
  // that view's magenta declination circle.
  DrawDayInfoBlock(g, model,
                   {.Left = 20,
                    .Top = 0,
                    .BlockColor = colours.Text,
                    .DeclinationColor =
                        in.SpecialLatitudes && in.View == kViewFromSide ? kMagenta : colours.Text,
                    .AllLines = true,
                    .Tab = kEarthOrbitTab,
                    .SemiMajorAxis = f.OrbitScale,
                    .EarthOffset = f.EarthOffset});

  // Fills the model's solstice and equinox days, which SeasonLabelsOf compares the day with.
  model.CalculateYearOfDeclinations();
  g.SetForeColor(colours.Season);
  DrawSeasonLabels(g, model, in.Day, f.W);

  // A View other than these three draws no Earth or orbit; only the header and footer appear.
  if (in.View == kViewFromAbove) {
    DrawFaceOnView(g, model, f, in, false);
  } else if (in.View == kViewFromSide) {
    DrawSideView(g, model, f, in);
  } else if (in.View == kViewFromBelow) {
    DrawFaceOnView(g, model, f, in, true);
  }

  DrawFooter(g, f, in);
}

}  // namespace corvanel
