#include "platform/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/canvas.h"
#include "platform/menu_accessible.h"
#include "platform/spoken_text.h"
#include "platform/text_field_accessible.h"

namespace corvanel {

namespace {

struct Entry {
  AccessibleTexts Texts;
  QString LastTold;
  bool Told = false;
  int Caret = 0;                                      // a page's caret
  AccessibleRole LastRole = AccessibleRole::Default;  // as readers last met it
};

QHash<const QObject*, Entry>& Registry() {
  static QHash<const QObject*, Entry> registry;
  return registry;
}

Entry* EntryOf(const QObject* object) {
  const auto found = Registry().find(object);
  return found == Registry().end() ? nullptr : &*found;
}

const AccessibleTexts* TextsOf(const QObject* object) {
  const Entry* entry = EntryOf(object);
  return entry == nullptr ? nullptr : &entry->Texts;
}

AccessibleRole RoleIn(const AccessibleTexts& texts) {
  return texts.RoleNow ? texts.RoleNow() : texts.Role;
}

AccessibleRole RoleOf(const QObject* object) {
  const AccessibleTexts* texts = TextsOf(object);
  return texts != nullptr ? RoleIn(*texts) : AccessibleRole::Default;
}

// A pop-up menu's current row as it is said: its own spoken text where it
// has one, else its caption.
QString MenuRowSaid(const QComboBox& menu) {
  const QString spoken = menu.currentData(Qt::AccessibleTextRole).toString();
  return spoken.isEmpty() ? menu.currentText() : spoken;
}

// A name, value or description as it is said; other texts as they are.
QString Said(QAccessible::Text t, const QString& text) {
  const bool words =
      t == QAccessible::Name || t == QAccessible::Value || t == QAccessible::Description;
  return words ? SpokenText(text) : text;
}

// The registered name, value or description where there is one, as it is
// said; null where Qt's own text stands. A page's text is no description.
QString RegisteredText(const QObject* object, QAccessible::Text t, bool* found) {
  *found = false;
  const AccessibleTexts* texts = TextsOf(object);
  if (texts == nullptr) return {};
  if (t == QAccessible::Name && !texts->Name.isEmpty()) {
    *found = true;
    return SpokenText(texts->Name);
  }
  if (t == QAccessible::Value && texts->Value) {
    *found = true;
    return SpokenText(texts->Value());
  }
  if (t == QAccessible::Description && texts->Description) {
    *found = true;
    return RoleIn(*texts) == AccessibleRole::Page ? QString() : SpokenText(texts->Description());
  }
  return {};
}

// Read-only text with a caret: a bar's value text, a page's lines. Lines,
// words and sentences come from Qt's own boundaries over the text.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString Whole() const = 0;

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString whole = Whole();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(whole.size()));
    return whole.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Whole().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return {};
  }
};

// A scroll bar or slider: named by its caption, its value in its own
// units. One whose value reads as a text is a spin button with that text,
// which Orca speaks on each change (it speaks a scroll bar's or slider's
// value only as a number).
class BarAccessible : public QAccessibleWidget,
                      public QAccessibleValueInterface,
                      public ReadOnlyText {
 public:
  explicit BarAccessible(QAbstractSlider* bar)
      : QAccessibleWidget(bar, qobject_cast<QSlider*>(bar) != nullptr ? QAccessible::Slider
                                                                      : QAccessible::ScrollBar) {}

  QAccessible::Role role() const override {
    return HasValueText() ? QAccessible::SpinBox : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    bool found = false;
    QString registered = RegisteredText(object(), t, &found);
    if (found) return registered;
    if (t == QAccessible::Value) return QString::number(Bar()->value());
    return Said(t, QAccessibleWidget::text(t));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface && HasValueText()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return Own(Bar()->value()); }
  void setCurrentValue(const QVariant& value) override {
    const AccessibleNumber n = Number();
    Bar()->setValue(static_cast<int>(std::lround((value.toDouble() - n.Offset) / n.Scale)));
  }
  QVariant maximumValue() const override { return Own(Bar()->maximum()); }
  QVariant minimumValue() const override { return Own(Bar()->minimum()); }
  QVariant minimumStepSize() const override {
    return Number().Scale * static_cast<double>(Bar()->singleStep());
  }

  QString Whole() const override { return text(QAccessible::Value); }

  // A bar named by its caption is not labelled by the caption's label as
  // well: a reader that says both (Orca's Where Am I) would say it twice.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    const AccessibleTexts* texts = TextsOf(object());
    if (texts == nullptr || texts->Name.isEmpty()) return found;
    found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return found;
  }

 private:
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(object()); }
  bool HasValueText() const {
    const AccessibleTexts* texts = TextsOf(object());
    return texts != nullptr && static_cast<bool>(texts->Value);
  }
  AccessibleNumber Number() const {
    const AccessibleTexts* texts = TextsOf(object());
    return texts != nullptr ? texts->Number : AccessibleNumber{};
  }
  double Own(int position) const {
    const AccessibleNumber n = Number();
    return n.Offset + n.Scale * static_cast<double>(position);
  }
};

