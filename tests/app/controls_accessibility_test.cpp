// The window as a screen reader and the keyboard meet it: the names,
// values and descriptions Qt's accessibility interface hands out for the
// controls and canvases in given settings, the way Tab walks each page,
// Space and Enter on the steppers and logos, and the description changes
// told to a listening reader.
#include <gtest/gtest.h>
#include <QAbstractItemView>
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
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

#include "app/accessibility_table.h"
#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/window_fit.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/spoken_text.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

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
    {"DayScrollBarA", {{"DayScrollBarA", 172}}, kDescription, ""},  // its value is all it says
    {"LatitudeScrollBarB", {{"LatitudeScrollBarB", 90}}, kName, "Latitude"},
    {"LatitudeScrollBarB", {{"LatitudeScrollBarB", 90}}, kValue, "45 point 0 degrees south"},
    {"LatitudeScrollBarC", {{"LatitudeScrollBarC", 180}}, kValue, "0 degrees"},
    {"YearlyLatScrollBar2", {{"YearlyLatScrollBar2", 91}}, kName, "Latitude 2"},
    {"YearlyLatScrollBar2", {{"YearlyLatScrollBar2", 91}}, kValue, "44 point 5 degrees south"},
    // The time label waits for the diagram's paint; the value does not.
    {"TimeScrollBarE", {{"TimeScrollBarE", 100}}, kName, "Time"},
    {"TimeScrollBarE", {{"TimeScrollBarE", 100}}, kValue, "6 40"},
    {"TimeScrollBarE", {{"TimeScrollBarE", 180}}, kValue, "noon"},
    {"AwningLengthScrollBar", {{"AwningLengthScrollBar", 35}}, kName, "Awning Length"},
    {"AwningLengthScrollBar", {{"AwningLengthScrollBar", 35}}, kValue, "3 point 5"},
    // Below 1 the label shows ".1": said with its 0.
    {"WindowLengthScrollBar", {{"WindowLengthScrollBar", 1}}, kValue, "0 point 1"},
    {"AwningSeparationScrollBar", {{"AwningSeparationScrollBar", 0}}, kValue, "0 point 0"},
    {"SunSizeSlider", {{"SunSizeSlider", 4}}, kName, "Size of Hourly Sun"},
    {"SunSizeSlider", {{"SunSizeSlider", 4}}, kValue, "4 of 16"},
    // A stepper's name says what it does; its description only what the
    // name does not.
    {"DayIncreaseCanvasA", {}, kName, "Next day"},
    {"DayIncreaseCanvasA", {}, kDescription, "One day later"},
    {"DayDecreaseCanvasC", {}, kDescription, "One day earlier"},
    {"LatitudeDecreaseCanvasB", {}, kName, "Previous latitude"},
    {"LatitudeDecreaseCanvasB", {}, kDescription, "Half a degree south"},
    {"YearlyLat1IncreaseCanvasD", {}, kName, "Next latitude 1"},
    {"TimeDecreaseCanvasE", {}, kName, "Previous time"},
    {"TimeDecreaseCanvasE", {}, kDescription, "4 minutes earlier"},
    {"QuenmoorCanvasC", {}, kName, "Big Ideas"},
    {"QuenmoorCanvasC", {}, kDescription, "Opens the Big Ideas of this tab."},
    {"OrbitViewPopupMenu", {{"OrbitViewPopupMenu", 1}}, kName, "View from Side"},
    {"OrbitViewPopupMenu", {}, kDescription, "View the Earth from different vantage points."},
    {"ViewDeclinationCirclePopupMenu", {}, kName, "North South View"},
    {"ViewDeclinationCirclePopupMenu",
     {{"ViewDeclinationCirclePopupMenu", 5}},
     kValue,
     "Design east west Template for Printing"},
    {"ChallengePopupMenuA", {{"ChallengePopupMenuA", 2}}, kName, "2, Rotation"},
    {"EarthViewPopupMenu", {}, kDescription, "Choose what the Earth View diagram shows."},
    // Help tags that are no sentences have one.
    {"YearlyTrendsPopupMenu", {}, kDescription, "Choose what the Yearly Trends graph shows."},
    {"ShowSpecialLatitudesCheckBox", {}, kDescription, "Shows useful latitudes for reference."},
    // The Overview's picture, by its alternative text.
    {"IntroductionCanvas",
     {{"IntroductionPopupMenu", 1}},
     kDescription,
     "A time lapse photograph of the Sun setting over North Carolina."},
    {"ShowTimeCheckBox", {}, kName, "Hours of Sun Position"},
    {"ShowTimeCheckBox",
     {},
     kDescription,
     "Labels each hourly position of the Sun with its hour, 0 for midnight and 13 for 1 PM."},
    {"OrbitPerpendicularCheckBox",
     {},
     kDescription,
     "Shows the line through the Earth's center that is perpendicular to the orbit."},
    {"AnalemmaCheckBox", {}, kName, "Show Analemma"},
    {"DirectionCheckBox", {{"ViewDeclinationCirclePopupMenu", 2}}, kName, "Direction Grid"},
    {"DirectionCheckBox", {{"ViewDeclinationCirclePopupMenu", 1}}, kName, "East West Grid"},
    {"ChallengeTextAreaB", {}, kName, "Challenge"},
    {"EarthOrbitCanvas", {}, kName, "Earth's Orbit diagram"},
    {"AboutCanvas", {}, kName, "About page"},
    {"NavigationTabPanel", {}, kName, "Corvanel tabs"},
};

