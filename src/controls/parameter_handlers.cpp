// The parameter handlers of the diagram tabs: the thirteen bars that show
// their value in a label (and the day and latitude bars also in the model),
// and the fifteen controls whose change needs nothing but a redraw of their
// tab's diagram, which reads them itself.
#include <QLabel>
#include <QScrollBar>

#include <cstdint>
#include <string>

#include "app/corvanel_window.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

// The day bar, its date label and the canvas to redraw, as DayChanged needs them for one tab.
struct DayBar {
  const char* Bar;
  const char* Label;
  const char* Canvas;
};

// Each latitude bar writes the model slot of its own tab. Reading the tab
// panel instead would send a change made while another tab shows (a bar
// moved in code) into that tab's slot, and past the arrays on "About".
struct LatitudeBar {
  const char* Bar;
  const char* Label;
  const char* Canvas;
  std::int64_t Tab;
};

// A bar whose label is written from its value alone, with no model slot.
struct LabelledBar {
  const char* Bar;
  const char* Label;
};

// One constant per tab with a day bar (A, B, C, E); each handler below passes its own.
constexpr DayBar kDayA{"DayScrollBarA", "DayOutLabelA", "EarthOrbitCanvas"};
constexpr DayBar kDayB{"DayScrollBarB", "DayOutLabelB", "EarthViewCanvas"};
constexpr DayBar kDayC{"DayScrollBarC", "DayOutLabelC", "DailyTrendsCanvas"};
constexpr DayBar kDayE{"DayScrollBarE", "DayOutLabelE", "ApplicationsCanvas"};

// Tab is the model latitude slot index, so bar A writes slot 1 and bar E writes slot 5.
constexpr LatitudeBar kLatitudeA{"LatitudeScrollBarA", "LatitudeOutLabelA", "EarthOrbitCanvas", 1};
constexpr LatitudeBar kLatitudeB{"LatitudeScrollBarB", "LatitudeOutLabelB", "EarthViewCanvas", 2};
constexpr LatitudeBar kLatitudeC{"LatitudeScrollBarC", "LatitudeOutLabelC", "DailyTrendsCanvas", 3};
constexpr LatitudeBar kLatitudeE{"LatitudeScrollBarE", "LatitudeOutLabelE", "ApplicationsCanvas",
                                 5};

// The two Yearly Trends latitude bars share one canvas; their values go to the window fields
// YearlyLat1 and YearlyLat2, not into the model.
constexpr LabelledBar kYearlyLat1{"YearlyLatScrollBar1", "YearlyLatOutLabel1"};
constexpr LabelledBar kYearlyLat2{"YearlyLatScrollBar2", "YearlyLatOutLabel2"};

// The three Applications length bars, all shown in tenths by AwningChanged.
constexpr LabelledBar kWindowLength{"WindowLengthScrollBar", "AppWindowLengthOutLabel"};
constexpr LabelledBar kAwningLength{"AwningLengthScrollBar", "AppAwningLengthOutLabel"};
constexpr LabelledBar kAwningSeparation{"AwningSeparationScrollBar", "AppAwningSeparationOutLabel"};

constexpr const char* kYearlyTrendsCanvas = "YearlyTrendsCanvas";
constexpr const char* kApplicationsCanvas = "ApplicationsCanvas";

QString Name(const char* name) { return QString::fromUtf8(name); }

// Reads the bar's position at call time, so each handler sees the value after the change.
std::int64_t BarValue(const CorvanelWindow& w, const char* bar) {
  return w.Control<QScrollBar>(Name(bar))->value();
}

void SetLabel(const CorvanelWindow& w, const char* label, const std::string& text) {
  w.Control<QLabel>(Name(label))->setText(QString::fromStdString(text));
}

// CalculateDate must run before DateOut is read, because the label copies the model field that the
// call sets. The redraw comes last so the diagram paints with the new date.
void DayChanged(CorvanelWindow& w, const DayBar& day) {
  w.Model.CalculateDate(BarValue(w, day.Bar));
  SetLabel(w, day.Label, w.Model.DateOut);
  w.RequestRedraw(Name(day.Canvas));
}

// Same order as DayChanged: update the slot first, then read its latitude text for the label, then
// request the redraw.
void LatitudeChanged(CorvanelWindow& w, const LatitudeBar& latitude) {
  w.Model.UpdateVariableOutput(latitude.Tab, BarValue(w, latitude.Bar));
  SetLabel(w, latitude.Label, w.Model.LatitudeOut(latitude.Tab));
  w.RequestRedraw(Name(latitude.Canvas));
}

// The label is formatted from the stored field rather than from the bar, so field and label always
// agree.
void YearlyLatitudeChanged(CorvanelWindow& w, const LabelledBar& bar, double& yearlyLat) {
  yearlyLat = SolarModelState::ScrollValueToLatitude(BarValue(w, bar.Bar));
  SetLabel(w, bar.Label, SolarModelState::FormatLatitude(yearlyLat));
  w.RequestRedraw(Name(kYearlyTrendsCanvas));
}

