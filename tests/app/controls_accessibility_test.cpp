// The window as a screen reader and the keyboard meet it: the names,
// values and descriptions Qt's accessibility interface hands out for the
// controls and canvases in given settings, the way Tab walks each page,
// Space and Enter on the steppers and logos, and the description changes
// told to a listening reader.
#include <gtest/gtest.h>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/accessibility_table.h"
#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/window_fit.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::Tabs;

// A control set to a value: a bar's value, a menu's row, a check box's
// mark (0 or 1).
struct Setting {
  const char* Control;
  int Value;
};

// Opened as start-up opens it, on a screen that takes the design size.
std::unique_ptr<CorvanelWindow> OpenedWindow() {
  auto w = std::make_unique<CorvanelWindow>();
  OpenOnScreen(*w, QSize(1280, 1024));
  return w;
}

void Apply(CorvanelWindow& w, const std::vector<Setting>& settings) {
  for (const Setting& s : settings) {
    QWidget* control = w.Control<QWidget>(QString::fromUtf8(s.Control));
    if (auto* bar = qobject_cast<QAbstractSlider*>(control)) {
      bar->setValue(s.Value);
    } else if (auto* menu = qobject_cast<QComboBox*>(control)) {
      menu->setCurrentIndex(s.Value);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      box->setChecked(s.Value != 0);
    } else {
      FAIL() << "cannot set " << s.Control;
    }
  }
}

QString Text(CorvanelWindow& w, const char* control, QAccessible::Text t) {
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(w.Control<QWidget>(QString::fromUtf8(control)));
  return iface != nullptr ? iface->text(t) : QStringLiteral("<no interface>");
}

QAccessible::Role RoleOf(CorvanelWindow& w, const char* control) {
  return QAccessible::queryAccessibleInterface(w.Control<QWidget>(QString::fromUtf8(control)))
      ->role();
}

struct TextCase {
  const char* Control;
  std::vector<Setting> Settings;
  QAccessible::Text Kind;
  const char* Expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.Control << " text " << c.Kind;
  for (const Setting& s : c.Settings) *os << ", " << s.Control << " = " << s.Value;
}

constexpr auto kName = QAccessible::Name;
constexpr auto kValue = QAccessible::Value;
constexpr auto kDescription = QAccessible::Description;