// What each diagram says it shows, for each view or topic, at the poles,
// in polar night and polar day and on the equator. Days: 4 perihelion,
// 80 Mar 21, 172 Jun 21, 186 Jul 5, 355 Dec 21. Latitude bars: 360 90°N,
// 340 80°N, 270 45°N, 180 the equator, 90 45°S, 0 90°S.
const std::vector<TextCase> kCanvasCases = {
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 172}},
     kDescription,
     "Earth's Orbit seen from above the orbit, Jun 21. The Earth is 1.016 AU from the Sun and the "
     "Sun's declination is 23.50°, the N. Hemisphere Summer Solstice. At 45.0°N, 15.4 hours of "
     "daylight."},
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 4}, {"LatitudeScrollBarA", 360}, {"OrbitViewPopupMenu", 2}},
     kDescription,
     "Earth's Orbit seen from below the orbit, Jan 4. The Earth is 0.983 AU from the Sun and the "
     "Sun's declination is -22.80°. At 90.0°N, no daylight, the Sun does not rise. At perihelion "
     "(closest to Sun)."},
    {"EarthOrbitCanvas",
     {{"DayScrollBarA", 186}, {"LatitudeScrollBarA", 180}, {"OrbitViewPopupMenu", 1}},
     kDescription,
     "Earth's Orbit seen from the side of the orbit, Jul 5. The Earth is 1.017 AU from the Sun and "
     "the Sun's declination is 22.85°. At 0°, 12.0 hours of daylight. At aphelion (farthest from "
     "Sun)."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}},
     kDescription,
     "Earth View, illumination at local noon on Jun 21 at 45.0°N, seen from over the equator. The "
     "noon Sun stands 68.5° above the horizon, 15.4 hours of daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 355}, {"LatitudeScrollBarB", 360}, {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, illumination at local noon on Dec 21 at 90.0°N, seen from above the North Pole. "
     "The Sun does not rise, no daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 340}, {"EarthViewPopupMenu", 0}},
     kDescription,
     "Earth View, illumination at local noon on Jun 21 at 80.0°N, seen from over the equator. The "
     "Sun does not set, 24 hours of daylight, and at noon it stands 33.5° above the horizon."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 340}, {"EarthViewPopupMenu", 1}},
     kDescription,
     "Earth View, illumination at sunrise on Jun 21 at 80.0°N, seen from over the equator. No "
     "sunrise, 24 hours of daylight, the Sun does not set."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 180}, {"EarthViewPopupMenu", 2}},
     kDescription,
     "Earth View, illumination at sunset on Jun 21 at 0°, seen from over the equator. The observer "
     "at 0° stands where day meets night at sunset, 12.0 hours of daylight."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"EarthViewPopupMenu", 3}},
     kDescription,
     "Earth View, hours of daylight on Jun 21, seen from over the equator, each latitude shaded "
     "lighter for more. 45.0°N has 15.4 hr. Darkest 0.0 hr from 90.0°S to 67.0°S, lightest 24.0 hr "
     "from 67.0°N to 90.0°N."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172},
      {"LatitudeScrollBarB", 90},
      {"EarthViewPopupMenu", 4},
      {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, local noon Sun angle on Jun 21, seen from above the South Pole, each latitude "
     "shaded lighter for more. 45.0°S has 21.5°. Darkest -23.5° at 90.0°S, lightest 66.5° at 0°."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 355},
      {"LatitudeScrollBarB", 270},
      {"EarthViewPopupMenu", 5},
      {"ViewEarthPopupMenu", 1}},
     kDescription,
     "Earth View, peak solar energy on Dec 21, seen from above the North Pole, each latitude "
     "shaded lighter for more. 45.0°N has 37%. Darkest 0% from 67.0°N to 90.0°N, lightest 92% at "
     "0°."},
    {"EarthViewCanvas",
     {{"DayScrollBarB", 172}, {"LatitudeScrollBarB", 0}, {"EarthViewPopupMenu", 6}},
     kDescription,
     "Earth View, total daily solar energy on Jun 21, seen from over the equator, each latitude "
     "shaded lighter for more. 90.0°S has 0 Wh/m². Darkest 0 Wh/m² from 90.0°S to 67.0°S, lightest "
     "12,662 Wh/m² at 90.0°N."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 45.0°N. The Sun rises north of east, "
     "stands 68.5° above the southern horizon at noon and sets north of west, 15.4 hours of "
     "daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 355}, {"LatitudeScrollBarC", 340}, {"ViewDeclinationCirclePopupMenu", 1}},
     kDescription,
     "Daily Trends, East/West view, looking north, Dec 21 at 80.0°N. The Sun does not rise. At "
     "noon it stays 13.5° below the southern horizon, no daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 340}, {"ViewDeclinationCirclePopupMenu", 0}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 80.0°N. The Sun does not set. It "
     "stands 33.5° above the southern horizon at noon and 13.5° above the northern horizon at "
     "midnight, 24 hours of daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 360}, {"ViewDeclinationCirclePopupMenu", 2}},
     kDescription,
     "Daily Trends, map view, looking down from the zenith, Jun 21 at 90.0°N. The Sun circles the "
     "sky all day, 23.5° above the horizon, 24 hours of daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 0}, {"ViewDeclinationCirclePopupMenu", 2}},
     kDescription,
     "Daily Trends, map view, looking down from the zenith, Jun 21 at 90.0°S. The Sun stays below "
     "the horizon all day, no daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 172}, {"LatitudeScrollBarC", 180}, {"ViewDeclinationCirclePopupMenu", 0}},
     kDescription,
     "Daily Trends, North/South view, looking east, Jun 21 at 0°. The Sun rises north of east, "
     "stands 66.5° above the northern horizon at noon and sets north of west, 12.0 hours of "
     "daylight."},
    {"DailyTrendsCanvas",
     {{"DayScrollBarC", 80}, {"ViewDeclinationCirclePopupMenu", 3}},
     kDescription,
     "Daily Trends, daily solar declination over the year. On Mar 21 the declination is -0.04°. "
     "The curve runs from -23.50° on Dec 21 to 23.50° on Jun 21 and crosses 0° on Mar 21 and Sep "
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
     "Yearly Trends, Hours of Daylight During Year, 45.0°N in red and 45.0°S in blue. 45.0°N from "
     "8.6 hours on Dec 21 to 15.4 hours on Jun 21. 45.0°S from 8.6 hours on Jun 21 to 15.4 hours "
     "on Dec 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyLatScrollBar1", 360}, {"YearlyLatScrollBar2", 180}, {"YearlyTrendsPopupMenu", 1}},
     kDescription,
     "Yearly Trends, Local Noon Sun Angle During Year, 90.0°N in red and 0° in blue. 90.0°N from "
     "0.0° on 181 days to 23.5° on Jun 21. 0° from 66.5° on Dec 21 to 90.0° on Mar 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyLatScrollBar1", 0}, {"YearlyLatScrollBar2", 340}, {"YearlyTrendsPopupMenu", 3}},
     kDescription,
     "Yearly Trends, Total Daily Solar Energy During Year, 90.0°S in red and 80.0°N in blue. "
     "90.0°S from 0.0 kWh/m² on 184 days to 13.5 kWh/m² on Dec 22. 80.0°N from 0.0 kWh/m² on 129 "
     "days to 12.5 kWh/m² on Jun 21."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 4}},
     kDescription,
     "Yearly Trends, Range of Hours of Daylight During Year, against latitude. 0.0 hours at 0°, "
     "6.9 hours at 45.0°N and 6.9 hours at 45.0°S, 24.0 hours at 90.0°N and 24.0 hours at 90.0°S. "
     "The largest, 24.0 hours, first at 67.0°N and 67.0°S."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 7}},
     kDescription,
     "Yearly Trends, Range of Total Daily Solar Energy During Year, against latitude. 1.3 kWh/m² "
     "at 0°, 8.8 kWh/m² at 45.0°N and 9.7 kWh/m² at 45.0°S, 12.7 kWh/m² at 90.0°N and 13.5 kWh/m² "
     "at 90.0°S. The largest, 13.5 kWh/m², first at 84.0°S."},
    {"YearlyTrendsCanvas",
     {{"YearlyTrendsPopupMenu", 8}},
     kDescription,
     "Yearly Trends, Distance to Sun during the year. Nearest, 0.983 AU, on Jan 4, farthest, 1.017 "
     "AU, on Jul 5."},
    {"ApplicationsCanvas",
     {},
     kDescription,
     "Applications, Design Awning, Summer Solstice at 45.0°N at local noon, window height 4.0, "
     "awning length 1.0, awning height 0.0. The noon Sun stands 68.5° above the horizon. "
     "63% of the window is shaded."},
    {"ApplicationsCanvas",
     {{"LatitudeScrollBarE", 340}, {"SeasonPopupMenu", 2}},
     kDescription,
     "Applications, Design Awning, Winter Solstice at 80.0°N at local noon, window height 4.0, "
     "awning length 1.0, awning height 0.0. There are 24 hours of darkness this day. 0% "
     "of the window is shaded."},
    {"ApplicationsCanvas",
     {{"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Design Awning, Summer Solstice at 0° at local noon, window height 4.0, awning "
     "length 1.0, awning height 0.0. Noontime sun is hitting the other side of building. "
     "100% of the window is shaded."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 1}, {"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Test Awning at 0°, window height 4.0, awning length 1.0, awning height "
     "0.0. The window is shaded at local noon from 57% on Dec 21 to 100% on 258 days."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}},
     kDescription,
     "Applications, Sundials, Jun 21 at 12:00 at 45.0°N. The Sun stands 68.5° above the horizon to "
     "the south. The stick casts a shadow 0.4 times its height, pointing north."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}, {"TimeScrollBarE", 0}},
     kDescription,
     "Applications, Sundials, Jun 21 at 0:00 at 45.0°N. The Sun is below the horizon, no shadow."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 3},
      {"DayScrollBarE", 172},
      {"TimeScrollBarE", 100},
      {"LatitudeScrollBarE", 180}},
     kDescription,
     "Applications, Impact of Shadows, Jun 21 at 6:40 at 0°. The Sun stands 9.2° above the horizon "
     "to the north-east. The building casts a shadow 6.2 times its height, pointing south-west."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 2}, {"DayScrollBarE", 172}, {"LatitudeScrollBarE", 360}},
     kDescription,
     "Applications, Sundials, Jun 21 at 12:00 at 90.0°N. The Sun circles the sky all day, 23.5° "
     "above the horizon. The stick casts a shadow 2.3 times its height that turns once around the "
     "dial in a day."},
    {"ApplicationsCanvas",
     {{"ApplicationsPopupMenu", 3}, {"DayScrollBarE", 172}, {"LatitudeScrollBarE", 0}},
     kDescription,
     "Applications, Impact of Shadows, Jun 21 at 12:00 at 90.0°S. The Sun does not rise this day, "
     "no shadow."},
};

class AccessibleTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AccessibleTexts, AsTheReaderIsTold) {
  const TextCase& c = GetParam();
  const auto w = OpenedWindow();
  Apply(*w, c.Settings);
  const QString told = Text(*w, c.Control, c.Kind);
  EXPECT_EQ(told, QString::fromUtf8(c.Expected)) << c.Control << " told: " << told.toStdString();
}

// The diagrams' sentences, written above as the screen would show their
// numbers, reach a reader as they are said ("45 point 0 degrees north").
class CanvasSentences : public ::testing::TestWithParam<TextCase> {};

TEST_P(CanvasSentences, AsTheReaderIsTold) {
  const TextCase& c = GetParam();
  const auto w = OpenedWindow();
  Apply(*w, c.Settings);
  const QString told = Text(*w, c.Control, c.Kind);
  EXPECT_EQ(told, SpokenText(QString::fromUtf8(c.Expected)))
      << c.Control << " told: " << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleTexts, ::testing::ValuesIn(kControlCases));
INSTANTIATE_TEST_SUITE_P(Canvases, CanvasSentences, ::testing::ValuesIn(kCanvasCases));

TEST(AccessibleWindow, RolesMatchWhatTheControlsDo) {
  const auto w = OpenedWindow();
  // A bar or slider reads as a spin button with its value's text.
  EXPECT_EQ(RoleOf(*w, "DayScrollBarA"), QAccessible::SpinBox);
  EXPECT_EQ(RoleOf(*w, "TimeScrollBarE"), QAccessible::SpinBox);
  EXPECT_EQ(RoleOf(*w, "SunSizeSlider"), QAccessible::SpinBox);
  EXPECT_EQ(RoleOf(*w, "DayIncreaseCanvasE"), QAccessible::Button);
  EXPECT_EQ(RoleOf(*w, "QuenmoorCanvas0"), QAccessible::Button);
  EXPECT_EQ(RoleOf(*w, "ApplicationsCanvas"), QAccessible::Graphic);
  EXPECT_EQ(RoleOf(*w, "IntroductionCanvas"), QAccessible::EditableText);
  EXPECT_EQ(RoleOf(*w, "AboutCanvas"), QAccessible::EditableText);
  // The Overview's picture is a picture.
  w->Control<QComboBox>("IntroductionPopupMenu")->setCurrentIndex(1);
  EXPECT_EQ(RoleOf(*w, "IntroductionCanvas"), QAccessible::Graphic);
  w->Control<QComboBox>("IntroductionPopupMenu")->setCurrentIndex(0);
  EXPECT_EQ(RoleOf(*w, "IntroductionCanvas"), QAccessible::EditableText);
  // A stepper controls its bar.
  const auto controls =
      QAccessible::queryAccessibleInterface(w->Control<QWidget>("DayDecreaseCanvasB"))
          ->relations(QAccessible::Controller);
  ASSERT_EQ(controls.size(), 1);
  EXPECT_EQ(controls[0].first->object(), w->Control<QWidget>("DayScrollBarB"));
}

