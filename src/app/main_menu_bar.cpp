#include "app/main_menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

#include <array>

#include "app/corvanel_window.h"
#include "app/play_controller.h"

namespace corvanel {

namespace {

constexpr std::array<MenuEntry, 40> kMenuTable = {{
    {"FileMenu", "&File", "", MenuEntryKind::Menu},
    {"FileSaveDiagram", "Save Diagram", "Ctrl+S", MenuEntryKind::Item},
    {"FilePrintDiagram", "Print Diagram…", "Ctrl+P", MenuEntryKind::Item},
    {"FileQuit", "&Quit", "Ctrl+Q", MenuEntryKind::Quit},
    {"EditMenu", "&Edit", "", MenuEntryKind::Menu},
    {"EditUndo", "&Undo", "Ctrl+Z", MenuEntryKind::EditUndo},
    {"EditSeparator1", "-", "", MenuEntryKind::Separator},
    {"EditCut", "Cu&t", "Ctrl+X", MenuEntryKind::EditCut},
    {"EditCopy", "&Copy", "Ctrl+C", MenuEntryKind::EditCopy},
    {"EditPaste", "&Paste", "Ctrl+V", MenuEntryKind::EditPaste},
    {"EditClear", "&Delete", "", MenuEntryKind::EditDelete},
    {"EditSeparator2", "-", "", MenuEntryKind::Separator},
    {"EditSelmectAll", "Select &All", "Ctrl+A", MenuEntryKind::EditSelectAll},
    // Play: Pause is checked while nothing plays; its shortcut plays and
    // pauses (Ctrl+P is printing's).
    {"ViewMenu", "&View", "", MenuEntryKind::Menu},
    {"ViewPlayDays", "Play Days", "", MenuEntryKind::Item},
    {"ViewPlayHours", "Play Hours", "", MenuEntryKind::Item},
    {"ViewPause", "Pause", "Ctrl+Shift+P", MenuEntryKind::Check},
    {"ViewSpeedMenu", "Speed", "", MenuEntryKind::Submenu},
    {"ViewSpeedSlow", "Slow", "", MenuEntryKind::Choice},
    {"ViewSpeedNormal", "Normal", "", MenuEntryKind::Choice},
    {"ViewSpeedFast", "Fast", "", MenuEntryKind::Choice},
    {"ViewSpeedMenuEnd", "", "", MenuEntryKind::SubmenuEnd},
    // The class's place and the time its clocks keep.
    {"ViewPlaceSeparator", "-", "", MenuEntryKind::Separator},
    {"ViewPlace", "Place…", "", MenuEntryKind::Item},
    {"ViewClockTime", "Clock Time", "", MenuEntryKind::Check},
    {"ViewSeparator1", "-", "", MenuEntryKind::Separator},
    // Full Screen is checked while the window fills the screen. The zoom
    // keys: "+" with or without Shift, as keyboards place it.
    {"ViewFullScreen", "Full Screen", "F11", MenuEntryKind::Check},
    {"ViewZoomIn", "Zoom In", "Ctrl++; Ctrl+=", MenuEntryKind::Item},
    {"ViewZoomOut", "Zoom Out", "Ctrl+-", MenuEntryKind::Item},
    {"ViewActualSize", "Actual Size", "Ctrl+0", MenuEntryKind::Item},
    {"ViewFitToWindow", "Fit to Window", "", MenuEntryKind::Item},
    {"ChallengesMenu", "&Challenges", "", MenuEntryKind::Menu},
    {"ChallengesDeclinationCircleChallenges1", "Declination Circle Challenges #1", "",
     MenuEntryKind::Item},
    {"ChallengesDeclinationCircleChallenge2", "Declination Circle Challenge #2", "",
     MenuEntryKind::Item},
    {"ChallengesEarthsSeasons", "Earth's Seasons", "", MenuEntryKind::Item},
    {"SupportDocumentsMenu", "&Support Documents", "", MenuEntryKind::Menu},
    {"SupportDocumentsKeyTerms", "Key Terms", "", MenuEntryKind::Item},
    {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", "",
     MenuEntryKind::Item},
    {"SupportDocumentsTimeandDeclinationCircles", "Time and Declination Circles", "",
     MenuEntryKind::Item},
    {"SupportDocumentsBeamSpreadandEnergyBudgets", "Beam Spread and Energy Budgets", "",
     MenuEntryKind::Item},
}};

// The standard editing commands act on the text area that has the keyboard
// focus (a challenge text area or the Big Ideas text); elsewhere they do
// nothing.
void RunEditCommand(MenuEntryKind kind) {
  auto* area = qobject_cast<QTextEdit*>(QApplication::focusWidget());
  if (area == nullptr) {
    return;
  }
  switch (kind) {
    case MenuEntryKind::EditUndo:
      area->undo();
      break;
    case MenuEntryKind::EditCut:
      area->cut();
      break;
    case MenuEntryKind::EditCopy:
      area->copy();
      break;
    case MenuEntryKind::EditPaste:
      area->paste();
      break;
    case MenuEntryKind::EditDelete:
      if (!area->isReadOnly()) {
        QTextCursor cursor = area->textCursor();
        cursor.removeSelectedText();
        area->setTextCursor(cursor);
      }
      break;
    case MenuEntryKind::EditSelectAll:
      area->selectAll();
      break;
    default:
      break;
  }
}

void RunItem(const QString& itemName) {
  if (CorvanelWindow* window = CorvanelWindow::ExistingInstance()) {
    window->RunMenuHandler(itemName);
  }
}

}  // namespace

std::span<const MenuEntry> MenuTable() { return kMenuTable; }

MainMenuBar* MainMenuBar::MainMenuBarInstance() {
  // The main window owns the bar once it shows it; should that window go,
  // the next use builds a new bar.
  static QPointer<MainMenuBar> bar;
  if (bar.isNull()) {
    bar = new MainMenuBar();
  }
  return bar;
}

MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  QMenu* barMenu = nullptr;  // the menu of the bar being filled
  QMenu* menu = nullptr;     // where the next entry goes: it or its submenu
  QActionGroup* choices = nullptr;
  for (const MenuEntry& entry : kMenuTable) {
    const QString name = QString::fromLatin1(entry.Name);
    const QString caption = QString::fromUtf8(entry.Caption);
    switch (entry.Kind) {
      case MenuEntryKind::Menu:
        barMenu = menu = addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        choices = nullptr;
        continue;
      case MenuEntryKind::Submenu:
        menu = barMenu->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        choices = nullptr;
        continue;
      case MenuEntryKind::SubmenuEnd:
        menu = barMenu;
        choices = nullptr;
        continue;
      default:
        break;
    }
    QAction* action = nullptr;
    if (entry.Kind == MenuEntryKind::Separator) {
      action = menu->addSeparator();
    } else {
      action = menu->addAction(caption);
      if (*entry.Shortcut != '\0') {
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(entry.Shortcut)));
      }
    }
    action->setObjectName(name);
    switch (entry.Kind) {
      case MenuEntryKind::Separator:
        break;
      case MenuEntryKind::Choice:
        if (choices == nullptr) {
          choices = new QActionGroup(menu);
          choices->setExclusive(true);
        }
        choices->addAction(action);
        [[fallthrough]];
      case MenuEntryKind::Check:
        action->setCheckable(true);
        [[fallthrough]];
      case MenuEntryKind::Item:
        connect(action, &QAction::triggered, this, [name] { RunItem(name); });
        break;
      case MenuEntryKind::Quit:
        action->setMenuRole(QAction::QuitRole);
        connect(action, &QAction::triggered, qApp, &QCoreApplication::quit);
        break;
      default: {
        const MenuEntryKind kind = entry.Kind;
        connect(action, &QAction::triggered, this, [kind] { RunEditCommand(kind); });
        break;
      }
    }
  }
}

