// The program's one menu bar: "&File", "&Edit", "&View", "Challenges" and
// "Support Documents". The bar lays out the menus, the groups inside them
// and their separators; every item in them is a registered command
// (app/menu_commands.h), in its group in the order registered. The quit and
// editing commands are the bar's own; the others are the main window's and
// its objects', and the bar shows those of the window it belongs to. The
// application creates the bar and the main window shows it.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

#include "app/menu_commands.h"

class QAction;
class QActionGroup;
class QMenu;

namespace corvanel {

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  // The menu bar, created (with its menus and its own commands) on first
  // use.
  static MainMenuBar* MainMenuBarInstance();

  // Shows the program's commands: those registered and those to come, in
  // place of another window's.
  void Show(MenuCommands& commands);
  // The item of the command of that name, or null.
  QAction* ItemOf(const QString& id) const;
  // The quit and editing commands.
  MenuCommands& OwnCommands() { return own_; }

 private:
  MainMenuBar();
  void RegisterOwnCommands();
  // Puts the command's item in its group, or brings an item of that name
  // up to date, with its state.
  void Place(const MenuCommand& command);
  // Every item's enabling and check mark from its command's state.
  void ApplyStates(const MenuCommands& commands);
  void ApplyState(const MenuCommand& command);
  // A chosen item: the shown program's command of that name, else the
  // bar's own.
  void Trigger(const QString& id);

  MenuCommands own_;
  QPointer<MenuCommands> shown_;
  QMetaObject::Connection shownRegistered_, shownChanged_;
  std::map<QString, QPointer<QAction>> items_;
  struct GroupPlace {
    QMenu* Outer = nullptr;           // the bar's menu it stands in
    QMenu* Menu = nullptr;            // where its items go: Outer, or its submenu
    QAction* Head = nullptr;          // its separator or submenu in Outer, if any
    QActionGroup* Choices = nullptr;  // when one item of it is checked
    std::vector<QAction*> Items = {};
  };
  std::vector<std::pair<MenuGroup, GroupPlace>> groups_;  // in menu-bar order
};

}  // namespace corvanel