// A canvas: a picture with its description, a button that acts as a click
// does, or a page of read-only text.
class CanvasAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas) {}

  QAccessible::Role role() const override {
    switch (RoleOf(object())) {
      case AccessibleRole::Button:
        return QAccessible::Button;
      case AccessibleRole::Picture:
        return QAccessible::Graphic;
      case AccessibleRole::Page:
        return QAccessible::EditableText;
      case AccessibleRole::Default:
        break;
    }
    return QAccessibleWidget::role();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (IsPage()) {
      s.readOnly = true;
      s.multiLine = true;
    }
    return s;
  }

  QString text(QAccessible::Text t) const override {
    bool found = false;
    QString registered = RegisteredText(object(), t, &found);
    return found ? registered : Said(t, QAccessibleWidget::text(t));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && IsPage()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    const AccessibleTexts* texts = TextsOf(object());
    if (texts != nullptr && texts->Moves != nullptr && (match & QAccessible::Controller)) {
      found.append({QAccessible::queryAccessibleInterface(texts->Moves), QAccessible::Controller});
    }
    return found;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (IsButton()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (IsButton() && action == pressAction()) {
      // Only what a click could reach: a hidden or disabled canvas stays.
      auto* canvas = static_cast<Canvas*>(object());
      if (canvas->isEnabled() && canvas->isVisible()) canvas->Activate();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (IsButton() && action == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

  QString Whole() const override {
    const AccessibleTexts* texts = TextsOf(object());
    return texts != nullptr && texts->Description ? texts->Description() : QString();
  }
  int cursorPosition() const override {
    const Entry* entry = EntryOf(object());
    return entry == nullptr ? 0 : std::clamp(entry->Caret, 0, characterCount());
  }
  void setCursorPosition(int position) override {
    if (Entry* entry = EntryOf(object())) {
      entry->Caret = std::clamp(position, 0, characterCount());
    }
  }

 private:
  bool IsButton() const { return RoleOf(object()) == AccessibleRole::Button; }
  bool IsPage() const { return RoleOf(object()) == AccessibleRole::Page; }
};

// A caption without its mnemonic marks ("&&" stays one "&").
QString WithoutMnemonic(QString caption) {
  caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  return caption.replace(QChar(1), QLatin1Char('&'));
}

// One tab of a tab bar: named by its caption and its place among the tabs
// ("Applications, 6 of 7"); a press chooses it. The place is in the name,
// not the description: a reader says a tab's description when the tab row
// has the focus, but only the name when the tab is the context of a control
// the focus moved to inside its page (Ctrl+Tab, Ctrl+Page Down), where the
// student needs it as much.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  QObject* object() const override { return nullptr; }
  bool isValid() const override { return !bar_.isNull() && index_ < bar_->count(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s = parent()->state();
    s.selectable = true;
    s.selected = bar_->currentIndex() == index_;
    s.focused = s.selected && bar_->hasFocus();
    return s;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        return Caption() + QStringLiteral(", ") + Place();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  // A tab panel's tab holds its page.
  QAccessibleInterface* child(int index) const override {
    QWidget* page = Page();
    return index == 0 && page != nullptr ? QAccessible::queryAccessibleInterface(page) : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return Page() != nullptr ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() != nullptr && child->object() == Page() ? 0 : -1;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  int Index() const { return index_; }
  // "Applications", as it is said.
  QString Caption() const {
    const QString name = bar_->accessibleTabName(index_);
    return SpokenText(name.isEmpty() ? WithoutMnemonic(bar_->tabText(index_)) : name);
  }
  // "6 of 7".
  QString Place() const { return QStringLiteral("%1 of %2").arg(index_ + 1).arg(bar_->count()); }

 private:
  QWidget* Page() const {
    auto* panel = isValid() ? qobject_cast<QTabWidget*>(bar_->parentWidget()) : nullptr;
    return panel != nullptr ? panel->widget(index_) : nullptr;
  }

  QPointer<QTabBar> bar_;
  int index_;
};

// A tab bar: its tabs as children, named by its registered name where it
// has one ("Corvanel tabs"), else by the current tab as Qt names it, and
// described by the current tab and its place ("Overview, 1 of 7"): a
// reader entering the bar says its name and description, and on each
// arrow the tab chosen.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    for (const QAccessible::Id id : std::as_const(tabs_))
      QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    bool found = false;
    QString registered = RegisteredText(object(), t, &found);
    if (found) return registered;
    const int current = Bar()->currentIndex();
    if (current >= 0 && t == QAccessible::Name) return TabAccessible(Bar(), current).Caption();
    if (current >= 0 && t == QAccessible::Description) {
      return TabAccessible(Bar(), current).text(QAccessible::Name);
    }
    return Said(t, QAccessibleWidget::text(t));
  }
  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    if (const QAccessible::Id id = tabs_.value(index)) return QAccessible::accessibleInterface(id);
    auto* tab = new TabAccessible(Bar(), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->role() != QAccessible::PageTab || child->parent() != this) {
      return -1;
    }
    return static_cast<const TabAccessible*>(child)->Index();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return child(Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y))));
  }
  QAccessibleInterface* focusChild() const override {
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(object()); }
  mutable QHash<int, QAccessible::Id> tabs_;
};