QString MenuOfEntry(const QString& entryName) {
  QString menu;
  for (const MenuEntry& entry : kMenuTable) {
    if (entry.Kind == MenuEntryKind::Menu) {
      menu = QString::fromLatin1(entry.Name);
    } else if (entryName == QLatin1String(entry.Name)) {
      return menu;
    }
  }
  return {};
}

// ---- The main window's side: handlers registered by item name ----------

namespace {

struct MenuHandlerBinding {
  const char* Item;
  bool (CorvanelWindow::*Handler)();
};

// In the order they are registered.
constexpr std::array<MenuHandlerBinding, 22> kMenuHandlers = {{
    {"FileSaveDiagram", &CorvanelWindow::FileSaveDiagram_Action},
    {"SupportDocumentsKeyTerms", &CorvanelWindow::SupportDocumentsKeyTerms_Action},
    {"SupportDocumentsBeamSpreadandEnergyBudgets",
     &CorvanelWindow::SupportDocumentsBeamSpreadandEnergyBudgets_Action},
    {"ChallengesDeclinationCircleChallenge2",
     &CorvanelWindow::ChallengesDeclinationCircleChallenge2_Action},
    {"ChallengesDeclinationCircleChallenges1",
     &CorvanelWindow::ChallengesDeclinationCircleChallenges1_Action},
    {"ChallengesEarthsSeasons", &CorvanelWindow::ChallengesEarthsSeasons_Action},
    {"SupportDocumentsUsingDeclinationCircles",
     &CorvanelWindow::SupportDocumentsUsingDeclinationCircles_Action},
    {"SupportDocumentsTimeandDeclinationCircles",
     &CorvanelWindow::SupportDocumentsTimeandDeclinationCircles_Action},
    {"ViewPlayDays", &CorvanelWindow::ViewPlayDays_Action},
    {"ViewPlayHours", &CorvanelWindow::ViewPlayHours_Action},
    {"ViewPause", &CorvanelWindow::ViewPause_Action},
    {"ViewSpeedSlow", &CorvanelWindow::ViewSpeedSlow_Action},
    {"ViewSpeedNormal", &CorvanelWindow::ViewSpeedNormal_Action},
    {"ViewSpeedFast", &CorvanelWindow::ViewSpeedFast_Action},
    {"FilePrintDiagram", &CorvanelWindow::FilePrintDiagram_Action},
    {"ViewFullScreen", &CorvanelWindow::ViewFullScreen_Action},
    {"ViewZoomIn", &CorvanelWindow::ViewZoomIn_Action},
    {"ViewZoomOut", &CorvanelWindow::ViewZoomOut_Action},
    {"ViewActualSize", &CorvanelWindow::ViewActualSize_Action},
    {"ViewFitToWindow", &CorvanelWindow::ViewFitToWindow_Action},
    {"ViewPlace", &CorvanelWindow::ViewPlace_Action},
    {"ViewClockTime", &CorvanelWindow::ViewClockTime_Action},
}};

}  // namespace

void CorvanelWindow::AddMenuHandlers() {
  for (const MenuHandlerBinding& binding : kMenuHandlers) {
    const auto handler = binding.Handler;
    menuHandlers_[QString::fromLatin1(binding.Item)] = [this, handler] {
      return (this->*handler)();
    };
  }
}

bool CorvanelWindow::RunMenuHandler(const QString& itemName) {
  const auto found = menuHandlers_.find(itemName);
  if (found == menuHandlers_.end()) {
    return false;
  }
  // The other menus' commands show a dialog or a message, or hand a
  // document to the system: the diagram stops while the user turns away.
  if (MenuOfEntry(itemName) != QLatin1String("ViewMenu")) {
    Player().Pause();
  }
  return found->second();
}

}  // namespace corvanel
