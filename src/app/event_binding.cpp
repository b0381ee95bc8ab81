// Event binding: each control's handlers from the bindings table, each
// stepper's Paint before its MouseDown. A binding that fits no control
// throws, so a table error shows at start-up rather than as a dead control.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <stdexcept>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "platform/canvas.h"

namespace corvanel {

void CorvanelWindow::BindEvents(QWidget& widget) {
  for (const BindingSpec* binding : BindingsOf(widget.objectName())) {
    auto* canvas = qobject_cast<Canvas*>(&widget);
    bool bound = false;
    switch (binding->Event) {
      case ControlEvent::Change:
        if (auto* panel = qobject_cast<QTabWidget*>(&widget); panel && binding->Plain) {
          connect(panel, &QTabWidget::currentChanged, this,
                  [this, method = binding->Plain] { (this->*method)(); });
          bound = true;
        } else if (auto* menu = qobject_cast<QComboBox*>(&widget); menu && binding->Plain) {
          connect(menu, &QComboBox::currentIndexChanged, this,
                  [this, method = binding->Plain] { (this->*method)(); });
          bound = true;
        }
        break;
      case ControlEvent::ValueChanged:
        if (auto* bar = qobject_cast<QAbstractSlider*>(&widget); bar && binding->Plain) {
          connect(bar, &QAbstractSlider::valueChanged, this,
                  [this, method = binding->Plain] { (this->*method)(); });
          bound = true;
        }
        break;
      case ControlEvent::Action:
        if (auto* box = qobject_cast<QCheckBox*>(&widget); box && binding->Plain) {
          connect(box, &QCheckBox::clicked, this,
                  [this, method = binding->Plain] { (this->*method)(); });
          bound = true;
        }
        break;
      case ControlEvent::Paint:
        if (canvas != nullptr && binding->Stepper != nullptr) {
          canvas->AddPaintHandler([this, stepper = binding->Stepper](Canvas&, Graphics& g) {
            StepperPaint(*stepper, g);
          });
          bound = true;
        } else if (canvas != nullptr && binding->Paint != nullptr) {
          canvas->AddPaintHandler(
              [this, method = binding->Paint](Canvas& c, Graphics& g) { (this->*method)(c, g); });
          bound = true;
        }
        break;
      case ControlEvent::MouseDown:
        if (canvas != nullptr && binding->Stepper != nullptr) {
          canvas->AddMouseDownHandler(
              [this, stepper = binding->Stepper](Canvas&, std::int64_t, std::int64_t) {
                return StepperMouseDown(*stepper);
              });
          bound = true;
        } else if (canvas != nullptr && binding->MouseDown != nullptr) {
          canvas->AddMouseDownHandler(
              [this, method = binding->MouseDown](Canvas&, std::int64_t x, std::int64_t y) {
                return (this->*method)(x, y);
              });
          bound = true;
        }
        break;
    }
    if (!bound) {
      throw std::logic_error("cannot bind " + binding->Handler.toStdString());
    }
    boundHandlers_[binding->Control].append(binding->Handler);
  }
}

}  // namespace corvanel