// A pop-up menu as Qt shows it, its row as it is said: the row's own
// spoken text where it has one (Qt::AccessibleTextRole), else its caption.
// On Linux the row is the menu's name and its value (a label names a menu
// through relations). Orca 43 reads a menu's value only from its text, so
// a menu that a label names has its row as read-only text too, which Orca
// says after the label.
class MenuAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit MenuAccessible(QComboBox* menu) : QAccessibleWidget(menu, QAccessible::ComboBox) {}

  int childCount() const override { return Menu()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Menu()->view());
    if (index == 1 && Menu()->isEditable()) {
      return QAccessible::queryAccessibleInterface(Menu()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Menu()->view()) return 0;
    if (Menu()->isEditable() && child->object() == Menu()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!Menu()->isEditable()) return nullptr;
    const QLineEdit* edit = Menu()->lineEdit();
    return QRect(edit->mapToGlobal(QPoint()), edit->size()).contains(x, y) ? child(1) : nullptr;
  }
  // An editable menu's text field takes no focus of its own, yet is where
  // the typing goes.
  QAccessibleInterface* focusChild() const override {
    return Menu()->isEditable() ? child(1) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    QString said;
    switch (t) {
      case QAccessible::Name:
      case QAccessible::Value:
        // The field's text as the field says it (a zone id as a place).
        said = Menu()->isEditable() ? child(1)->text(QAccessible::Value) : MenuRowSaid(*Menu());
        break;
      case QAccessible::Accelerator:
        said = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        break;
      default:
        break;
    }
    return said.isEmpty() ? Said(t, QAccessibleWidget::text(t)) : said;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && !Menu()->isEditable() &&
        !QAccessibleWidget::relations(QAccessible::Label).isEmpty()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }
  QString Whole() const override { return MenuRowSaid(*Menu()); }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (Menu()->view()->isVisible()) {
      Menu()->hidePopup();
    } else {
      Menu()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* Menu() const { return static_cast<QComboBox*>(object()); }
};

// A stack of pages (the tab panel's, a dialog's) only holds them: a filler,
// which readers pass over, instead of a layered pane named on every entry
// into a page. A tab panel's pages are its tabs' children instead.
class PageStackAccessible : public QAccessibleWidget {
 public:
  explicit PageStackAccessible(QStackedWidget* stack)
      : QAccessibleWidget(stack, QAccessible::Client) {}
  int childCount() const override { return OfTabPanel() ? 0 : QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    return OfTabPanel() ? nullptr : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return OfTabPanel() ? -1 : QAccessibleWidget::indexOfChild(child);
  }

 private:
  bool OfTabPanel() const {
    return qobject_cast<QTabWidget*>(static_cast<QWidget*>(object())->parentWidget()) != nullptr;
  }
};

// A tab panel's page, held by its tab, as the page of a notebook is in
// GTK: a move into another page by keys (Ctrl+Tab, Ctrl+Page Down) is
// heard with the page's tab first ("Applications page tab"), then the
// control the focus lands on.
class TabPageAccessible : public QAccessibleWidget {
 public:
  TabPageAccessible(QWidget* page, QTabWidget* panel)
      : QAccessibleWidget(page, QAccessible::Client), panel_(panel) {}
  QAccessibleInterface* parent() const override {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(panel_->tabBar());
    const int index = panel_->indexOf(widget());
    return bar != nullptr && index >= 0 ? bar->child(index) : QAccessibleWidget::parent();
  }

  // The panel's page, where the widget is one.
  static QTabWidget* PanelOf(QWidget* widget) {
    QWidget* stack = widget->parentWidget();
    if (qobject_cast<QStackedWidget*>(stack) == nullptr) return nullptr;
    auto* panel = qobject_cast<QTabWidget*>(stack->parentWidget());
    return panel != nullptr && panel->indexOf(widget) >= 0 ? panel : nullptr;
  }

