#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace corvanel {

void CorvanelWindow::EarthOrbitCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always shows the "Earth's Orbit" tab's latitude, so a paint
  // made while another tab is current (Save Diagram, a render off screen)
  // draws the same picture.
  EarthOrbitInputs in;
  in.Day = Control<QScrollBar>("DayScrollBarA")->value();
  in.View = Control<QComboBox>("OrbitViewPopupMenu")->currentIndex();
  in.SpecialLatitudes = Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->isChecked();
  in.Perpendicular = Control<QCheckBox>("OrbitPerpendicularCheckBox")->isChecked();
  DrawEarthOrbit(g, Model, in);
}

}  // namespace corvanel
