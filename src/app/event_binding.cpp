// Event binding: each control's handlers from the bindings table, each
// stepper's Paint before its MouseDown; every other binding runs the
// window's handler its row names. A binding that fits no control, or
// names no handler, throws, so a table error shows at start-up rather than
// as a dead control.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <functional>
#include <stdexcept>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/steppers.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// Connects a control's change, value-changed or action event; false when
// the control raises no such event.
bool ConnectPlain(QWidget& widget, ControlEvent event, QObject* receiver,
                  const std::function<void()>& handler) {
  // Paint and MouseDown fall through to the final false here, because BindEvents binds them on
  // canvases itself.
  switch (event) {
    case ControlEvent::Change:
      if (auto* panel = qobject_cast<QTabWidget*>(&widget)) {
        // The functor takes no arguments, so Qt drops the new index; the handler must read the
        // current state itself.
        QObject::connect(panel, &QTabWidget::currentChanged, receiver, handler);
        return true;
      }
      if (auto* menu = qobject_cast<QComboBox*>(&widget)) {
        QObject::connect(menu, &QComboBox::currentIndexChanged, receiver, handler);
        return true;
      }
      return false;
    case ControlEvent::ValueChanged:
      if (auto* bar = qobject_cast<QAbstractSlider*>(&widget)) {
        QObject::connect(bar, &QAbstractSlider::valueChanged, receiver, handler);
        return true;
      }
      return false;
    case ControlEvent::Action:
      if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
        // Qt emits clicked when the user clicks the box, not when the program calls setChecked.
        QObject::connect(box, &QCheckBox::clicked, receiver, handler);
        return true;
      }
      return false;
    case ControlEvent::Paint:
    case ControlEvent::MouseDown:
      break;
  }
  return false;
}

}  // namespace

void CorvanelWindow::BindEvents(QWidget& widget) {
  for (const BindingRow* binding : BindingsOf(widget.objectName())) {
    // For a widget that is not a canvas, paint and press stay false, so any Paint or MouseDown
    // binding on it leaves bound false and throws.
    auto* canvas = qobject_cast<Canvas*>(&widget);
    const ControlRow* row = binding->Row;
    const bool paint = canvas != nullptr && binding->Event == ControlEvent::Paint;
    const bool press = canvas != nullptr && binding->Event == ControlEvent::MouseDown;
    bool bound = false;
    switch (binding->By) {
      case BindingServer::TabPanel:
        // This case ignores the row's handler name and always calls NavigationTabPanel_Change.
        bound = ConnectPlain(widget, binding->Event, this, [this] { NavigationTabPanel_Change(); });
        break;
      case BindingServer::ControlChange:
      case BindingServer::TabChallengeMenu: {
        // The member-function pointer is resolved once here and captured by value, so the name is
        // not looked up on each event.
        const ChangeHandler handler = ChangeHandlerNamed(binding->Handler);
        bound = ConnectPlain(widget, binding->Event, this, [this, handler] { (this->*handler)(); });
        break;
      }
      case BindingServer::TabPaint:
        if (paint) {
          const PaintHandler handler = PaintHandlerNamed(binding->Handler);
          canvas->AddPaintHandler(
              [this, handler](Canvas& c, Graphics& g) { (this->*handler)(c, g); });
          bound = true;
        }
        break;
      case BindingServer::TabLogo:
        if (press) {
          const MouseDownHandler handler = MouseDownHandlerNamed(binding->Handler);
          canvas->AddMouseDownHandler([this, handler](Canvas&, std::int64_t x, std::int64_t y) {
            return (this->*handler)(x, y);
          });
          bound = true;
        }
        break;
      case BindingServer::Stepper:
        if (paint) {
          // The lambda keeps the table row by pointer and dereferences it on every paint, so the
          // row must outlive the canvas.
          canvas->AddPaintHandler([row](Canvas&, Graphics& g) { PaintStepper(*row, g); });
          bound = true;
        } else if (press) {
          canvas->AddMouseDownHandler([this, row](Canvas&, std::int64_t, std::int64_t) {
            // The value PressStepper returns is handed back to the canvas as the mouse-down
            // result.
            return PressStepper(*this, *row);
          });
          bound = true;
        }
        break;
    }
    if (!bound) {
      // Connections made for earlier rows stay in place when this throws.
      throw std::logic_error("cannot bind " + binding->Handler.toStdString());
    }
    // The handler name is recorded only after a successful bind; a control with several rows
    // collects every name, in table order.
    boundHandlers_[binding->Control].append(binding->Handler);
  }
}

}  // namespace corvanel
