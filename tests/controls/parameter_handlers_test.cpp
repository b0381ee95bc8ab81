// The day, latitude, Yearly Trends and awning handlers and the redraw-only
// handlers, run by changing the real controls as a user would.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

#include "app/corvanel_window.h"
#include "model/tab_numbers.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::Redraws;
using test_support::ResetRedraws;
using test_support::Tabs;

// Gives each test a fresh window whose latitude slots in kLatitudeTabs all hold 45 and "45.0°N",
// so any slot a handler writes stands out against the untouched ones.
class ParameterHandlers : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }

  // The latitude start values of the Open handler, so that untouched slots
  // show; no redraw asked yet.
  void Restart() {
    for (const TabNumber tab : kLatitudeTabs) {
      w.Model.Latitude(tab) = 45.0;
      w.Model.LatitudeOut(tab) = "45.0°N";
    }
    // Cleared after the slots are written, so a later redraw list holds only what the moved
    // control asked for.
    ResetRedraws(w);
  }

  // Both helpers find the control by its object name, which must match a control of the window.
  QScrollBar* Bar(const char* name) { return w.Control<QScrollBar>(QString::fromUtf8(name)); }
  QString Label(const char* name) { return w.Control<QLabel>(QString::fromUtf8(name))->text(); }

  CorvanelWindow w;
};

// One row of the bar table: the bar to move, the value to give it, the label that must then read
// Text, and the one canvas that must ask for a redraw.
struct BarCase {
  const char* Bar;
  int Value;
  const char* Label;
  const char* Text;
  const char* Canvas;
};

// The rows trace each handler's mapping. A day bar value is the day of the year (60 is Mar 1, 32
// is Feb 1). A latitude bar value v reads (v - 180) / 2 degrees: 181 is .5°N, 0 is 90.0°S, and 180
// is "0°" with no hemisphere. The awning and window bars read value / 10 with no leading zero
// below one: 5 is ".5", 150 is "15.0".
TEST_F(ParameterHandlers, EachBarWritesItsLabelAndRedrawsItsOwnCanvasOnce) {
  const BarCase cases[] = {
      {"DayScrollBarA", 60, "DayOutLabelA", "Mar 1", "EarthOrbitCanvas"},
      {"DayScrollBarB", 365, "DayOutLabelB", "Dec 31", "EarthViewCanvas"},
      {"DayScrollBarC", 32, "DayOutLabelC", "Feb 1", "DailyTrendsCanvas"},
      {"DayScrollBarE", 80, "DayOutLabelE", "Mar 21", "ApplicationsCanvas"},
      {"LatitudeScrollBarA", 181, "LatitudeOutLabelA", ".5°N", "EarthOrbitCanvas"},
      {"LatitudeScrollBarB", 0, "LatitudeOutLabelB", "90.0°S", "EarthViewCanvas"},
      {"LatitudeScrollBarC", 180, "LatitudeOutLabelC", "0°", "DailyTrendsCanvas"},
      {"LatitudeScrollBarE", 360, "LatitudeOutLabelE", "90.0°N", "ApplicationsCanvas"},
      {"YearlyLatScrollBar1", 179, "YearlyLatOutLabel1", ".5°S", "YearlyTrendsCanvas"},
      {"YearlyLatScrollBar2", 181, "YearlyLatOutLabel2", ".5°N", "YearlyTrendsCanvas"},
      {"WindowLengthScrollBar", 1, "AppWindowLengthOutLabel", ".1", "ApplicationsCanvas"},
      {"AwningLengthScrollBar", 150, "AppAwningLengthOutLabel", "15.0", "ApplicationsCanvas"},
      {"AwningSeparationScrollBar", 5, "AppAwningSeparationOutLabel", ".5", "ApplicationsCanvas"},
  };
  for (const BarCase& c : cases) {
    // Reset for each row, so the redraw list holds only what that row's own setValue asked for.
    ResetRedraws(w);
    Bar(c.Bar)->setValue(c.Value);
    EXPECT_EQ(Label(c.Label), QString::fromUtf8(c.Text)) << c.Bar;
    EXPECT_EQ(Redraws(w), QStringList{c.Canvas}) << c.Bar;
  }
}

