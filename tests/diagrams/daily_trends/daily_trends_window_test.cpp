// The tab in the real window: the paint reads the tab's controls and keeps
// the tab's own latitude whichever tab is current; the view menu fits the
// explanation, the grid box's caption and the controls to the view.
#include <gtest/gtest.h>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <vector>

#include "app/corvanel_window.h"
#include "daily_trends_test_support.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

// Fixture on the window singleton, so controls a test changes would carry into the next test.
// TearDown puts back day 1, latitude bar 270, view row 0, Sun size 10, both boxes unchecked and
// the overview tab.
class DailyTrendsTab : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CorvanelWindow::CorvanelWindowInstance();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    window->Control<QScrollBar>("DayScrollBarC")->setValue(1);
    // On the latitude bar, value/2 - 90 gives the latitude: 270/2 - 90 = 45°, the latitude
    // OpenedModel and Inputs assume by default.
    window->Control<QScrollBar>("LatitudeScrollBarC")->setValue(270);
    window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
    window->Control<QAbstractSlider>("SunSizeSlider")->setValue(10);
    window->Control<QCheckBox>("ShowTimeCheckBox")->setChecked(false);
    window->Control<QCheckBox>("DirectionCheckBox")->setChecked(false);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kOverviewTab);
  }

  CorvanelWindow* window = nullptr;
};

TEST_F(DailyTrendsTab, PaintReadsTheTabsControlsAndLatitudeOnEveryTab) {
  window->Control<QScrollBar>("DayScrollBarC")->setValue(172);
  // 360/2 - 90 = 90°, so the paint must show "Lat = 90.0°N". Day 172 is expected to read "Jun 21".
  window->Control<QScrollBar>("LatitudeScrollBarC")->setValue(360);
  // Row 1 is the view the menu test below shows with the "East/West Grid" caption and the analemma
  // box.
  window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(1);
  window->Control<QAbstractSlider>("SunSizeSlider")->setValue(16);
  window->Control<QCheckBox>("ShowTimeCheckBox")->setChecked(true);
  window->Control<QCheckBox>("DirectionCheckBox")->setChecked(true);
  Canvas* canvas = window->CanvasControl("DailyTrendsCanvas");

  // The "About" tab has no latitude at all: the paint must not look
  // there.
  for (const int tab : {kDailyTrendsTab, kOverviewTab, kEarthOrbitTab, kAboutTab}) {
    SCOPED_TRACE(tab);
    window->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(tab);
    // Each tab is painted two ways. One is the canvas at the diagram's own size. The other is the
    // window's PaintTabOn on an 800 x 700 surface. Both must show the same day, latitude, grid and
    // Suns.
    for (const bool throughSave : {false, true}) {
      Graphics g(nullptr, throughSave ? 800 : kW, throughSave ? 700 : kH);
      g.StartRecording();
      if (throughSave) {
        // PaintTabOn names the Daily Trends tab outright, while the outer loop changes which tab
        // is current.
        ASSERT_NO_THROW(window->PaintTabOn(kDailyTrendsTab, g));
      } else {
        ASSERT_NO_THROW(canvas->PaintOn(g));
      }
      const std::vector<DrawCall> rec = g.TakeRecording();
      EXPECT_NE(FindText(rec, "Day = Jun 21"), nullptr);
      EXPECT_NE(FindText(rec, "Lat = 90.0°N"), nullptr);
      EXPECT_NE(FindText(rec, "Looking into diagram is North,"), nullptr);
      EXPECT_NE(FindText(rec, "12"), nullptr);
      // The grid box is checked in the set-up above, so the 34 grid-coloured lines must appear.
      EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kGrid).size(), 34U);
      const auto suns = Suns(rec);
      // The slider's 16 becomes each Sun's width. At 90°N on Jun 21 the first hourly Sun is still
      // drawn in the above-horizon yellow.
      ASSERT_EQ(suns.size(), 24U);
      EXPECT_EQ(suns[0]->Coords[2], 16);
      EXPECT_EQ(suns[0]->Color, kSunAbove);  // the midnight Sun
    }
  }
}

