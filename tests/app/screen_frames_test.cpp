// What a class sees on a 4K projector while the window switches to full
// screen and back and while it zooms there: the screen, read from the X
// server many times a second by a connection of its own, shows the old
// picture and then the new one, never a frame in between (the old layout
// stretched or cropped, a copy of it left where the window was, half a
// layout). Run on a real X server with a window manager by
// screen_frames.sh.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/full_screen.h"
#include "model/tab_numbers.h"
#include "platform/screen_hold.h"
#include "real_desktop.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

using test_support::Reached;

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
    ++asked_;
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

  // Looks sent to the server so far, from any thread.
  int Asked() const { return asked_; }

  // The share of the pixels a look saw inside `area` of the screen that
  // differ from `picture` drawn there.
  double Unlike(const Frame& frame, const QRect& area, const QImage& picture) const {
    const int columns = (width_ + kColumnStep - 1) / kColumnStep;
    const int rows = (height_ - kRowStep / 2 + kRowStep - 1) / kRowStep;
    if (frame.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
      return 1.0;
    }
    std::size_t seen = 0;
    std::size_t differ = 0;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const QPoint at(column * kColumnStep, kRowStep / 2 + row * kRowStep);
        if (!area.contains(at)) continue;
        ++seen;
        const QRgb drawn = picture.pixel(at - area.topLeft()) & 0xFFFFFFU;
        differ += drawn != frame[static_cast<std::size_t>(row * columns + column)] ? 1 : 0;
      }
    }
    return seen == 0 ? 1.0 : static_cast<double>(differ) / static_cast<double>(seen);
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
  std::atomic<int> asked_{0};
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
    window = ShowProgramWindow();
    ASSERT_NE(window, nullptr);
    // Managed by the window manager, its frame round it: a switch asked
    // for while the manager takes the window in may go unheard.
    Settle([this] { return Windowed() && window->frameGeometry() != window->geometry(); },
           "the window framed by the window manager, its picture on the screen");
  }

  void TearDown() override {
    if (window != nullptr && window->isFullScreen()) {
      window->FullScreenMode().Toggle();
      Settle([this] { return Windowed(); }, "the window out of full screen");
    }
  }

  bool Windowed() const {
    return !window->isFullScreen() && !window->FullScreenMode().Shown() &&
           window->size() != window->screen()->geometry().size();
  }
  bool Full() const {
    return window->isFullScreen() && window->FullScreenMode().Shown() &&
           window->geometry() == window->screen()->geometry();
  }

  // Until the window is as `done` says, the switch over and the window's
  // own picture on the screen: painted, and all Qt has drawn taken in by
  // the server, whose screen then shows it. (The window manager's frame
  // round a window, drawn in its own time, is far below a hundredth of the
  // screen.)
  void Settle(const std::function<bool()>& done, const std::string& what) {
    ASSERT_TRUE(Reached(
        [&] {
          return done() && Painting(*window) && !window->FullScreenMode().Settling() &&
                 UnlikeOnScreen() < kSamePicture;
        },
        what, [this] { return Now(); }));
  }

  // How far the screen, once the server has taken in all Qt has sent it,
  // is from the window's own picture where the window stands.
  double UnlikeOnScreen() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return 1.0;
    xcb_connection_t* qt = x11->connection();
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    return watch.Unlike(watch.Look(), window->geometry(), window->grab().toImage());
  }

  std::string Now() {
    const QRect r = window->geometry();
    return QStringLiteral(
               "window %1,%2 %3x%4 at %5%, %6, %7, %8, its picture %9% unlike the screen")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(window->ZoomPercent())
        .arg(window->FullScreenMode().Shown() ? "full screen" : "windowed")
        .arg(Painting(*window) ? "painting" : "held")
        .arg(window->FullScreenMode().Settling() ? "settling" : "settled")
        .arg(Painting(*window) ? UnlikeOnScreen() * 100 : 100.0)
        .toStdString();
  }

  // Does what is asked with the screen watched until the window is as
  // `done` says, its picture on the screen; every frame seen is the picture
  // before or the picture after, and the picture changed.
  void ExpectNoFrameInBetween(const std::function<void()>& act, const std::function<bool()>& done,
                              const std::string& what) {
    const Frame before = watch.Look();
    watch.Start();
    act();
    Settle(done, what);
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
  Desktop desktop;
};

TEST_F(ScreenFramesTest, FullScreenAndBackShowOnlyTheOldPictureThenTheNew) {
  const int zoom = window->ZoomPercent();
  {
    SCOPED_TRACE("into full screen");
    ExpectNoFrameInBetween([this] { window->FullScreenMode().Toggle(); }, [this] { return Full(); },
                           "full screen");
  }
  ASSERT_TRUE(window->isFullScreen());
  EXPECT_EQ(window->size(), window->screen()->geometry().size());
  {
    SCOPED_TRACE("out of full screen");
    ExpectNoFrameInBetween([this] { window->FullScreenMode().Toggle(); },
                           [this] { return Windowed(); }, "out of full screen");
  }
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(window->ZoomPercent(), zoom);
}

// A desktop slow to answer (a busy machine): the window asks for its
// place and size at once, and the screen shows the new picture only once
// the desktop has given them; never, coming out, the new picture in a
// window still as large as the screen with the old picture round it.
TEST_F(ScreenFramesTest, PastASlowDesktopFullScreenAndBackShowOnlyTheOldPictureThenTheNew) {
  if (!desktop.Known()) GTEST_SKIP() << "needs the window manager's process (screen_frames.sh)";
  // The desktop away for a while, shorter than the old picture is kept.
  const auto switchPastSlowDesktop = [this] {
    desktop.Pause();
    window->FullScreenMode().Toggle();
    QTest::qWait(700);
    desktop.Resume();
  };
  {
    SCOPED_TRACE("into full screen");
    ExpectNoFrameInBetween(
        switchPastSlowDesktop, [this] { return Full(); }, "full screen");
  }
  ASSERT_TRUE(window->isFullScreen());
  {
    SCOPED_TRACE("out of full screen");
    ExpectNoFrameInBetween(
        switchPastSlowDesktop, [this] { return Windowed(); }, "out of full screen");
  }
  EXPECT_FALSE(window->isFullScreen());
}

// On Earth's Orbit, whose orbit is a layer drawn anew at each zoom.
TEST_F(ScreenFramesTest, AZoomStepInFullScreenShowsOnlyTheOldPictureThenTheNew) {
  window->Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))
      ->setCurrentIndex(kEarthOrbitTab);
  window->FullScreenMode().Toggle();
  Settle([this] { return Full(); }, "full screen");
  ASSERT_TRUE(window->isFullScreen());
  const int full = window->ZoomPercent();
  ExpectNoFrameInBetween([this] { window->Zooming().ZoomOut(); },
                         [this, full] { return Full() && window->ZoomPercent() < full; },
                         "a step smaller in full screen");
  const int smaller = window->ZoomPercent();
  ExpectNoFrameInBetween([this] { window->Zooming().ZoomIn(); },
                         [this, smaller] { return Full() && window->ZoomPercent() > smaller; },
                         "a step larger in full screen");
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
    // The look sent, then time for the server to answer it, were it free.
    EXPECT_TRUE(Reached([&watch] { return watch.Asked() > 0; }, "the other program's look sent"));
    QTest::qWait(300);
    EXPECT_FALSE(looked) << "another program looked while the screen was held";
  }
  EXPECT_TRUE(Reached([&] { return looked.load(); }, "the other program's look answered"));
  other.join();
}

}  // namespace
}  // namespace corvanel
