// Fitting the main window to the main screen: height, top and left.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app/window_fit.h"
#include "app/zoom.h"
#include "platform/zoom_style.h"

namespace corvanel {
namespace {

struct FitCase {
  QSize screen;
  ScreenFit expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.screen.width() << "x" << c.screen.height();
}

class ScreenFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, HeightTopAndLeft) {
  const FitCase& c = GetParam();
  const ScreenFit fit = FitToScreen(c.screen);
  EXPECT_EQ(fit.Height, c.expected.Height);
  EXPECT_EQ(fit.Top, c.expected.Top);
  EXPECT_EQ(fit.Left, c.expected.Left);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         testing::Values(FitCase{{1440, 900}, {756, 92, 208}},  //
                                         FitCase{{1280, 800}, {756, 42, 128}},  //
                                         FitCase{{1024, 768}, {756, 26, 0}},
                                         // Exactly 720 is not below 720: the full height stays.
                                         FitCase{{1024, 720}, {756, 2, 0}},
                                         // Halves are truncated toward zero, never rounded.
                                         FitCase{{1024, 755}, {756, 19, 0}},  //
                                         FitCase{{1024, 719}, {700, 29, 0}},
                                         // Smaller than the window: negative positions are kept.
                                         FitCase{{800, 600}, {700, -30, -112}},  //
                                         FitCase{{1025, 768}, {756, 26, 0}},     //
                                         FitCase{{1023, 768}, {756, 26, 0}},     //
                                         FitCase{{1022, 768}, {756, 26, -1}}),
                         [](const testing::TestParamInfo<FitCase>& info) {
                           return "Screen" + std::to_string(info.param.screen.width()) + "x" +
                                  std::to_string(info.param.screen.height());
                         });

// A window given back to its normal state: where it was while it fits,
// else made smaller and moved in, never below its smallest size. A frame
// of 1, 20, 1, 5 on a 1920 x 1080 area.
TEST(FitOnScreenTest, WhereItWasUnlessItWouldNotFit) {
  const QMargins frame(1, 20, 1, 5);
  const QRect area(0, 0, 1920, 1080);
  const struct {
    const char* what;
    QRect place;
    QSize minimum;
    QRect expected;
  } cases[] = {
      {"inside", {301, 170, 1024, 775}, {1024, 700}, {301, 170, 1024, 775}},
      {"frame on every edge", {1, 20, 1918, 1055}, {1024, 700}, {1, 20, 1918, 1055}},
      {"half off the right and the foot",
       {1501, 720, 1024, 775},
       {1024, 700},
       {895, 300, 1024, 775}},
      {"above and left of the area", {-300, -50, 1024, 775}, {1024, 700}, {1, 20, 1024, 775}},
      {"larger than the area", {200, 100, 2500, 1400}, {1024, 700}, {1, 20, 1918, 1055}},
      // A zoom chosen meanwhile made the window larger.
      {"grown to its smallest size", {900, 400, 1024, 775}, {1536, 1050}, {383, 25, 1536, 1050}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitOnScreen(c.place, frame, c.minimum, area), c.expected);
  }
}

// The start-up zoom, chosen with the title bar's allowance until the window
// shows and again with the desktop's real frame: the largest that fits the
// free area with that frame, never above a zoom asked for or remembered.
// A frame thinner than the allowance lets a larger zoom fit (the 1280 x 800
// laptop opens at 100%, not below it); one wider than the screen's spare
// pixels takes the zoom below 100% (1,026 pixels do not fit across 1,024).
TEST(StartFitOnceFramed, LargestZoomTheFrameLetsFit) {
  const QMargins allowance(0, kTitleBarAllowance, 0, 0);
  const QMargins thin(1, 20, 1, 5);  // a title bar and thin borders
  const QMargins none;               // no window manager
  const QMargins thick(4, 30, 4, 4);
  const struct {
    QSize screen;
    QMargins frame;
    std::optional<int> request;
    int remembered;
    int expected;
  } cases[] = {
      {{1280, 800}, allowance, std::nullopt, 100, 98},
      {{1280, 800}, thin, std::nullopt, 100, 100},
      {{1280, 800}, none, std::nullopt, 100, 100},
      {{1280, 800}, thick, std::nullopt, 100, 98},
      {{1280, 800}, thin, std::nullopt, 90, 90},
      {{1280, 800}, thin, 150, 100, 100},
      {{1280, 800}, thin, 90, 100, 90},
      {{1366, 768}, allowance, std::nullopt, 100, 93},
      {{1366, 768}, thin, std::nullopt, 100, 95},
      {{1366, 768}, thin, 125, 100, 100},
      {{1024, 768}, thin, std::nullopt, 100, 95},
      {{1024, 768}, none, std::nullopt, 100, 99},
      {{1024, 768}, thin, 150, 100, 95},
      {{1024, 768}, none, 150, 100, 100},
      {{1920, 1080}, thin, std::nullopt, 100, 100},
      {{1920, 1080}, thin, std::nullopt, 150, 136},
      {{3840, 2160}, thin, std::nullopt, 100, 100},
      {{3840, 2160}, thin, std::nullopt, 300, 275},
      {{3840, 2160}, thin, 300, 100, 275},
      {{3840, 2160}, none, 300, 100, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.screen.width() << "x" << c.screen.height() << " frame " << c.frame.left()
                 << "," << c.frame.top() << "," << c.frame.right() << "," << c.frame.bottom()
                 << " asked " << c.request.value_or(0) << " remembered " << c.remembered);
    const WindowChrome chrome{19, c.frame};
    const QRect area(QPoint(), c.screen);
    const StartFit start = FitAtStart(c.screen, area, c.request, c.remembered, chrome);
    EXPECT_EQ(start.ZoomPercent, c.expected);
    const QSize whole = FrameSize({kMainContentWidth, start.Fit.Height}, start.ZoomPercent, chrome);
    EXPECT_TRUE(area.contains(QRect(QPoint(start.Fit.Left, start.Fit.Top), whole)));
    // Nothing larger up to the zoom asked for or remembered fits: a step
    // asked for at the smallest height, the designed window otherwise (and
    // a zoom asked for and lowered is at least the one the designed window
    // fills).
    const int cap = c.request.value_or(c.remembered);
    EXPECT_LE(start.ZoomPercent, cap);
    for (int larger = start.ZoomPercent + 1; larger <= cap; ++larger) {
      if (c.request) {
        const QSize designed = FrameSize({kMainContentWidth, kMainContentHeight}, larger, chrome);
        EXPECT_FALSE(designed.width() <= c.screen.width() && designed.height() <= c.screen.height())
            << larger;
        if (std::find(kZoomSteps.begin(), kZoomSteps.end(), larger) == kZoomSteps.end()) continue;
        EXPECT_FALSE(ZoomFits(larger, c.screen, chrome)) << larger;
      } else {
        const QSize designed = FrameSize({kMainContentWidth, kMainContentHeight}, larger, chrome);
        EXPECT_FALSE(designed.width() <= c.screen.width() && designed.height() <= c.screen.height())
            << larger;
      }
    }
  }
}

// A zoom that does not fit is lowered to the same zoom by every route:
// asked for at start-up, Zoom In or Actual Size from the step below it,
// and Zoom In again from there; where the designed window fills the screen
// at a zoom between two steps, that zoom (on a 1024 x 768 screen the
// window opens at 95%, and Actual Size comes back to it).
TEST(LoweredZoom, TheSameByEveryRoute) {
  const struct {
    QSize screen;
    QMargins frame;
    int asked;
    int expected;
  } cases[] = {
      {{1024, 768}, {1, 20, 1, 5}, 100, 95},   {{1024, 768}, {4, 30, 4, 4}, 100, 94},
      {{1366, 768}, {1, 20, 1, 5}, 110, 100},  {{1920, 1080}, {1, 20, 1, 5}, 150, 136},
      {{3840, 2160}, {1, 20, 1, 5}, 300, 275},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " frame "
                                    << c.frame.top() << " asked " << c.asked);
    const WindowChrome chrome{19, c.frame};
    const QRect area(QPoint(), c.screen);
    EXPECT_EQ(FitAtStart(c.screen, area, c.asked, 100, chrome).ZoomPercent, c.expected);
    const int below = ZoomOutStep(c.expected);
    EXPECT_EQ(FittingZoom(c.asked, below, c.screen, chrome), c.expected);
    EXPECT_EQ(FittingZoom(ZoomInStep(below), below, c.screen, chrome), c.expected);
    EXPECT_EQ(FittingZoom(ZoomInStep(c.expected), c.expected, c.screen, chrome), c.expected);
  }
}

}  // namespace
}  // namespace corvanel
