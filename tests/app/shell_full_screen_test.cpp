// "Full Screen": the real main window switched to full screen and back by
// its menu item and by the keyboard (F11, and Escape when nothing else
// takes it), coming back as it was.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

#include "app/full_screen.h"
#include "app/main_menu_bar.h"
#include "app/zoom.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "shell_fixture.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

using test_support::Reached;

// Calls back at every paint of a widget, before it paints.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* widget, std::function<void()> seen) : seen_(std::move(seen)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen_();
    return false;
  }

 private:
  std::function<void()> seen_;
};

class FullScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ShowActive();
    // Where the window comes back is the window manager's to say (the
    // test platform shifts it by its frame); its size is the program's.
    before = window->geometry();
  }

  void TearDown() override {
    if (window->isFullScreen()) window->FullScreenMode().Toggle();
    window->setWindowState(Qt::WindowNoState);
    window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
    QApplication::processEvents();
    ShellTest::TearDown();
  }

  static QAction* Item() {
    return MainMenuBar::MainMenuBarInstance()->findChild<QAction*>("ViewFullScreen");
  }

  bool FullScreen() const {
    QApplication::processEvents();
    return window->isFullScreen() && window->windowHandle()->windowStates() & Qt::WindowFullScreen;
  }

  QRect before;
};

TEST_F(FullScreenTest, ItemAndF11SwitchToFullScreenAndBack) {
  ASSERT_NE(Item(), nullptr);
  Item()->trigger();
  EXPECT_TRUE(FullScreen());
  EXPECT_TRUE(window->menuBar()->isVisible());  // the way back stays in reach
  Item()->trigger();
  EXPECT_FALSE(FullScreen());
  EXPECT_EQ(window->size(), before.size());

  // The key reaches the item from wherever the focus is in the window.
  window->Control<QComboBox>("OrbitViewPopupMenu")->setFocus();
  QTest::keyClick(window, Qt::Key_F11);
  EXPECT_TRUE(FullScreen());
  QTest::keyClick(window, Qt::Key_F11);
  EXPECT_FALSE(FullScreen());
  EXPECT_EQ(window->size(), before.size());
}

// Full screen takes the largest zoom at which the designed window fits
// the screen below the menu bar, and ticks its item; leaving it gives back
// the zoom and the size from before.
TEST_F(FullScreenTest, FullScreenTakesTheFittedZoomAndGivesTheEarlierOneBack) {
  window->SetZoom(125, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  const QSize windowed = window->size();
  const QSize screen = window->screen()->geometry().size();
  for (const auto& enter :
       {std::function<void()>([] { Item()->trigger(); }),
        std::function<void()>([this] { QTest::keyClick(window, Qt::Key_F11); })}) {
    enter();
    ASSERT_TRUE(FullScreen());
    EXPECT_TRUE(Item()->isChecked());
    const int menuBar = window->height() - window->Content()->height();
    EXPECT_GT(window->ZoomPercent(), 125);  // the test's screen is 1920 x 1200
    // The designed layout, whole, at that zoom, below the menu bar grown
    // with it; within a percent of the largest such zoom.
    const QSize layout = window->Layouter()->LayoutSize();
    EXPECT_GE(layout.width(), 1024);
    EXPECT_GE(layout.height(), 756);
    const QSize larger = ZoomedRect({0, 0, 1024, 756}, (window->ZoomPercent() + 2) / 100.0).size();
    EXPECT_TRUE(larger.width() > screen.width() || larger.height() > screen.height() - menuBar);
    EXPECT_EQ(window->size(), screen);

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(FullScreen());
    EXPECT_FALSE(Item()->isChecked());
    EXPECT_EQ(window->ZoomPercent(), 125);
    EXPECT_EQ(window->size(), windowed);
  }
}

// A menu of the bar closed with Escape leaves the bar holding the keys,
// its title lit: the next Escape puts the light out and full screen stays;
// one more, with nothing open, leaves it.
TEST_F(FullScreenTest, EscapesThatCloseAMenuKeepFullScreen) {
  Item()->trigger();
  ASSERT_TRUE(FullScreen());
  QMenuBar* bar = window->menuBar();
  QAction* viewMenu = bar->findChild<QMenu*>("ViewMenu")->menuAction();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(viewMenu).center());
  QApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(FullScreen());
  const auto escape = [] {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : QApplication::activeWindow(), Qt::Key_Escape);
  };
  escape();
  EXPECT_TRUE(FullScreen());
  EXPECT_EQ(bar->activeAction(), nullptr);
  escape();
  EXPECT_FALSE(FullScreen());
}

