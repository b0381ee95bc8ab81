// The window as screen readers and the keyboard meet it: each bar named by
// its caption with its label's text as its value, the arrow steppers and
// logos as buttons that Space and Enter press, each diagram with a sentence
// of what it shows and each text page as walkable text, each change told
// where the user is, and Tab through every control of a page as the page
// shows them.
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "app/accessibility_table.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/control_change.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/spoken_text.h"
#include "platform/zoom_style.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

// Scroll bars show no focus of their own in the platform's style: this one
// draws a frame in the highlight colour around the bar that has it.
class FocusFrameStyle : public ZoomStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    ZoomStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
    const int width = ZoomedLength(2, InterfaceZoom());
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), width));
    painter->setBrush(Qt::NoBrush);
    const double inset = width / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
  }
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Each check box named by its caption as it is said, where that differs.
void SayCheckBoxesInWords(const CorvanelWindow& w) {
  for (const ControlRow& row : ControlTable()) {
    if (row.Kind != ControlKind::CheckBox) continue;
    auto* box = w.Control<QCheckBox>(Text(row.Name));
    const QString spoken = SpokenText(box->text());
    box->setAccessibleName(spoken != box->text() ? spoken : QString());
  }
}

// Ctrl+Tab and Ctrl+Page Down, Ctrl+Shift+Tab and Ctrl+Page Up: the next or
// the previous tab, round the row, past a tab that cannot be chosen.
void StepTab(QTabWidget& tabs, int step) {
  const int count = tabs.count();
  int tab = tabs.currentIndex();
  for (int tried = 0; tried < count; ++tried) {
    tab = (tab + step + count) % count;
    if (tabs.isTabEnabled(tab)) {
      tabs.setCurrentIndex(tab);
      return;
    }
  }
}

// Home and End on the tab row choose the first and the last tab that can be
// chosen, as in GTK; the arrows stay the tab bar's own.
class TabRowEnds : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool home = key->key() == Qt::Key_Home;
    if ((!home && key->key() != Qt::Key_End) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    auto* bar = static_cast<QTabBar*>(watched);
    const int count = bar->count();
    for (int i = 0; i < count; ++i) {
      const int tab = home ? i : count - 1 - i;
      if (bar->isTabEnabled(tab)) {
        bar->setCurrentIndex(tab);
        break;
      }
    }
    return true;
  }
};

// F10 opens the menu bar's first menu at its first row, as in GTK, the way
// its Alt letter does (the bar's own handler of its letters), so that
// Left, Right and Escape then walk the bar as after Alt+F.
void OpenFirstMenu(QMenuBar& bar) {
  const QList<QAction*> menus = bar.actions();
  if (menus.isEmpty() || menus.first()->menu() == nullptr) return;
  if (QMetaObject::invokeMethod(&bar, "_q_internalShortcutActivated", Qt::DirectConnection,
                                Q_ARG(int, 0))) {
    return;
  }
  QMenu* menu = menus.first()->menu();
  bar.setActiveAction(menus.first());
  for (QAction* row : menu->actions()) {
    if (!row->isSeparator() && row->isEnabled() && row->isVisible()) {
      menu->setActiveAction(row);
      return;
    }
  }
}

// F10 again, with a menu open or the bar active, leaves the menus as in
// GTK: each menu closes as Escape closes it, then the bar gives the focus
// back to the control it came from, which is heard.
bool LeaveMenus(QMenuBar& bar) {
  bool left = false;
  for (int menus = 0; menus < 8; ++menus) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) break;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &escape);
    left = true;
  }
  if (bar.hasFocus()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&bar, &escape);
    left = true;
  }
  return left;
}

}  // namespace

void CorvanelWindow::SetUpKeyboardMoves() {
  auto* tabs = Control<QTabWidget>(QStringLiteral("NavigationTabPanel"));
  // The window's own keys, before the control with the focus sees them: the
  // tab panel changes tab on Ctrl+Tab only when no control took the key
  // before it, and a pop-up menu takes it to search its rows.
  const std::array<std::pair<QKeyCombination, int>, 4> steps{{
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  }};
  for (const auto& [key, step] : steps) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [tabs, step = step] { StepTab(*tabs, step); });
  }
  tabs->tabBar()->installEventFilter(new TabRowEnds(tabs->tabBar()));
  // Heard also while a menu, a window of its own, has the keys.
  auto* f10 =
      new QShortcut(QKeySequence(Qt::Key_F10), this, nullptr, nullptr, Qt::ApplicationShortcut);
  connect(f10, &QShortcut::activated, this, [this] {
    // An open list (a pop-up menu's) keeps its keys.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr && qobject_cast<QMenu*>(popup) == nullptr) return;
    if (LeaveMenus(*menuBar()) || QApplication::activeWindow() != this) return;
    OpenFirstMenu(*menuBar());
  });
}