TEST_F(ParameterHandlers, DayBarsLeaveTheDateTextInTheModel) {
  // Day 59 is Feb 28. The day handler leaves that text in DateOut and does not touch the tab's
  // latitude slot.
  Bar("DayScrollBarC")->setValue(59);
  EXPECT_EQ(w.Model.DateOut, "Feb 28");
  EXPECT_EQ(w.Model.Latitude(kDailyTrendsTab), 45.0);
}

TEST_F(ParameterHandlers, LatitudeBarsWriteOnlyTheirOwnTabsSlot) {
  const struct {
    const char* Bar;
    std::int64_t Tab;
  } bars[] = {{"LatitudeScrollBarA", kEarthOrbitTab},
              {"LatitudeScrollBarB", kEarthViewTab},
              {"LatitudeScrollBarC", kDailyTrendsTab},
              {"LatitudeScrollBarE", kApplicationsTab}};
  for (const auto& c : bars) {
    // Restart for each bar, so a slot the previous bar wrote cannot pass as written by this one.
    Restart();
    Bar(c.Bar)->setValue(300);  // 60 degrees north
    for (const TabNumber tab : kLatitudeTabs) {
      const bool own = tab == c.Tab;
      // Only the slot of the bar's own tab moves to 60; every other slot in kLatitudeTabs must
      // still hold Restart's 45.
      EXPECT_EQ(w.Model.Latitude(tab), own ? 60.0 : 45.0) << c.Bar << " slot " << tab;
      EXPECT_EQ(w.Model.LatitudeOut(tab), own ? "60.0°N" : "45.0°N") << c.Bar << " slot " << tab;
    }
    // The overview tab is outside kLatitudeTabs, so Restart leaves its slot at 0 and no latitude
    // bar writes it.
    EXPECT_EQ(w.Model.Latitude(kOverviewTab), 0.0);
  }
}

// Whatever tab shows, even "About", a bar's latitude lands in its own slot.
TEST_F(ParameterHandlers, LatitudeBarMovedWhileAnotherTabShowsWritesItsOwnSlot) {
  for (const TabNumber shown : {kOverviewTab, kYearlyTrendsTab, kAboutTab}) {
    // The bar is moved away from 90 first, because setValue runs the handler only when the value
    // changes; from the second pass on, the bar would already stand at 90. Restart then resets the
    // slot and drops the redraws this step caused.
    Bar("LatitudeScrollBarC")->setValue(270);
    Restart();
    Tabs(w)->setCurrentIndex(shown);
    // Value 90 gives (90 - 180) / 2 = -45, which shows as "45.0°S" both in the model and in the
    // label.
    ASSERT_NO_THROW(Bar("LatitudeScrollBarC")->setValue(90));
    EXPECT_EQ(w.Model.Latitude(kDailyTrendsTab), -45.0) << "tab " << shown;
    EXPECT_EQ(w.Model.LatitudeOut(kDailyTrendsTab), "45.0°S") << "tab " << shown;
    EXPECT_EQ(Label("LatitudeOutLabelC"), "45.0°S") << "tab " << shown;
    if (shown == kYearlyTrendsTab) {
      EXPECT_EQ(w.Model.Latitude(kYearlyTrendsTab), 45.0);
    }
    // Only the bar's own canvas asks for a redraw, whichever tab is current.
    EXPECT_EQ(Redraws(w), QStringList{"DailyTrendsCanvas"});
  }
}

TEST_F(ParameterHandlers, YearlyBarsKeepTheirLatitudesOutOfTheTabSlots) {
  // The yearly bars write the window's YearlyLat1 and YearlyLat2 with the same (v - 180) / 2
  // mapping, so 181 gives 0.5 and 179 gives -0.5, while the Yearly Trends tab slot keeps Restart's
  // 45.
  Bar("YearlyLatScrollBar1")->setValue(181);
  EXPECT_EQ(w.YearlyLat1, 0.5);
  Bar("YearlyLatScrollBar2")->setValue(179);
  EXPECT_EQ(w.YearlyLat2, -0.5);
  Bar("YearlyLatScrollBar1")->setValue(180);
  EXPECT_EQ(Label("YearlyLatOutLabel1"), "0°");
  EXPECT_EQ(w.Model.Latitude(kYearlyTrendsTab), 45.0);
  EXPECT_EQ(w.Model.LatitudeOut(kYearlyTrendsTab), "45.0°N");
}

