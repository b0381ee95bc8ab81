// What a class sees on a 4K projector while the window switches to full
// screen and back and while it zooms there: the screen, read from the X
// server many times a second by a connection of its own, shows the old
// picture and then the new one, never a frame in between (the old layout
// stretched or cropped, a copy of it left where the window was, half a
// layout). Run on a real X server with a window manager by
// screen_frames.sh.
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/full_screen.h"
#include "model/tab_numbers.h"
#include "platform/screen_hold.h"

namespace corvanel {
namespace {

// One look at the screen: every 4th pixel of every 36th row, read with
// the server held so that no other client draws halfway through.
using Frame = std::vector<std::uint32_t>;

class ScreenWatch {
 public:
  ScreenWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    width_ = screen->width_in_pixels;
    height_ = screen->height_in_pixels;
  }
  ~ScreenWatch() {
    Stop();
    xcb_disconnect(connection_);
  }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  bool Connected() const { return root_ != 0; }

  Frame Look() {
    // One look at a time: another's ungrab would let go of this one's.
    const std::lock_guard<std::mutex> looking(looking_);
    std::vector<xcb_get_image_cookie_t> rows;
    xcb_grab_server(connection_);
    for (int y = kRowStep / 2; y < height_; y += kRowStep) {
      rows.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0,
                                   static_cast<std::int16_t>(y), width_, 1, ~0U));
    }
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
    Frame frame;
    for (const xcb_get_image_cookie_t row : rows) {
      xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, row, nullptr);
      if (reply == nullptr) continue;
      const int length = xcb_get_image_data_length(reply);
      const std::uint8_t* data = xcb_get_image_data(reply);
      for (int x = 0; x + 4 <= length; x += 4 * kColumnStep) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + x, sizeof pixel);
        frame.push_back(pixel & 0xFFFFFFU);
      }
      std::free(reply);
    }
    return frame;
  }

  // Looks on and on, from another thread, until Stop.
  void Start() {
    running_ = true;
    thread_ = std::thread([this] {
      while (running_) {
        Frame frame = Look();
        const std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(std::move(frame));
      }
    });
  }
  std::vector<Frame> Stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(frames_, {});
  }

 private:
  static constexpr int kRowStep = 36;
  static constexpr int kColumnStep = 4;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::uint16_t width_ = 0;
  int height_ = 0;
  std::atomic<bool> running_{false};
  std::thread thread_;
  std::mutex looking_;
  std::mutex mutex_;
  std::vector<Frame> frames_;
};

// The share of the pixels looked at that differ: a blinking text cursor
// or a focus frame is far below a hundredth, a frame in between far above.
double Difference(const Frame& a, const Frame& b) {
  if (a.size() != b.size() || a.empty()) return 1.0;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i] ? 1 : 0;
  return static_cast<double>(differ) / static_cast<double>(a.size());
}

constexpr double kSamePicture = 0.01;

class ScreenFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || !watch.Connected()) {
      GTEST_SKIP() << "needs an X server with a window manager (screen_frames.sh)";
    }
    OpenApplicationWindows();
    window = CorvanelWindow::ExistingInstance();
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Managed by the window manager, its frame round it: a switch asked
    // for while the manager takes the window in may go unheard.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window->frameGeometry() != window->geometry(); }, 10000));
    Settle();
  }

  void TearDown() override {
    if (window != nullptr && window->isFullScreen()) {
      window->FullScreenMode().Toggle();
      Settle();
    }
  }

  // Until the window manager and the window are done: no change on the
  // screen for a while.
  void Settle() {
    Frame last = watch.Look();
    QElapsedTimer waited;
    waited.start();
    int still = 0;
    while (still < 5 && waited.elapsed() < 20000) {
      QTest::qWait(100);
      Frame now = watch.Look();
      still = Difference(now, last) < kSamePicture ? still + 1 : 0;
      last = std::move(now);
    }
  }

  // Does what is asked with the screen watched; every frame seen is the
  // picture before or the picture after, and the picture changed.
  void ExpectNoFrameInBetween(const std::function<void()>& act) {
    const Frame before = watch.Look();
    watch.Start();
    act();
    Settle();
    const std::vector<Frame> frames = watch.Stop();
    const Frame after = watch.Look();
    EXPECT_GT(Difference(before, after), kSamePicture) << "the picture did not change";
    int between = 0;
    double worst = 0.0;
    for (const Frame& frame : frames) {
      const double fromOld = Difference(frame, before);
      const double fromNew = Difference(frame, after);
      if (fromOld >= kSamePicture && fromNew >= kSamePicture) {
        ++between;
        worst = std::max(worst, std::min(fromOld, fromNew));
      }
    }
    EXPECT_EQ(between, 0) << "of " << frames.size() << " frames seen; the furthest from both "
                          << "pictures differs from the nearer one in " << worst * 100
                          << "% of its pixels";
  }

  ScreenWatch watch;
  CorvanelWindow* window = nullptr;
};

