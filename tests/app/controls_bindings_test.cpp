// The event bindings as made at creation: which handlers each control
// got, in which order, that the table's stepper and tab rows agree with
// what the canvases carry, and that each row's named handler is what runs
// when its control changes, paints or is pressed.
#include <gtest/gtest.h>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {
namespace {

bool IsStepper(const QString& name) {
  return name.contains("DecreaseCanvas") || name.contains("IncreaseCanvas");
}

// The handlers a control's kind calls for: one per event its kind raises,
// named by the control and the event; a stepper Paint before MouseDown.
QList<QString> ExpectedHandlers(const ControlRow& row) {
  const QString name = QString::fromUtf8(row.Name);
  switch (row.Kind) {
    case ControlKind::TabPanel:
    case ControlKind::PopupMenu:
      return {name + "_Change"};
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      return {name + "_ValueChanged"};
    case ControlKind::CheckBox:
      return {name + "_Action"};
    case ControlKind::Canvas:
      if (IsStepper(name)) return {name + "_Paint", name + "_MouseDown"};
      if (name.startsWith("QuenmoorCanvas")) return {name + "_MouseDown"};
      return {name + "_Paint"};
    case ControlKind::Label:
    case ControlKind::TextArea:
      return {};
  }
  return {};
}

TEST(ControlsBindings, EachBindingRowIsMadeOnce) {
  CorvanelWindow w;
  std::set<QString> seen;
  std::size_t total = 0;
  for (const ControlRow& row : ControlTable()) {
    const QList<QString> bound = w.BoundHandlers(QString::fromUtf8(row.Name));
    EXPECT_EQ(bound, ExpectedHandlers(row)) << row.Name;
    for (const QString& handler : bound) {
      EXPECT_TRUE(seen.insert(handler).second) << handler.toStdString();
      ++total;
    }
  }
  EXPECT_EQ(total, BindingTable().size());
}

// The bindings served by a handler of the window's own, by name: all but
// the tab panel's and the arrow steppers'.
std::vector<const BindingRow*> NamedBindings() {
  std::vector<const BindingRow*> named;
  for (const BindingRow& binding : BindingTable()) {
    if (binding.By != BindingServer::TabPanel && binding.By != BindingServer::Stepper) {
      named.push_back(&binding);
    }
  }
  return named;
}

TEST(ControlsBindings, EachNamedHandlerServesExactlyOneBindingRow) {
  QStringList rows;
  for (const BindingRow* binding : NamedBindings()) rows << binding->Handler;
  QStringList handlers = CorvanelWindow::NamedHandlers();
  rows.sort();
  handlers.sort();
  EXPECT_EQ(handlers, rows);
  EXPECT_THROW(CorvanelWindow::ChangeHandlerNamed("NoSuchControl_Change"), std::logic_error);
}

// The window's handlers by name are made from their lists only
// (app/tab_handler_list.h), which make the table too: one written out by
// hand in the header would be in no table, and nothing would bind it.
TEST(ControlsBindings, TheHeaderDeclaresNoHandlerBesideItsLists) {
  QFile header(QStringLiteral(CORVANEL_WINDOW_HEADER));
  ASSERT_TRUE(header.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(header.readAll());
  const qsizetype from = text.indexOf(QStringLiteral("---- Handlers by name"));
  const qsizetype to = text.indexOf(QStringLiteral(" protected:"), from);
  ASSERT_GE(from, 0);
  ASSERT_GT(to, from);
  QStringList declared;
  static const QRegularExpression handler(
      QStringLiteral("\\b(\\w+_(?:Change|ValueChanged|Action|Paint|MouseDown))\\("));
  for (const QRegularExpressionMatch& m : handler.globalMatch(text.mid(from, to - from))) {
    declared << m.captured(1);
  }
  EXPECT_EQ(declared, QStringList());
  EXPECT_TRUE(text.mid(from, to - from).contains(QStringLiteral("CORVANEL_ROW_CHANGES(")));
}

// Drives the control of a binding as a user would (a bar moved, another
// menu row, a click, a paint, a press).
void Drive(CorvanelWindow& w, const BindingRow& binding) {
  switch (binding.Event) {
    case ControlEvent::ValueChanged: {
      auto* bar = w.Control<QAbstractSlider>(binding.Control);
      bar->setValue(bar->value() < bar->maximum() ? bar->value() + 1 : bar->value() - 1);
      return;
    }
    case ControlEvent::Change: {
      auto* menu = w.Control<QComboBox>(binding.Control);
      menu->setCurrentIndex((menu->currentIndex() + 1) % menu->count());
      return;
    }
    case ControlEvent::Action:
      w.Control<QCheckBox>(binding.Control)->click();
      return;
    case ControlEvent::Paint: {
      Canvas* canvas = w.CanvasControl(binding.Control);
      Graphics g(nullptr, canvas->width(), canvas->height());
      canvas->PaintOn(g);
      return;
    }
    case ControlEvent::MouseDown:
      w.CanvasControl(binding.Control)->MouseDown(10, 10);
      if (BigIdeasWindow* ideas = BigIdeasWindow::ExistingInstance()) ideas->hide();
      return;
  }
}

TEST(ControlsBindings, EachRowRunsTheHandlerItNamesAndThatOneOnly) {
  CorvanelWindow w;
  for (const BindingRow* binding : NamedBindings()) {
    std::map<QString, std::int64_t> before;
    for (const BindingRow* other : NamedBindings()) {
      before[other->Control] = w.HandlerRuns(other->Control);
    }
    Drive(w, *binding);
    for (const BindingRow* other : NamedBindings()) {
      const std::int64_t runs = w.HandlerRuns(other->Control) - before[other->Control];
      if (other == binding) {
        EXPECT_EQ(runs, 1) << binding->Handler.toStdString() << " did not run";
      } else if (other->Event != ControlEvent::Paint) {
        // A change may ask for paints; it runs no other control's handler.
        EXPECT_EQ(runs, 0) << binding->Handler.toStdString() << " ran "
                           << other->Handler.toStdString();
      }
    }
  }
}

TEST(ControlsBindings, CanvasesCarryExactlyTheirBoundHandlers) {
  CorvanelWindow w;
  int steppers = 0;
  for (Canvas* canvas : w.findChildren<Canvas*>()) {
    const QString name = canvas->objectName();
    const bool logo = name.startsWith("QuenmoorCanvas");
    const bool stepper = IsStepper(name);
    steppers += stepper ? 1 : 0;
    EXPECT_EQ(canvas->PaintHandlerCount(), logo ? 0 : 1) << name.toStdString();
    EXPECT_EQ(canvas->MouseDownHandlerCount(), logo || stepper ? 1 : 0) << name.toStdString();
  }
  EXPECT_EQ(steppers, static_cast<int>(StepperRows().size()));
}

TEST(ControlsBindings, StepperRowsServeTheirOwnStepper) {
  const std::vector<const ControlRow*> steppers = StepperRows();
  EXPECT_FALSE(steppers.empty());
  for (const ControlRow* stepper : steppers) {
    const auto rows = BindingsOf(QString::fromUtf8(stepper->Name));
    ASSERT_EQ(rows.size(), 2u) << stepper->Name;
    EXPECT_EQ(rows[0]->Event, ControlEvent::Paint);
    EXPECT_EQ(rows[1]->Event, ControlEvent::MouseDown);
    for (const BindingRow* row : rows) {
      EXPECT_EQ(row->By, BindingServer::Stepper);
      EXPECT_EQ(row->Row, stepper);
    }
  }
  // Every row names its control's row, and its tab where a tab's entry
  // serves it.
  for (const BindingRow& row : BindingTable()) {
    const bool byTab = row.By == BindingServer::TabPaint || row.By == BindingServer::TabLogo ||
                       row.By == BindingServer::TabChallengeMenu;
    ASSERT_NE(row.Row, nullptr) << row.Handler.toStdString();
    EXPECT_EQ(QString::fromUtf8(row.Row->Name), row.Control);
    EXPECT_EQ(row.Tab != nullptr, byTab) << row.Handler.toStdString();
    EXPECT_EQ(row.Handler, row.Control + "_" + EventName(row.Event));
  }
}

TEST(ControlsBindings, StoredRowListsEndingInALineBreakOpenNoEmptyRow) {
  EXPECT_EQ(MenuRows("a\nb\n"), QStringList({"a", "b"}));
  EXPECT_EQ(MenuRows("a\nb"), QStringList({"a", "b"}));
  EXPECT_EQ(MenuRows(""), QStringList());
  // Only the closing break is dropped: an empty row inside stays a row.
  EXPECT_EQ(MenuRows("a\n\nb"), QStringList({"a", "", "b"}));
}

}  // namespace
}  // namespace corvanel