// The tab row is named for where the topics are and described by the tab
// chosen and its place; each tab says its place in its name; the window's title is
// said without its colon.
TEST(AccessibleWindow, TheTabRowSaysWhereTheTopicsAre) {
  const auto w = OpenedWindow();
  QAccessibleInterface* row = QAccessible::queryAccessibleInterface(Tabs(*w)->tabBar());
  EXPECT_EQ(row->text(kName), "Corvanel tabs");
  const QString of = QStringLiteral(" of %1").arg(kTabCount);
  EXPECT_EQ(row->text(kDescription), "Overview, 1" + of);
  Tabs(*w)->setCurrentIndex(kDailyTrendsTab);
  EXPECT_EQ(row->text(kDescription), "Daily Trends, " + QString::number(kDailyTrendsTab + 1) + of);
  ASSERT_EQ(row->childCount(), kTabCount);
  EXPECT_EQ(row->child(kAboutTab)->text(kName), "About, " + QString::number(kAboutTab + 1) + of);
  EXPECT_EQ(row->child(kAboutTab)->text(kDescription), "");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.get())->text(kName), "Quenmoor, Corvanel");
}

// The Daily Trends grid box is heard as it is shown through any trip
// through the views: its design caption until a sky view is first chosen,
// then the grid of the last sky view, kept by the graph and the templates.
TEST(AccessibleWindow, TheGridBoxIsHeardAsItIsShownThroughTheViews) {
  const auto w = OpenedWindow();
  auto* views = w->Control<QComboBox>("ViewDeclinationCirclePopupMenu");
  auto* grid = w->Control<QCheckBox>("DirectionCheckBox");
  const struct {
    int View;  // -1: as opened
    const char* Shown;
  } kTrip[] = {
      {-1, "Direction and Angle Grids"},
      {3, "Direction and Angle Grids"},
      {5, "Direction and Angle Grids"},
      {0, "North/South Grid"},
      {1, "East/West Grid"},
      {2, "Direction Grid"},
      {3, "Direction Grid"},
      {6, "Direction Grid"},
      {0, "North/South Grid"},
  };
  for (const auto& step : kTrip) {
    if (step.View >= 0) views->setCurrentIndex(step.View);
    SCOPED_TRACE(step.View);
    EXPECT_EQ(grid->text(), step.Shown);
    EXPECT_EQ(Text(*w, "DirectionCheckBox", kName), SpokenText(grid->text()));
  }
}

