// The 94 event bindings as made at creation: which handlers each control
// got, in which order, and that the table's stepper and tab rows agree
// with what the canvases carry.
#include <gtest/gtest.h>

#include <set>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "platform/canvas.h"

namespace corvanel {
namespace {

bool IsStepper(const QString& name) {
  return name.contains("DecreaseCanvas") || name.contains("IncreaseCanvas");
}

// The handlers a control's kind calls for: one per event its kind raises,
// named by the control and the event; a stepper Paint before MouseDown.
QList<QString> ExpectedHandlers(const ControlSpec& row) {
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

TEST(ControlsBindings, EachOfTheNinetyFourBindingsIsMadeOnce) {
  CorvanelWindow w;
  std::set<QString> seen;
  int total = 0;
  for (const ControlSpec& row : ControlTable()) {
    const QList<QString> bound = w.BoundHandlers(QString::fromUtf8(row.Name));
    EXPECT_EQ(bound, ExpectedHandlers(row)) << row.Name;
    for (const QString& handler : bound) {
      EXPECT_TRUE(seen.insert(handler).second) << handler.toStdString();
      ++total;
    }
  }
  EXPECT_EQ(total, 94);
  EXPECT_EQ(BindingTable().size(), 94u);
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
  EXPECT_EQ(steppers, 22);
}

TEST(ControlsBindings, StepperRowsServeTheirOwnStepper) {
  const std::vector<const ControlSpec*> steppers = StepperRows();
  EXPECT_EQ(steppers.size(), 22u);
  for (const ControlSpec* stepper : steppers) {
    const auto rows = BindingsOf(QString::fromUtf8(stepper->Name));
    ASSERT_EQ(rows.size(), 2u) << stepper->Name;
    EXPECT_EQ(rows[0]->Event, ControlEvent::Paint);
    EXPECT_EQ(rows[1]->Event, ControlEvent::MouseDown);
    for (const BindingSpec* row : rows) {
      EXPECT_EQ(row->By, BindingServer::Stepper);
      EXPECT_EQ(row->Row, stepper);
    }
  }
  // Every row names its control's row, and its tab where a tab's entry
  // serves it.
  for (const BindingSpec& row : BindingTable()) {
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
