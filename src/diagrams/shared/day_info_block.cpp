#include "diagrams/shared/day_info_block.h"

#include <cmath>
#include <string>

#include "model/number_format.h"

namespace corvanel {

void DrawDayInfoBlock(Graphics& g, const SolarModelState& model, const DayInfoBlock& block) {
  const double x = block.Left;
  const double y0 = block.Top;

  g.SetForeColor(block.BlockColor);
  g.DrawText("Day = " + model.DateOut, x, y0 + 30);

  g.SetForeColor(block.DeclinationColor);
  g.DrawText("Dec = " + FormatNumber(model.Declination, "-##.#0") + "°", x, y0 + 50);
  g.SetForeColor(block.BlockColor);

  if (!block.AllLines) {
    return;
  }
  g.DrawText("Lat = " + model.LatitudeOut(block.Tab), x, y0 + 70);

  // The Sun stands at the focus, cFocus to the right of the orbit's centre;
  // over the semi-major axis this is the distance in astronomical units.
  const double dx = block.EarthOffset.x - model.cFocus;
  const double dy = block.EarthOffset.y;
  const double distance = std::sqrt(dx * dx + dy * dy) / block.SemiMajorAxis;
  g.DrawText("Dis = " + FormatNumber(distance, "#.##0") + " AU", x, y0 + 90);
}

}  // namespace corvanel
