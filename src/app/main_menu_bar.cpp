/*
 * Builds the menus from the kGroups table in one pass, then places each command's item in its
 * group as its MenuCommands registers it. Items are kept by name in items_, one per id for both
 * the bar's own commands and the shown ones, and inserted before the first item or head of the
 * next group in the same menu, so order of registration decides order within a group. A chosen
 * item runs the shown set's command of that name, else the bar's own. Enabling and check marks are
 * read again as a menu opens and whenever the shown set signals StatesChanged.
 */
#include "app/main_menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <iterator>

namespace corvanel {

namespace {

enum class GroupHead { None, Separator, Submenu };

// HeadName and HeadText are empty when Head is None; HeadText is read only for a Submenu head,
// whose menu and action both take HeadName.
struct GroupRow {
  MenuGroup Group;
  const char* Menu;      // the bar's menu, and its text
  const char* MenuText;  // "&" marks the mnemonic letter
  GroupHead Head;        // what the group begins with in that menu
  const char* HeadName;
  const char* HeadText;
  bool Exclusive;  // its items are choices: one of them is checked
};

// The menus, in menu-bar order, and the groups of each, in menu order.
constexpr std::array<GroupRow, 11> kGroups = {{
    {MenuGroup::FileDiagram, "FileMenu", "&File", GroupHead::None, "", "", false},
    {MenuGroup::FileQuit, "FileMenu", "&File", GroupHead::None, "", "", false},
    {MenuGroup::EditUndo, "EditMenu", "&Edit", GroupHead::None, "", "", false},
    {MenuGroup::EditClipboard, "EditMenu", "&Edit", GroupHead::Separator, "EditSeparator1", "",
     false},
    {MenuGroup::EditSelect, "EditMenu", "&Edit", GroupHead::Separator, "EditSeparator2", "", false},
    {MenuGroup::ViewPlay, "ViewMenu", "&View", GroupHead::None, "", "", false},
    {MenuGroup::ViewSpeed, "ViewMenu", "&View", GroupHead::Submenu, "ViewSpeedMenu", "Speed", true},
    {MenuGroup::ViewPlace, "ViewMenu", "&View", GroupHead::Separator, "ViewPlaceSeparator", "",
     false},
    {MenuGroup::ViewWindow, "ViewMenu", "&View", GroupHead::Separator, "ViewSeparator1", "", false},
    {MenuGroup::Challenges, "ChallengesMenu", "&Challenges", GroupHead::None, "", "", false},
    {MenuGroup::SupportDocuments, "SupportDocumentsMenu", "&Support Documents", GroupHead::None, "",
     "", false},
}};

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// The standard editing commands act on the text area that has the keyboard
// focus (a challenge text area or the Big Ideas text); elsewhere they do
// nothing.
bool RunEditCommand(EditCommand command) {
  // Null when no widget has the focus or the focused widget is not a QTextEdit, so other widgets
  // are left alone.
  auto* area = qobject_cast<QTextEdit*>(QApplication::focusWidget());
  if (area == nullptr) {
    // True with nothing done, as in every case below: the answer goes back to whoever ran the
    // command.
    return true;
  }
  switch (command) {
    case EditCommand::Undo:
      area->undo();
      break;
    case EditCommand::Cut:
      area->cut();
      break;
    case EditCommand::Copy:
      area->copy();
      break;
    case EditCommand::Paste:
      area->paste();
      break;
    case EditCommand::Delete:
      // The cursor edits the document directly, so the read-only check is made here.
      if (!area->isReadOnly()) {
        QTextCursor cursor = area->textCursor();
        cursor.removeSelectedText();
        // The cursor is a copy; setting it back gives the widget the cursor left after the
        // removal.
        area->setTextCursor(cursor);
      }
      break;
    case EditCommand::SelectAll:
      area->selectAll();
      break;
  }
  return true;
}

}  // namespace

MainMenuBar* MainMenuBar::MainMenuBarInstance() {
  // The main window owns the bar once it shows it; should that window go,
  // the next use builds a new bar.
  static QPointer<MainMenuBar> bar;
  // The QPointer turns null once the bar is deleted with its window.
  if (bar.isNull()) {
    bar = new MainMenuBar();
  }
  return bar;
}

MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  QMenu* barMenu = nullptr;
  for (const GroupRow& row : kGroups) {
    const QString menuName = QString::fromLatin1(row.Menu);
    // A new bar menu starts whenever a row's menu name differs from the previous row's, so rows of
    // one menu must stand together in kGroups; a name coming back later would make a second menu
    // of that name.
    if (barMenu == nullptr || barMenu->objectName() != menuName) {
      barMenu = addMenu(QString::fromUtf8(row.MenuText));
      barMenu->setObjectName(menuName);
      barMenu->menuAction()->setObjectName(menuName);
      // Each item's state as the menu opens.
      connect(barMenu, &QMenu::aboutToShow, this, [this] {
        if (!shown_.isNull()) ApplyStates(*shown_);
      });
    }
    // Outer and Menu are both the bar menu unless a submenu head replaces Menu below.
    GroupPlace place{barMenu, barMenu};
    switch (row.Head) {
      case GroupHead::None:
        break;
      case GroupHead::Separator:
        place.Head = barMenu->addSeparator();
        place.Head->setObjectName(QString::fromLatin1(row.HeadName));
        break;
      case GroupHead::Submenu:
        place.Menu = barMenu->addMenu(QString::fromUtf8(row.HeadText));
        place.Menu->setObjectName(QString::fromLatin1(row.HeadName));
        place.Head = place.Menu->menuAction();
        place.Head->setObjectName(QString::fromLatin1(row.HeadName));
        break;
    }
    if (row.Exclusive) {
      // Parented to the group's menu (the Speed submenu); items join it as Place creates them.
      place.Choices = new QActionGroup(place.Menu);
      place.Choices->setExclusive(true);
    }
    groups_.emplace_back(row.Group, place);
  }
  // Connected before RegisterOwnCommands, so each own command is placed as it registers.
  connect(&own_, &MenuCommands::Registered, this,
          [this](const QString& id) { Place(*own_.Find(id)); });
  RegisterOwnCommands();
}