// Names, values and descriptions of the controls: from their captions,
// labels, stepper directions, rows and help tags.
const std::vector<TextCase> kControlCases = {
    {"DayScrollBarA", {{"DayScrollBarA", 172}}, kName, "Day"},
    {"DayScrollBarA", {{"DayScrollBarA", 172}}, kValue, "Jun 21"},
    {"DayScrollBarA", {{"DayScrollBarA", 172}}, kDescription, "Jun 21"},
    {"LatitudeScrollBarB", {{"LatitudeScrollBarB", 90}}, kName, "Latitude"},
    {"LatitudeScrollBarB", {{"LatitudeScrollBarB", 90}}, kValue, "45.0°S"},
    {"LatitudeScrollBarC", {{"LatitudeScrollBarC", 180}}, kValue, "0°"},
    {"YearlyLatScrollBar2", {{"YearlyLatScrollBar2", 91}}, kName, "Latitude 2"},
    {"YearlyLatScrollBar2", {{"YearlyLatScrollBar2", 91}}, kValue, "44.5°S"},
    // The time label waits for the diagram's paint; the value does not.
    {"TimeScrollBarE", {{"TimeScrollBarE", 100}}, kName, "Time"},
    {"TimeScrollBarE", {{"TimeScrollBarE", 100}}, kValue, "6:40"},
    {"AwningLengthScrollBar", {{"AwningLengthScrollBar", 35}}, kName, "Awning Length"},
    {"AwningLengthScrollBar", {{"AwningLengthScrollBar", 35}}, kValue, "3.5"},
    {"SunSizeSlider", {{"SunSizeSlider", 4}}, kName, "Size of Hourly Sun"},
    {"SunSizeSlider", {{"SunSizeSlider", 4}}, kValue, "4"},
    {"DayIncreaseCanvasA", {}, kName, "Next day"},
    {"DayIncreaseCanvasA", {}, kDescription, "+1 Day"},
    {"LatitudeDecreaseCanvasB", {}, kName, "Previous latitude"},
    {"LatitudeDecreaseCanvasB", {}, kDescription, "0.5° South"},
    {"YearlyLat1IncreaseCanvasD", {}, kName, "Next latitude 1"},
    {"TimeDecreaseCanvasE", {}, kName, "Previous time"},
    {"TimeDecreaseCanvasE", {}, kDescription, "-4 Minutes"},
    {"QuenmoorCanvasC", {}, kName, "Big Ideas"},
    {"QuenmoorCanvasC", {}, kDescription, "Click for Big Ideas of Tab"},
    {"OrbitViewPopupMenu", {{"OrbitViewPopupMenu", 1}}, kName, "View from Side"},
    {"OrbitViewPopupMenu", {}, kDescription, "View the Earth from different vantage points."},
    {"EarthViewPopupMenu", {}, kDescription, "Choose what the Earth View diagram shows."},
    {"ShowTimeCheckBox", {}, kName, "Hours of Sun Position"},
    {"DirectionCheckBox", {{"ViewDeclinationCirclePopupMenu", 2}}, kName, "Direction Grid"},
    {"ChallengeTextAreaB", {}, kName, "Challenge text"},
    {"EarthOrbitCanvas", {}, kName, "Earth's Orbit diagram"},
    {"AboutCanvas", {}, kName, "About page"},
};

