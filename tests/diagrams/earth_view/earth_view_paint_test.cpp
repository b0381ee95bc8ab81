// The canvas's paint handler in the real window: it reads its own menus,
// bars and check boxes, and always writes and shows the "Earth View" tab's
// latitude, whichever tab is current when it paints.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>

#include <vector>

#include "app/corvanel_window.h"
#include "earth_view_test_support.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"

namespace corvanel {
namespace {

using namespace view_test;

// Fixture around the window from CorvanelWindowInstance; TearDown puts back every control the test
// changes (day 1, latitude bar 270, first menu entries, both boxes unchecked, Overview tab) so
// whoever uses the window next starts from the same settings.
class EarthViewCanvasPaint : public testing::Test {
 protected:
  void SetUp() override {
    window = CorvanelWindow::CorvanelWindowInstance();
    // Asserting here stops the test before any body dereferences a null window.
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    window->Control<QScrollBar>("DayScrollBarB")->setValue(1);
    window->Control<QScrollBar>("LatitudeScrollBarB")->setValue(270);
    window->Control<QComboBox>("EarthViewPopupMenu")->setCurrentIndex(0);
    window->Control<QComboBox>("ViewEarthPopupMenu")->setCurrentIndex(0);
    window->Control<QCheckBox>("ReferenceLatitudesCheckBox")->setChecked(false);
    window->Control<QCheckBox>("LongitudeCheckBox")->setChecked(false);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kOverviewTab);
  }

  CorvanelWindow* window = nullptr;
};

TEST_F(EarthViewCanvasPaint, ReadsItsControlsAndKeepsToItsOwnTabOnEveryTab) {
  window->Control<QScrollBar>("DayScrollBarB")->setValue(355);
  window->Control<QScrollBar>("LatitudeScrollBarB")->setValue(k45S);
  window->Control<QComboBox>("EarthViewPopupMenu")->setCurrentIndex(kLocalNoonSunAngle);
  window->Control<QComboBox>("ViewEarthPopupMenu")->setCurrentIndex(kViewFromPole);
  window->Control<QCheckBox>("ReferenceLatitudesCheckBox")->setChecked(true);
  window->Control<QCheckBox>("LongitudeCheckBox")->setChecked(true);
  Canvas* canvas = window->CanvasControl("EarthViewCanvas");

  // "About" is past the end of the latitude slots.
  for (const int tab : {kEarthViewTab, kOverviewTab, kDailyTrendsTab, kAboutTab}) {
    SCOPED_TRACE(tab);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(tab);
    // Zeroed before each tab's two paints, so the first paint on each tab must itself write −45.0
    // for the check below to pass.
    window->Model.Latitude(kEarthViewTab) = 0.0;
    for (const bool throughSave : {false, true}) {
      // Each pass records its own calls at 800 x 700, taken back with TakeRecording.
      Graphics g(nullptr, 800, 700);
      g.StartRecording();
      if (throughSave) {
        // The save path paints the Earth View tab by number, whichever tab is current, and must
        // report success.
        ASSERT_TRUE(window->PaintTabOn(kEarthViewTab, g));
      } else {
        ASSERT_NO_THROW(window->EarthViewCanvas_Paint(*canvas, g));
      }
      const std::vector<DrawCall> rec = g.TakeRecording();
      EXPECT_NE(FindText(rec, "Day = Dec 21"), nullptr);
      EXPECT_NE(FindText(rec, "Lat = 45.0°S"), nullptr);
      EXPECT_NE(FindText(rec, "Local Noon Sun Angle in Southern Hemisphere"), nullptr);
      // The noon sun angle for 45°S on Dec 21: 90 − 45 + 23.5 = 68.5°.
      EXPECT_NE(FindText(rec, "68.5°"), nullptr);
      // Drawn only because the reference latitudes box is checked.
      EXPECT_NE(FindText(rec, "66.5°S"), nullptr);                          // reference latitudes
      EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kLongitudeBlue).size(), 13u);  // longitudes
      // Latitude bar value 90 (k45S) gives −45.0, the same slot the paint fills whichever tab is
      // current.
      EXPECT_EQ(window->Model.Latitude(kEarthViewTab), -45.0);
      EXPECT_EQ(window->Model.LatitudeOut(kEarthViewTab), "45.0°S");
    }
  }
}

}  // namespace
}  // namespace corvanel