void MainMenuBar::RegisterOwnCommands() {
  own_.Register({.Id = QStringLiteral("FileQuit"),
                 .Text = QStringLiteral("&Quit"),
                 .Shortcut = QStringLiteral("Ctrl+Q"),
                 .Group = MenuGroup::FileQuit,
                 .Run =
                     [] {
                       QCoreApplication::quit();
                       return true;
                     },
                 .Role = QAction::QuitRole});
  const struct {
    const char* Id;
    const char* Text;
    const char* Shortcut;
    MenuGroup Group;
    EditCommand Command;
  } editing[] = {
      {"EditUndo", "&Undo", "Ctrl+Z", MenuGroup::EditUndo, EditCommand::Undo},
      {"EditCut", "Cu&t", "Ctrl+X", MenuGroup::EditClipboard, EditCommand::Cut},
      {"EditCopy", "&Copy", "Ctrl+C", MenuGroup::EditClipboard, EditCommand::Copy},
      {"EditPaste", "&Paste", "Ctrl+V", MenuGroup::EditClipboard, EditCommand::Paste},
      {"EditClear", "&Delete", "", MenuGroup::EditClipboard, EditCommand::Delete},
      {"EditSelmectAll", "Select &All", "Ctrl+A", MenuGroup::EditSelect, EditCommand::SelectAll},
  };
  for (const auto& e : editing) {
    own_.Register({.Id = QString::fromLatin1(e.Id),
                   .Text = QString::fromLatin1(e.Text),
                   .Shortcut = QString::fromLatin1(e.Shortcut),
                   .Group = e.Group,
                   .Run = [command = e.Command] { return RunEditCommand(command); }});
  }
}

void MainMenuBar::Show(MenuCommands& commands) {
  // Only one set's signals reach the bar at a time; an id already placed keeps its item, which
  // Place brings up to date.
  disconnect(shownRegistered_);
  disconnect(shownChanged_);
  shown_ = &commands;
  shownRegistered_ = connect(&commands, &MenuCommands::Registered, this, [this](const QString& id) {
    if (const MenuCommand* command = shown_->Find(id)) Place(*command);
  });
  shownChanged_ =
      connect(&commands, &MenuCommands::StatesChanged, this, [this] { ApplyStates(*shown_); });
  for (const MenuCommand& command : commands.All()) Place(command);
}

QAction* MainMenuBar::ItemOf(const QString& id) const {
  const auto found = items_.find(id);
  // data() is null when the QAction has been deleted.
  return found != items_.end() ? found->second.data() : nullptr;
}

void MainMenuBar::Place(const MenuCommand& command) {
  QAction* item = ItemOf(command.Id);
  if (item == nullptr) {
    // Every MenuGroup value has a row in kGroups, so the search finds a group.
    const auto group = std::find_if(groups_.begin(), groups_.end(),
                                    [&](const auto& g) { return g.first == command.Group; });
    GroupPlace& place = group->second;
    item = new QAction(place.Menu);
    item->setObjectName(command.Id);
    // Before the first item of the groups after it in the same menu.
    QAction* before = nullptr;
    // Example: an EditUndo item stops at EditClipboard's head, the EditSeparator1 separator, and
    // goes before it. A ViewSpeed item goes into its submenu, where no later group's Outer
    // matches, so before stays null. A later group in the same menu with no head and no items yet
    // is passed over for the one after it.
    for (auto later = std::next(group); later != groups_.end() && before == nullptr; ++later) {
      if (later->second.Outer != place.Menu) continue;
      if (later->second.Head != nullptr) {
        before = later->second.Head;
      } else if (!later->second.Items.empty()) {
        before = later->second.Items.front();
      }
    }
    // A null before appends the item at the end of the menu.
    place.Menu->insertAction(before, item);
    place.Items.push_back(item);
    if (place.Choices != nullptr) place.Choices->addAction(item);
    connect(item, &QAction::triggered, this, [this, id = command.Id] { Trigger(id); });
    items_[command.Id] = item;
  }
  item->setText(command.Text);
  // listFromString parses the portable text, several keys parted by "; ".
  item->setShortcuts(command.Shortcut.isEmpty() ? QList<QKeySequence>()
                                                : QKeySequence::listFromString(command.Shortcut));
  // Only a command with a Checked function gets a checkable item.
  item->setCheckable(static_cast<bool>(command.Checked));
  item->setMenuRole(command.Role);
  ApplyState(command);
}

void MainMenuBar::ApplyStates(const MenuCommands& commands) {
  for (const MenuCommand& command : commands.All()) ApplyState(command);
}

void MainMenuBar::ApplyState(const MenuCommand& command) {
  QAction* item = ItemOf(command.Id);
  if (item == nullptr) return;
  // A command without an Enabled function is always enabled.
  item->setEnabled(!command.Enabled || command.Enabled());
  if (command.Checked) item->setChecked(command.Checked());
}

void MainMenuBar::Trigger(const QString& id) {
  if (!shown_.isNull() && shown_->Find(id) != nullptr) {
    // A shown command takes the name over from the bar's own; MenuCommands::Run refreshes that
    // set's states afterwards.
    shown_->Run(id);
  } else {
    own_.Run(id);
  }
}

}  // namespace corvanel
