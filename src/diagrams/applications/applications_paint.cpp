// The Applications diagrams, for now their frame only: the latitude of the
// tab follows its bar at every paint, the canvas is cleared, and the chosen
// topic decides which of the tab's controls show; and the topic menu.
#include <QComboBox>
#include <QScrollBar>

#include <array>

#include "app/corvanel_window.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {

// The diagram's own tab: a paint may run while another tab shows (Save
// Diagram, a redraw asked in code), and its latitude belongs in this slot.
constexpr std::int64_t kApplicationsTab = 5;

// Topics 0 and 1 (the awning) use these ...
constexpr std::array<const char*, 9> kAwningControls{
    "WindowLengthScrollBar",   "AwningLengthScrollBar",   "AwningSeparationScrollBar",
    "AppWindowLengthLabel",    "AppAwningLengthLabel",    "AppAwningSeparationLabel",
    "AppWindowLengthOutLabel", "AppAwningLengthOutLabel", "AppAwningSeparationOutLabel"};
// ... topics 2 and 3 (sundial, shadows) these, in the same place.
constexpr std::array<const char*, 11> kDayTimeControls{"DayLabelE",
                                                       "DayOutLabelE",
                                                       "DayScrollBarE",
                                                       "DayDecreaseCanvasE",
                                                       "DayIncreaseCanvasE",
                                                       "TimeLabelE",
                                                       "TimeOutLabelE",
                                                       "TimeScrollBarE",
                                                       "TimeDecreaseCanvasE",
                                                       "TimeIncreaseCanvasE",
                                                       "ShowRelativeShadowLengthsCheckBox"};
// Only the design of an awning depends on the season.
constexpr const char* kSeasonMenu = "SeasonPopupMenu";

template <std::size_t N>
void SetShown(const CorvanelWindow& w, const std::array<const char*, N>& names, bool shown) {
  for (const char* name : names) {
    w.Control<QWidget>(QString::fromUtf8(name))->setVisible(shown);
  }
}

}  // namespace

void CorvanelWindow::ApplicationsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  Model.UpdateVariableOutput(kApplicationsTab,
                             Control<QScrollBar>(QStringLiteral("LatitudeScrollBarE"))->value());
  g.SetForeColor({255, 255, 255});
  g.FillRect(0, 0, g.Width(), g.Height());

  const int topic = Control<QComboBox>(QStringLiteral("ApplicationsPopupMenu"))->currentIndex();
  auto* season = Control<QWidget>(QString::fromUtf8(kSeasonMenu));
  if (topic == 0 || topic == 1) {
    SetShown(*this, kAwningControls, true);
    SetShown(*this, kDayTimeControls, false);
    season->setVisible(topic == 0);
  } else if (topic == 2 || topic == 3) {
    SetShown(*this, kAwningControls, false);
    season->setVisible(false);
    SetShown(*this, kDayTimeControls, true);
  }
}

void CorvanelWindow::ApplicationsPopupMenu_Change() {
  RequestRedraw(QStringLiteral("ApplicationsCanvas"));
}

}  // namespace corvanel