// What each diagram says it shows, for each view or topic, at the poles,
// in polar night and polar day and on the equator. Days: 4 perihelion,
// 80 Mar 21, 172 Jun 21, 186 Jul 5, 355 Dec 21. Latitude bars: 360 90°N,
// 340 80°N, 270 45°N, 180 the equator, 90 45°S, 0 90°S.
const std::vector<TextCase> kCanvasCases = {
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 172}},
     kDescription,
     "Earth's Orbit seen from above the orbit, Jun 21: the Earth is 1.016 AU from the Sun and the "
     "Sun's declination is 23.50°, the N. Hemisphere Summer Solstice; at 45.0°N, 15.4 hours of "
     "daylight."},
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 4}, {"LatitudeScrollBarA", 360}, {"OrbitViewPopupMenu", 2}},
     kDescription,
     "Earth's Orbit seen from below the orbit, Jan 4: the Earth is 0.983 AU from the Sun and the "
     "Sun's declination is -22.80°; at 90.0°N, no daylight: the Sun does not rise. At perihelion "
     "(closest to Sun)."},
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 186}, {"LatitudeScrollBarA", 180}, {"OrbitViewPopupMenu", 1}},
     kDescription,
     "Earth's Orbit seen from the side of the orbit, Jul 5: the Earth is 1.017 AU from the Sun and "
     "the Sun's declination is 22.85°; at 0°, 12.0 hours of daylight. At aphelion (farthest from "
     "Sun)."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}},
     kDescription,
     "Earth View, illumination at local noon on Jun 21 at 45.0°N, seen from over the equator: the "
     "noon Sun stands 68.5° above the horizon; 15.4 hours of daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 355}, {"LatitudeScrollBarB", 360}, {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, illumination at local noon on Dec 21 at 90.0°N, seen from above the North Pole: "
     "the Sun does not rise: no daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 340}, {"EarthViewPopupMenu", 0}},
     kDescription,
     "Earth View, illumination at local noon on Jun 21 at 80.0°N, seen from over the equator: the "
     "Sun does not set: 24 hours of daylight, and at noon it stands 33.5° above the horizon."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 340}, {"EarthViewPopupMenu", 1}},
     kDescription,
     "Earth View, illumination at sunrise on Jun 21 at 80.0°N, seen from over the equator: no "
     "sunrise, 24 hours of daylight: the Sun does not set."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 180}, {"EarthViewPopupMenu", 2}},
     kDescription,
     "Earth View, illumination at sunset on Jun 21 at 0°, seen from over the equator: the observer "
     "at 0° stands where day meets night at sunset; 12.0 hours of daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"EarthViewPopupMenu", 3}},
     kDescription,
     "Earth View, hours of daylight on Jun 21, seen from over the equator, each latitude shaded "
     "lighter for more: 45.0°N has 15.4 hr; darkest 0.0 hr from 90.0°S to 67.0°S, lightest 24.0 hr "
     "from 67.0°N to 90.0°N."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172},
      {"LatitudeScrollBarB", 90},
      {"EarthViewPopupMenu", 4},
      {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, local noon Sun angle on Jun 21, seen from above the South Pole, each latitude "
     "shaded lighter for more: 45.0°S has 21.5°; darkest -23.5° at 90.0°S, lightest 66.5° at 0°."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 355},
      {"LatitudeScrollBarB", 270},
      {"EarthViewPopupMenu", 5},
      {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, peak solar energy on Dec 21, seen from above the North Pole, each latitude "
     "shaded lighter for more: 45.0°N has 37%; darkest 0% from 67.0°N to 90.0°N, lightest 92% at "
     "0°."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 0}, {"EarthViewPopupMenu", 6}},
     kDescription,
     "Earth View, total daily solar energy on Jun 21, seen from over the equator, each latitude "
     "shaded lighter for more: 90.0°S has 0 Wh/m²; darkest 0 Wh/m² from 90.0°S to 67.0°S, "
     "lightest 12,662 Wh/m² at 90.0°N."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 45.0°N: the Sun rises north of east, "
     "stands 68.5° above the southern horizon at noon and sets north of west; 15.4 hours of "
     "daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 355}, {"LatitudeScrollBarC", 340}, {"ViewDeclinationCirclePopupMenu", 1}},
     kDescription,
     "Daily Trends, East/West view, looking north, Dec 21 at 80.0°N: the Sun does not rise: at "
     "noon it stays 13.5° below the southern horizon; no daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 340}, {"ViewDeclinationCirclePopupMenu", 0}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 80.0°N: the Sun does not set: it "
     "stands 33.5° above the southern horizon at noon and 13.5° above the northern horizon at "
     "midnight; 24 hours of daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 360}, {"ViewDeclinationCirclePopupMenu", 2}},
     kDescription,
     "Daily Trends, map view, looking down from the zenith, Jun 21 at 90.0°N: the Sun circles the "
     "sky all day, 23.5° above the horizon: 24 hours of daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 0}, {"ViewDeclinationCirclePopupMenu", 2}},
     kDescription,
     "Daily Trends, map view, looking down from the zenith, Jun 21 at 90.0°S: the Sun stays below "
     "the horizon all day: no daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 180}, {"ViewDeclinationCirclePopupMenu", 0}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 0°: the Sun rises north of east, "
     "stands 66.5° above the northern horizon at noon and sets north of west; 12.0 hours of "
     "daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 80}, {"ViewDeclinationCirclePopupMenu", 3}},
     kDescription,
     "Daily Trends, daily solar declination over the year: on Mar 21 the declination is -0.04°; "
     "the curve runs from -23.50° on Dec 21 to 23.50° on Jun 21 and crosses 0° on Mar 21 and Sep "
     "22."},
    {"DailyTrendsCanvas",
     {{"LatitudeScrollBarC", 0}, {"DirectionCheckBox", 1}, {"ViewDeclinationCirclePopupMenu", 4}},
     kDescription,
     "Daily Trends, a blank North/South dial for printing, to draw the Sun's path by hand, with "
     "direction and angle grids, lettered for the South Pole."},
    {"DailyTrendsCanvas",
     {{"ViewDeclinationCirclePopupMenu", 6}},
     kDescription,
     "Daily Trends, a blank map dial for printing, to draw the Sun's path by hand."},
    {"YearlyTrendsCanvas",
     {},
     kDescription,
     "Yearly Trends, Hours of Daylight During Year, 45.0°N in red and 45.0°S in blue: 45.0°N from "
     "8.6 hours on Dec 21 to 15.4 hours on Jun 21; 45.0°S from 8.6 hours on Jun 21 to 15.4 hours "
     "on Dec 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyLatScrollBar1", 360}, {"YearlyLatScrollBar2", 180}, {"YearlyTrendsPopupMenu", 1}},
     kDescription,
     "Yearly Trends, Local Noon Sun Angle During Year, 90.0°N in red and 0° in blue: 90.0°N from "
     "0.0° on 181 days to 23.5° on Jun 21; 0° from 66.5° on Dec 21 to 90.0° on Mar 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyLatScrollBar1", 0}, {"YearlyLatScrollBar2", 340}, {"YearlyTrendsPopupMenu", 3}},
     kDescription,
     "Yearly Trends, Total Daily Solar Energy During Year, 90.0°S in red and 80.0°N in blue: "
     "90.0°S from 0.0 kWh/m² on 184 days to 13.5 kWh/m² on Dec 22; 80.0°N from 0.0 kWh/m² on 129 "
     "days to 12.5 kWh/m² on Jun 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 4}},
     kDescription,
     "Yearly Trends, Range of Hours of Daylight During Year, against latitude: 0.0 hours at 0°, "
     "6.9 hours at 45.0°N and 6.9 hours at 45.0°S, 24.0 hours at 90.0°N and 24.0 hours at 90.0°S; "
     "the largest, 24.0 hours, first at 67.0°N and 67.0°S."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 7}},
     kDescription,
     "Yearly Trends, Range of Total Daily Solar Energy During Year, against latitude: 1.3 kWh/m² "
     "at 0°, 8.8 kWh/m² at 45.0°N and 9.7 kWh/m² at 45.0°S, 12.7 kWh/m² at 90.0°N and 13.5 kWh/m² "
     "at 90.0°S; the largest, 13.5 kWh/m², first at 84.0°S."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 8}},
     kDescription,
     "Yearly Trends, Distance to Sun during the year: nearest, 0.983 AU, on Jan 4; farthest, 1.017 "
     "AU, on Jul 5."},
    {"ApplicationsCanvas",
     {},
     kDescription,
     "Applications, Design Awning, Summer Solstice at 45.0°N at local noon, window height 4.0, "
     "awning length 1.0, awning height 0.0: the noon Sun stands 68.5° above the "
     "horizon; 63% of the window is shaded."},
    {"ApplicationsCanvas",
     {{"LatitudeScrollBarE", 340}, {"SeasonPopupMenu", 2}},
     kDescription,
     "Applications, Design Awning, Winter Solstice at 80.0°N at local noon, window height 4.0, "
     "awning length 1.0, awning height 0.0: There are 24 hours of darkness this day. 0% "
     "of the window is shaded."},
    {"ApplicationsCanvas",
     {{"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Design Awning, Summer Solstice at 0° at local noon, window height 4.0, awning "
     "length 1.0, awning height 0.0: Noontime sun is hitting the other side of "
     "building. 100% of the window is shaded."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 1}, {"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Test Awning at 0°, window height 4.0, awning length 1.0, awning height "
     "0.0: the window is shaded at local noon from 57% on Dec 21 to 100% on 258 days."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}},
     kDescription,
     "Applications, Sundials, Jun 21 at 12:00 at 45.0°N: the Sun stands 68.5° above the horizon "
     "to the south; the stick casts a shadow 0.4 times its height, pointing north."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}, {"TimeScrollBarE", 0}},
     kDescription,
     "Applications, Sundials, Jun 21 at 0:00 at 45.0°N: the Sun is below the horizon: no shadow."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 3},
      {"DayScrollBarE", 172},
      {"TimeScrollBarE", 100},
      {"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Impact of Shadows, Jun 21 at 6:40 at 0°: the Sun stands 9.2° above the "
     "horizon to the north-east; the building casts a shadow 6.2 times its height, pointing "
     "south-west."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}, {"LatitudeScrollBarE", 360}},
     kDescription,
     "Applications, Sundials, Jun 21 at 12:00 at 90.0°N: the Sun circles the sky all day, 23.5° "
     "above the horizon; the stick casts a shadow 2.3 times its height that turns once around "
     "the dial in a day."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 3}, {"DayScrollBarE", 172}, {"LatitudeScrollBarE", 0}},
     kDescription,
     "Applications, Impact of Shadows, Jun 21 at 12:00 at 90.0°S: the Sun does not rise this day: "
     "no shadow."},
    {"IntroductionCanvas",
     {{"IntroductionPopupMenu", 1}},
     kDescription,
     "A time-lapse photograph of the Sun setting over North Carolina."},
};

class AccessibleTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AccessibleTexts, AsTheReaderIsTold) {
  const TextCase& c = GetParam();
  const auto w = OpenedWindow();
  Apply(*w, c.Settings);
  EXPECT_EQ(Text(*w, c.Control, c.Kind), QString::fromUtf8(c.Expected)) << c.Control;
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleTexts, ::testing::ValuesIn(kControlCases));
INSTANTIATE_TEST_SUITE_P(Canvases, AccessibleTexts, ::testing::ValuesIn(kCanvasCases));

TEST(AccessibleWindow, RolesMatchWhatTheControlsDo) {
  const auto w = OpenedWindow();
  EXPECT_EQ(RoleOf(*w, "DayScrollBarA"), QAccessible::ScrollBar);
  EXPECT_EQ(RoleOf(*w, "SunSizeSlider"), QAccessible::Slider);
  EXPECT_EQ(RoleOf(*w, "DayIncreaseCanvasE"), QAccessible::Button);
  EXPECT_EQ(RoleOf(*w, "QuenmoorCanvas0"), QAccessible::Button);
  EXPECT_EQ(RoleOf(*w, "ApplicationsCanvas"), QAccessible::Graphic);
  EXPECT_EQ(RoleOf(*w, "IntroductionCanvas"), QAccessible::Graphic);
  // The bar's number stays for readers that move it.
  QAccessibleValueInterface* value =
      QAccessible::queryAccessibleInterface(w->Control<QWidget>("LatitudeScrollBarA"))
          ->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 270);
  EXPECT_EQ(value->maximumValue().toInt(), 360);
  value->setCurrentValue(271);
  EXPECT_EQ(w->Control<QLabel>("LatitudeOutLabelA")->text(), "45.5°N");
}

