// The program's one menu bar: "&File", "&Edit", "&View", "Challenges" and
// "Support Documents", built from a table. The application creates it and
// the main window shows it. Items with a program handler reach it through
// the main window by the item's name; the quit and editing items are served
// here.
#pragma once

#include <QMenuBar>

#include <span>

namespace corvanel {

enum class MenuEntryKind {
  Menu,        // a menu of the bar; the entries after it belong to it
  Submenu,     // a menu inside the current one; the entries after it belong
               // to it up to its SubmenuEnd
  SubmenuEnd,  // closes the submenu: the entries after it belong to the menu
  Item,        // runs the main window's handler registered under its name
  Check,       // an Item with a check mark, which the main window sets
  Choice,      // an Item with a check mark, one of the submenu's exclusive
               // choices
  Quit,        // the platform's quit item
  Separator,   // caption "-"
  EditUndo,
  EditCut,
  EditCopy,
  EditPaste,
  EditDelete,
  EditSelectAll,
};

struct MenuEntry {
  const char* Name;
  const char* Caption;  // "&" marks the mnemonic letter
  // Portable key text ("Ctrl+S" is Command+S on a Mac), several keys
  // parted by "; "; "" for none.
  const char* Shortcut;
  MenuEntryKind Kind;
};

// The menus, each followed by its entries, in menu-bar and menu order.
std::span<const MenuEntry> MenuTable();
// The name of the menu of the bar that holds an entry (through any
// submenu); empty for a name that is no entry.
QString MenuOfEntry(const QString& entryName);

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  // The menu bar, created (with its menus) on first use.
  static MainMenuBar* MainMenuBarInstance();

 private:
  MainMenuBar();
};

}  // namespace corvanel