 private:
  QPointer<QTabWidget> panel_;
};

// The window's status line: an empty bar of no size holding one message,
// which is hidden and shown again with each new text. Orca speaks a
// message that appears in a status bar at once, without its role.
class StatusLine : public QWidget {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* window) : QWidget(window), message_(new QWidget(this)) {
    setObjectName(QStringLiteral("ReaderStatusLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    message_->setObjectName(QStringLiteral("ReaderStatusMessage"));
    message_->setGeometry(0, 0, 1, 1);
    message_->hide();
    show();
  }

  void Say(const QString& text) {
    message_->hide();
    text_ = text;
    message_->show();
  }
  QWidget* Message() const { return message_; }
  const QString& Text() const { return text_; }

 private:
  QWidget* message_;
  QString text_;
};

class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(StatusLine* line)
      : QAccessibleWidget(line, QAccessible::StatusBar) {}
};

class StatusMessageAccessible : public QAccessibleWidget {
 public:
  explicit StatusMessageAccessible(QWidget* message)
      : QAccessibleWidget(message, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto* line = qobject_cast<StatusLine*>(object()->parent())) return line->Text();
    }
    return QAccessibleWidget::text(t);
  }
};

// Answers only for the widget's own class: the bars and canvases get the
// interfaces above whether or not they have texts yet, so an interface
// asked for while a control is being made serves it once its texts come.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (object == nullptr || className != QLatin1String(object->metaObject()->className())) {
    return nullptr;
  }
  if (auto* canvas = qobject_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
  if (qobject_cast<QScrollBar*>(object) != nullptr || qobject_cast<QSlider*>(object) != nullptr) {
    return new BarAccessible(static_cast<QAbstractSlider*>(object));
  }
  if (auto* bar = qobject_cast<QTabBar*>(object)) return new TabBarAccessible(bar);
  if (auto* menu = qobject_cast<QComboBox*>(object)) return new MenuAccessible(menu);
  if (auto* stack = qobject_cast<QStackedWidget*>(object)) return new PageStackAccessible(stack);
  if (QAccessibleInterface* field = TextFieldAccessibleFor(object)) return field;
  if (QAccessibleInterface* row = MenuRowAccessibleFor(object)) return row;
  if (auto* line = qobject_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    if (QTabWidget* panel = TabPageAccessible::PanelOf(widget)) {
      return new TabPageAccessible(widget, panel);
    }
    if (qobject_cast<StatusLine*>(widget->parent()) != nullptr) {
      return new StatusMessageAccessible(widget);
    }
  }
  return nullptr;
}

// The keys that walk a page's text: the arrows by line and character,
// Home and End to the line's ends (with Ctrl, the text's). Each move is
// told as a caret move, on which a reader speaks the new line. Orca takes
// a move to the text's ends for a move within the line (the key's release,
// which Qt reports without its Ctrl, comes before the move) and says one
// letter: the line reached is told as well.
class PageKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* canvas = qobject_cast<Canvas*>(watched);
    Entry* entry = EntryOf(watched);
    if (canvas == nullptr || entry == nullptr || RoleIn(entry->Texts) != AccessibleRole::Page ||
        !entry->Texts.Description) {
      return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString text = entry->Texts.Description();
    const int caret = std::clamp(entry->Caret, 0, static_cast<int>(text.size()));
    const int next = Moved(text, caret, key);
    if (next < 0) return false;
    entry->Caret = next;
    QAccessibleTextCursorEvent moved(canvas, next);
    QAccessible::updateAccessibility(&moved);
    const bool toAnEnd = (key.key() == Qt::Key_Home || key.key() == Qt::Key_End) &&
                         (key.modifiers() & Qt::ControlModifier);
    if (toAnEnd) {
      const int start = LineStart(text, next);
      const QString line = text.mid(start, LineEnd(text, start) - start).trimmed();
      if (!line.isEmpty()) TellReaders(canvas, line);
    }
    return true;
  }

 private:
  static int LineStart(const QString& text, int at) {
    return at <= 0 ? 0 : static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), at - 1)) + 1;
  }
  static int LineEnd(const QString& text, int at) {
    const auto end = text.indexOf(QLatin1Char('\n'), at);
    return end < 0 ? static_cast<int>(text.size()) : static_cast<int>(end);
  }

  // The caret after the key; −1 for a key that is no caret move.
  static int Moved(const QString& text, int caret, const QKeyEvent& key) {
    const bool control = key.modifiers() & Qt::ControlModifier;
    const int size = static_cast<int>(text.size());
    const int start = LineStart(text, caret);
    switch (key.key()) {
      case Qt::Key_Left:
        return std::max(caret - 1, 0);
      case Qt::Key_Right:
        return std::min(caret + 1, size);
      case Qt::Key_Home:
        return control ? 0 : start;
      case Qt::Key_End:
        return control ? size : LineEnd(text, caret);
      case Qt::Key_Up:
        if (start == 0) return caret;
        return LineStart(text, start - 1) +
               std::min(caret - start, start - 1 - LineStart(text, start - 1));
      case Qt::Key_Down: {
        const int end = LineEnd(text, caret);
        if (end >= size) return caret;
        return std::min(end + 1 + (caret - start), LineEnd(text, end + 1));
      }
      default:
        return -1;
    }
  }
};

