// The "Earth View" tab: the lit Earth for the chosen day and latitude, or
// shaded by daylight and solar energy, from over the equator or a pole.
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "diagrams/earth_view/earth_view_diagram.h"
#include "platform/graphics.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

constexpr const char* kCanvas = "EarthViewCanvas";
constexpr const char* kViewMenu = "EarthViewPopupMenu";
constexpr const char* kDayBar = "DayScrollBarB";
constexpr const char* kLatitudeBar = "LatitudeScrollBarB";

// What the paint and the description read from the tab's controls.
EarthViewInputs ReadInputs(const TabHost& host) {
  EarthViewInputs in;
  in.Day = host.Control<QScrollBar>(kDayBar)->value();
  in.LatitudeScroll = host.Control<QScrollBar>(kLatitudeBar)->value();
  in.Quantity = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.View = host.Control<QComboBox>("ViewEarthPopupMenu")->currentIndex();
  in.ReferenceLatitudes = host.Control<QCheckBox>("ReferenceLatitudesCheckBox")->isChecked();
  in.Longitudes = host.Control<QCheckBox>("LongitudeCheckBox")->isChecked();
  return in;
}

// The diagram always writes and shows the "Earth View" tab's latitude, so
// a paint made while another tab is current (Save Diagram, a redraw asked
// in code) stays within the latitude slots and draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  DrawEarthView(g, host.Model, ReadInputs(host));
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeEarthView(model, ReadInputs(host)));
}

}  // namespace

const TabSpec& EarthViewTab() {
  static constexpr TabSpec tab{
      .Title = "Earth View",
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = kLatitudeBar,
      .ChallengeMenu = "ChallengePopupMenuB",
      .ChallengeTextArea = "ChallengeTextAreaB",
      .Logo = "QuenmoorCanvasB",
      .Texts = EarthViewTexts,
  };
  return tab;
}

}  // namespace corvanel
