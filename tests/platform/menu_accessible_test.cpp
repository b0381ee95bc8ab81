// A menu's rows as a reader reads them: the caption in words, a check
// item's state either way, a submenu's row named a menu, the shortcut in
// words as a key binding, and the first row of a menu just opened with the
// menu's name first.
#include "platform/menu_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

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