void CorvanelWindow::SetUpAccessibility() {
  // Owned by the window, like the menus' style.
  auto* focusStyle = new FocusFrameStyle;
  focusStyle->setParent(this);

  for (const ControlRow& row : ControlTable()) {
    if (row.Caption == nullptr) continue;
    auto* bar = Control<QAbstractSlider>(Text(row.Name));
    Control<QLabel>(Text(row.Caption))->setBuddy(bar);
    if (auto* scrollBar = qobject_cast<QScrollBar*>(bar)) scrollBar->setStyle(focusStyle);
    // The value is all a bar has to say: its help tag is no description.
    AccessibleTexts texts;
    texts.Name = CaptionOf(row);
    texts.Value = [this, bar, &row] { return BarValueText(*this, row, bar->value()); };
    texts.Description = [] { return QString(); };
    const BarUnits units = BarUnitsOf(row);
    texts.Number = {units.Scale, units.Offset};
    const BarWords words = BarWordsOf(row);
    texts.AtMinimum = Text(words.AtMinimum);
    texts.AtMaximum = Text(words.AtMaximum);
    SetAccessibleTexts(bar, std::move(texts));
    // After the bar's own handler, which writes the label first.
    connect(bar, &QAbstractSlider::valueChanged, this, [bar] { AnnounceChange(bar); });
  }

  // A canvas that acts when clicked: a button reached with Tab that Space
  // and Enter press, described by what a press does where its name does
  // not say it. A stepper's press is heard as its bar's new value.
  auto makeButton = [this](const char* name, const QString& accessibleName,
                           const QString& description, QWidget* moves) {
    Canvas* canvas = CanvasControl(Text(name));
    canvas->setFocusPolicy(Qt::TabFocus);
    canvas->SetActsOnKeys(true);
    AccessibleTexts texts;
    texts.Role = AccessibleRole::Button;
    texts.Name = accessibleName;
    texts.Description = [description] { return description; };
    texts.Moves = moves;
    SetAccessibleTexts(canvas, std::move(texts));
  };
  for (const ControlRow* stepper : StepperRows()) {
    makeButton(stepper->Name, StepperName(*stepper), StepperDescription(*stepper),
               Control<QWidget>(Text(stepper->Steps)));
  }
  for (const ControlRow& row : ControlTable()) {
    if (IsLogoCanvas(row)) makeButton(row.Name, Text(kLogoName), Text(kLogoDescription), nullptr);
    if (row.Kind == ControlKind::PopupMenu) {
      auto* menu = Control<QComboBox>(Text(row.Name));
      SayRowsInWords(menu);
      // Stepped with Up or Down, it tells its new row. A view may rename a
      // check box ("East/West Grid"): its name follows, in words.
      connect(menu, &QComboBox::currentIndexChanged, this, [this, menu] {
        SayCheckBoxesInWords(*this);
        AnnounceChange(menu);
      });
    }
    // A help tag is read as the control's description, in words.
    if ((row.Kind == ControlKind::PopupMenu || row.Kind == ControlKind::CheckBox) &&
        *row.HelpTag != '\0') {
      Control<QWidget>(Text(row.Name))->setAccessibleDescription(SpokenText(Text(row.HelpTag)));
    }
  }

  SayCheckBoxesInWords(*this);

  for (const TabDefinition* tab : TabDefinitions()) {
    auto* canvas = CanvasControl(Text(tab->Canvas));
    // Reached with Tab, so a reader reads its description or walks its
    // text; a click on it leaves the focus where it was, as before.
    canvas->setFocusPolicy(Qt::TabFocus);
    AccessibleTexts texts;
    texts.Role = tab->Page ? AccessibleRole::Page : AccessibleRole::Picture;
    // A page showing a picture is a picture, described by its alternative
    // text, not text to walk.
    if (tab->ShowsPicture != nullptr) {
      texts.RoleNow = [this, shows = tab->ShowsPicture] {
        return shows(*this) ? AccessibleRole::Picture : AccessibleRole::Page;
      };
    }
    texts.Name = CanvasName(*tab);
    texts.Description = [this, describe = tab->Describe] { return describe(*this); };
    SetAccessibleTexts(canvas, std::move(texts));
  }

  for (const ControlRow& row : ControlTable()) {
    if (row.Description != nullptr) {
      Control<QWidget>(Text(row.Name))->setAccessibleDescription(Text(row.Description));
    }
  }
  for (const TabDefinition* tab : TabDefinitions()) {
    if (tab->ChallengeTextArea == nullptr) continue;
    auto* area = Control<QTextEdit>(Text(tab->ChallengeTextArea));
    area->setAccessibleName(Text(kChallengeTextName));
    area->setAccessibleDescription(Text(kChallengeTextDescription));
    SayTextEndsAsLines(area);
  }
  // The tab row is named for where the topics are; each tab says its
  // place among them.
  auto* tabs = Control<QTabWidget>(QStringLiteral("NavigationTabPanel"));
  tabs->setAccessibleName(Text(kTabsName));
  AccessibleTexts tabRow;
  tabRow.Name = Text(kTabsName);
  SetAccessibleTexts(tabs->tabBar(), std::move(tabRow));
  // The window's title as it is said.
  setAccessibleName(SpokenText(windowTitle()));

  SetUpKeyboardMoves();

  for (int tab = 0; tab < static_cast<int>(TabDefinitions().size()); ++tab) {
    const QStringList order = KeyboardOrder(tab);
    for (qsizetype i = 1; i < order.size(); ++i) {
      setTabOrder(Control<QWidget>(order[i - 1]), Control<QWidget>(order[i]));
    }
  }
}

}  // namespace corvanel
