// The canvas's paint handler in the real window: it reads its own controls
// and always shows the "Earth's Orbit" tab's latitude, whichever tab is
// current when it paints (Save Diagram and off-screen renders paint then).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

#include "app/corvanel_window.h"
#include "earth_orbit_test_support.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"

namespace corvanel {
namespace {

using namespace orbit_test;

// All tests share the one window instance. TearDown puts its controls and latitudes back, so later
// tests start from the same defaults.
class EarthOrbitCanvasPaint : public testing::Test {
 protected:
  void SetUp() override {
    window = CorvanelWindow::CorvanelWindowInstance();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // The restored defaults are day 1, view index 0, special latitudes off, perpendicular on, the
    // Overview tab, and 45.0°N on every latitude tab.
    window->Control<QScrollBar>("DayScrollBarA")->setValue(1);
    window->Control<QComboBox>("OrbitViewPopupMenu")->setCurrentIndex(0);
    window->Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->setChecked(false);
    window->Control<QCheckBox>("OrbitPerpendicularCheckBox")->setChecked(true);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kOverviewTab);
    for (const TabNumber tab : kLatitudeTabs) {
      window->Model.Latitude(tab) = 45.0;
      window->Model.LatitudeOut(tab) = "45.0°N";
    }
  }

  CorvanelWindow* window = nullptr;
};

TEST_F(EarthOrbitCanvasPaint, ReadsItsControlsAndTheOrbitTabsLatitudeOnEveryTab) {
  // Day 172, combo index 1 and special on must give a side view with magenta declination.
  // Perpendicular off must remove the cyan line and its note.
  window->Control<QScrollBar>("DayScrollBarA")->setValue(172);
  window->Control<QComboBox>("OrbitViewPopupMenu")->setCurrentIndex(1);
  window->Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->setChecked(true);
  window->Control<QCheckBox>("OrbitPerpendicularCheckBox")->setChecked(false);
  window->Model.Latitude(kEarthOrbitTab) = 30.0;
  window->Model.LatitudeOut(kEarthOrbitTab) = "30.0°N";
  // A different latitude on the Daily Trends tab shows which tab's value the paint reads.
  window->Model.Latitude(kDailyTrendsTab) = -60.0;
  window->Model.LatitudeOut(kDailyTrendsTab) = "60.0°S";
  Canvas* canvas = window->CanvasControl("EarthOrbitCanvas");

  // Whichever tab is current, the result must be the same.
  for (const int tab : {kEarthOrbitTab, kOverviewTab, kDailyTrendsTab, kAboutTab}) {
    SCOPED_TRACE(tab);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(tab);
    // Each tab is painted both ways: through PaintTabOn, as Save Diagram does, and directly
    // through the canvas's paint handler.
    for (const bool throughSave : {false, true}) {
      // 800 x 700 is the saved picture's size.
      Graphics g(nullptr, 800, 700);
      g.StartRecording();
      if (throughSave) {
        ASSERT_NO_THROW(window->PaintTabOn(kEarthOrbitTab, g));
      } else {
        ASSERT_NO_THROW(window->EarthOrbitCanvas_Paint(*canvas, g));
      }
      const std::vector<DrawCall> rec = g.TakeRecording();
      ASSERT_NE(FindText(rec, "Day = Jun 21"), nullptr);
      ASSERT_NE(FindText(rec, "Lat = 30.0°N"), nullptr);
      EXPECT_EQ(FindText(rec, "Dec = 23.50°")->Color, kMagenta);  // side view, special
      EXPECT_NE(FindText(rec, "N. Hemisphere Summer Solstice"), nullptr);
      EXPECT_FALSE(Calls(rec, DrawOp::DrawLine, kOrangeSide).empty());
      EXPECT_TRUE(Calls(rec, DrawOp::DrawLine, kOrangeFaceOn).empty());
      EXPECT_TRUE(Calls(rec, DrawOp::DrawLine, Rgb{0, 255, 255}).empty());  // no perpendicular
      EXPECT_EQ(FindText(rec, "Cyan line is Earth-centered perpendicular line to Earth’s orbit."),
                nullptr);
    }
  }
}

}  // namespace
}  // namespace corvanel
