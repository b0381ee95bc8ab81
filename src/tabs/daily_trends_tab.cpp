// The "Daily Trends" tab: the Sun's daily path through the sky for the
// chosen day and latitude, the year's declination curve and the printable
// templates.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "platform/graphics.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

constexpr const char* kCanvas = "DailyTrendsCanvas";
constexpr const char* kViewMenu = "ViewDeclinationCirclePopupMenu";
constexpr const char* kDayBar = "DayScrollBarC";
constexpr const char* kLatitudeBar = "LatitudeScrollBarC";

std::int64_t View(const TabHost& host) {
  return host.Control<QComboBox>(kViewMenu)->currentIndex();
}

// What the paint and the description read from the tab's controls.
DailyTrendsInputs ReadInputs(const TabHost& host) {
  DailyTrendsInputs in;
  in.Day = host.Control<QScrollBar>(kDayBar)->value();
  in.View = View(host);
  in.LatitudeScroll = host.Control<QScrollBar>(kLatitudeBar)->value();
  in.Grid = host.Control<QCheckBox>("DirectionCheckBox")->isChecked();
  in.SunSize = host.Control<QAbstractSlider>("SunSizeSlider")->value();
  in.ShowHours = host.Control<QCheckBox>("ShowTimeCheckBox")->isChecked();
  in.ShowAnalemma = host.Control<QCheckBox>("AnalemmaCheckBox")->isChecked();
  in.Clock = host.ClockOnDay(in.Day);
  return in;
}

// The diagram always shows the "Daily Trends" tab's latitude, so a paint
// made while another tab is current (Save Diagram, a render off screen)
// draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  DrawDailyTrends(g, host.Model, ReadInputs(host));
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeDailyTrends(model, ReadInputs(host)));
}

// The templates are printed to be cut out: on the whole page.
bool PrintsWholePage(const TabHost& host) { return IsPrintTemplate(View(host)); }

}  // namespace

const TabSpec& DailyTrendsTab() {
  static constexpr TabSpec tab{
      .Title = "Daily Trends",
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = kLatitudeBar,
      // The templates hide the day.
      .BarsUsedIn = MenuRowRange{kNorthSouthView, kDeclinationGraph},
      .ClockTime = true,
      .PrintsWholePage = PrintsWholePage,
      .ChallengeMenu = "ChallengePopupMenuC",
      .ChallengeTextArea = "ChallengeTextAreaC",
      .Logo = "QuenmoorCanvasC",
      .Texts = DailyTrendsTexts,
  };
  return tab;
}

}  // namespace corvanel
