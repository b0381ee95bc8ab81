#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "app/corvanel_window.h"
#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// The two latitudes' controls, which only the year-long graphs use.
constexpr std::array<const char*, 10> kLatitudeControls{
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};

// What the paint and the description read from the tab's controls.
YearlyTrendsInputs ReadInputs(const CorvanelWindow& w) {
  YearlyTrendsInputs in;
  in.Row = w.Control<QComboBox>(QStringLiteral("YearlyTrendsPopupMenu"))->currentIndex();
  in.LatitudeScroll1 = w.Control<QScrollBar>(QStringLiteral("YearlyLatScrollBar1"))->value();
  in.LatitudeScroll2 = w.Control<QScrollBar>(QStringLiteral("YearlyLatScrollBar2"))->value();
  in.Legend1 = w.Control<QLabel>(QStringLiteral("YearlyLatOutLabel1"))->text().toStdString();
  in.Legend2 = w.Control<QLabel>(QStringLiteral("YearlyLatOutLabel2"))->text().toStdString();
  return in;
}

}  // namespace

void CorvanelWindow::YearlyTrendsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  const YearlyTrendsInputs in = ReadInputs(*this);

  // Only a real change of a control's state is applied: showing or hiding
  // asks for painting, and a paint must not ask for another of its own.
  if (const std::optional<bool> shown = LatitudeControlsShown(in.Row)) {
    for (const char* name : kLatitudeControls) {
      QWidget* control = Control<QWidget>(QString::fromUtf8(name));
      if (control->isHidden() == *shown) control->setVisible(*shown);
    }
  }

  DrawYearlyTrends(g, Model, in);
}

QString CorvanelWindow::YearlyTrendsCanvas_Description() const {
  // On a copy: describing leaves the window's model as the last paint left it.
  SolarModelState model = Model;
  return QString::fromStdString(DescribeYearlyTrends(model, ReadInputs(*this)));
}

}  // namespace corvanel