// The pages' descriptions are their own texts.
TEST(AccessibleWindow, PagesAreDescribedByTheirText) {
  const auto w = OpenedWindow();
  const QString overview = Text(*w, "IntroductionCanvas", kDescription);
  EXPECT_TRUE(overview.startsWith("The Corvanel. The Sun is the essential source"))
      << overview.toStdString();
  EXPECT_TRUE(
      overview.endsWith("Applications. explore how sun angles affect design of things "
                        "including awnings and sundials."))
      << overview.toStdString();
  const QString about = Text(*w, "AboutCanvas", kDescription);
  EXPECT_TRUE(about.startsWith("This Corvanel software supports")) << about.toStdString();
  EXPECT_TRUE(about.endsWith("Copyright 2024 Quenmoor. All rights reserved."))
      << about.toStdString();
}

// The description tells the numbers the picture draws: each text the paint
// puts on the canvas for these settings is found in the description.
TEST(AccessibleWindow, DescriptionsTellTheNumbersThePictureDraws) {
  const struct {
    const char* Canvas;
    std::vector<Setting> Settings;
    std::vector<std::string> Drawn;  // drawn texts, as the description words them
  } cases[] = {
      {"EarthViewCanvas",
       {{"DayScrollBarB", 100}, {"LatitudeScrollBarB", 301}, {"EarthViewPopupMenu", 6}},
       {}},
      {"EarthViewCanvas",
       {{"DayScrollBarB", 300}, {"LatitudeScrollBarB", 45}, {"EarthViewPopupMenu", 3}},
       {}},
      {"ApplicationsCanvas",
       {{"LatitudeScrollBarE", 250}, {"AwningLengthScrollBar", 23}, {"SeasonPopupMenu", 1}},
       {}},
  };
  for (const auto& c : cases) {
    const auto w = OpenedWindow();
    Apply(*w, c.Settings);
    Canvas* canvas = w->CanvasControl(QString::fromUtf8(c.Canvas));
    Graphics g(nullptr, canvas->width(), canvas->height());
    g.StartRecording();
    canvas->PaintOn(g);
    const QString description = Text(*w, c.Canvas, kDescription);
    int told = 0;
    for (const DrawCall& call : g.TakeRecording()) {
      if (call.Op != DrawOp::DrawText) continue;
      // The value labels and the percent: texts with a number and a unit.
      QString text = QString::fromStdString(call.Text).replace("m^2", "m²");
      if (!text.contains(QRegularExpression("^-?[0-9,.]+( hr|°|%| Wh/m²)$"))) continue;
      ++told;
      EXPECT_TRUE(description.contains(text))
          << c.Canvas << ": " << text.toStdString() << " in " << description.toStdString();
    }
    EXPECT_GT(told, 0) << c.Canvas;
  }
}