PageKeys& PageKeysFilter() {
  static auto* filter = new PageKeys(qApp);
  return *filter;
}

// The pop-up menu whose list closed within the current event, if any: the
// row chosen there is heard from the menu the focus comes back to.
QPointer<QComboBox>& ListJustClosed() {
  static QPointer<QComboBox> menu;
  return menu;
}

// A pop-up menu's open list. Qt tells a reader only that the list has the
// focus ("List with 10 items"), not the row it stands on: once the list
// has the focus, the row is told as the focus. And as the list closes,
// the menu is marked, for the rest of that event, as just closed.
class MenuLists : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
        // After Qt's own focus news of the list, which follows this event.
        QTimer::singleShot(0, view, [view] { TellListRow(view); });
      }
    } else if (event->type() == QEvent::Hide) {
      auto* list = qobject_cast<QWidget*>(watched);
      auto* menu = list != nullptr ? qobject_cast<QComboBox*>(list->parentWidget()) : nullptr;
      if (menu != nullptr) {
        ListJustClosed() = menu;
        QTimer::singleShot(0, menu, [] { ListJustClosed().clear(); });
      }
    }
    return false;
  }

 private:
  static void TellListRow(QAbstractItemView* view);
};

MenuLists& MenuListsFilter() {
  static auto* filter = new MenuLists(qApp);
  return *filter;
}

}  // namespace

namespace {

void InstallNewsFilter();

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    InstallNewsFilter();
    return true;
  }();
  (void)installed;
}

void SayRowsInWords(QComboBox* menu) {
  for (int row = 0; row < menu->count(); ++row) {
    const QString spoken = SpokenText(menu->itemText(row));
    if (spoken != menu->itemText(row)) menu->setItemData(row, spoken, Qt::AccessibleTextRole);
  }
  // The list and the frame Qt shows it in (made with the list).
  menu->view()->installEventFilter(&MenuListsFilter());
  if (QWidget* frame = menu->view()->parentWidget(); frame != nullptr && frame != menu) {
    frame->installEventFilter(&MenuListsFilter());
  }
}

void SayMessageInWords(QMessageBox* box) {
  for (QLabel* label : box->findChildren<QLabel*>()) {
    QString shown = label->text();
    if (shown.isEmpty()) continue;  // the icon
    // Markup is heard as shown: as its words where it is drawn as such,
    // as written where the text is shown as written.
    const bool markup = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
    if (markup) shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
    label->setAccessibleName(SpokenText(shown));
  }
}

void SetAccessibleTexts(QWidget* widget, AccessibleTexts texts) {
  auto& registry = Registry();
  if (!registry.contains(widget)) {
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Registry().remove(gone); });
  }
  if (texts.Role == AccessibleRole::Page || texts.RoleNow) {
    widget->installEventFilter(&PageKeysFilter());
  }
  const AccessibleRole role = texts.RoleNow ? texts.RoleNow() : texts.Role;
  registry[widget] = Entry{std::move(texts), {}, false, 0, role};
}

QString AccessibleDescriptionOf(QWidget* widget) {
  bool found = false;
  QString registered = RegisteredText(widget, QAccessible::Description, &found);
  if (found) return registered;
  return widget->accessibleDescription().isEmpty() ? widget->toolTip()
                                                   : widget->accessibleDescription();
}

namespace {

StatusLine* StatusLineOf(QWidget* widget) {
  QWidget* window = widget->window();
  auto* line = window->findChild<StatusLine*>(QString(), Qt::FindDirectChildrenOnly);
  return line != nullptr ? line : new StatusLine(window);
}

ReaderLink& Link() {
  static ReaderLink link{
      [] { return QAccessible::isActive(); },
      [](QWidget* widget) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      },
      [](QWidget* window, const QString& text) { StatusLineOf(window)->Say(text); },
      [](QWidget* bar) {
        if (auto* slider = qobject_cast<QAbstractSlider*>(bar)) {
          QAccessibleValueChangeEvent event(slider, slider->value());
          QAccessible::updateAccessibility(&event);
        }
      },
  };
  return link;
}

}  // namespace

ReaderLink ReplaceReaderLink(ReaderLink link) {
  std::swap(Link(), link);
  return link;
}

