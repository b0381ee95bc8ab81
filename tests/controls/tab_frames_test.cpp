// What the tabs' diagrams and teaching content already do for the
// controls: show and hide them by the chosen view or topic, keep their tab's
// latitude, write the introduction, open the Big Ideas window.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QScrollBar>
#include <QTextEdit>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "content/named_pictures.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::Redraws;
using test_support::ResetRedraws;
using test_support::Tabs;

// Gives each test a fresh window. PaintCanvas runs a named canvas's paint into a 700 by 685
// Graphics with no target, which is enough to make the paint show and hide controls.
class TabFrames : public ::testing::Test {
 protected:
  QComboBox* Menu(const char* name) { return w.Control<QComboBox>(QString::fromUtf8(name)); }
  // isHidden reports the widget's own hidden flag, so it answers even while the tab holding the
  // control is not current.
  bool Hidden(const char* name) { return w.Control<QWidget>(QString::fromUtf8(name))->isHidden(); }
  void PaintCanvas(const char* name) {
    Graphics g(nullptr, 700, 685);
    w.Control<Canvas>(QString::fromUtf8(name))->PaintOn(g);
  }

  CorvanelWindow w;
};

TEST_F(TabFrames, YearlyTrendsShowsItsLatitudeControlsForThePerLatitudeGraphsOnly) {
  const char* controls[] = {"YearlyLatScrollBar1",       "YearlyLatScrollBar2",
                            "YearlyLatLabel1",           "YearlyLatLabel2",
                            "YearlyLatOutLabel1",        "YearlyLatOutLabel2",
                            "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
                            "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD"};
  // Rows above 3 hide the ten controls and rows up to 3 show them. The order visits each state
  // twice in a row, so it checks a repeat as well as both switches.
  for (int row : {4, 8, 3, 0}) {
    Menu("YearlyTrendsPopupMenu")->setCurrentIndex(row);
    // The paint, not the menu handler, switches the controls, so each row is painted before the
    // check.
    PaintCanvas("YearlyTrendsCanvas");
    for (const char* name : controls) {
      EXPECT_EQ(Hidden(name), row > 3) << name << " row " << row;
    }
  }
}

TEST_F(TabFrames, ApplicationsShowsTheControlsOfItsTopic) {
  const char* awning[] = {"WindowLengthScrollBar", "AppWindowLengthLabel",
                          "AppAwningSeparationLabel", "AppAwningSeparationOutLabel"};
  const char* dayTime[] = {"DayScrollBarE", "TimeOutLabelE", "TimeIncreaseCanvasE",
                           "ShowRelativeShadowLengthsCheckBox"};
  const char* kept[] = {"LatitudeScrollBarE", "LatitudeDecreaseCanvasE", "ApplicationsPopupMenu",
                        "ChallengeTextAreaE"};
  const struct {
    int Topic;
    bool AwningShown;
    bool SeasonShown;
  } topics[] = {{2, false, false}, {1, true, false}, {3, false, false}, {0, true, true}};
  for (const auto& t : topics) {
    Menu("ApplicationsPopupMenu")->setCurrentIndex(t.Topic);
    PaintCanvas("ApplicationsCanvas");
    for (const char* name : awning) EXPECT_EQ(Hidden(name), !t.AwningShown) << name;
    for (const char* name : dayTime) EXPECT_EQ(Hidden(name), t.AwningShown) << name;
    for (const char* name : kept) EXPECT_FALSE(Hidden(name)) << name;
    EXPECT_EQ(Hidden("SeasonPopupMenu"), !t.SeasonShown) << "topic " << t.Topic;
    // The first topic (a dial) wrote the time bar's noon; the awning topics
    // leave the label as it was.
    EXPECT_EQ(w.Control<QWidget>("TimeOutLabelE")->property("text").toString(), "12:00");
  }
}

