// The Yearly Trends diagram, for now its frame only: the canvas is cleared
// and the two latitudes' controls are shown for the four per-latitude
// graphs and hidden for the others.
#include <QComboBox>

#include <array>

#include "app/corvanel_window.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {
constexpr std::array<const char*, 10> kLatitudeControls{
    "YearlyLatScrollBar1",       "YearlyLatScrollBar2",       "YearlyLatLabel1",
    "YearlyLatLabel2",           "YearlyLatOutLabel1",        "YearlyLatOutLabel2",
    "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD", "YearlyLat2DecreaseCanvasD",
    "YearlyLat2IncreaseCanvasD"};
// Rows 0 to 3 graph two latitudes; the ranges and the distance use none.
constexpr int kLastPerLatitudeRow = 3;
}  // namespace

void CorvanelWindow::YearlyTrendsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  g.SetForeColor({255, 255, 255});
  g.FillRect(0, 0, g.Width(), g.Height());

  const int row = Control<QComboBox>(QStringLiteral("YearlyTrendsPopupMenu"))->currentIndex();
  const bool shown = row >= 0 && row <= kLastPerLatitudeRow;
  for (const char* name : kLatitudeControls) {
    Control<QWidget>(QString::fromUtf8(name))->setVisible(shown);
  }
}

}  // namespace corvanel