// Each bar's value in its own units, as its label shows it: latitudes in
// degrees, days of the year, the awning lengths, the time in hours. A
// reader that sets a value moves the bar there.
TEST(AccessibleWindow, BarsHoldTheirValuesInTheirOwnUnits) {
  const struct {
    const char* Bar;
    int Position;
    double Value, Minimum, Maximum, Step;
    const char* Label;
  } cases[] = {
      {"LatitudeScrollBarA", 271, 45.5, -90, 90, 0.5, "45 point 5 degrees north"},
      {"YearlyLatScrollBar2", 90, -45, -90, 90, 0.5, "45 point 0 degrees south"},
      {"DayScrollBarC", 172, 172, 1, 365, 1, "Jun 21"},
      {"AwningLengthScrollBar", 35, 3.5, 0.1, 15, 0.1, "3 point 5"},
      {"TimeScrollBarE", 100, 100.0 / 15, 0, 24, 1.0 / 15, "6 40"},
      {"SunSizeSlider", 4, 4, 0, 16, 1, "4 of 16"},
  };
  const auto w = OpenedWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bar);
    auto* bar = w->Control<QAbstractSlider>(c.Bar);
    bar->setValue(c.Position);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->currentValue().toDouble(), c.Value, 1e-9);
    EXPECT_NEAR(value->minimumValue().toDouble(), c.Minimum, 1e-9);
    EXPECT_NEAR(value->maximumValue().toDouble(), c.Maximum, 1e-9);
    EXPECT_NEAR(value->minimumStepSize().toDouble(), c.Step, 1e-9);
    EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8(c.Label));
    value->setCurrentValue(c.Value + c.Step);
    EXPECT_EQ(bar->value(), c.Position + 1);
  }
}

// The pages are read-only text, one line for each line they show.
TEST(AccessibleWindow, PagesAreTheirTextLineByLine) {
  const auto w = OpenedWindow();
  auto lines = [&](const char* page) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(w->Control<QWidget>(page))->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()).split('\n') : QStringList();
  };
  const QStringList overview = lines("IntroductionCanvas");
  ASSERT_EQ(overview.size(), 15);
  EXPECT_EQ(overview[0], "The Corvanel");
  EXPECT_TRUE(overview[1].startsWith("The Sun is the essential source"))
      << overview[1].toStdString();
  EXPECT_EQ(overview[13], "Applications");
  EXPECT_EQ(overview[14],
            "explore how sun angles affect design of things including awnings and sundials.");
  EXPECT_EQ(Text(*w, "IntroductionCanvas", kDescription), "");
  const QStringList about = lines("AboutCanvas");
  EXPECT_TRUE(about.first().startsWith("This Corvanel software supports"))
      << about.first().toStdString();
  EXPECT_EQ(about.last(), "Copyright 2024 Quenmoor. All rights reserved.");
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
      EXPECT_TRUE(description.contains(SpokenText(text)))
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
    QApplication::processEvents();  // the page's paint shows its topic's controls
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