// ---- Keyboard ---------------------------------------------------------

class KeyboardWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    w = OpenedWindow();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }

  // The names Tab reaches on a page, from the tab bar round to it again.
  QStringList Walk(int tab) {
    Tabs(*w)->setCurrentIndex(tab);
    QTabBar* bar = Tabs(*w)->tabBar();
    bar->setFocus();
    QStringList reached;
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus == bar) break;
      reached << focus->objectName();
    }
    return reached;
  }

  std::unique_ptr<CorvanelWindow> w;
};

TEST_F(KeyboardWindow, TabWalksEveryControlOfEachPageInOrder) {
  // The design order of the page, each bar between its steppers, the
  // diagram first and the logo last.
  EXPECT_EQ(
      Walk(1),
      (QStringList{"EarthOrbitCanvas", "DayDecreaseCanvasA", "DayScrollBarA", "DayIncreaseCanvasA",
                   "OrbitViewPopupMenu", "ChallengePopupMenuA", "LatitudeDecreaseCanvasA",
                   "LatitudeScrollBarA", "LatitudeIncreaseCanvasA", "ShowSpecialLatitudesCheckBox",
                   "ChallengeTextAreaA", "OrbitPerpendicularCheckBox", "QuenmoorCanvasA"}));
  for (int tab = 0; tab < kTabCount; ++tab) {
    const QStringList walked = Walk(tab);
    QStringList shown;
    for (const QString& name : KeyboardOrder(tab)) {
      if (w->Control<QWidget>(name)->isVisible()) shown << name;
    }
    // And nothing on the page that takes Tab is left out.
    QStringList takesTab;
    for (QWidget* child : Tabs(*w)->widget(tab)->findChildren<QWidget*>()) {
      if (child->isVisible() && (child->focusPolicy() & Qt::TabFocus) &&
          !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
        takesTab << child->objectName();
      }
    }
    EXPECT_EQ(walked, shown) << tab;
    takesTab.sort();
    QStringList walkedSorted = walked;
    walkedSorted.sort();
    EXPECT_EQ(walkedSorted, takesTab) << tab;
  }
}

