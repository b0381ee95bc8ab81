#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/earth_view/earth_view_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// What the paint and the description read from the tab's controls.
EarthViewInputs ReadInputs(const CorvanelWindow& w) {
  EarthViewInputs in;
  in.Day = w.Control<QScrollBar>("DayScrollBarB")->value();
  in.LatitudeScroll = w.Control<QScrollBar>("LatitudeScrollBarB")->value();
  in.Quantity = w.Control<QComboBox>("EarthViewPopupMenu")->currentIndex();
  in.View = w.Control<QComboBox>("ViewEarthPopupMenu")->currentIndex();
  in.ReferenceLatitudes = w.Control<QCheckBox>("ReferenceLatitudesCheckBox")->isChecked();
  in.Longitudes = w.Control<QCheckBox>("LongitudeCheckBox")->isChecked();
  return in;
}

}  // namespace

void CorvanelWindow::EarthViewCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always writes and shows the "Earth View" tab's latitude, so
  // a paint made while another tab is current (Save Diagram, a redraw asked
  // in code) stays within the latitude slots and draws the same picture.
  DrawEarthView(g, Model, ReadInputs(*this));
}

QString CorvanelWindow::EarthViewCanvas_Description() const {
  // On a copy: describing leaves the window's model as the last paint left it.
  SolarModelState model = Model;
  return QString::fromStdString(DescribeEarthView(model, ReadInputs(*this)));
}

}  // namespace corvanel
