// What the window shows while the desktop answers its switches late, or
// not at all, on a real X server: with a window manager paused on purpose
// as a busy machine pauses it (it then answers requests made long before,
// and reports states it had before), and with no window manager at all,
// as in a kiosk. Run by desktop_answers.sh.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/full_screen.h"
#include "app/window_fit.h"
#include "app/window_zoom.h"
#include "app/zoom.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/window_manager.h"
#include "real_desktop.h"

namespace corvanel {
namespace {

using test_support::Reached;

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every paint of the shown page's canvas, and whether its layout was whole
// then: never smaller than the designed window's smallest layout, which
// a zoom too large for the window's size would cut.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(CorvanelWindow& window) : window_(window) {
    window.CanvasControl(QStringLiteral("IntroductionCanvas"))->installEventFilter(this);
  }
  int paints = 0;
  std::vector<std::string> cut;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    const QSize layout = window_.Layouter()->LayoutSize();
    if (layout.width() < kMainContentWidth || layout.height() < kMainContentMinimumHeight) {
      cut.push_back(QStringLiteral("%1x%2 at %3%")
                        .arg(layout.width())
                        .arg(layout.height())
                        .arg(window_.ZoomPercent())
                        .toStdString());
    }
    return false;
  }

 private:
  CorvanelWindow& window_;
};

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

// Maximises a window or gives it back as the desktop's own title bar
// does: asked of the window manager from a connection of the test's own,
// so that the program learns of it only from the desktop's reports.
void AskDesktopToMaximise(const QWindow& window, bool maximised) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto atom = [connection](const char* name) { return AtomNamed(connection, name); };
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = static_cast<xcb_window_t>(window.winId());
  ask.type = atom("_NET_WM_STATE");
  ask.data.data32[0] = maximised ? 1 : 0;
  ask.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
  ask.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
  ask.data.data32[3] = 2;  // from the user
  xcb_send_event(connection, 0, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  // Taken in by the server before the connection ends, which would drop
  // it otherwise.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  xcb_disconnect(connection);
}

// Whether the window manager has taken a window in: put it in a frame of
// its own (Qt may learn of the frame's size late).
bool InAFrame(const QWindow& window) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(
      connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId())), nullptr);
  const bool framed = tree != nullptr && tree->parent != tree->root;
  std::free(tree);
  xcb_disconnect(connection);
  return framed;
}

// A desktop's panel along the foot of the screen, which the window manager
// keeps maximised and placed windows off.
class Panel {
 public:
  explicit Panel(int height) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    widget_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget_.setGeometry(screen.left(), screen.bottom() + 1 - height, screen.width(), height);
    // Said to the window manager before the panel shows, as panels do.
    const auto id = static_cast<xcb_window_t>(widget_.winId());
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto atom = [connection](const char* name) { return AtomNamed(connection, name); };
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    const auto bottom = static_cast<std::uint32_t>(height);
    const std::uint32_t strut[12] = {
        0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(screen.right())};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    widget_.show();
  }

 private:
  QWidget widget_;
};

class DesktopAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs an X server (desktop_answers.sh)";
    }
    window = ShowProgramWindow();
    ASSERT_NE(window, nullptr);
    // Active, so that the keys pressed reach the menu items' shortcuts.
    ASSERT_TRUE(Reached([this] { return window->isActiveWindow(); }, "the window active"));
  }

  void TearDown() override {
    desktop.Resume();
    if (window != nullptr && window->FullScreenMode().Shown()) window->FullScreenMode().Toggle();
  }

  QAction* Item() const { return window->menuBar()->findChild<QAction*>("ViewFullScreen"); }
  QRect Screen() const { return window->screen()->geometry(); }
  // The frame as the window system has it now.
  QRect Frame() const { return window->windowHandle()->frameGeometry(); }

  bool Painting() const { return corvanel::Painting(*window); }

  Desktop desktop;
  CorvanelWindow* window = nullptr;
};

