// A menu's rows as a reader reads them: the caption in words, a check
// item's state either way, a submenu's row named a menu, the shortcut in
// words as a key binding, and the first row of a menu just opened with the
// menu's name first.
#include "platform/menu_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

#include "platform/accessibility.h"

namespace corvanel {
namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString KeysOf(QAction* row) {
  QAccessibleActionInterface* actions = Of(row)->actionInterface();
  return actions->keyBindingsForAction(actions->actionNames().value(0)).join(';');
}

class MenuRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleFactory(); }
};

TEST_F(MenuRows, EachRowSaysItsWordsItsStateItsSubmenuAndItsShortcut) {
  QMenuBar bar;
  QMenu* view = bar.addMenu("&View");
  struct Row {
    const char* Caption;
    const char* Shortcut;
    int Check;  // −1: no check mark; 0, 1: unchecked, checked
    bool Submenu;
    const char* Name;
    const char* Keys;  // letter; path; shortcut
  };
  const Row kRows[] = {
      {"Save Diagram", "Ctrl+S", -1, false, "Save Diagram", ";;Ctrl S"},
      {"Print Diagram…", "Ctrl+P", -1, false, "Print Diagram", ";;Ctrl P"},
      {"&Quit", "Ctrl+Q", -1, false, "Quit", "Q;;Ctrl Q"},
      {"Pause", "Ctrl+Shift+P", 1, false, "Pause", ";;Ctrl Shift P"},
      {"Full Screen", "F11", 0, false, "Full Screen, not checked", ";;F11"},
      {"Zoom In", "Ctrl++", -1, false, "Zoom In", ";;Ctrl plus"},
      {"Zoom Out", "Ctrl+-", -1, false, "Zoom Out", ";;Ctrl minus"},
      {"Speed", "", -1, true, "Speed menu", ";;"},
      {"Declination Circle Challenge #2", "", -1, false, "Declination Circle Challenge 2", ";;"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.Caption);
    QAction* action =
        row.Submenu ? view->addMenu(row.Caption)->menuAction() : view->addAction(row.Caption);
    action->setShortcut(QKeySequence(row.Shortcut));
    action->setCheckable(row.Check >= 0);
    action->setChecked(row.Check == 1);
    QAccessibleInterface* read = Of(action);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::MenuItem);
    EXPECT_EQ(read->text(QAccessible::Name), row.Name);
    EXPECT_EQ(read->state().checked, row.Check == 1);
    EXPECT_EQ(read->state().hasPopup, row.Submenu);
    EXPECT_EQ(read->parent()->object(), view);
    EXPECT_EQ(KeysOf(action), row.Keys);
  }
  // The menu's own row in the bar: its Alt letter.
  EXPECT_EQ(KeysOf(view->menuAction()), "Alt V;;");
  EXPECT_EQ(Of(view->menuAction())->text(QAccessible::Name), "View");
}

TEST_F(MenuRows, TheFirstRowOfAMenuJustOpenedSaysTheMenusName) {
  QMenuBar bar;
  QMenu* file = bar.addMenu("&File");
  QAction* save = file->addAction("Save Diagram");
  QAction* print = file->addAction("Print Diagram…");
  Of(file);  // as a reader meets the menu when it shows
  file->popup(QPoint());
  file->setActiveAction(save);
  EXPECT_EQ(Of(save)->text(QAccessible::Name), "File menu, Save Diagram");
  file->setActiveAction(print);
  EXPECT_EQ(Of(print)->text(QAccessible::Name), "Print Diagram");
  file->setActiveAction(save);  // back: no longer the first row heard
  EXPECT_EQ(Of(save)->text(QAccessible::Name), "Save Diagram");
  file->hide();
  file->popup(QPoint());
  file->setActiveAction(print);
  EXPECT_EQ(Of(print)->text(QAccessible::Name), "File menu, Print Diagram");
  file->hide();
}

// Once a menu closes, where the keys act now is told: Escape or Left out
// of a submenu, the row it hung from; Escape out of a menu, which leaves
// the bar active, the bar's title; a row chosen, the focus the menus gave
// back. Each as the object a reader then reads (a row, or the field).
TEST_F(MenuRows, WhereTheFocusIsOnceAMenuClosesIsTold) {
  QMainWindow window;
  auto* field = new QLineEdit(&window);
  window.setCentralWidget(field);
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("Save Diagram");
  QMenu* view = window.menuBar()->addMenu("&View");
  view->addAction("Place…");
  QMenu* speed = view->addMenu("Speed");
  QAction* slow = speed->addAction("Slow");
  for (QMenu* menu : {file, view, speed}) Of(menu);  // as a reader meets them
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();

  std::vector<QObject*> told;
  const FocusNews previous = ReplaceFocusNews([&](QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    told.push_back(iface != nullptr ? iface->object() : nullptr);
  });
  auto openSpeed = [&] {
    window.menuBar()->setActiveAction(view->menuAction());
    view->setActiveAction(speed->menuAction());
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), speed);
  };
  auto closed = [&](QWidget* keys, Qt::Key key) {
    told.clear();
    QTest::keyClick(keys, key);
    QApplication::processEvents();
    return told;
  };
  openSpeed();
  EXPECT_EQ(closed(speed, Qt::Key_Escape), std::vector<QObject*>{speed->menuAction()});
  EXPECT_EQ(QApplication::activePopupWidget(), view);
  QTest::keyClick(view, Qt::Key_Right);
  ASSERT_EQ(QApplication::activePopupWidget(), speed);
  EXPECT_EQ(closed(speed, Qt::Key_Left), std::vector<QObject*>{speed->menuAction()});
  EXPECT_EQ(closed(view, Qt::Key_Escape), std::vector<QObject*>{view->menuAction()});
  EXPECT_TRUE(window.menuBar()->hasFocus());
  QTest::keyClick(window.menuBar(), Qt::Key_Escape);
  EXPECT_TRUE(field->hasFocus());

  openSpeed();
  speed->setActiveAction(slow);
  const std::vector<QObject*> chosen = closed(speed, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_FALSE(chosen.empty());
  for (QObject* object : chosen) EXPECT_EQ(object, field);
  ReplaceFocusNews(previous);
}

TEST(ReaderKeyBindings, KeysInWords) {
  const std::pair<const char*, const char*> kKeys[] = {
      {"Ctrl+S", "Ctrl S"},     {"Ctrl+Shift+P", "Ctrl Shift P"},
      {"F11", "F11"},           {"Ctrl++", "Ctrl plus"},
      {"Ctrl+-", "Ctrl minus"}, {"Ctrl+0", "Ctrl 0"},
      {"Ctrl+=", "Ctrl equal"}, {"", ""},
  };
  for (const auto& [key, words] : kKeys) {
    EXPECT_EQ(ReaderKeyBinding(QKeySequence(key)), words) << key;
  }
}

}  // namespace
}  // namespace corvanel
