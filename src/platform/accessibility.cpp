#include "platform/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>

#include <utility>

#include "platform/canvas.h"

namespace corvanel {

namespace {

struct Entry {
  AccessibleTexts Texts;
  QString LastTold;
  bool Told = false;
};

QHash<const QObject*, Entry>& Registry() {
  static QHash<const QObject*, Entry> registry;
  return registry;
}

const AccessibleTexts* TextsOf(const QObject* object) {
  const auto found = Registry().constFind(object);
  return found == Registry().constEnd() ? nullptr : &found->Texts;
}

// The registered name, value or description where there is one; null
// where Qt's own text stands.
QString RegisteredText(const QObject* object, QAccessible::Text t, bool* found) {
  *found = false;
  const AccessibleTexts* texts = TextsOf(object);
  if (texts == nullptr) return {};
  if (t == QAccessible::Name && !texts->Name.isEmpty()) {
    *found = true;
    return texts->Name;
  }
  if (t == QAccessible::Value && texts->Value) {
    *found = true;
    return texts->Value();
  }
  if (t == QAccessible::Description && texts->Description) {
    *found = true;
    return texts->Description();
  }
  return {};
}

// A scroll bar or slider: named by its caption, its value told as text,
// and its number for readers that move it.
class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit BarAccessible(QAbstractSlider* bar)
      : QAccessibleWidget(bar, qobject_cast<QSlider*>(bar) != nullptr ? QAccessible::Slider
                                                                      : QAccessible::ScrollBar) {}

  QString text(QAccessible::Text t) const override {
    bool found = false;
    QString registered = RegisteredText(object(), t, &found);
    if (found) return registered;
    if (t == QAccessible::Value) return QString::number(Bar()->value());
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

 private:
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(object()); }
};

// A canvas: a picture with its description, or a button that acts as a
// click does.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas) {}

  QAccessible::Role role() const override {
    const AccessibleTexts* texts = TextsOf(object());
    switch (texts != nullptr ? texts->Role : AccessibleRole::Default) {
      case AccessibleRole::Button:
        return QAccessible::Button;
      case AccessibleRole::Picture:
        return QAccessible::Graphic;
      case AccessibleRole::Default:
        break;
    }
    return QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    bool found = false;
    QString registered = RegisteredText(object(), t, &found);
    return found ? registered : QAccessibleWidget::text(t);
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

 private:
  bool IsButton() const { return role() == QAccessible::Button; }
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
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleTexts(QWidget* widget, AccessibleTexts texts) {
  auto& registry = Registry();
  if (!registry.contains(widget)) {
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Registry().remove(gone); });
  }
  registry[widget] = Entry{std::move(texts), {}, false};
}

QString AccessibleDescriptionOf(QWidget* widget) {
  bool found = false;
  QString registered = RegisteredText(widget, QAccessible::Description, &found);
  if (found) return registered;
  return widget->accessibleDescription().isEmpty() ? widget->toolTip()
                                                   : widget->accessibleDescription();
}

namespace {

ReaderLink& Link() {
  static ReaderLink link{
      [] { return QAccessible::isActive(); },
      [](QWidget* widget) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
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

struct Held {
  bool On = false;
  QList<QPointer<QWidget>> Noted;
};

Held& Holding() {
  static Held held;
  return held;
}

}  // namespace

void HoldDescriptionAnnouncements(bool hold, bool tellNoted) {
  Held& held = Holding();
  if (held.On == hold) return;
  held.On = hold;
  if (hold) return;
  const QList<QPointer<QWidget>> noted = std::exchange(held.Noted, {});
  if (!tellNoted) return;
  for (const QPointer<QWidget>& widget : noted) {
    if (widget != nullptr) AnnounceDescriptionChange(widget);
  }
}

void AnnounceDescriptionChange(QWidget* widget) {
  Held& held = Holding();
  if (held.On) {
    if (!held.Noted.contains(widget)) held.Noted.append(widget);
    return;
  }
  if (!Link().Listening()) return;
  const auto found = Registry().find(widget);
  if (found == Registry().end() || !found->Texts.Description) return;
  const QString text = found->Texts.Description();
  if (found->Told && text == found->LastTold) return;
  found->LastTold = text;
  found->Told = true;
  Link().TellDescriptionChanged(widget);
}

}  // namespace corvanel