TEST_F(ParameterHandlers, AwningLabelReturnsToZeroAsPointZero) {
  Bar("AwningSeparationScrollBar")->setValue(1);
  EXPECT_EQ(Label("AppAwningSeparationOutLabel"), ".1");
  // At zero the separation label reads ".0", not "0°" as a latitude label does at its middle
  // value.
  Bar("AwningSeparationScrollBar")->setValue(0);
  EXPECT_EQ(Label("AppAwningSeparationOutLabel"), ".0");
  Bar("WindowLengthScrollBar")->setValue(100);
  EXPECT_EQ(Label("AppWindowLengthOutLabel"), "10.0");
  EXPECT_EQ(w.Model.Latitude(kApplicationsTab), 45.0);
}

TEST_F(ParameterHandlers, SettingTheSameValueRunsNoHandler) {
  // The day bar already stands at 1, so setValue emits no change: nothing redraws, and DateOut
  // keeps its empty start.
  Bar("DayScrollBarA")->setValue(1);
  EXPECT_TRUE(Redraws(w).isEmpty());
  EXPECT_EQ(w.Model.DateOut, "");
}

TEST_F(ParameterHandlers, RedrawOnlyControlsAskTheirOwnCanvasOnceAndWriteNothing) {
  const struct {
    const char* Control;
    const char* Canvas;
  } cases[] = {
      {"OrbitViewPopupMenu", "EarthOrbitCanvas"},
      {"ShowSpecialLatitudesCheckBox", "EarthOrbitCanvas"},
      {"OrbitPerpendicularCheckBox", "EarthOrbitCanvas"},
      {"EarthViewPopupMenu", "EarthViewCanvas"},
      {"ViewEarthPopupMenu", "EarthViewCanvas"},
      {"ReferenceLatitudesCheckBox", "EarthViewCanvas"},
      {"LongitudeCheckBox", "EarthViewCanvas"},
      {"DirectionCheckBox", "DailyTrendsCanvas"},
      {"SunSizeSlider", "DailyTrendsCanvas"},
      {"ShowTimeCheckBox", "DailyTrendsCanvas"},
      {"AnalemmaCheckBox", "DailyTrendsCanvas"},
      {"YearlyTrendsPopupMenu", "YearlyTrendsCanvas"},
      {"SeasonPopupMenu", "ApplicationsCanvas"},
      {"ShowRelativeShadowLengthsCheckBox", "ApplicationsCanvas"},
      {"TimeScrollBarE", "ApplicationsCanvas"},
  };
  for (const auto& c : cases) {
    ResetRedraws(w);
    QWidget* control = w.Control<QWidget>(QString::fromUtf8(c.Control));
    // Each kind is moved so that its value changes. A click toggles a box, row 1 must differ from
    // the menu's current row, and a bar or slider goes up one, so it must not already sit at its
    // maximum.
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      box->click();
    } else if (auto* menu = qobject_cast<QComboBox*>(control)) {
      menu->setCurrentIndex(1);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
      slider->setValue(slider->value() + 1);
    }
    EXPECT_EQ(Redraws(w), QStringList{c.Canvas}) << c.Control;
  }
  // Their handlers write no label and rename nothing.
  EXPECT_EQ(Label("TimeOutLabelE"), "06");
  EXPECT_EQ(w.Control<QCheckBox>("DirectionCheckBox")->text(), "Direction and Angle Grids");
  EXPECT_EQ(w.Model.DateOut, "");
  // No redraw-only handler writes the Earth Orbit latitude slot either; it keeps the 45 that SetUp
  // gave it.
  EXPECT_EQ(w.Model.Latitude(kEarthOrbitTab), 45.0);
}

}  // namespace
}  // namespace corvanel