// Tab follows the screen: the diagram, then the right-hand column by rows
// from the top and from the left within a row (a bar between its two
// steppers), then the logo; Shift+Tab walks back. Checked against where
// each control stands on the shown page, so that any control out of place
// fails, and written out for two pages.
TEST_F(KeyboardWindow, TabFollowsTheScreenOnEveryPage) {
  EXPECT_EQ(Walk(kEarthOrbitTab),
            (QStringList{"EarthOrbitCanvas", "OrbitViewPopupMenu", "DayDecreaseCanvasA",
                         "DayScrollBarA", "DayIncreaseCanvasA", "LatitudeDecreaseCanvasA",
                         "LatitudeScrollBarA", "LatitudeIncreaseCanvasA",
                         "OrbitPerpendicularCheckBox", "ShowSpecialLatitudesCheckBox",
                         "ChallengePopupMenuA", "ChallengeTextAreaA", "QuenmoorCanvasA"}));
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(2);  // Sundials
  EXPECT_EQ(
      Walk(kApplicationsTab),
      (QStringList{"ApplicationsCanvas", "ApplicationsPopupMenu", "LatitudeDecreaseCanvasE",
                   "LatitudeScrollBarE", "LatitudeIncreaseCanvasE", "DayDecreaseCanvasE",
                   "DayScrollBarE", "DayIncreaseCanvasE", "TimeDecreaseCanvasE", "TimeScrollBarE",
                   "TimeIncreaseCanvasE", "ShowRelativeShadowLengthsCheckBox",
                   "ChallengePopupMenuE", "ChallengeTextAreaE", "QuenmoorCanvasE"}));

  for (int row : {0, 1, 2, 3}) {  // every topic of Applications
    w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(row);
    for (int tab = 0; tab < Tabs(*w)->count(); ++tab) {
      if (row > 0 && tab != kApplicationsTab) continue;
      SCOPED_TRACE(tab);
      const QStringList walked = Walk(tab);
      // Every control of the page that takes Tab, and only those.
      QStringList takesTab;
      for (QWidget* child : Tabs(*w)->widget(tab)->findChildren<QWidget*>()) {
        if (child->isVisible() && (child->focusPolicy() & Qt::TabFocus) &&
            !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
          takesTab << child->objectName();
        }
      }
      QStringList walkedSorted = walked;
      walkedSorted.sort();
      takesTab.sort();
      EXPECT_EQ(walkedSorted, takesTab);
      ASSERT_FALSE(walked.isEmpty());

      // Where each stands: a bar with its steppers as one.
      auto place = [&](const QString& name) {
        QWidget* control = w->Control<QWidget>(name);
        return QRect(control->mapTo(w.get(), QPoint()), control->size());
      };
      std::vector<QRect> stops;
      std::vector<QString> names;
      for (qsizetype i = 1; i < walked.size(); ++i) {
        const bool stepper = walked[i].contains("CreaseCanvas");
        const bool barOfStepper = i > 1 && walked[i - 1].contains("DecreaseCanvas");
        if ((stepper && walked[i].contains("Increase")) || barOfStepper) {
          stops.back() |= place(walked[i]);
          continue;
        }
        stops.push_back(place(walked[i]));
        names.push_back(walked[i]);
      }
      // The page's picture first, the logo last.
      EXPECT_TRUE(walked.first().endsWith("Canvas") && !walked.first().startsWith("Quenmoor"));
      if (walked.size() > 1) {
        EXPECT_TRUE(walked.last().startsWith("QuenmoorCanvas"));
      }
      for (std::size_t i = 1; i + 1 < stops.size(); ++i) {
        const QRect& a = stops[i - 1];
        const QRect& b = stops[i];
        if (i == 1) continue;  // after the picture
        const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
        const bool sameRow = 2 * overlap >= std::min(a.height(), b.height());
        EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() > a.top())
            << names[i - 1].toStdString() << " then " << names[i].toStdString();
      }
      // Back the same way.
      QStringList back;
      for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus == Tabs(*w)->tabBar()) break;
        back.prepend(focus->objectName());
      }
      EXPECT_EQ(back, walked);
    }
  }
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(0);
}

