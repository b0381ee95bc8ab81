// The menu bar: its menus and entries, the quit and editing items, and the
// program's items reaching the main window's handlers by name.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>

#include <vector>

#include "app/main_menu_bar.h"
#include "shell_fixture.h"

namespace corvanel {
namespace {

struct Entry {
  const char* name;
  const char* caption;
  const char* shortcut;
};

struct Menu {
  const char* name;
  const char* caption;
  std::vector<Entry> entries;
};

const std::vector<Menu>& ExpectedMenus() {
  static const std::vector<Menu> menus = {
      {"FileMenu",
       "&File",
       {{"FileSaveDiagram", "Save Diagram", "Ctrl+S"}, {"FileQuit", "&Quit", "Ctrl+Q"}}},
      {"EditMenu",
       "&Edit",
       {{"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditSeparator1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", ""},
        {"EditSelmectAll", "Select &All", "Ctrl+A"}}},
      {"ChallengesMenu",
       "Challenges",
       {{"ChallengesDeclinationCircleChallenges1", "Declination Circle Challenges #1", ""},
        {"ChallengesDeclinationCircleChallenge2", "Declination Circle Challenge #2", ""},
        {"ChallengesEarthsSeasons", "Earth's Seasons", ""}}},
      {"SupportDocumentsMenu",
       "Support Documents",
       {{"SupportDocumentsKeyTerms", "Key Terms", ""},
        {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", ""},
        {"SupportDocumentsTimeandDeclinationCircles", "Time and Declination Circles", ""},
        {"SupportDocumentsBeamSpreadandEnergyBudgets", "Beam Spread and Energy Budgets", ""}}},
  };
  return menus;
}

QAction* Item(const char* name) {
  auto* action = MainMenuBar::MainMenuBarInstance()->findChild<QAction*>(name);
  if (action == nullptr) {
    ADD_FAILURE() << "no menu item " << name;
  }
  return action;
}

using MenuBarTest = ShellTest;

TEST_F(MenuBarTest, MenusAndEntriesInOrder) {
  QMenuBar* bar = window->menuBar();
  ASSERT_EQ(bar, MainMenuBar::MainMenuBarInstance());
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), 4);
  int index = 0;
  for (const Menu& expected : ExpectedMenus()) {
    SCOPED_TRACE(expected.name);
    QAction* menuAction = menus[index++];
    EXPECT_EQ(menuAction->text(), expected.caption);
    QMenu* menu = menuAction->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), expected.name);
    EXPECT_TRUE(menu->isEnabled());
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected.entries.size()));
    for (std::size_t i = 0; i < expected.entries.size(); ++i) {
      const Entry& e = expected.entries[i];
      SCOPED_TRACE(e.name);
      QAction* action = entries[static_cast<qsizetype>(i)];
      EXPECT_EQ(action->objectName(), e.name);
      const bool separator = QString(e.caption) == "-";
      EXPECT_EQ(action->isSeparator(), separator);
      if (!separator) {
        EXPECT_EQ(action->text(), e.caption);
      }
      EXPECT_EQ(action->shortcut(), QKeySequence(e.shortcut));
      EXPECT_TRUE(action->isEnabled());
      EXPECT_TRUE(action->isVisible());
    }
  }
  EXPECT_EQ(Item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST_F(MenuBarTest, ProgramItemsRunTheirHandlersByName) {
  // Save Diagram refuses on "Overview"; a document command with no "docs"
  // folder says its document is missing.
  SetDocsSearchFolders({"/nonexistent-corvanel-folder"});
  Item("FileSaveDiagram")->trigger();
  Item("SupportDocumentsKeyTerms")->trigger();
  EXPECT_EQ(messages, QStringList({"Picture can't be saved from this tab panel.",
                                   "Key Terms file is not present. Please check application "
                                   "files."}));
  EXPECT_FALSE(window->RunMenuHandler("EditCopy"));
  EXPECT_FALSE(window->RunMenuHandler("NoSuchItem"));
}

TEST_F(MenuBarTest, QuitItemEndsTheRunWithZero) {
  QTimer::singleShot(0, [] { Item("FileQuit")->trigger(); });
  // Ends a run that nothing quit, with a code no quit uses.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

// The editing items act on the text area with the focus and on nothing else.
TEST_F(MenuBarTest, EditItemsActOnTheFocusedTextArea) {
  QWidget host;
  auto* area = new QTextEdit(&host);
  auto* other = new QTextEdit(&host);
  host.show();
  host.activateWindow();
  QApplication::setActiveWindow(&host);
  area->setPlainText("Sun and Earth");
  other->setPlainText("untouched");
  area->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), area);

  Item("EditSelmectAll")->trigger();
  EXPECT_EQ(area->textCursor().selectedText(), "Sun and Earth");
  Item("EditCopy")->trigger();
  Item("EditClear")->trigger();
  EXPECT_EQ(area->toPlainText(), "");
  Item("EditPaste")->trigger();
  Item("EditPaste")->trigger();
  EXPECT_EQ(area->toPlainText(), "Sun and EarthSun and Earth");
  Item("EditUndo")->trigger();
  EXPECT_EQ(area->toPlainText(), "Sun and Earth");
  Item("EditSelmectAll")->trigger();
  Item("EditCut")->trigger();
  EXPECT_EQ(area->toPlainText(), "");
  EXPECT_EQ(other->toPlainText(), "untouched");

  // Without a focused text area nothing happens.
  area->setPlainText("kept");
  area->selectAll();
  area->clearFocus();
  other->clearFocus();
  QApplication::processEvents();
  ASSERT_EQ(qobject_cast<QTextEdit*>(QApplication::focusWidget()), nullptr);
  Item("EditClear")->trigger();
  Item("EditCut")->trigger();
  Item("EditPaste")->trigger();
  EXPECT_EQ(area->toPlainText(), "kept");
  EXPECT_EQ(other->toPlainText(), "untouched");
}

}  // namespace
}  // namespace corvanel