namespace {

FocusNews& SentFocusNews() {
  static FocusNews news = [](QAccessibleEvent* event) { QAccessible::updateAccessibility(event); };
  return news;
}

}  // namespace

FocusNews ReplaceFocusNews(FocusNews news) {
  if (!news) news = [](QAccessibleEvent* event) { QAccessible::updateAccessibility(event); };
  std::swap(SentFocusNews(), news);
  return news;
}

void SendFocusNews(QAccessibleEvent* event) { SentFocusNews()(event); }

namespace {

// Every text told is told as it is said.
void Tell(QWidget* widget, const QString& text) { Link().Tell(widget->window(), SpokenText(text)); }

}  // namespace

void TellReaders(QWidget* widget, const QString& text) {
  if (Link().Listening()) Tell(widget, text);
}

namespace {

void MenuLists::TellListRow(QAbstractItemView* view) {
  if (!view->isVisible() || !view->hasFocus() || !Link().Listening()) return;
  const QModelIndex current = view->currentIndex();
  if (!current.isValid()) return;
  // A list's rows are its children, one a row.
  QAccessibleEvent event(view, QAccessible::Focus);
  event.setChild(current.row());
  SendFocusNews(&event);
}

}  // namespace

namespace {

struct Held {
  bool On = false;
  QPointer<QWidget> Quiet;
  QList<QPointer<QWidget>> Noted;
  QAccessible::UpdateHandler Previous = nullptr;
};

Held& Holding() {
  static Held held;
  return held;
}

// The widget an object of the window belongs to.
QWidget* WidgetOf(QObject* object) {
  while (object != nullptr && !object->isWidgetType()) object = object->parent();
  return static_cast<QWidget*>(object);
}

// Hands an update to the platform's bridge as Qt does with no handler
// installed, and leaves the installed one in place.
void SendToQt(QAccessibleEvent* event) {
  const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(installed);
}

BridgeNews& Bridge() {
  static BridgeNews bridge = SendToQt;
  return bridge;
}

void SendToBridge(QAccessibleEvent* event) { Bridge()(event); }

// What of Qt's own news reaches readers, whatever else holds it back:
// - A text's caret and selection only from the widget with the focus, once
//   the application has moved the focus there. Qt selects a field's text as
//   the focus comes in and deselects it as it goes, before it tells readers
//   of the focus: Orca said the field's text, then the field with its text
//   ("reyk selected, Search places text, reyk selected") and, leaving it,
//   "Text unselected".
// - A text's caret move that a key's own words tell (`QuietCaret`).
// - The tab row given the focus has it on its current tab, as a notebook's
//   tab has in GTK: the tab is then no new context for a control of its
//   page that the focus moves to next, and is not said again.
struct NewsFilter {
  QAccessible::UpdateHandler Previous = nullptr;
  QPointer<QWidget> Focused;  // where the application last moved the focus
  QPointer<QObject> QuietCaret;
};

NewsFilter& News() {
  static NewsFilter filter;
  return filter;
}

bool FromTheFocus(const QAccessibleEvent& event) {
  QWidget* widget = WidgetOf(event.object());
  if (widget == nullptr) return true;
  // An editable menu's field takes the focus through its menu.
  while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
  return widget == News().Focused && widget == QApplication::focusWidget();
}

void FilterNews(QAccessibleEvent* event) {
  NewsFilter& news = News();
  const QAccessible::Event type = event->type();
  if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
      !FromTheFocus(*event)) {
    return;
  }
  if (type == QAccessible::TextCaretMoved && event->object() != nullptr &&
      event->object() == news.QuietCaret) {
    return;
  }
  QAccessibleEvent* passed = event;
  auto* bar = qobject_cast<QTabBar*>(event->object());
  std::optional<QAccessibleEvent> onTab;
  if (type == QAccessible::Focus && bar != nullptr && event->child() < 0 &&
      bar->currentIndex() >= 0) {
    onTab.emplace(bar, QAccessible::Focus);
    onTab->setChild(bar->currentIndex());
    passed = &*onTab;
  }
  if (news.Previous != nullptr) {
    news.Previous(passed);
    return;
  }
  SendToBridge(passed);
}

void InstallNewsFilter() {
  News().Previous = QAccessible::installUpdateHandler(&FilterNews);
  QObject::connect(qApp, &QApplication::focusChanged,
                   [](QWidget*, QWidget* now) { News().Focused = now; });
  News().Focused = QApplication::focusWidget();
}