TEST_F(KeyboardWindow, SpaceAndEnterPressAFocusedStepperOncePerKey) {
  Tabs(*w)->setCurrentIndex(kEarthOrbitTab);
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
  Tabs(*w)->setCurrentIndex(kYearlyTrendsTab);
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
  Tabs(*w)->setCurrentIndex(kEarthViewTab);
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

// A stepper pressed from the keyboard says its bar's value; at the bar's end
// with where it stands, also when the press could go no further, so the
// student knows it landed.
TEST_F(KeyboardWindow, AStepperSaysTheValueAndTheEndItReached) {
  const struct {
    int Tab;
    const char* Stepper;
    const char* Bar;
    int Value;
    const char* Heard;
  } cases[] = {
      {kEarthOrbitTab, "DayIncreaseCanvasA", "DayScrollBarA", 200, "Jul 20"},
      {kEarthOrbitTab, "DayIncreaseCanvasA", "DayScrollBarA", 364, "Dec 31, the last day"},
      {kEarthOrbitTab, "DayIncreaseCanvasA", "DayScrollBarA", 365, "Dec 31, the last day"},
      {kEarthOrbitTab, "DayDecreaseCanvasA", "DayScrollBarA", 1, "Jan 1, the first day"},
      {kEarthViewTab, "LatitudeIncreaseCanvasB", "LatitudeScrollBarB", 360,
       "90 point 0 degrees north, the North Pole"},
      {kYearlyTrendsTab, "YearlyLat2DecreaseCanvasD", "YearlyLatScrollBar2", 0,
       "90 point 0 degrees south, the South Pole"},
      {kApplicationsTab, "TimeIncreaseCanvasE", "TimeScrollBarE", 359,
       "midnight, the end of the day"},
      {kApplicationsTab, "TimeDecreaseCanvasE", "TimeScrollBarE", 0,
       "midnight, the start of the day"},
  };
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(2);  // Sundials
  test_support::ToldToReaders reader;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stepper);
    Tabs(*w)->setCurrentIndex(c.Tab);
    QApplication::processEvents();
    w->Control<QScrollBar>(c.Bar)->setValue(c.Value);
    Canvas* stepper = w->CanvasControl(c.Stepper);
    stepper->setFocus();
    reader.told.clear();
    QTest::keyClick(stepper, Qt::Key_Space);
    EXPECT_EQ(reader.told, QStringList{c.Heard});
  }
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(0);
}

// ---- Announcements -------------------------------------------------------

// A listening reader hears a change where the user is: the diagram's new
// sentence while it has the focus (sent for every diagram whose sentence
// changed, once per new text), a bar's new value when a stepper of it has
// the focus, a pop-up menu's new row when stepped with its list closed.
// Ctrl+Page Down and Ctrl+Page Up change tab from inside a page as Ctrl+Tab
// does, round the row; the focus lands in the new page, whose tab a reader
// hears as the control's context, with its place ("Applications, 6 of 7").
TEST_F(KeyboardWindow, CtrlPageDownAndUpChangeTabFromInsideAPage) {
  struct Move {
    int From;
    QKeyCombination Key;
    int To;
  };
  // Round the row: the last tab's next is the first.
  constexpr int kLastTab = kTabCount - 1;
  const Move kMoves[] = {
      {kEarthOrbitTab, Qt::CTRL | Qt::Key_PageDown, kEarthViewTab},
      {kEarthViewTab, Qt::CTRL | Qt::Key_PageUp, kEarthOrbitTab},
      {kLastTab, Qt::CTRL | Qt::Key_PageDown, kOverviewTab},
      {kOverviewTab, Qt::CTRL | Qt::Key_PageUp, kLastTab},
      {kLastTab - 1, Qt::CTRL | Qt::Key_Tab, kLastTab},
  };
  QTabWidget* tabs = Tabs(*w);
  for (const Move& move : kMoves) {
    SCOPED_TRACE(move.From);
    tabs->setCurrentIndex(move.From);
    QApplication::processEvents();
    // A control inside the page: its first in Tab's order.
    tabs->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), move.Key.key(), move.Key.keyboardModifiers());
    EXPECT_EQ(tabs->currentIndex(), move.To);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(focus)) << focus->objectName().toStdString();
    QStringList context;
    for (QAccessibleInterface* up = QAccessible::queryAccessibleInterface(focus); up != nullptr;
         up = up->parent()) {
      if (up->role() == QAccessible::PageTab) context << up->text(QAccessible::Name);
    }
    EXPECT_EQ(context, QStringList{QString("%1, %2 of %3")
                                       .arg(SpokenText(tabs->tabText(move.To)))
                                       .arg(move.To + 1)
                                       .arg(tabs->count())});
  }
}

// Home and End on the tab row go to the first and the last tab, past one
// that cannot be chosen; the row keeps the focus, so a reader hears the tab.
TEST_F(KeyboardWindow, HomeAndEndOnTheTabRowGoToTheFirstAndLastTab) {
  QTabWidget* tabs = Tabs(*w);
  QTabBar* bar = tabs->tabBar();
  const int last = tabs->count() - 1;
  const struct {
    Qt::Key Key;
    int Disabled;  // −1: none
    int To;
  } cases[] = {
      {Qt::Key_End, -1, last},
      {Qt::Key_Home, -1, kOverviewTab},
      {Qt::Key_End, last, last - 1},
      {Qt::Key_Home, kOverviewTab, kOverviewTab + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Disabled);
    tabs->setCurrentIndex(kEarthViewTab);
    if (c.Disabled >= 0) tabs->setTabEnabled(c.Disabled, false);
    bar->setFocus();
    QTest::keyClick(bar, c.Key);
    EXPECT_EQ(tabs->currentIndex(), c.To);
    EXPECT_TRUE(bar->hasFocus());
    if (c.Disabled >= 0) tabs->setTabEnabled(c.Disabled, true);
  }
}

