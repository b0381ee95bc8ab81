#include "platform/menu_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/accessibility.h"
#include "platform/spoken_text.h"

namespace corvanel {

namespace {

// A caption without its mnemonic marks ("&&" is a shown "&").
QString WithoutMarks(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) plain += caption.at(++i);
      continue;
    }
    plain += caption.at(i);
  }
  return plain;
}

// The mnemonic letter of a caption, lower case; empty for none.
QString MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.mid(i + 1, 1).toLower();
  }
  return {};
}

// Which row each open menu made current first, while it is still the only
// one: that row says the menu's name before its own.
struct Opening {
  QPointer<QAction> First;
  bool Moved = false;
};

QHash<const QMenu*, Opening>& Openings() {
  static QHash<const QMenu*, Opening> openings;
  return openings;
}

// The row of a menu or menu bar as the focus, as Qt tells a row made
// current.
void TellRow(QWidget* owner, QAction* row) {
  QAccessibleEvent focused(owner, QAccessible::Focus);
  if (row != nullptr) focused.setChild(static_cast<int>(owner->actions().indexOf(row)));
  SendFocusNews(&focused);
}

// Once a menu has closed, where the keys act now is told again, which Qt
// leaves unsaid: the row of the menu still open that the closed submenu
// hung from (Escape or Left out of View's Speed: "Speed menu"), the menu
// bar's title where Escape left the bar active ("View"), else the focus the
// menus gave back (a row's command that moves the focus has moved it by
// then). A reader that heard only the menu's rows would otherwise say
// nothing, or only "menu bar".
void TellWhereTheMenuLeftTheFocus() {
  QWidget* popup = QApplication::activePopupWidget();
  if (auto* open = qobject_cast<QMenu*>(popup)) {
    if (open->activeAction() != nullptr) TellRow(open, open->activeAction());
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  if (popup != nullptr || focus == nullptr) return;
  auto* bar = qobject_cast<QMenuBar*>(focus);
  TellRow(focus, bar != nullptr ? bar->activeAction() : nullptr);
}

void WatchOpening(QMenu* menu) {
  if (Openings().contains(menu)) return;
  Openings().insert(menu, {});
  QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction* row) {
    Opening& opening = Openings()[menu];
    if (opening.First == nullptr && !opening.Moved) {
      opening.First = row;
    } else if (opening.First != row) {
      opening.First = nullptr;
      opening.Moved = true;
    }
  });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
    Openings()[menu] = {};
    QTimer::singleShot(0, menu, TellWhereTheMenuLeftTheFocus);
  });
  QObject::connect(menu, &QObject::destroyed, [menu] { Openings().remove(menu); });
}

class MenuRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuRowAccessible(QAction* row, QWidget* owner) : row_(row), owner_(owner) {}

  bool isValid() const override { return row_ != nullptr && owner_ != nullptr; }
  QObject* object() const override { return row_; }
  QWindow* window() const override {
    return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  int childCount() const override { return isValid() && row_->menu() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(row_->menu())
                                           : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && childCount() == 1 && child->object() == row_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* sub = child(0);
    return sub != nullptr && sub->rect().contains(x, y) ? sub : nullptr;
  }
  QRect rect() const override {
    if (!isValid()) return {};
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      return bar->actionGeometry(row_).translated(bar->mapToGlobal(QPoint()));
    }
    if (auto* menu = qobject_cast<QMenu*>(owner_)) {
      return menu->actionGeometry(row_).translated(menu->mapToGlobal(QPoint()));
    }
    return {};
  }
  QAccessible::Role role() const override {
    return row_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    if (!owner_->isVisible() || !row_->isVisible()) s.invisible = true;
    if (auto* menu = qobject_cast<QMenu*>(owner_);
        menu != nullptr && menu->activeAction() == row_) {
      s.focused = true;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(owner_);
        bar != nullptr && bar->activeAction() == row_) {
      s.focused = true;
    }
    if (row_->isSeparator() || !row_->isEnabled()) s.disabled = true;
    s.checkable = row_->isCheckable();
    s.checked = row_->isChecked();
    // No expanded or collapsed state: a reader would say it on every row
    // of the menu as its context. The name says "menu".
    if (row_->menu() != nullptr) s.hasPopup = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return Name();
    if (t == QAccessible::Accelerator) {
      const QKeySequence key = row_->shortcut();
      return !key.isEmpty() ? key.toString(QKeySequence::NativeText) : MnemonicOf(row_->text());
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid() || row_->isSeparator()) return {};
    return {row_->menu() != nullptr ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& action) override {
    if (!isValid() || !row_->isEnabled()) return;
    if (action == pressAction()) {
      row_->trigger();
      return;
    }
    if (action != showMenuAction()) return;
    if (row_->menu() != nullptr && row_->menu()->isVisible()) {
      row_->menu()->hide();
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      bar->setActiveAction(row_);
    } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
      menu->setActiveAction(row_);
    }
  }
  // As readers take a menu item's keys: its letter, its path (none), its
  // shortcut.
  QStringList keyBindingsForAction(const QString& action) const override {
    if (!isValid() || (action != pressAction() && action != showMenuAction())) return {};
    QString letter = MnemonicOf(row_->text()).toUpper();
    if (!letter.isEmpty() && qobject_cast<QMenuBar*>(owner_) != nullptr) {
      letter = QStringLiteral("Alt ") + letter;
    }
    return {letter + QStringLiteral(";;") + ReaderKeyBinding(row_->shortcut())};
  }

 private:
  QString Name() const {
    QString name = SpokenText(WithoutMarks(row_->text()));
    if (row_->menu() != nullptr && qobject_cast<QMenu*>(owner_) != nullptr) {
      name += QStringLiteral(" menu");
    }
    if (row_->isCheckable() && !row_->isChecked()) name += QStringLiteral(", not checked");
    auto* menu = qobject_cast<QMenu*>(owner_);
    if (menu != nullptr && Openings().value(menu).First == row_ && !menu->title().isEmpty()) {
      name = SpokenText(WithoutMarks(menu->title())) + QStringLiteral(" menu, ") + name;
    }
    return name;
  }

  QPointer<QAction> row_;
  QPointer<QWidget> owner_;
};

}  // namespace

QAccessibleInterface* MenuRowAccessibleFor(QObject* object) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    WatchOpening(menu);
    return nullptr;
  }
  auto* row = qobject_cast<QAction*>(object);
  if (row == nullptr) return nullptr;
  for (QObject* shownIn : row->associatedObjects()) {
    if (qobject_cast<QMenu*>(shownIn) != nullptr || qobject_cast<QMenuBar*>(shownIn) != nullptr) {
      return new MenuRowAccessible(row, static_cast<QWidget*>(shownIn));
    }
  }
  return nullptr;
}

QString ReaderKeyBinding(const QKeySequence& key) {
  if (key.isEmpty()) return {};
  const QKeyCombination combination = key[0];
  QStringList words;
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  if (modifiers & Qt::ControlModifier) words << QStringLiteral("Ctrl");
  if (modifiers & Qt::ShiftModifier) words << QStringLiteral("Shift");
  if (modifiers & Qt::AltModifier) words << QStringLiteral("Alt");
  if (modifiers & Qt::MetaModifier) words << QStringLiteral("Super");
  static const QHash<int, QString> kSigns = {
      {Qt::Key_Plus, QStringLiteral("plus")},
      {Qt::Key_Minus, QStringLiteral("minus")},
      {Qt::Key_Equal, QStringLiteral("equal")},
  };
  const int code = combination.key();
  const auto sign = kSigns.find(code);
  words << (sign != kSigns.end() ? *sign : QKeySequence(code).toString(QKeySequence::PortableText));
  return words.join(QLatin1Char(' '));
}

}  // namespace corvanel
