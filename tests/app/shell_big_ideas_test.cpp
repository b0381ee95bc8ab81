// The Big Ideas window: its settings, hiding by "Close", ending by the title
// bar's close button, re-creation and its edge locks.
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "app/big_ideas_window.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "platform/text_area.h"
#include "shell_fixture.h"

namespace corvanel {
namespace {

using BigIdeasTest = ShellTest;

TEST_F(BigIdeasTest, Settings) {
  BigIdeasWindow* w = BigIdeasWindow::BigIdeasWindowInstance();
  EXPECT_EQ(w->windowTitle(), "Big Ideas");
  EXPECT_EQ(w->width(), 1000);
  EXPECT_EQ(w->minimumSize(), QSize(1000, 700));
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(240, 240, 160));

  QPushButton* button = w->BigIdeasClosePushButton();
  EXPECT_EQ(button->objectName(), "BigIdeasClosePushButton");
  EXPECT_EQ(button->text(), "Close");
  EXPECT_TRUE(button->isDefault());
  EXPECT_EQ(button->font().family(), "Helvetica");
  EXPECT_EQ(button->font().pixelSize(), 16);

  QTextEdit* area = w->BigIdeasTextArea();
  EXPECT_EQ(area->objectName(), "BigIdeasTextArea");
  EXPECT_FALSE(area->isReadOnly());
  EXPECT_TRUE(area->tabChangesFocus());
  EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(area->font().pixelSize(), 18);
  EXPECT_EQ(area->palette().color(QPalette::Base), QColor(240, 240, 160));
  EXPECT_EQ(w->nextInFocusChain(), button);
}

TEST_F(BigIdeasTest, CloseButtonHidesAndKeepsSizePlaceAndText) {
  BigIdeasWindow* w = BigIdeasWindow::BigIdeasWindowInstance();
  const QSize before = w->size();
  SetStyledText(w->BigIdeasTextArea(), "Big Ideas\r\rThe Sun.", "Helvetica", 20);
  w->show();
  w->resize(1100, 720);
  w->move(30, 40);
  QApplication::processEvents();
  w->BigIdeasClosePushButton()->click();
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(BigIdeasWindow::BigIdeasWindowInstance(), w);

  w->show();
  QApplication::processEvents();
  EXPECT_EQ(w->size(), QSize(1100, 720));
  EXPECT_EQ(w->pos(), QPoint(30, 40));
  EXPECT_EQ(w->BigIdeasTextArea()->toPlainText(), "Big Ideas\n\nThe Sun.");
  w->hide();
  w->resize(before);
}

// "Close" is the window's default button: Return on it hides the window as
// a click does, and the window stays the open one.
TEST_F(BigIdeasTest, ReturnPressesClose) {
  BigIdeasWindow* w = BigIdeasWindow::BigIdeasWindowInstance();
  w->show();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->BigIdeasClosePushButton()->setFocus();
  QApplication::processEvents();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w->BigIdeasClosePushButton(), &press);
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(BigIdeasWindow::ExistingInstance(), w);
}

TEST_F(BigIdeasTest, TitleBarCloseEndsTheWindowNextUseMakesANewOne) {
  BigIdeasWindow* first = BigIdeasWindow::BigIdeasWindowInstance();
  QPointer<BigIdeasWindow> watch(first);
  first->BigIdeasTextArea()->setPlainText("old text");
  first->resize(1000, 700);
  first->show();
  QApplication::processEvents();

  EXPECT_TRUE(first->close());
  EXPECT_EQ(BigIdeasWindow::ExistingInstance(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());

  BigIdeasWindow* second = BigIdeasWindow::BigIdeasWindowInstance();
  EXPECT_EQ(BigIdeasWindow::ExistingInstance(), second);
  EXPECT_EQ(second->size(), QSize(1000, 756));
  EXPECT_TRUE(second->BigIdeasTextArea()->toPlainText().isEmpty());
  EXPECT_TRUE(second->isHidden());
  EXPECT_EQ(BigIdeasWindow::BigIdeasWindowInstance(), second);
}

// A logo click shows the window, and a show brings it up: raised and made
// active, even while it was already open behind the main window or
// minimized.
TEST_F(BigIdeasTest, LogoClickBringsTheOpenWindowToTheFront) {
  BigIdeasWindow* w = BigIdeasWindow::BigIdeasWindowInstance();
  auto bringMainWindowForward = [&] {
    window->raise();
    window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);
  };
  auto clickLogo = [&] {
    Canvas* logo = window->CanvasControl("QuenmoorCanvas0");
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, logo->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(logo, &press);
    QApplication::processEvents();
  };

  clickLogo();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), w);

  bringMainWindowForward();
  clickLogo();
  EXPECT_EQ(QApplication::activeWindow(), w);

  w->showMinimized();
  bringMainWindowForward();
  clickLogo();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(QApplication::activeWindow(), w);
  w->hide();
  QApplication::processEvents();
}