// What a control holds, to see that a key left it alone.
QString StateOf(QWidget* control) {
  if (auto* bar = qobject_cast<QAbstractSlider*>(control)) return QString::number(bar->value());
  if (auto* menu = qobject_cast<QComboBox*>(control)) {
    return QString::number(menu->currentIndex()) + " " +
           QString::number(menu->view()->currentIndex().row());
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? "on" : "off";
  if (auto* area = qobject_cast<QTextEdit*>(control)) return area->toPlainText();
  return {};
}

// The widgets a key's press is delivered to while it lives (the presses of
// Ctrl and Shift before it aside).
class KeyPresses : public QObject {
 public:
  KeyPresses() { qApp->installEventFilter(this); }
  ~KeyPresses() override { qApp->removeEventFilter(this); }
  QStringList reached;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Control && key != Qt::Key_Shift) reached << watched->objectName();
    }
    return false;
  }
};

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up change tab
// from every control of every page, whatever kind it is (a pop-up menu, a
// text area, a bar, a canvas, a check box), round the row; the control
// never gets the key (a menu would search its rows for it, and a reader
// would hear its list first), and it keeps what it held.
TEST_F(KeyboardWindow, EveryTabKeyChangesTabFromEveryControl) {
  const struct {
    QKeyCombination Key;
    int Step;
  } kKeys[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  };
  QTabWidget* tabs = Tabs(*w);
  const int count = tabs->count();
  int controls = 0;
  for (int tab = 0; tab < count; ++tab) {
    const TabDefinition& shown = TabAt(tab);
    auto* view = shown.ViewMenu != nullptr
                     ? w->Control<QComboBox>(QString::fromUtf8(shown.ViewMenu))
                     : nullptr;
    // Each control where a view shows it: Applications' topics show
    // controls of their own.
    QStringList left = KeyboardOrder(tab);
    for (int row = 0; row < (view != nullptr ? view->count() : 1) && !left.isEmpty(); ++row) {
      if (view != nullptr) view->setCurrentIndex(row);
      for (const QString& name : QStringList(left)) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        QWidget* control = w->Control<QWidget>(name);
        if (!control->isVisible()) continue;
        left.removeOne(name);
        ++controls;
        for (const auto& key : kKeys) {
          SCOPED_TRACE(name.toStdString() + " " + QKeySequence(key.Key).toString().toStdString());
          tabs->setCurrentIndex(tab);
          QApplication::processEvents();
          control->setFocus();
          ASSERT_TRUE(control->hasFocus());
          const QString before = StateOf(control);
          KeyPresses presses;
          QTest::keyClick(control, key.Key.key(), key.Key.keyboardModifiers());
          EXPECT_EQ(tabs->currentIndex(), (tab + key.Step + count) % count);
          EXPECT_EQ(presses.reached, QStringList{});
          EXPECT_EQ(StateOf(control), before);
          QWidget* focus = QApplication::focusWidget();
          ASSERT_NE(focus, nullptr);
          EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(focus))
              << focus->objectName().toStdString();
        }
      }
    }
    if (view != nullptr) view->setCurrentIndex(0);
    EXPECT_EQ(left, QStringList{}) << "never shown on tab " << tab;
  }
  EXPECT_GT(controls, count);
}

TEST(AccessibleWindow, AListeningReaderHearsEachChangeWhereTheFocusIs) {
  const auto w = OpenedWindow();
  w->show();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  Tabs(*w)->setCurrentIndex(kEarthViewTab);
  bool listening = true;
  QStringList sent;  // "<control>: <its description>"
  QStringList told;
  const ReaderLink previous = ReplaceReaderLink({
      [&] { return listening; },
      [&](QWidget* widget) {
        sent << widget->objectName() + ": " + AccessibleDescriptionOf(widget);
      },
      [&](QWidget* window, const QString& text) {
        EXPECT_EQ(window, w.get());
        told << text;
      },
      [](QWidget*) {},
  });

  // A stepper pressed from the keyboard: its bar's new date is told; the
  // diagram's new sentence sent, not told.
  w->Control<QWidget>("DayIncreaseCanvasB")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(told, QStringList{"Jan 2"});
  ASSERT_EQ(sent.size(), 1);
  EXPECT_TRUE(
      sent[0].startsWith("EarthViewCanvas: Earth View, illumination at local noon on Jan 2"))
      << sent[0].toStdString();

  // On the diagram, a change of its sentence is told; a redraw that changes
  // nothing it says tells nothing.
  told.clear();
  sent.clear();
  w->Control<QWidget>("EarthViewCanvas")->setFocus();
  w->Control<QCheckBox>("LongitudeCheckBox")->click();
  EXPECT_TRUE(sent.isEmpty());
  w->Control<QScrollBar>("DayScrollBarB")->setValue(172);
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("on Jun 21 at 45 point 0 degrees north")) << told[0].toStdString();
  EXPECT_EQ(sent, QStringList{"EarthViewCanvas: " + told[0]});

  // A menu stepped with Down tells its row.
  told.clear();
  w->Control<QWidget>("ViewEarthPopupMenu")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(told, QStringList{"View from Pole"});

  // With no reader listening nothing is built or told.
  listening = false;
  sent.clear();
  told.clear();
  w->Control<QWidget>("DayIncreaseCanvasB")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_TRUE(told.isEmpty());
  ReplaceReaderLink(previous);
}

}  // namespace
}  // namespace corvanel