// Save Diagram and redraws asked in code paint while another tab shows.
TEST_F(TabFrames, EarthViewAndApplicationsPaintsKeepTheLatitudeOfTheirOwnTab) {
  // With About current, bar B is moved to 200. The slot is then zeroed, so only the paint can
  // bring back 10, which is (200 - 180) / 2.
  Tabs(w)->setCurrentIndex(kAboutTab);
  w.Control<QScrollBar>("LatitudeScrollBarB")->setValue(200);
  w.Model.Latitude(kEarthViewTab) = 0.0;
  ASSERT_NO_THROW(PaintCanvas("EarthViewCanvas"));
  EXPECT_EQ(w.Model.Latitude(kEarthViewTab), 10.0);
  EXPECT_EQ(w.Model.LatitudeOut(kEarthViewTab), "10.0°N");
  ASSERT_NO_THROW(PaintCanvas("ApplicationsCanvas"));
  // The Applications paint also fills its own slot from its own latitude bar, and it leaves the
  // Yearly Trends slot at its start of 0.
  EXPECT_EQ(w.Model.Latitude(kApplicationsTab), 45.0);
  EXPECT_EQ(w.Model.Latitude(kYearlyTrendsTab), 0.0);
}

TEST_F(TabFrames, ChallengeMenuBackOnRowZeroWritesTheIntroduction) {
  // The teaching texts are built with w.CR, so it is set before the menu writes any of them.
  w.CR = "\r";
  // Row 3 comes first so that the return to row 0 is a change; a combo box signals only when its
  // row changes.
  Menu("ChallengePopupMenuB")->setCurrentIndex(3);
  Menu("ChallengePopupMenuB")->setCurrentIndex(0);
  auto* area = w.Control<QTextEdit>("ChallengeTextAreaB");
  EXPECT_TRUE(area->toPlainText().startsWith("This view is from the Earth’s perspective"));
  EXPECT_TRUE(area->toPlainText().endsWith("Key terms and articles are in the menu bar."));
  // The written introduction uses a 16 pixel font.
  EXPECT_EQ(area->currentFont().pixelSize(), 16);
}

TEST_F(TabFrames, LogoCanvasesOpenTheBigIdeasWindow) {
  w.CR = "\r";
  Canvas* logo = w.Control<Canvas>("QuenmoorCanvasC");
  // The click on the logo returns false and opens the Big Ideas window.
  EXPECT_FALSE(logo->MouseDown(10, 10));
  BigIdeasWindow* ideas = BigIdeasWindow::ExistingInstance();
  ASSERT_NE(ideas, nullptr);
  EXPECT_TRUE(ideas->isVisible());
  QTextEdit* area = ideas->BigIdeasTextArea();
  EXPECT_TRUE(area->toPlainText().startsWith("Big Ideas"));
  QTextCursor cursor(area->document());
  // A cursor's charFormat is the format of the character before it, so position 1 reads the first
  // character of "Big Ideas".
  cursor.setPosition(1);
  EXPECT_TRUE(cursor.charFormat().font().bold());
  // Hidden again so the window does not stay open for the tests that follow.
  ideas->hide();
}

TEST_F(TabFrames, AboutPagePlacesTheLogoByItsHeight) {
  // Heights 689 and 690 sit on either side of the point where the logo moves from y 440 to y 520.
  for (const auto& [height, top] : {std::pair{689, 440.0}, std::pair{690, 520.0}}) {
    // The layout follows the canvas control's own height.
    Canvas* about = w.Control<Canvas>("AboutCanvas");
    about->resize(984, height);
    Graphics g(nullptr, 984, height);
    g.StartRecording();
    about->PaintOn(g);
    ASSERT_FALSE(g.Recording().empty());
    // The first call fills the background in (245, 245, 200), before anything else is drawn.
    EXPECT_EQ(g.Recording().front().Op, DrawOp::FillRect);
    EXPECT_EQ(g.Recording().front().Color, (Rgb{245, 245, 200}));
    int pictures = 0;
    for (const DrawCall& call : g.Recording()) {
      if (call.Op == DrawOp::DrawPicture) {
        ++pictures;
        EXPECT_EQ(call.Coords, (std::vector<double>{250, top, 150, 55})) << height;
      }
    }
    // The logo is drawn only when the picture Quenmoorsmall is available, so the count is 1 or 0.
    EXPECT_EQ(pictures, NamedPicture("Quenmoorsmall") != nullptr ? 1 : 0);
  }
}

}  // namespace
}  // namespace corvanel