// Ctrl+Home and Ctrl+End in a text area: the key handled here, its caret
// move kept from readers, and the line reached told as it is written. Qt
// hands the key to the area only once the reader has taken it, by when the
// key's release may have reached the reader too, which then takes the move
// for one within the line (Home, End) or for none (Ctrl), and says one
// letter or nothing.
class TextEndKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || handling_) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    auto* area = qobject_cast<QTextEdit*>(watched);
    if (area == nullptr || (key->key() != Qt::Key_Home && key->key() != Qt::Key_End) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
      return false;
    }
    handling_ = true;
    News().QuietCaret = area;
    QCoreApplication::sendEvent(area, event);
    News().QuietCaret = nullptr;
    handling_ = false;
    QTextCursor line = area->textCursor();
    line.movePosition(QTextCursor::StartOfLine);
    line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    // As written, as the arrows' lines are read.
    const QString text = line.selectedText().trimmed();
    if (Link().Listening()) {
      Link().Tell(area->window(), text.isEmpty() ? QStringLiteral("blank") : text);
    }
    return true;
  }

 private:
  bool handling_ = false;
};

// A dialog settling after it opens: from its making until a while after it
// shows, readers get only its focus and its own window's updates. Qt's
// file dialog selects, fills and refills its lists and boxes as it opens
// and after, each change an update a reader works through before it says
// the first word (two seconds and more).
struct Settling {
  QPointer<QWidget> Dialog;
  QElapsedTimer Shown;
  int Milliseconds = 0;
  QAccessible::UpdateHandler Previous = nullptr;
};

Settling& Settle() {
  static Settling settling;
  return settling;
}

// While the program changes widgets away from the focus: their updates
// are not told.
struct Unannouncing {
  QList<QPointer<QWidget>> Widgets;
  QAccessible::UpdateHandler Outside = nullptr;
  int Depth = 0;
};

Unannouncing& Unannounce() {
  static Unannouncing unannouncing;
  return unannouncing;
}

void UnannouncedFilter(QAccessibleEvent* event) {
  const Unannouncing& unannouncing = Unannounce();
  const QWidget* widget = WidgetOf(event->object());
  for (const QPointer<QWidget>& quiet : unannouncing.Widgets) {
    if (quiet != nullptr && widget != nullptr && (widget == quiet || quiet->isAncestorOf(widget))) {
      return;
    }
  }
  if (unannouncing.Outside != nullptr) {
    unannouncing.Outside(event);
    return;
  }
  SendToBridge(event);
}

bool QuietWhileSettling(const QAccessibleEvent& event) {
  Settling& settling = Settle();
  if (settling.Dialog == nullptr) return false;
  if (settling.Dialog->isVisible() && !settling.Shown.isValid()) settling.Shown.start();
  if (settling.Shown.isValid() && settling.Shown.hasExpired(settling.Milliseconds)) {
    settling.Dialog = nullptr;
    return false;
  }
  QWidget* widget = WidgetOf(event.object());
  if (widget == nullptr || widget == settling.Dialog || widget->window() != settling.Dialog ||
      event.type() == QAccessible::Focus) {
    return false;
  }
  // The program's own words, told through the window's status line, are
  // heard however soon the user acts (another file type chosen at once).
  return qobject_cast<StatusLine*>(widget) == nullptr &&
         qobject_cast<StatusLine*>(widget->parent()) == nullptr;
}

void SettleFilter(QAccessibleEvent* event) {
  if (QuietWhileSettling(*event)) return;
  if (Settle().Previous != nullptr) {
    Settle().Previous(event);
    return;
  }
  SendToBridge(event);
}

// While held, every update passes here: the quiet bar's value changes stop,
// everything else goes on as it would have.
void QuietFilter(QAccessibleEvent* event) {
  const Held& held = Holding();
  if (event->type() == QAccessible::ValueChanged && held.Quiet != nullptr &&
      event->object() == held.Quiet) {
    return;
  }
  if (held.Previous != nullptr) {
    held.Previous(event);
    return;
  }
  SendToBridge(event);
}

// A described canvas's new description: sent when it differs from the last
// one sent; true when it did.
bool SendNewDescription(QWidget* widget, Entry& entry, QString* text) {
  *text = entry.Texts.Description();
  if (entry.Told && *text == entry.LastTold) return false;
  entry.LastTold = *text;
  entry.Told = true;
  Link().TellDescriptionChanged(widget);
  return true;
}

// Readers keep an object's role for as long as it lives: a canvas whose
// role changed (a page now showing a picture) is handed to them as a new
// object, which they ask afresh.
void RenewOnNewRole(QWidget* widget, Entry& entry) {
  if (!entry.Texts.RoleNow) return;
  const AccessibleRole role = entry.Texts.RoleNow();
  if (role == entry.LastRole) return;
  entry.LastRole = role;
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

bool IsPicture(const Entry* entry) {
  return entry != nullptr && RoleIn(entry->Texts) == AccessibleRole::Picture &&
         static_cast<bool>(entry->Texts.Description);
}

}  // namespace