TEST_F(ScreenFramesTest, FullScreenAndBackShowOnlyTheOldPictureThenTheNew) {
  const int zoom = window->ZoomPercent();
  {
    SCOPED_TRACE("into full screen");
    ExpectNoFrameInBetween([this] { window->FullScreenMode().Toggle(); });
  }
  ASSERT_TRUE(window->isFullScreen());
  EXPECT_EQ(window->size(), window->screen()->geometry().size());
  {
    SCOPED_TRACE("out of full screen");
    ExpectNoFrameInBetween([this] { window->FullScreenMode().Toggle(); });
  }
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(window->ZoomPercent(), zoom);
}

// A desktop slow to answer (a busy machine): the window asks for its
// place and size at once, and the screen shows the new picture only once
// the desktop has given them; never, coming out, the new picture in a
// window still as large as the screen with the old picture round it.
TEST_F(ScreenFramesTest, PastASlowDesktopFullScreenAndBackShowOnlyTheOldPictureThenTheNew) {
  const int desktop = qEnvironmentVariableIntValue("CORVANEL_TEST_DESKTOP_PID");
  if (desktop <= 0) GTEST_SKIP() << "needs the window manager's process (screen_frames.sh)";
  const auto switchPastSlowDesktop = [this, desktop] {
    ASSERT_EQ(kill(desktop, SIGSTOP), 0);
    window->FullScreenMode().Toggle();
    QTest::qWait(700);
    ASSERT_EQ(kill(desktop, SIGCONT), 0);
  };
  {
    SCOPED_TRACE("into full screen");
    ExpectNoFrameInBetween(switchPastSlowDesktop);
  }
  ASSERT_TRUE(window->isFullScreen());
  {
    SCOPED_TRACE("out of full screen");
    ExpectNoFrameInBetween(switchPastSlowDesktop);
  }
  EXPECT_FALSE(window->isFullScreen());
}

// On Earth's Orbit, whose orbit is a layer drawn anew at each zoom.
TEST_F(ScreenFramesTest, AZoomStepInFullScreenShowsOnlyTheOldPictureThenTheNew) {
  window->Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))
      ->setCurrentIndex(kEarthOrbitTab);
  window->FullScreenMode().Toggle();
  Settle();
  ASSERT_TRUE(window->isFullScreen());
  ExpectNoFrameInBetween([this] { window->Zooming().ZoomOut(); });
  ExpectNoFrameInBetween([this] { window->Zooming().ZoomIn(); });
}

// The step that ends a switch (the old picture gone, the new one put in
// its place) is two requests to the window system; another program that
// looks between them sees the desktop round the window and the old
// picture still in it. While the screen is held no look gets through.
TEST(ScreenHold, KeepsEveryOtherProgramsLookOutUntilItEnds) {
  ScreenWatch watch;
  if (QGuiApplication::platformName() != QStringLiteral("xcb") || !watch.Connected()) {
    GTEST_SKIP() << "needs an X server (screen_frames.sh)";
  }
  std::atomic<bool> looked{false};
  std::thread other;
  {
    const ScreenHold hold;
    ASSERT_TRUE(hold.Held());
    other = std::thread([&] {
      watch.Look();
      looked = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(looked) << "another program looked while the screen was held";
  }
  other.join();
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace corvanel