// The awning bars count tenths.
void AwningChanged(CorvanelWindow& w, const LabelledBar& bar) {
  // A bar position of 25 becomes 2.5 before formatting; every awning bar redraws
  // ApplicationsCanvas.
  SetLabel(w, bar.Label, FormatNumber(static_cast<double>(BarValue(w, bar.Bar)) / 10.0, "#.0"));
  w.RequestRedraw(Name(kApplicationsCanvas));
}

}  // namespace

void CorvanelWindow::DayScrollBarA_ValueChanged() { DayChanged(*this, kDayA); }
void CorvanelWindow::DayScrollBarB_ValueChanged() { DayChanged(*this, kDayB); }
void CorvanelWindow::DayScrollBarC_ValueChanged() { DayChanged(*this, kDayC); }
void CorvanelWindow::DayScrollBarE_ValueChanged() { DayChanged(*this, kDayE); }

void CorvanelWindow::LatitudeScrollBarA_ValueChanged() { LatitudeChanged(*this, kLatitudeA); }
void CorvanelWindow::LatitudeScrollBarB_ValueChanged() { LatitudeChanged(*this, kLatitudeB); }
void CorvanelWindow::LatitudeScrollBarC_ValueChanged() { LatitudeChanged(*this, kLatitudeC); }
void CorvanelWindow::LatitudeScrollBarE_ValueChanged() { LatitudeChanged(*this, kLatitudeE); }

// Passes the window field by reference, so YearlyLatitudeChanged writes it in place.
void CorvanelWindow::YearlyLatScrollBar1_ValueChanged() {
  YearlyLatitudeChanged(*this, kYearlyLat1, YearlyLat1);
}
void CorvanelWindow::YearlyLatScrollBar2_ValueChanged() {
  YearlyLatitudeChanged(*this, kYearlyLat2, YearlyLat2);
}

void CorvanelWindow::WindowLengthScrollBar_ValueChanged() { AwningChanged(*this, kWindowLength); }
void CorvanelWindow::AwningLengthScrollBar_ValueChanged() { AwningChanged(*this, kAwningLength); }
void CorvanelWindow::AwningSeparationScrollBar_ValueChanged() {
  AwningChanged(*this, kAwningSeparation);
}

// The diagrams read these controls when they paint: a redraw is all a
// change needs.
void CorvanelWindow::OrbitViewPopupMenu_Change() {
  RequestRedraw(QStringLiteral("EarthOrbitCanvas"));
}
void CorvanelWindow::ShowSpecialLatitudesCheckBox_Action() {
  RequestRedraw(QStringLiteral("EarthOrbitCanvas"));
}
void CorvanelWindow::OrbitPerpendicularCheckBox_Action() {
  RequestRedraw(QStringLiteral("EarthOrbitCanvas"));
}
void CorvanelWindow::EarthViewPopupMenu_Change() {
  RequestRedraw(QStringLiteral("EarthViewCanvas"));
}
void CorvanelWindow::ViewEarthPopupMenu_Change() {
  RequestRedraw(QStringLiteral("EarthViewCanvas"));
}
void CorvanelWindow::ReferenceLatitudesCheckBox_Action() {
  RequestRedraw(QStringLiteral("EarthViewCanvas"));
}
void CorvanelWindow::LongitudeCheckBox_Action() {
  RequestRedraw(QStringLiteral("EarthViewCanvas"));
}
void CorvanelWindow::DirectionCheckBox_Action() {
  RequestRedraw(QStringLiteral("DailyTrendsCanvas"));
}
// Unlike the bars above, the slider writes no label; a redraw is its whole effect.
void CorvanelWindow::SunSizeSlider_ValueChanged() {
  RequestRedraw(QStringLiteral("DailyTrendsCanvas"));
}
void CorvanelWindow::ShowTimeCheckBox_Action() {
  RequestRedraw(QStringLiteral("DailyTrendsCanvas"));
}
void CorvanelWindow::AnalemmaCheckBox_Action() {
  RequestRedraw(QStringLiteral("DailyTrendsCanvas"));
}
void CorvanelWindow::YearlyTrendsPopupMenu_Change() {
  RequestRedraw(QStringLiteral("YearlyTrendsCanvas"));
}
void CorvanelWindow::SeasonPopupMenu_Change() {
  RequestRedraw(QStringLiteral("ApplicationsCanvas"));
}
void CorvanelWindow::ShowRelativeShadowLengthsCheckBox_Action() {
  RequestRedraw(QStringLiteral("ApplicationsCanvas"));
}
void CorvanelWindow::IntroductionPopupMenu_Change() {
  RequestRedraw(QStringLiteral("IntroductionCanvas"));
}
// The time bar of tab E gets no label here, unlike the day and latitude bars beside it; a redraw
// of ApplicationsCanvas is all it triggers.
void CorvanelWindow::TimeScrollBarE_ValueChanged() {
  RequestRedraw(QStringLiteral("ApplicationsCanvas"));
}

}  // namespace corvanel
