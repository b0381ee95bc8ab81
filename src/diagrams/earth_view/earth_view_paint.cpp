#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/earth_view/earth_view_diagram.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace corvanel {

void CorvanelWindow::EarthViewCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always writes and shows the "Earth View" tab's latitude, so
  // a paint made while another tab is current (Save Diagram, a redraw asked
  // in code) stays within the latitude slots and draws the same picture.
  EarthViewInputs in;
  in.Day = Control<QScrollBar>("DayScrollBarB")->value();
  in.LatitudeScroll = Control<QScrollBar>("LatitudeScrollBarB")->value();
  in.Quantity = Control<QComboBox>("EarthViewPopupMenu")->currentIndex();
  in.View = Control<QComboBox>("ViewEarthPopupMenu")->currentIndex();
  in.ReferenceLatitudes = Control<QCheckBox>("ReferenceLatitudesCheckBox")->isChecked();
  in.Longitudes = Control<QCheckBox>("LongitudeCheckBox")->isChecked();
  DrawEarthView(g, Model, in);
}

}  // namespace corvanel
