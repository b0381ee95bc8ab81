// The window as screen readers and the keyboard meet it: each bar named by
// its caption with its label's text as its value, the arrow steppers and
// logos as buttons that Space and Enter press, each canvas with a sentence
// of what it shows, and Tab through every control of a page.
#include <QAbstractSlider>
#include <QLabel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QWidget>

#include <array>
#include <string>

#include "app/accessibility_table.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/steppers.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// Scroll bars show no focus of their own in the platform's style: this one
// draws a frame in the highlight colour around the bar that has it.
class FocusFrameStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void CorvanelWindow::SetUpAccessibility() {
  // Owned by the window, like the menus' style.
  auto* focusStyle = new FocusFrameStyle;
  focusStyle->setParent(this);

  for (const BarCaption& row : BarCaptions()) {
    auto* bar = Control<QAbstractSlider>(Text(row.Bar));
    Control<QLabel>(Text(row.Caption))->setBuddy(bar);
    if (auto* scrollBar = qobject_cast<QScrollBar*>(bar)) scrollBar->setStyle(focusStyle);
    auto value = [this, bar, row] { return BarValueText(*this, row, bar->value()); };
    // Readers on Linux carry a bar's value as a number only: the value's
    // text goes in the description too, and is told again when it changes.
    SetAccessibleTexts(bar, {AccessibleRole::Default, CaptionOf(row), value, value});
    // After the bar's own handler, which writes the label first.
    connect(bar, &QAbstractSlider::valueChanged, this, [bar] { AnnounceDescriptionChange(bar); });
  }

  // A canvas that acts when clicked: a button reached with Tab that Space
  // and Enter press; its help tag describes it.
  auto makeButton = [this](const char* name, const QString& accessibleName) {
    Canvas* canvas = CanvasControl(Text(name));
    canvas->setFocusPolicy(Qt::TabFocus);
    canvas->SetActsOnKeys(true);
    SetAccessibleTexts(canvas, {AccessibleRole::Button, accessibleName, {}, {}});
  };
  for (const StepperSpec& stepper : Steppers()) makeButton(stepper.Name, StepperName(stepper));
  for (const ControlSpec& spec : ControlTable()) {
    if (IsLogoCanvas(spec)) makeButton(spec.Name, Text(kLogoName));
  }

  for (const CanvasDescription& row : CanvasDescriptions()) {
    auto* canvas = CanvasControl(Text(row.Canvas));
    // Reached with Tab, so a reader reads its description; a click on it
    // leaves the focus where it was, as before.
    canvas->setFocusPolicy(Qt::TabFocus);
    SetAccessibleTexts(
        canvas, {AccessibleRole::Picture, Text(row.Name), {}, [this, describe = row.Describe] {
                   return (this->*describe)();
                 }});
  }

  for (const PlainDescription& row : PlainDescriptions()) {
    auto* widget = Control<QWidget>(Text(row.Control));
    if (*row.Name != '\0') widget->setAccessibleName(Text(row.Name));
    widget->setAccessibleDescription(Text(row.Description));
  }

  for (int tab = 0; tab < kTabCount; ++tab) {
    const QStringList order = KeyboardOrder(tab);
    for (qsizetype i = 1; i < order.size(); ++i) {
      setTabOrder(Control<QWidget>(order[i - 1]), Control<QWidget>(order[i]));
    }
  }
}

}  // namespace corvanel