class WindowManager : public DesktopAnswersTest {
 protected:
  void SetUp() override {
    DesktopAnswersTest::SetUp();
    if (IsSkipped()) return;
    if (!desktop.Known()) GTEST_SKIP() << "needs the window manager's process (desktop_answers.sh)";
    // Managed, its frame round it, and in its normal state.
    ASSERT_TRUE(Reached([this] { return InAFrame(*window->windowHandle()); },
                        "the window framed by the window manager"));
    window->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(Reached([this] { return Normal(); }, "the window shown in its normal state"));
    zoom = window->ZoomPercent();
    place = window->geometry();
  }

  // In its normal state where it was, at its zoom, as the desktop shows it
  // (the window's own rectangle: the frame round it is the desktop's, and
  // Qt may learn of it late), and done with giving it back.
  bool Normal() const {
    return window->windowState() == Qt::WindowNoState && !window->FullScreenMode().Shown() &&
           window->size() != Screen().size() && Painting() && !window->FullScreenMode().Settling();
  }
  bool BackInPlace() const {
    return Normal() && window->geometry() == place && window->ZoomPercent() == zoom;
  }
  // Maximised: as wide as the free area, down to its foot, at its zoom.
  bool Maximised() const {
    const QRect free = window->screen()->availableGeometry();
    return window->windowState() == Qt::WindowMaximized && !window->FullScreenMode().Shown() &&
           window->geometry().width() == free.width() &&
           window->geometry().bottom() == free.bottom() && window->ZoomPercent() == zoom &&
           !Item()->isChecked() && Painting();
  }
  bool Full() const {
    return window->FullScreenMode().Shown() && window->geometry() == Screen() &&
           Item()->isChecked() && Painting();
  }
  std::string Now() const {
    return QStringLiteral("state %1, frame %2, window %3, zoom %4%, %5, item %6, %7")
        .arg(int(window->windowState()))
        .arg(Describe(Frame()), Describe(window->geometry()))
        .arg(window->ZoomPercent())
        .arg(window->FullScreenMode().Shown() ? "full screen" : "windowed")
        .arg(Item()->isChecked() ? "ticked" : "not ticked")
        .arg(Painting() ? "painting" : "held")
        .toStdString();
  }

  int zoom = 100;
  QRect place;
};

// Maximise and Restore (the desktop's own), Full Screen and Full Screen
// again, played as a user at a desktop that answers at once and at one
// paused across some of the
// steps ("(" pauses it, ")" lets it go on, "." is a user's pause, "-" a
// long one, past the time the old picture is kept): full screen gives the
// maximised window back maximised, and Restore gives it back where it was,
// however late the desktop's answers and its reports of earlier states.
// F11 pressed again once the window shows itself unchanged asks again.
TEST_F(WindowManager, MaximisedFullScreenAndBackEndWhereTheUserLeftTheWindow) {
  enum class End { Maximised, Full, Normal };
  const struct {
    const char* play;
    End end;
  } plays[] = {
      {"M.F.F.", End::Maximised},   {"M(F.F.)", End::Maximised},    {"M.F(.F.)", End::Maximised},
      {"(M.F.F.)", End::Maximised}, {"M.F.F(R.)", End::Normal},     {"(M.F.F.R.)", End::Normal},
      {"M(F-F-)", End::Full},       {"M.F.F.R(M.)R.", End::Normal}, {"(M.F.F.R.M.)R.", End::Normal},
      {"M.F(.F)R.", End::Normal},   {"M(F.F)R.", End::Normal},
  };
  for (const auto& [play, end] : plays) {
    SCOPED_TRACE(play);
    for (const char* step = play; *step != '\0'; ++step) {
      switch (*step) {
        // The user sees the desktop's answer before going on, where it
        // answers.
        case 'M':
          AskDesktopToMaximise(*window->windowHandle(), true);
          if (!desktop.Paused()) {
            ASSERT_TRUE(Reached([this] { return window->isMaximized(); },
                                "the desktop maximising the window"));
          }
          break;
        case 'R':
          AskDesktopToMaximise(*window->windowHandle(), false);
          if (!desktop.Paused()) {
            ASSERT_TRUE(Reached([this] { return !window->isMaximized(); },
                                "the desktop restoring the window"));
          }
          break;
        case 'F':
          QTest::keyClick(window, Qt::Key_F11);
          break;
        case '(':
          desktop.Pause();
          break;
        case ')':
          desktop.Resume();
          break;
        case '.':
          QTest::qWait(150);
          break;
        case '-':
          QTest::qWait(2000);
          // Past the time the old picture is kept, by the program's clock
          // too.
          ASSERT_TRUE(Reached([this] { return Painting(); }, "the old picture let go"));
          break;
      }
    }
    desktop.Resume();
    if (end == End::Full) {
      ASSERT_TRUE(Reached([this] { return Full(); }, "full screen", [this] { return Now(); }));
      QTest::keyClick(window, Qt::Key_F11);
    }
    if (end != End::Normal) {
      ASSERT_TRUE(Reached([this] { return Maximised(); }, "maximised", [this] { return Now(); }));
      AskDesktopToMaximise(*window->windowHandle(), false);
    }
    ASSERT_TRUE(Reached([this] { return BackInPlace(); },
                        "back where it was, " + Describe(place).toStdString(),
                        [this] { return Now(); }));
  }
}

