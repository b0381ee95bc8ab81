/*
 * Small drawing steps shared by the equator and pole views: the globe's black outline, the magenta
 * observer dot and the text of a reference latitude's label.
 */
#include "diagrams/earth_view/earth_view_steps.h"

#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel {

using namespace palette;

void DrawGlobeOutline(Graphics& g, const EarthViewFrame& f) {
  g.SetForeColor(kBlack);
  // Leaves the pen at width 2 afterwards, so steps drawn after the outline set their own width.
  g.SetPenWidth(2);
  g.DrawOval(f.HalfW - f.R, f.HalfH - f.R, 2 * f.R + 1, 2 * f.R + 1);
}

void DrawObserverDot(Graphics& g, double x, double y) {
  g.SetForeColor(kMagenta);
  g.FillOval(x - 4, y - 4, 9, 9);
}

std::string ReferenceLatitudeText(double degrees, bool north) {
  return HemisphereText(degrees, north, "##.#");
}

}  // namespace corvanel
