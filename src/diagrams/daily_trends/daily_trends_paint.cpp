// The Daily Trends diagram, for now its frame only, and its view menu,
// which fits the tab's controls to the chosen view.
#include <QCheckBox>
#include <QComboBox>

#include <array>

#include "app/corvanel_window.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {

// The day and Sun-size controls with the grid box. The sky views (rows 0
// to 2) show all of them, the declination curve (row 3) the day controls
// only, the printable templates the grid box only.
constexpr std::array<const char*, 11> kViewControls{
    "DayLabelC",    "DayScrollBarC",    "DayDecreaseCanvasC", "DayIncreaseCanvasC",
    "DayOutLabelC", "NoSunLabel",       "MaxSunLabel",        "SunSizeSlider",
    "SunSizeLabel", "ShowTimeCheckBox", "DirectionCheckBox"};
constexpr std::size_t kDayControls = 5;

// The grid box's caption in each sky view.
constexpr std::array<const char*, 3> kGridCaptions{"North/South Grid", "East/West Grid",
                                                   "Direction Grid"};

}  // namespace

void CorvanelWindow::DailyTrendsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  g.SetForeColor({255, 255, 255});
  g.FillRect(0, 0, g.Width(), g.Height());
}

void CorvanelWindow::ViewDeclinationCirclePopupMenu_Change() {
  const int row =
      Control<QComboBox>(QStringLiteral("ViewDeclinationCirclePopupMenu"))->currentIndex();
  if (row >= 0 && row < static_cast<int>(kGridCaptions.size())) {
    Control<QCheckBox>(QStringLiteral("DirectionCheckBox"))
        ->setText(QString::fromUtf8(kGridCaptions[static_cast<std::size_t>(row)]));
  }
  for (std::size_t i = 0; i < kViewControls.size(); ++i) {
    const bool gridBox = i + 1 == kViewControls.size();
    bool shown = true;
    if (row == 3) {
      shown = i < kDayControls;
    } else if (row > 3) {
      shown = gridBox;
    }
    Control<QWidget>(QString::fromUtf8(kViewControls[i]))->setVisible(shown);
  }
  RequestRedraw(QStringLiteral("DailyTrendsCanvas"));
}

}  // namespace corvanel
