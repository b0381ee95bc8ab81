// The tab's view menu: it fits the tab's explanation, the grid box's
// caption and the controls shown to the chosen view, before the diagram
// redraws.
#include <QCheckBox>
#include <QComboBox>
#include <QTextEdit>

#include <array>

#include "content/challenge_text.h"
#include "controls/tab_host.h"
#include "tabs/view_menus.h"

namespace corvanel {

namespace {

// Which of the tab's controls each group of views reads: the views from
// the side all of them, the map view all but the analemma, the declination
// graph the day only, the printable templates the grid box only. The
// latitude controls serve every view.
struct ViewControl {
  const char* Name;
  bool SideViews;
  bool MapView;
  bool DeclinationGraph;
  bool Templates;
};

constexpr std::array<ViewControl, 12> kViewControls{{
    {"DayLabelC", true, true, true, false},
    {"DayScrollBarC", true, true, true, false},
    {"DayDecreaseCanvasC", true, true, true, false},
    {"DayIncreaseCanvasC", true, true, true, false},
    {"DayOutLabelC", true, true, true, false},
    {"NoSunLabel", true, true, false, false},
    {"MaxSunLabel", true, true, false, false},
    {"SunSizeSlider", true, true, false, false},
    {"SunSizeLabel", true, true, false, false},
    {"ShowTimeCheckBox", true, true, false, false},
    {"DirectionCheckBox", true, true, false, true},
    {"AnalemmaCheckBox", true, false, false, false},
}};

// The grid box names the grid of each sky view; the other views keep the
// caption it has.
constexpr std::array<const char*, 3> kGridCaptions{"North/South Grid", "East/West Grid",
                                                   "Direction Grid"};

}  // namespace

void DailyTrendsViewChanged(TabHost& host) {
  const auto row = [&host] {
    return host.Control<QComboBox>(QStringLiteral("ViewDeclinationCirclePopupMenu"))
        ->currentIndex();
  };

  SetChallengeText(host.Control<QTextEdit>(QStringLiteral("ChallengeTextAreaC")),
                   DailyTrendsIntroduction(row(), host.CR));

  const int captionRow = row();
  if (captionRow >= 0 && captionRow < static_cast<int>(kGridCaptions.size())) {
    host.Control<QCheckBox>(QStringLiteral("DirectionCheckBox"))
        ->setText(QString::fromUtf8(kGridCaptions[static_cast<std::size_t>(captionRow)]));
  }

  for (const ViewControl& control : kViewControls) {
    const int r = row();
    const bool shown = r < 2    ? control.SideViews
                       : r == 2 ? control.MapView
                       : r == 3 ? control.DeclinationGraph
                                : control.Templates;
    host.Control<QWidget>(QString::fromUtf8(control.Name))->setVisible(shown);
  }
}

}  // namespace corvanel
