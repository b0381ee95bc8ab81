#include "diagrams/shared/compass_letters.h"
#include "diagrams/shared/palette.h"

#include <array>

namespace corvanel {

using namespace palette;

namespace {}  // namespace

void DrawCompassLetters(Graphics& g, std::int64_t cx, std::int64_t cy, double r, CompassForm form,
                        PoleCase pole, double textSize) {
  g.SetForeColor(kDarkGrey);
  g.SetTextSize(textSize);

  const double x = static_cast<double>(cx);
  const double y = static_cast<double>(cy);
  const double leftX = x - r - 18.0, rightX = x + r + 6.0, sideY = y + 6.0;
  const double topX = x - 6.0, topY = y - r - 12.0;
  const double bottomX = x - 6.0, bottomY = y + r + 18.0;

  // At a pole every horizontal direction points the same way.
  const char* poleLetter = pole == PoleCase::North ? "S" : "N";

  if (form == CompassForm::Ring) {
    if (pole != PoleCase::None) {
      g.DrawText(poleLetter, leftX, sideY);
      g.DrawText(poleLetter, rightX, sideY);
      g.DrawText(poleLetter, topX, topY);
      g.DrawText(poleLetter, bottomX, bottomY);
      return;
    }
    g.DrawText("N", topX, topY);
    g.DrawText("E", rightX, sideY);
    g.DrawText("S", bottomX, bottomY);
    g.DrawText("W", leftX, sideY);
    return;
  }

  if (pole != PoleCase::None) {
    g.DrawText(poleLetter, leftX, sideY);
    g.DrawText(poleLetter, rightX, sideY);
  } else if (form == CompassForm::HorizonNorthSouth) {
    g.DrawText("N", leftX, sideY);
    g.DrawText("S", rightX, sideY);
  } else {
    g.DrawText("W", leftX, sideY);
    g.DrawText("E", rightX, sideY);
  }
  g.DrawText("Z", topX, topY);
}

}  // namespace corvanel
