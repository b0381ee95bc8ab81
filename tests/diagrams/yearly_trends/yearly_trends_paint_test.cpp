// The canvas's paint handler in the real window: it reads the menu, the two
// bars and the two labels, shows or hides the ten latitude controls by the
// row, and never asks for another paint of its own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <optional>
#include <vector>

#include "app/corvanel_window.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "support/window_probe.h"
#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

constexpr std::array<const char*, 10> kLatitudeControls{
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

class YearlyTrendsCanvasPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CorvanelWindow::CorvanelWindowInstance();
    ASSERT_NE(window, nullptr);
    canvas = window->CanvasControl("YearlyTrendsCanvas");
  }
  void TearDown() override {
    Menu()->setCurrentIndex(0);
    Bar("YearlyLatScrollBar1")->setValue(270);
    Bar("YearlyLatScrollBar2")->setValue(90);
    PaintOnce();
    window->hide();
    test_support::Tabs(*window)->setCurrentIndex(kOverviewTab);
  }

  QComboBox* Menu() { return window->Control<QComboBox>("YearlyTrendsPopupMenu"); }
  QScrollBar* Bar(const char* name) { return window->Control<QScrollBar>(name); }
  std::vector<DrawCall> PaintOnce(int w = kW, int h = kH) {
    Graphics g(nullptr, w, h);
    g.StartRecording();
    canvas->PaintOn(g);
    return g.TakeRecording();
  }
  // The hidden state of the ten controls, when all ten agree.
  std::optional<bool> AllHidden() {
    int hidden = 0;
    for (const char* name : kLatitudeControls) {
      hidden += window->Control<QWidget>(name)->isHidden() ? 1 : 0;
    }
    if (hidden == 0) return false;
    if (hidden == 10) return true;
    return std::nullopt;
  }

  CorvanelWindow* window = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(YearlyTrendsCanvasPaint, ReadsTheMenuTheBarsAndTheLabels) {
  Menu()->setCurrentIndex(kHoursDaylightRow);
  Bar("YearlyLatScrollBar1")->setValue(180);  // the equator
  Bar("YearlyLatScrollBar2")->setValue(0);    // the south pole
  window->Control<QLabel>("YearlyLatOutLabel2")->setText("as it stands");
  // Save Diagram paints the tab at 800 x 700 whichever tab shows.
  for (const bool throughSave : {false, true}) {
    SCOPED_TRACE(throughSave);
    Graphics g(nullptr, 800, 700);
    g.StartRecording();
    if (throughSave) {
      ASSERT_TRUE(window->PaintTabOn(kYearlyTrendsTab, g));
    } else {
      canvas->PaintOn(g);
    }
    const auto rec = g.TakeRecording();
    ASSERT_NE(FindText(rec, "Hours of Daylight During Year"), nullptr);
    EXPECT_EQ(FindText(rec, "0°")->Color, kRed);
    EXPECT_EQ(FindText(rec, "as it stands")->Color, kBlue);
    // The equator's flat 12 hours.
    const auto red = Points(Lines(rec, kRed, 2));
    ASSERT_EQ(red.size(), 365u);
    for (const auto& point : red) ASSERT_EQ(point.second, red[0].second);
  }
}

TEST_F(YearlyTrendsCanvasPaint, ShowsTheLatitudeControlsRowByRowAndNoRowLeavesThemAlone) {
  struct Step {
    int row;
    bool hidden;
  };
  // Row -1 keeps whatever the row before left.
  const Step steps[] = {{0, false}, {4, true},  {-1, true}, {1, false}, {-1, false},
                        {5, true},  {2, false}, {6, true},  {3, false}, {7, true},
                        {8, true},  {-1, true}, {3, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.row);
    Menu()->setCurrentIndex(s.row);
    const auto rec = PaintOnce();
    EXPECT_EQ(AllHidden(), s.hidden);
    if (s.row < 0) {
      ASSERT_EQ(rec.size(), 1u);  // the white canvas only
      EXPECT_EQ(rec[0].Color, kWhite);
    }
  }
}

TEST_F(YearlyTrendsCanvasPaint, ShowingAndHidingAsksForNoPaint) {
  test_support::ResetRedraws(*window);
  for (const int row : {4, 4, 0, 0, 8, -1, 3}) {
    Menu()->blockSignals(true);  // the menu's own handler asks for one
    Menu()->setCurrentIndex(row);
    Menu()->blockSignals(false);
    PaintOnce();
  }
  EXPECT_TRUE(test_support::Redraws(*window).isEmpty());

  // On screen: a row change paints the canvas once, whatever it shows or
  // hides.
  window->show();
  test_support::Tabs(*window)->setCurrentIndex(kYearlyTrendsTab);
  QApplication::processEvents();
  PaintCounter counter;
  canvas->installEventFilter(&counter);
  const struct {
    int row;
    bool hidden;
  } steps[] = {{4, true}, {0, false}, {8, true}, {1, false}, {5, true}, {-1, true}, {2, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.row);
    counter.paints = 0;
    Menu()->setCurrentIndex(s.row);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(AllHidden(), s.hidden);
  }
  canvas->removeEventFilter(&counter);
}

}  // namespace
}  // namespace corvanel
