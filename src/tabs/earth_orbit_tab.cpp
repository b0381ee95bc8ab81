#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// What the paint and the description read from the tab's controls.
EarthOrbitInputs ReadInputs(const CorvanelWindow& w) {
  EarthOrbitInputs in;
  in.Day = w.Control<QScrollBar>("DayScrollBarA")->value();
  in.View = w.Control<QComboBox>("OrbitViewPopupMenu")->currentIndex();
  in.SpecialLatitudes = w.Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->isChecked();
  in.Perpendicular = w.Control<QCheckBox>("OrbitPerpendicularCheckBox")->isChecked();
  return in;
}

}  // namespace

void CorvanelWindow::EarthOrbitCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always shows the "Earth's Orbit" tab's latitude, so a paint
  // made while another tab is current (Save Diagram, a render off screen)
  // draws the same picture.
  EarthOrbitInputs in = ReadInputs(*this);
  in.LightBackground = g.LightBackground();
  DrawEarthOrbit(g, Model, in);
}

QString CorvanelWindow::EarthOrbitCanvas_Description() const {
  // On a copy: describing leaves the window's model as the last paint left it.
  SolarModelState model = Model;
  return QString::fromStdString(DescribeEarthOrbit(model, ReadInputs(*this)));
}

}  // namespace corvanel
