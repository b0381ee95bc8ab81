// The Daily Trends canvas's paint: reads the tab's controls and draws the
// diagram on the surface it is handed.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace corvanel {

void CorvanelWindow::DailyTrendsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always shows the "Daily Trends" tab's latitude, so a paint
  // made while another tab is current (Save Diagram, a render off screen)
  // draws the same picture.
  DailyTrendsInputs in;
  in.Day = Control<QScrollBar>("DayScrollBarC")->value();
  in.View = Control<QComboBox>("ViewDeclinationCirclePopupMenu")->currentIndex();
  in.LatitudeScroll = Control<QScrollBar>("LatitudeScrollBarC")->value();
  in.Grid = Control<QCheckBox>("DirectionCheckBox")->isChecked();
  in.SunSize = Control<QAbstractSlider>("SunSizeSlider")->value();
  in.ShowHours = Control<QCheckBox>("ShowTimeCheckBox")->isChecked();
  DrawDailyTrends(g, Model, in);
}

}  // namespace corvanel