TEST_F(KeyboardWindow, SpaceAndEnterPressAFocusedStepperOncePerKey) {
  Tabs(*w)->setCurrentIndex(1);
  Canvas* next = w->CanvasControl("DayIncreaseCanvasA");
  next->setFocus();
  ASSERT_TRUE(next->hasFocus());
  QTest::keyClick(next, Qt::Key_Space);
  QTest::keyClick(next, Qt::Key_Return);
  QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w->Control<QScrollBar>("DayScrollBarA")->value(), 4);
  EXPECT_EQ(w->Control<QLabel>("DayOutLabelA")->text(), "Jan 4");
  // A held key does not repeat the press, as a held button does not.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
  QApplication::sendEvent(next, &repeat);
  EXPECT_EQ(w->Control<QScrollBar>("DayScrollBarA")->value(), 4);
}

TEST_F(KeyboardWindow, SpaceOnAFocusedLogoOpensBigIdeas) {
  Tabs(*w)->setCurrentIndex(4);
  Canvas* logo = w->CanvasControl("QuenmoorCanvasD");
  logo->setFocus();
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
  QTest::keyClick(logo, Qt::Key_Space);
  EXPECT_TRUE(BigIdeasWindow::BigIdeasWindowInstance()->isVisible());
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
}

// A window shortcut on Space (as Play's would be) waits while a stepper or
// logo has the focus, and works from a control that leaves Space alone.
TEST_F(KeyboardWindow, ASteppersSpaceComesBeforeTheWindowsShortcut) {
  int shortcuts = 0;
  QShortcut space(QKeySequence(Qt::Key_Space), w.get());
  QObject::connect(&space, &QShortcut::activated, [&] { ++shortcuts; });
  Tabs(*w)->setCurrentIndex(2);
  Canvas* stepper = w->CanvasControl("LatitudeDecreaseCanvasB");
  stepper->setFocus();
  QTest::keyClick(stepper, Qt::Key_Space);
  EXPECT_EQ(w->Control<QScrollBar>("LatitudeScrollBarB")->value(), 269);
  EXPECT_EQ(shortcuts, 0);
  Canvas* diagram = w->CanvasControl("EarthViewCanvas");
  diagram->setFocus();
  QTest::keyClick(diagram, Qt::Key_Space);
  EXPECT_EQ(shortcuts, 1);
}

// ---- Announcements -------------------------------------------------------

TEST(AccessibleWindow, AListeningReaderIsToldEachNewDescriptionOnce) {
  const auto w = OpenedWindow();
  bool listening = true;
  QStringList told;  // "<control>: <its description as told>"
  const ReaderLink previous = ReplaceReaderLink({
      [&] { return listening; },
      [&](QWidget* widget) {
        told << widget->objectName() + ": " + AccessibleDescriptionOf(widget);
      },
  });

  // The bar is told after its label is written, its diagram once.
  w->Control<QScrollBar>("DayScrollBarB")->setValue(172);
  EXPECT_EQ(told.filter("DayScrollBarB"), QStringList{"DayScrollBarB: Jun 21"});
  ASSERT_EQ(told.filter("EarthViewCanvas").size(), 1);
  EXPECT_TRUE(told.filter("EarthViewCanvas")[0].contains("on Jun 21 at 45.0°N"));
  // A redraw that changes nothing the sentence says tells nothing new.
  w->Control<QCheckBox>("LongitudeCheckBox")->click();
  EXPECT_EQ(told.filter("EarthViewCanvas").size(), 1);
  w->Control<QComboBox>("EarthViewPopupMenu")->setCurrentIndex(3);
  EXPECT_EQ(told.filter("EarthViewCanvas").size(), 2);
  // Only the canvas whose picture changed.
  EXPECT_TRUE(told.filter("EarthOrbitCanvas").isEmpty());

  // With no reader listening nothing is built or told.
  listening = false;
  told.clear();
  w->Control<QScrollBar>("DayScrollBarB")->setValue(200);
  EXPECT_TRUE(told.isEmpty());
  ReplaceReaderLink(previous);
}

}  // namespace
}  // namespace corvanel
