// The handlers of the tabs' canvases, logos and challenge menus by the
// names their controls and events give them. The window binds what its
// tabs' registry says each control does; these serve callers that know a
// handler by its name, each in one line.
#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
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

}  // namespace corvanel