TEST_F(FullScreenTest, MaximisedWindowComesBackMaximised) {
  window->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  Item()->trigger();
  EXPECT_TRUE(FullScreen());
  Item()->trigger();
  EXPECT_FALSE(FullScreen());
  EXPECT_TRUE(window->isMaximized());
}

// Escape leaves full screen when the control with the focus does not use
// the key itself: a text area lets it through, an open menu takes it to
// close. Out of full screen it changes nothing.
TEST_F(FullScreenTest, EscapeLeavesFullScreenUnlessSomethingElseTakesIt) {
  SelectTab(kEarthOrbitTab);
  auto* area = window->Control<QTextEdit>("ChallengeTextAreaA");
  area->setFocus();
  QTest::keyClick(area, Qt::Key_Escape);
  EXPECT_FALSE(FullScreen());
  EXPECT_EQ(window->size(), before.size());

  Item()->trigger();
  ASSERT_TRUE(FullScreen());
  auto* menu = window->Control<QComboBox>("OrbitViewPopupMenu");
  menu->showPopup();
  QApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(FullScreen());

  area->setFocus();
  QTest::keyClick(area, Qt::Key_Escape);
  EXPECT_FALSE(FullScreen());
  EXPECT_EQ(window->size(), before.size());
}

// Full screen given by the desktop itself (its own key or menu), not by
// the program: the window paints again as soon as it fills the screen,
// not only when it stops waiting for the desktop.
TEST_F(FullScreenTest, FullScreenGivenByTheDesktopPaintsOnceTheWindowFillsIt) {
  window->setWindowState(window->windowState() | Qt::WindowFullScreen);
  ASSERT_TRUE(Reached([this] { return window->size() == window->screen()->geometry().size(); },
                      "the window filling the screen"));
  // What the window does on that report, and nothing that waits longer.
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(window->updatesEnabled());
  window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
  ASSERT_TRUE(Reached([this] { return window->size() == before.size(); },
                      "the window back at its own size"));
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_TRUE(window->updatesEnabled());
}

// The switch shows no frame in between: from the moment it is asked for,
// every paint is of the window at its new size and its new zoom, going in
// and coming out.
TEST_F(FullScreenTest, EachSwitchPaintsOnlyTheFinishedWindow) {
  window->SetZoom(125, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  SelectTab(kEarthOrbitTab);
  QApplication::processEvents();
  struct Paint {
    QSize size;
    int percent;
  };
  std::vector<Paint> paints;
  PaintWatch watch(window->CanvasControl("EarthOrbitCanvas"), [&] {
    paints.push_back({window->size(), window->ZoomPercent()});
  });
  for (const bool in : {true, false}) {
    SCOPED_TRACE(in ? "in" : "out");
    paints.clear();
    Item()->trigger();
    ASSERT_EQ(FullScreen(), in);
    // Every paint until the switch and the window's return to its place
    // are over.
    ASSERT_TRUE(Reached([&] { return !window->FullScreenMode().Settling() && !paints.empty(); },
                        "the switch over and the canvas painted"));
    for (const Paint& paint : paints) {
      EXPECT_EQ(paint.size, window->size());
      EXPECT_EQ(paint.percent, window->ZoomPercent());
    }
  }
  EXPECT_EQ(window->ZoomPercent(), 125);
}

}  // namespace
}  // namespace corvanel
