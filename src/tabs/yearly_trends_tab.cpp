// The "Yearly Trends" tab: year-long graphs for two latitudes, their
// yearly ranges against latitude, the Earth–Sun distance and the equation
// of time over the year.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "platform/graphics.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

constexpr const char* kCanvas = "YearlyTrendsCanvas";
constexpr const char* kViewMenu = "YearlyTrendsPopupMenu";
constexpr const char* kLatitudeBar1 = "YearlyLatScrollBar1";
constexpr const char* kLatitudeBar2 = "YearlyLatScrollBar2";

// The two latitudes' controls, which only the year-long graphs use.
constexpr std::array<const char*, 10> kLatitudeControls{
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};

// What the paint and the description read from the tab's controls.
YearlyTrendsInputs ReadInputs(const TabHost& host) {
  YearlyTrendsInputs in;
  in.Row = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.LatitudeScroll1 = host.Control<QScrollBar>(kLatitudeBar1)->value();
  in.LatitudeScroll2 = host.Control<QScrollBar>(kLatitudeBar2)->value();
  in.Legend1 = host.Control<QLabel>("YearlyLatOutLabel1")->text().toStdString();
  in.Legend2 = host.Control<QLabel>("YearlyLatOutLabel2")->text().toStdString();
  return in;
}

void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  const YearlyTrendsInputs in = ReadInputs(host);

  // Only a real change of a control's state is applied: showing or hiding
  // asks for painting, and a paint must not ask for another of its own.
  if (const std::optional<bool> shown = LatitudeControlsShown(in.Row)) {
    for (const char* name : kLatitudeControls) {
      auto* control = host.Control<QWidget>(QString::fromUtf8(name));
      if (control->isHidden() == *shown) control->setVisible(*shown);
    }
  }

  DrawYearlyTrends(g, host.Model, in);
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeYearlyTrends(model, ReadInputs(host)));
}

}  // namespace

const TabSpec& YearlyTrendsTab() {
  static constexpr TabSpec tab{
      .Title = "Yearly Trends",
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .LatitudeBar = kLatitudeBar1,
      .ChallengeMenu = "ChallengePopupMenuD",
      .ChallengeTextArea = "ChallengeTextAreaD",
      .Logo = "QuenmoorCanvasD",
      .Texts = YearlyTrendsTexts,
  };
  return tab;
}

}  // namespace corvanel
