// The handlers by the names their controls and events give them: each is
// what runs when its control changes, paints or is pressed. The window
// binds to each binding row the handler the row names (the tables at the
// end); each handler hands its control to what the tabs' registry or the
// control's row says serves it.
#include <array>
#include <stdexcept>

#include "app/big_ideas_window.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/control_change.h"
#include "tabs/challenge_menus.h"
#include "tabs/tab_registry.h"

namespace corvanel {

void CorvanelWindow::CountRun(const char* control) { ++handlerRuns_[QString::fromUtf8(control)]; }

std::int64_t CorvanelWindow::HandlerRuns(const QString& control) const {
  return handlerRuns_.value(control, 0);
}

void CorvanelWindow::PaintTabCanvas(const char* canvasName, Canvas& canvas, Graphics& g) {
  CountRun(canvasName);
  TabAt(TabOfCanvas(QString::fromUtf8(canvasName))).Paint(*this, canvas, g);
}

bool CorvanelWindow::TabLogoPressed(const char* logo) {
  CountRun(logo);
  return ShowBigIdeasOf(*this, TabAt(TabOfLogo(QString::fromUtf8(logo))));
}

void CorvanelWindow::TabChallengeChanged(const char* menu) {
  CountRun(menu);
  ChallengeMenuChanged(*this, TabAt(TabOfChallengeMenu(QString::fromUtf8(menu))));
}

void CorvanelWindow::RowChanged(const char* control) {
  CountRun(control);
  ControlChanged(*this, ControlRowNamed(QString::fromUtf8(control)));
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
void CorvanelWindow::AnalemmaCheckBox_Action() { RowChanged("AnalemmaCheckBox"); }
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

namespace {

using W = CorvanelWindow;

// Each named handler under its name, as the binding rows name them
// ("<control>_<event>").
template <typename Method>
struct Named {
  const char* Handler;
  Method Run;
};

constexpr auto kChangeHandlers = std::to_array<Named<W::ChangeHandler>>({
    {"ChallengePopupMenuA_Change", &W::ChallengePopupMenuA_Change},
    {"ChallengePopupMenuB_Change", &W::ChallengePopupMenuB_Change},
    {"ChallengePopupMenuC_Change", &W::ChallengePopupMenuC_Change},
    {"ChallengePopupMenuD_Change", &W::ChallengePopupMenuD_Change},
    {"ChallengePopupMenuE_Change", &W::ChallengePopupMenuE_Change},
    {"IntroductionPopupMenu_Change", &W::IntroductionPopupMenu_Change},
    {"DayScrollBarA_ValueChanged", &W::DayScrollBarA_ValueChanged},
    {"DayScrollBarB_ValueChanged", &W::DayScrollBarB_ValueChanged},
    {"DayScrollBarC_ValueChanged", &W::DayScrollBarC_ValueChanged},
    {"DayScrollBarE_ValueChanged", &W::DayScrollBarE_ValueChanged},
    {"LatitudeScrollBarA_ValueChanged", &W::LatitudeScrollBarA_ValueChanged},
    {"LatitudeScrollBarB_ValueChanged", &W::LatitudeScrollBarB_ValueChanged},
    {"LatitudeScrollBarC_ValueChanged", &W::LatitudeScrollBarC_ValueChanged},
    {"LatitudeScrollBarE_ValueChanged", &W::LatitudeScrollBarE_ValueChanged},
    {"YearlyLatScrollBar1_ValueChanged", &W::YearlyLatScrollBar1_ValueChanged},
    {"YearlyLatScrollBar2_ValueChanged", &W::YearlyLatScrollBar2_ValueChanged},
    {"WindowLengthScrollBar_ValueChanged", &W::WindowLengthScrollBar_ValueChanged},
    {"AwningLengthScrollBar_ValueChanged", &W::AwningLengthScrollBar_ValueChanged},
    {"AwningSeparationScrollBar_ValueChanged", &W::AwningSeparationScrollBar_ValueChanged},
    {"OrbitViewPopupMenu_Change", &W::OrbitViewPopupMenu_Change},
    {"ShowSpecialLatitudesCheckBox_Action", &W::ShowSpecialLatitudesCheckBox_Action},
    {"OrbitPerpendicularCheckBox_Action", &W::OrbitPerpendicularCheckBox_Action},
    {"EarthViewPopupMenu_Change", &W::EarthViewPopupMenu_Change},
    {"ViewEarthPopupMenu_Change", &W::ViewEarthPopupMenu_Change},
    {"ReferenceLatitudesCheckBox_Action", &W::ReferenceLatitudesCheckBox_Action},
    {"LongitudeCheckBox_Action", &W::LongitudeCheckBox_Action},
    {"DirectionCheckBox_Action", &W::DirectionCheckBox_Action},
    {"SunSizeSlider_ValueChanged", &W::SunSizeSlider_ValueChanged},
    {"ShowTimeCheckBox_Action", &W::ShowTimeCheckBox_Action},
    {"AnalemmaCheckBox_Action", &W::AnalemmaCheckBox_Action},
    {"YearlyTrendsPopupMenu_Change", &W::YearlyTrendsPopupMenu_Change},
    {"SeasonPopupMenu_Change", &W::SeasonPopupMenu_Change},
    {"ShowRelativeShadowLengthsCheckBox_Action", &W::ShowRelativeShadowLengthsCheckBox_Action},
    {"TimeScrollBarE_ValueChanged", &W::TimeScrollBarE_ValueChanged},
    {"ViewDeclinationCirclePopupMenu_Change", &W::ViewDeclinationCirclePopupMenu_Change},
    {"ApplicationsPopupMenu_Change", &W::ApplicationsPopupMenu_Change},
});

constexpr auto kPaintHandlers = std::to_array<Named<W::PaintHandler>>({
    {"IntroductionCanvas_Paint", &W::IntroductionCanvas_Paint},
    {"EarthOrbitCanvas_Paint", &W::EarthOrbitCanvas_Paint},
    {"EarthViewCanvas_Paint", &W::EarthViewCanvas_Paint},
    {"DailyTrendsCanvas_Paint", &W::DailyTrendsCanvas_Paint},
    {"YearlyTrendsCanvas_Paint", &W::YearlyTrendsCanvas_Paint},
    {"ApplicationsCanvas_Paint", &W::ApplicationsCanvas_Paint},
    {"AboutCanvas_Paint", &W::AboutCanvas_Paint},
});

constexpr auto kMouseDownHandlers = std::to_array<Named<W::MouseDownHandler>>({
    {"QuenmoorCanvas0_MouseDown", &W::QuenmoorCanvas0_MouseDown},
    {"QuenmoorCanvasA_MouseDown", &W::QuenmoorCanvasA_MouseDown},
    {"QuenmoorCanvasB_MouseDown", &W::QuenmoorCanvasB_MouseDown},
    {"QuenmoorCanvasC_MouseDown", &W::QuenmoorCanvasC_MouseDown},
    {"QuenmoorCanvasD_MouseDown", &W::QuenmoorCanvasD_MouseDown},
    {"QuenmoorCanvasE_MouseDown", &W::QuenmoorCanvasE_MouseDown},
});

template <typename Method, std::size_t N>
Method Find(const std::array<Named<Method>, N>& table, const QString& handler) {
  for (const Named<Method>& named : table) {
    if (handler == QLatin1String(named.Handler)) return named.Run;
  }
  throw std::logic_error("no handler named " + handler.toStdString());
}

}  // namespace

W::ChangeHandler CorvanelWindow::ChangeHandlerNamed(const QString& handler) {
  return Find(kChangeHandlers, handler);
}
W::PaintHandler CorvanelWindow::PaintHandlerNamed(const QString& handler) {
  return Find(kPaintHandlers, handler);
}
W::MouseDownHandler CorvanelWindow::MouseDownHandlerNamed(const QString& handler) {
  return Find(kMouseDownHandlers, handler);
}

QStringList CorvanelWindow::NamedHandlers() {
  QStringList names;
  for (const auto& named : kChangeHandlers) names << QString::fromUtf8(named.Handler);
  for (const auto& named : kPaintHandlers) names << QString::fromUtf8(named.Handler);
  for (const auto& named : kMouseDownHandlers) names << QString::fromUtf8(named.Handler);
  return names;
}

}  // namespace corvanel
