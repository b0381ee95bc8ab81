// Fitting the main window to the main screen: height, top and left.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/window_fit.h"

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

}  // namespace
}  // namespace corvanel