// A desktop that answers a switch after the old picture has been kept as
// long as a user waits: the window is shown whole as it is meanwhile, its
// item unticked, then full screen once the answer comes; coming out, the
// earlier zoom shows at once, whole in the window still as large as the
// screen, until the desktop gives the window back its place. No picture
// is ever painted cut.
TEST_F(WindowManager, AnAnswerPastTheWaitShowsTheWindowWholeUntilItComes) {
  // Far below full screen's zoom, whose smallest size is larger than the
  // window.
  window->Zooming().Choose(kZoomMinimum, CorvanelWindow::ZoomKeeps::Layout);
  ASSERT_TRUE(Reached([this] { return Normal() && window->ZoomPercent() == kZoomMinimum; },
                      "the window at the lowest zoom"));
  zoom = kZoomMinimum;
  place = window->geometry();
  PaintWatch paints(*window);
  for (const bool in : {true, false}) {
    SCOPED_TRACE(in ? "into full screen" : "out of full screen");
    desktop.Pause();
    QElapsedTimer held;
    held.start();
    QTest::keyClick(window, Qt::Key_F11);
    // Seconds on the program's own clock: a timer of three, started now in
    // the event loop where the window waits for the answer, has not run
    // before the picture is the window's own again, however late both
    // run on a busy machine.
    bool heldForSeconds = false;
    QTimer seconds;
    seconds.setSingleShot(true);
    QObject::connect(&seconds, &QTimer::timeout, [&] { heldForSeconds = !Painting(); });
    seconds.start(3000);
    ASSERT_TRUE(Reached([this] { return Painting(); },
                        "the window's own picture after the old one was kept"));
    EXPECT_GE(held.elapsed(), 1000) << "the desktop had no moment to answer";
    EXPECT_FALSE(heldForSeconds) << "the screen was held for seconds";
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_EQ(window->ZoomPercent(), zoom);
    const int before = paints.paints;
    QTest::qWait(300);  // the window shows and answers while the desktop is away
    window->CanvasControl(QStringLiteral("IntroductionCanvas"))->update();
    ASSERT_TRUE(Reached([&] { return paints.paints > before; },
                        "the canvas painted while the desktop is away"));
    desktop.Resume();
    if (in) {
      ASSERT_TRUE(Reached([this] { return Full(); }, "full screen once the desktop answered",
                          [this] { return Now(); }));
    } else {
      ASSERT_TRUE(Reached(
          [this] { return BackInPlace(); },
          "the window back in place once the desktop answered, " + Describe(place).toStdString(),
          [this] { return Now(); }));
    }
  }
  EXPECT_TRUE(paints.cut.empty()) << paints.cut.front();
}