// From the keyboard: Space on a focused logo opens the window with the focus
// on its text, unnamed (the window's title names it) and described by the
// text after the heading a reader says as the line at the caret, so that a
// reader reads it all once; Escape, wherever the window's focus is, closes it and
// gives the focus back to the logo.
TEST_F(BigIdeasTest, OpenedFromTheKeyboardItsTextHasTheFocusAndEscapeGoesBack) {
  SelectTab(kEarthOrbitTab);
  window->activateWindow();
  QApplication::processEvents();
  Canvas* logo = window->CanvasControl("QuenmoorCanvasA");
  for (const bool onButton : {false, true}) {
    SCOPED_TRACE(onButton);
    logo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), logo);
    QTest::keyClick(logo, Qt::Key_Space);
    QApplication::processEvents();
    BigIdeasWindow* w = BigIdeasWindow::ExistingInstance();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTextEdit* area = w->BigIdeasTextArea();
    EXPECT_EQ(QApplication::focusWidget(), area);
    EXPECT_EQ(area->textCursor().position(), 0);
    EXPECT_EQ(area->accessibleName(), "");
    EXPECT_TRUE(area->toPlainText().startsWith("Big Ideas\n")) << area->toPlainText().toStdString();
    EXPECT_FALSE(area->accessibleDescription().isEmpty());
    EXPECT_FALSE(area->accessibleDescription().contains("Big Ideas"));
    EXPECT_TRUE(area->toPlainText().endsWith(area->accessibleDescription()));

    if (onButton) w->BigIdeasClosePushButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), logo);
  }
}

// Opened, the text is read once: a reader says the line at the caret, and
// the description is the text after it, whether the heading or a chosen
// challenge's answer leads.
TEST_F(BigIdeasTest, ItsTextIsDescribedFromTheLineAfterTheCaret) {
  SelectTab(kEarthOrbitTab);
  auto* challenges = window->Control<QComboBox>("ChallengePopupMenuA");
  for (const int challenge : {0, 1}) {
    SCOPED_TRACE(challenge);
    challenges->setCurrentIndex(challenge);
    Canvas* logo = window->CanvasControl("QuenmoorCanvasA");
    logo->setFocus();
    QTest::keyClick(logo, Qt::Key_Space);
    QApplication::processEvents();
    QTextEdit* area = BigIdeasWindow::ExistingInstance()->BigIdeasTextArea();
    QTextCursor line = area->textCursor();
    ASSERT_EQ(line.position(), 0);
    line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    const QString said = line.selectedText();
    const QString description = area->accessibleDescription();
    EXPECT_FALSE(said.isEmpty());
    EXPECT_EQ(description, area->toPlainText().mid(said.size()).trimmed());
    // An answer's heading runs over more than the line: none of it twice.
    EXPECT_FALSE(description.startsWith(challenge == 0 ? "Big Ideas" : "Answer"))
        << description.left(80).toStdString();
    BigIdeasWindow::ExistingInstance()->hide();
  }
  challenges->setCurrentIndex(0);
}

// The text area keeps 20-pixel margins left, top and right and 48 at the
// bottom; the button keeps 20 to the right and 16 to the bottom.
TEST_F(BigIdeasTest, ControlsFollowTheWindowSize) {
  BigIdeasWindow* w = BigIdeasWindow::BigIdeasWindowInstance();
  const QSize before = w->size();
  w->show();
  w->resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(w->BigIdeasTextArea()->geometry(), QRect(20, 20, 1160, 732));
  EXPECT_EQ(w->BigIdeasClosePushButton()->geometry(), QRect(1100, 764, 80, 20));

  w->resize(1000, 756);
  QApplication::processEvents();
  EXPECT_EQ(w->BigIdeasTextArea()->geometry(), QRect(20, 20, 960, 688));
  EXPECT_EQ(w->BigIdeasClosePushButton()->geometry(), QRect(900, 720, 80, 20));
  w->resize(before);
  w->hide();
}

}  // namespace
}  // namespace corvanel
