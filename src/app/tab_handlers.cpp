// The handlers by the names their controls and events give them. The
// window binds to each control what its tabs' registry and its row say it
// does; these serve callers that know a handler by its name, each in one
// line.
#include "app/big_ideas_window.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/control_change.h"
#include "tabs/challenge_menus.h"
#include "tabs/tab_registry.h"

namespace corvanel {

void CorvanelWindow::PaintTabCanvas(const char* canvasName, Canvas& canvas, Graphics& g) {
  TabAt(TabOfCanvas(QString::fromUtf8(canvasName))).Paint(*this, canvas, g);
}

bool CorvanelWindow::TabLogoPressed(const char* logo) {
  return ShowBigIdeasOf(*this, TabAt(TabOfLogo(QString::fromUtf8(logo))));
}

void CorvanelWindow::TabChallengeChanged(const char* menu) {
  ChallengeMenuChanged(*this, TabAt(TabOfChallengeMenu(QString::fromUtf8(menu))));
}

void CorvanelWindow::RowChanged(const char* control) {
  ControlChanged(*this, ControlRow(QString::fromUtf8(control)));
}

void CorvanelWindow::IntroductionCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("IntroductionCanvas", c, g);
}
void CorvanelWindow::EarthOrbitCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("EarthOrbitCanvas", c, g);
}
void CorvanelWindow::EarthViewCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("EarthViewCanvas", c, g);
}
void CorvanelWindow::DailyTrendsCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("DailyTrendsCanvas", c, g);
}
void CorvanelWindow::YearlyTrendsCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("YearlyTrendsCanvas", c, g);
}
void CorvanelWindow::ApplicationsCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("ApplicationsCanvas", c, g);
}
void CorvanelWindow::AboutCanvas_Paint(Canvas& c, Graphics& g) {
  PaintTabCanvas("AboutCanvas", c, g);
}

bool CorvanelWindow::QuenmoorCanvas0_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvas0");
}
bool CorvanelWindow::QuenmoorCanvasA_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvasA");
}
bool CorvanelWindow::QuenmoorCanvasB_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvasB");
}
bool CorvanelWindow::QuenmoorCanvasC_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvasC");
}
bool CorvanelWindow::QuenmoorCanvasD_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvasD");
}
bool CorvanelWindow::QuenmoorCanvasE_MouseDown(std::int64_t, std::int64_t) {
  return TabLogoPressed("QuenmoorCanvasE");
}

void CorvanelWindow::ChallengePopupMenuA_Change() { TabChallengeChanged("ChallengePopupMenuA"); }
void CorvanelWindow::ChallengePopupMenuB_Change() { TabChallengeChanged("ChallengePopupMenuB"); }
void CorvanelWindow::ChallengePopupMenuC_Change() { TabChallengeChanged("ChallengePopupMenuC"); }
void CorvanelWindow::ChallengePopupMenuD_Change() { TabChallengeChanged("ChallengePopupMenuD"); }
void CorvanelWindow::ChallengePopupMenuE_Change() { TabChallengeChanged("ChallengePopupMenuE"); }

void CorvanelWindow::IntroductionPopupMenu_Change() { RowChanged("IntroductionPopupMenu"); }
void CorvanelWindow::DayScrollBarA_ValueChanged() { RowChanged("DayScrollBarA"); }
void CorvanelWindow::DayScrollBarB_ValueChanged() { RowChanged("DayScrollBarB"); }
void CorvanelWindow::DayScrollBarC_ValueChanged() { RowChanged("DayScrollBarC"); }
void CorvanelWindow::DayScrollBarE_ValueChanged() { RowChanged("DayScrollBarE"); }
void CorvanelWindow::LatitudeScrollBarA_ValueChanged() { RowChanged("LatitudeScrollBarA"); }
void CorvanelWindow::LatitudeScrollBarB_ValueChanged() { RowChanged("LatitudeScrollBarB"); }
void CorvanelWindow::LatitudeScrollBarC_ValueChanged() { RowChanged("LatitudeScrollBarC"); }
void CorvanelWindow::LatitudeScrollBarE_ValueChanged() { RowChanged("LatitudeScrollBarE"); }
void CorvanelWindow::YearlyLatScrollBar1_ValueChanged() { RowChanged("YearlyLatScrollBar1"); }
void CorvanelWindow::YearlyLatScrollBar2_ValueChanged() { RowChanged("YearlyLatScrollBar2"); }
void CorvanelWindow::WindowLengthScrollBar_ValueChanged() { RowChanged("WindowLengthScrollBar"); }
void CorvanelWindow::AwningLengthScrollBar_ValueChanged() { RowChanged("AwningLengthScrollBar"); }
void CorvanelWindow::AwningSeparationScrollBar_ValueChanged() {
  RowChanged("AwningSeparationScrollBar");
}
void CorvanelWindow::OrbitViewPopupMenu_Change() { RowChanged("OrbitViewPopupMenu"); }
void CorvanelWindow::ShowSpecialLatitudesCheckBox_Action() {
  RowChanged("ShowSpecialLatitudesCheckBox");
}
void CorvanelWindow::OrbitPerpendicularCheckBox_Action() {
  RowChanged("OrbitPerpendicularCheckBox");
}
void CorvanelWindow::EarthViewPopupMenu_Change() { RowChanged("EarthViewPopupMenu"); }
void CorvanelWindow::ViewEarthPopupMenu_Change() { RowChanged("ViewEarthPopupMenu"); }
void CorvanelWindow::ReferenceLatitudesCheckBox_Action() {
  RowChanged("ReferenceLatitudesCheckBox");
}
void CorvanelWindow::LongitudeCheckBox_Action() { RowChanged("LongitudeCheckBox"); }
void CorvanelWindow::DirectionCheckBox_Action() { RowChanged("DirectionCheckBox"); }
void CorvanelWindow::SunSizeSlider_ValueChanged() { RowChanged("SunSizeSlider"); }
void CorvanelWindow::ShowTimeCheckBox_Action() { RowChanged("ShowTimeCheckBox"); }
void CorvanelWindow::YearlyTrendsPopupMenu_Change() { RowChanged("YearlyTrendsPopupMenu"); }
void CorvanelWindow::SeasonPopupMenu_Change() { RowChanged("SeasonPopupMenu"); }
void CorvanelWindow::ShowRelativeShadowLengthsCheckBox_Action() {
  RowChanged("ShowRelativeShadowLengthsCheckBox");
}
void CorvanelWindow::TimeScrollBarE_ValueChanged() { RowChanged("TimeScrollBarE"); }
void CorvanelWindow::ViewDeclinationCirclePopupMenu_Change() {
  RowChanged("ViewDeclinationCirclePopupMenu");
}
void CorvanelWindow::ApplicationsPopupMenu_Change() { RowChanged("ApplicationsPopupMenu"); }

}  // namespace corvanel
