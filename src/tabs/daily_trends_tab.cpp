// The Daily Trends canvas's paint: reads the tab's controls and draws the
// diagram on the surface it is handed.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// What the paint and the description read from the tab's controls.
DailyTrendsInputs ReadInputs(const CorvanelWindow& w) {
  DailyTrendsInputs in;
  in.Day = w.Control<QScrollBar>("DayScrollBarC")->value();
  in.View = w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->currentIndex();
  in.LatitudeScroll = w.Control<QScrollBar>("LatitudeScrollBarC")->value();
  in.Grid = w.Control<QCheckBox>("DirectionCheckBox")->isChecked();
  in.SunSize = w.Control<QAbstractSlider>("SunSizeSlider")->value();
  in.ShowHours = w.Control<QCheckBox>("ShowTimeCheckBox")->isChecked();
  in.ShowAnalemma = w.Control<QCheckBox>("AnalemmaCheckBox")->isChecked();
  in.Clock = w.ClockOnDay(in.Day);
  return in;
}

}  // namespace

void CorvanelWindow::DailyTrendsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  // The diagram always shows the "Daily Trends" tab's latitude, so a paint
  // made while another tab is current (Save Diagram, a render off screen)
  // draws the same picture.
  DrawDailyTrends(g, Model, ReadInputs(*this));
}

QString CorvanelWindow::DailyTrendsCanvas_Description() const {
  // On a copy: describing leaves the window's model as the last paint left it.
  SolarModelState model = Model;
  return QString::fromStdString(DescribeDailyTrends(model, ReadInputs(*this)));
}

}  // namespace corvanel