void AnnounceChange(QWidget* widget) {
  Held& held = Holding();
  if (held.On) {
    if (!held.Noted.contains(widget)) held.Noted.append(widget);
    return;
  }
  if (!Link().Listening()) return;
  QWidget* focus = QApplication::focusWidget();
  if (auto* menu = qobject_cast<QComboBox*>(widget)) {
    // With its list open, the reader follows the list itself; the row
    // chosen there is heard as the focus comes back to the menu.
    const bool listOpen = menu->view() != nullptr && menu->view()->isVisible();
    if (menu == focus && !listOpen && menu != ListJustClosed()) Tell(menu, MenuRowSaid(*menu));
    return;
  }
  Entry* entry = EntryOf(widget);
  if (entry != nullptr) RenewOnNewRole(widget, *entry);
  QString text;
  if (IsPicture(entry) && SendNewDescription(widget, *entry, &text) && widget == focus) {
    Tell(widget, text);
  }
}

void AnnouncePress(QWidget* button) {
  if (Holding().On || !Link().Listening()) return;
  const AccessibleTexts* pressed = TextsOf(button);
  auto* bar = pressed != nullptr ? qobject_cast<QAbstractSlider*>(pressed->Moves) : nullptr;
  const AccessibleTexts* texts = bar != nullptr ? TextsOf(bar) : nullptr;
  if (texts == nullptr || !texts->Value) return;
  QString text = texts->Value();
  const QString& end = bar->value() <= bar->minimum()   ? texts->AtMinimum
                       : bar->value() >= bar->maximum() ? texts->AtMaximum
                                                        : QString();
  if (!end.isEmpty()) text += QStringLiteral(", ") + end;
  Tell(bar, text);
}

void Unannounced(const QList<QWidget*>& widgets, const std::function<void()>& change) {
  Unannouncing& unannouncing = Unannounce();
  const QList<QPointer<QWidget>> before = unannouncing.Widgets;
  for (QWidget* widget : widgets) unannouncing.Widgets.append(widget);
  if (unannouncing.Depth++ == 0) {
    unannouncing.Outside = QAccessible::installUpdateHandler(&UnannouncedFilter);
  }
  change();
  if (--unannouncing.Depth == 0) {
    QAccessible::installUpdateHandler(unannouncing.Outside);
    unannouncing.Outside = nullptr;
  }
  unannouncing.Widgets = before;
}

BridgeNews ReplaceBridgeNews(BridgeNews news) {
  if (!news) news = SendToQt;
  std::swap(Bridge(), news);
  return news;
}

void SayTextEndsAsLines(QTextEdit* area) {
  static auto* filter = new TextEndKeys(qApp);
  area->installEventFilter(filter);
}

void QuietWhileSettling(QWidget* dialog, int milliseconds) {
  // Installed once and left in place (a hold installs its own over it and
  // puts it back): with no dialog settling it passes every update on.
  static const bool installed = [] {
    Settle().Previous = QAccessible::installUpdateHandler(&SettleFilter);
    return true;
  }();
  (void)installed;
  Settling& settling = Settle();
  settling.Dialog = dialog;
  settling.Shown.invalidate();
  settling.Milliseconds = milliseconds;
}

void HoldAnnouncements(QWidget* quietBar) {
  Held& held = Holding();
  if (held.On) return;
  held.On = true;
  held.Quiet = quietBar;
  held.Previous = QAccessible::installUpdateHandler(&QuietFilter);
}

void ReleaseAnnouncements(bool tell) {
  Held& held = Holding();
  if (!held.On) return;
  held.On = false;
  QAccessible::installUpdateHandler(held.Previous);
  held.Previous = nullptr;
  const QPointer<QWidget> quiet = std::exchange(held.Quiet, nullptr);
  const QList<QPointer<QWidget>> noted = std::exchange(held.Noted, {});
  if (!tell) return;

  if (!Link().Listening()) return;
  // The bar's one value change, where it stopped.
  if (quiet != nullptr) Link().TellValueChanged(quiet);
  QWidget* focus = QApplication::focusWidget();
  bool focusTold = false;
  for (const QPointer<QWidget>& widget : noted) {
    Entry* entry = widget != nullptr ? EntryOf(widget) : nullptr;
    QString text;
    if (IsPicture(entry) && SendNewDescription(widget, *entry, &text) && widget == focus) {
      Tell(widget, text);
      focusTold = true;
    }
  }
  // A bar with the focus speaks its own new value.
  if (focusTold || quiet == nullptr || quiet == focus) return;
  if (const Entry* entry = EntryOf(quiet); entry != nullptr && entry->Texts.Value) {
    Tell(quiet, entry->Texts.Value());
  }
}

}  // namespace corvanel

#include "accessibility.moc"