// The view menu on a window as it opens: its rows in a sequence that shows
// the grid box keeping its caption outside the sky views.
TEST(DailyTrendsViewMenu, FitsTextCaptionAndControlsToTheView) {
  // A fresh window rather than the singleton, so the sequence starts from the state a window opens
  // in.
  CorvanelWindow w;
  w.CR = QStringLiteral("\r");
  const char* day[] = {"DayLabelC", "DayScrollBarC", "DayDecreaseCanvasC", "DayIncreaseCanvasC",
                       "DayOutLabelC"};
  const char* sun[] = {"NoSunLabel", "MaxSunLabel", "SunSizeSlider", "SunSizeLabel",
                       "ShowTimeCheckBox"};
  const char* kept[] = {"LatitudeLabelC", "LatitudeScrollBarC", "LatitudeDecreaseCanvasC",
                        "LatitudeIncreaseCanvasC", "LatitudeOutLabelC"};
  // isHidden reports an explicit hide even though this window is never shown, which isVisible
  // would not.
  const auto hidden = [&](const char* name) {
    return w.Control<QWidget>(QString::fromUtf8(name))->isHidden();
  };
  auto* grid = w.Control<QCheckBox>("DirectionCheckBox");
  auto* text = w.Control<QTextEdit>("ChallengeTextAreaC");
  auto* challenges = w.Control<QComboBox>("ChallengePopupMenuC");
  EXPECT_EQ(grid->text(), "Direction and Angle Grids");
  // The grid box and challenge row are set before the sequence so the final checks can show they
  // survive every view change.
  grid->setChecked(true);
  challenges->setCurrentIndex(2);

  // The order carries the test. Rows 3 and 4 come first and keep the opening caption. Row 2
  // changes it, and rows 3 and 5 then keep "Direction Grid". Row 1 changes it again, and row 6
  // keeps "East/West Grid".
  const struct {
    int Row;
    const char* Caption;
    int TextLength;  // introduction, the view group's paragraph, key terms
    bool DayShown, SunShown, GridShown;
    bool AnalemmaShown;  // the two views from the side only
  } views[] = {
      {3, "Direction and Angle Grids", 363, true, false, false, false},
      {4, "Direction and Angle Grids", 372, false, false, true, false},
      {2, "Direction Grid", 392, true, true, true, false},
      {3, "Direction Grid", 363, true, false, false, false},
      {5, "Direction Grid", 372, false, false, true, false},
      {1, "East/West Grid", 392, true, true, true, true},
      {6, "East/West Grid", 372, false, false, true, false},
      {0, "North/South Grid", 392, true, true, true, true},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.Row);
    // Cleared before each change, so the later check sees only the redraws caused by this one menu
    // change.
    test_support::ResetRedraws(w);
    w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(v.Row);
    EXPECT_EQ(grid->text(), v.Caption);
    const QString written = text->toPlainText();
    // Lengths seen: 392 for rows 0 to 2, 363 for row 3 and 372 for rows 4 to 6.
    EXPECT_EQ(written.size(), v.TextLength);
    EXPECT_TRUE(written.startsWith("Explore how to make detailed measurements"));
    EXPECT_TRUE(written.endsWith("\n\nKey terms and articles are in the menu bar."));
    // A cursor at the text's end reads the format of its last character, so these checks cover the
    // closing run of text.
    QTextCursor cursor(text->document());
    cursor.setPosition(written.size());
    EXPECT_EQ(cursor.charFormat().font().pixelSize(), 16);
    EXPECT_EQ(cursor.charFormat().font().family(), "Helvetica");
    for (const char* name : day) EXPECT_EQ(hidden(name), !v.DayShown) << name;
    for (const char* name : sun) EXPECT_EQ(hidden(name), !v.SunShown) << name;
    // The latitude controls stay visible in every view, the graph and templates included.
    for (const char* name : kept) EXPECT_FALSE(hidden(name)) << name;
    EXPECT_EQ(hidden("DirectionCheckBox"), !v.GridShown);
    EXPECT_EQ(hidden("AnalemmaCheckBox"), !v.AnalemmaShown);
    EXPECT_EQ(test_support::Redraws(w), QStringList{"DailyTrendsCanvas"});
  }
  // The grid box keeps its state through every view; the challenge menu
  // keeps its row while the view's explanation replaces its question.
  EXPECT_TRUE(grid->isChecked());
  // The challenge row stays at 2 even though the text area no longer holds its question.
  EXPECT_EQ(challenges->currentIndex(), 2);
  const QString skyText = text->toPlainText();
  EXPECT_TRUE(skyText.contains("The yellow circles represent the hourly positions"));
  w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(3);
  EXPECT_TRUE(text->toPlainText().contains(
      "\n\nUse this graph to identify the declination for a given day or identify the day(s) "
      "for a given declination.\n\n"));
  w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(6);
  EXPECT_TRUE(text->toPlainText().contains(
      "\n\nWorking with declination circles by hand is a useful way to learn the concepts. Save "
      "and print copies for practice.\n\n"));
}

}  // namespace
}  // namespace corvanel
