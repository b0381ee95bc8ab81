// Event binding: each control's handlers from the bindings table, each
// stepper's Paint before its MouseDown. A binding that fits no control
// throws, so a table error shows at start-up rather than as a dead control.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <functional>
#include <stdexcept>

#include "app/big_ideas_window.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/control_change.h"
#include "controls/steppers.h"
#include "platform/canvas.h"
#include "tabs/challenge_menus.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

// Connects a control's change, value-changed or action event; false when
// the control raises no such event.
bool ConnectPlain(QWidget& widget, ControlEvent event, QObject* receiver,
                  const std::function<void()>& handler) {
  switch (event) {
    case ControlEvent::Change:
      if (auto* panel = qobject_cast<QTabWidget*>(&widget)) {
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
  for (const BindingSpec* binding : BindingsOf(widget.objectName())) {
    auto* canvas = qobject_cast<Canvas*>(&widget);
    const TabSpec* tab = binding->Tab;
    const ControlSpec* row = binding->Row;
    const bool paint = canvas != nullptr && binding->Event == ControlEvent::Paint;
    const bool press = canvas != nullptr && binding->Event == ControlEvent::MouseDown;
    bool bound = false;
    switch (binding->By) {
      case BindingServer::TabPanel:
        bound = ConnectPlain(widget, binding->Event, this, [this] { NavigationTabPanel_Change(); });
        break;
      case BindingServer::ControlChange:
        bound = ConnectPlain(widget, binding->Event, this,
                             [this, row] { ControlChanged(*this, *row); });
        break;
      case BindingServer::TabChallengeMenu:
        bound = ConnectPlain(widget, binding->Event, this,
                             [this, tab] { ChallengeMenuChanged(*this, *tab); });
        break;
      case BindingServer::TabPaint:
        if (paint) {
          canvas->AddPaintHandler([this, tab](Canvas& c, Graphics& g) { tab->Paint(*this, c, g); });
          bound = true;
        }
        break;
      case BindingServer::TabLogo:
        if (press) {
          canvas->AddMouseDownHandler([this, tab](Canvas&, std::int64_t, std::int64_t) {
            return ShowBigIdeasOf(*this, *tab);
          });
          bound = true;
        }
        break;
      case BindingServer::Stepper:
        if (paint) {
          canvas->AddPaintHandler([row](Canvas&, Graphics& g) { PaintStepper(*row, g); });
          bound = true;
        } else if (press) {
          canvas->AddMouseDownHandler([this, row](Canvas&, std::int64_t, std::int64_t) {
            return PressStepper(*this, *row);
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