// Without a window manager nothing answers a request for full screen: the
// window fills the screen itself at once, its item ticked, and comes back
// as it was; the screen is never held for more than a moment, and the
// zoom keys in full screen keep the item true.
// On a 1366 x 768 laptop with a 30-pixel panel, a zoom taken while the
// window is maximised fits the window in its normal state, whose frame is
// taller than the maximised one: given back, the whole frame stays off the
// panel.
TEST_F(WindowManager, AZoomTakenMaximisedFitsTheWindowGivenBack) {
  const QMargins frame(
      window->geometry().left() - Frame().left(), window->geometry().top() - Frame().top(),
      Frame().right() - window->geometry().right(), Frame().bottom() - window->geometry().bottom());
  const Panel panel(30);
  const QRect free = Screen().adjusted(0, 0, 0, -30);
  ASSERT_TRUE(Reached([this, free] { return window->screen()->availableGeometry() == free; },
                      "the panel's room taken from the screen's free area"));
  QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
  ASSERT_TRUE(Reached([&] { return free.contains(window->geometry().marginsAdded(frame)); },
                      "the window fitting beside the panel"));
  AskDesktopToMaximise(*window->windowHandle(), true);
  ASSERT_TRUE(
      Reached([this] { return window->isMaximized(); }, "the desktop maximising the window"));
  for (int step = 0; step < 3; ++step) QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
  const int zoomed = window->ZoomPercent();
  AskDesktopToMaximise(*window->windowHandle(), false);
  ASSERT_TRUE(Reached([this] { return Normal(); }, "the window given back by the desktop"));
  EXPECT_TRUE(free.contains(window->geometry().marginsAdded(frame)))
      << Describe(window->geometry().marginsAdded(frame)).toStdString() << " at " << zoomed
      << "%, the free area " << Describe(free).toStdString();
}

using NoWindowManager = DesktopAnswersTest;

// Whether the window's own picture was on the screen again as soon as the
// window system reported the window at a place and size: looked at once
// the window has done what the report asks of it, in its turn, and before
// any wait of its own may have run out.
class ReportWatch : public QObject {
 public:
  ReportWatch(CorvanelWindow& window, const QRect& place) : window_(window), place_(place) {
    window.windowHandle()->installEventFilter(this);
  }
  bool Answered() const { return painting_.has_value(); }
  bool PaintingOnReport() const { return painting_.value_or(false); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* handle = static_cast<QWindow*>(watched);
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && !looking_ &&
        handle->geometry() == place_) {
      looking_ = true;
      // Posted twice: after what the window posts as the rest of the report
      // comes in.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QMetaObject::invokeMethod(
                this, [this] { painting_ = Painting(window_); }, Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  CorvanelWindow& window_;
  QRect place_;
  bool looking_ = false;
  std::optional<bool> painting_;
};

TEST_F(NoWindowManager, TheWindowFillsTheScreenItselfAndComesBack) {
  if (desktop.Known()) GTEST_SKIP() << "runs without a window manager (desktop_answers.sh)";
  ASSERT_FALSE(DesktopGivesFullScreen(*window->windowHandle()));
  const QRect place = window->geometry();
  const int zoom = window->ZoomPercent();
  PaintWatch paints(*window);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::optional<ReportWatch> report(std::in_place, *window, Screen());
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(Reached([&] { return window->geometry() == Screen() && Painting(); },
                        "the window filling the screen, its own picture painted"));
    ASSERT_TRUE(
        Reached([&] { return report->Answered(); }, "the report of the window filling the screen"));
    EXPECT_TRUE(report->PaintingOnReport()) << "the screen was held";
    EXPECT_TRUE(Item()->isChecked());
    EXPECT_GT(window->ZoomPercent(), zoom);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->ZoomPercent(), 100);
    EXPECT_TRUE(Item()->isChecked());
    report.emplace(*window, place);
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_TRUE(Reached([&] { return window->geometry() == place && Painting(); },
                        "the window back in its place, its own picture painted"));
    ASSERT_TRUE(
        Reached([&] { return report->Answered(); }, "the report of the window in its place"));
    EXPECT_TRUE(report->PaintingOnReport()) << "the screen was held";
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_EQ(window->ZoomPercent(), zoom);
  }
  EXPECT_TRUE(paints.cut.empty()) << paints.cut.front();
}

}  // namespace
}  // namespace corvanel
