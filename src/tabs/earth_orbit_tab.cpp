// The "Earth's Orbit" tab: the Earth on its orbit for the chosen day and
// latitude, seen from above, the side or below.
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "platform/graphics.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

constexpr const char* kCanvas = "EarthOrbitCanvas";
constexpr const char* kViewMenu = "OrbitViewPopupMenu";
constexpr const char* kDayBar = "DayScrollBarA";

// What the paint and the description read from the tab's controls.
EarthOrbitInputs ReadInputs(const TabHost& host) {
  EarthOrbitInputs in;
  in.Day = host.Control<QScrollBar>(kDayBar)->value();
  in.View = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.SpecialLatitudes = host.Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->isChecked();
  in.Perpendicular = host.Control<QCheckBox>("OrbitPerpendicularCheckBox")->isChecked();
  return in;
}

// The diagram always shows the "Earth's Orbit" tab's latitude, so a paint
// made while another tab is current (Save Diagram, a render off screen)
// draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  EarthOrbitInputs in = ReadInputs(host);
  in.LightBackground = g.LightBackground();
  DrawEarthOrbit(g, host.Model, in);
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeEarthOrbit(model, ReadInputs(host)));
}

}  // namespace

const TabSpec& EarthOrbitTab() {
  static constexpr TabSpec tab{
      .Title = "Earth's Orbit",
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = "LatitudeScrollBarA",
      .ChallengeMenu = "ChallengePopupMenuA",
      .ChallengeTextArea = "ChallengeTextAreaA",
      .Logo = "QuenmoorCanvasA",
      .Texts = EarthOrbitTexts,
  };
  return tab;
}

}  // namespace corvanel
