// "Full Screen": the real main window switched to full screen and back by
// its menu item and by the keyboard (F11, and Escape when nothing else
// takes it), coming back as it was.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include "app/main_menu_bar.h"
#include "shell_fixture.h"

namespace corvanel {
namespace {

class FullScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    // Where the window comes back is the window manager's to say (the
    // test platform shifts it by its frame); its size is the program's.
    before = window->geometry();
  }

  void TearDown() override {
    window->setWindowState(Qt::WindowNoState);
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
  SelectTab(1);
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

}  // namespace
}  // namespace corvanel
