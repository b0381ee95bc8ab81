// A menu command as the module that owns it registers it, where that module
// is built: its item's name, text, shortcut, place in the menus, state and
// handler, in one place. The menu bar (app/main_menu_bar.h) lays out the
// menus and shows the commands of the window it belongs to; the commands
// know nothing of it, and tell what comes and changes by their signals.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

namespace corvanel {

// The places in the menus a command can take, in menu-bar and menu order.
enum class MenuGroup {
  FileDiagram,  // Save Diagram, Print Diagram…
  FileQuit,     // the platform's quit item
  EditUndo,     // the editing items, in three groups parted by separators
  EditClipboard,
  EditSelect,
  ViewPlay,    // Play Days, Play Hours, Pause
  ViewSpeed,   // the "Speed" submenu: one of its choices is checked
  ViewPlace,   // after a separator: the class's place and its clock
  ViewWindow,  // after a separator: full screen and the zoom
  Challenges,
  SupportDocuments,
};

struct MenuCommand {
  QString Id = {};    // the item's name, by which it is found and run
  QString Text = {};  // "&" marks the mnemonic letter
  // Portable key text ("Ctrl+S" is Command+S on a Mac), several keys
  // parted by "; "; empty for none.
  QString Shortcut = {};
  MenuGroup Group = MenuGroup::FileDiagram;
  // What runs when the item is chosen; its answer goes back to whoever
  // ran it.
  std::function<bool()> Run = {};
  // The item's state, read again whenever its menu opens, after every
  // command and whenever its owner says it changed: none for an item that
  // is always enabled, and none for an item without a check mark.
  std::function<bool()> Enabled = {};
  std::function<bool()> Checked = {};
  // It shows a dialog or a message, or hands a document to the system:
  // whatever moves by itself stops while the user turns away.
  bool TakesAttention = false;
  QAction::MenuRole Role = QAction::NoRole;
};

// The commands of one owner: the main window and the objects it owns, or
// the menu bar itself (the quit and editing items).
class MenuCommands : public QObject {
  Q_OBJECT
 public:
  explicit MenuCommands(QObject* parent = nullptr);

  // Adds the command; a menu bar that shows these commands puts its item
  // in place at once, after those registered in its group before. A
  // second command of the same name throws std::logic_error.
  void Register(MenuCommand command);
  // Runs the command of that name as choosing its item does; false when
  // there is none, else the command's answer.
  bool Run(const QString& id);
  // The command of that name, or null.
  const MenuCommand* Find(const QString& id) const;
  // In the order registered.
  const std::deque<MenuCommand>& All() const { return commands_; }
  // Says that the commands' states may have changed: the menu bar that
  // shows them reads every item's enabling and check mark again.
  void RefreshStates();

 signals:
  void Registered(const QString& id);
  void StatesChanged();
  // A command that takes the user's attention is about to run.
  void AttentionTaken();

 private:
  std::deque<MenuCommand> commands_;  // stays in place as it grows
};

}  // namespace corvanel
