#include "app/control_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "controls/tab_host.h"
#include "tabs/control_rows.h"
#include "tabs/tab_registry.h"
#include "tabs/view_menus.h"

namespace corvanel {

namespace {

using namespace control_rows;

constexpr std::array<ControlSpec, 32> kControls{{
    {.Name = "NavigationTabPanel",
     .Kind = K::TabPanel,
     .Order = 1,
     .Tab = -1,
     .Rect = {0, 0, 1024, 756},
     .Locks = LTRB,
     .Value = 0,
     .FontSize = 18,
     .HelpTag = "Change topic."},
    {.Name = "LatitudeScrollBarE",
     .Kind = K::ScrollBar,
     .Order = 33,
     .Tab = 5,
     .Rect = {835, 117, 95, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 20,
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::TabLatitude,
     .Caption = "LatitudeLabelE",
     .ValueLabel = "LatitudeOutLabelE"},
    {.Name = "LatitudeLabelE",
     .Kind = K::Label,
     .Order = 34,
     .Tab = 5,
     .Rect = {722, 115, 85, 20},
     .Locks = TR,
     .Text = "Latitude",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "LatitudeOutLabelE",
     .Kind = K::Label,
     .Order = 35,
     .Tab = 5,
     .Rect = {962, 115, 50, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "QuenmoorCanvasE",
     .Kind = K::Canvas,
     .Order = 44,
     .Tab = 5,
     .Rect = {802, 681, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = "ChallengePopupMenuE",
     .Kind = K::PopupMenu,
     .Order = 52,
     .Tab = 5,
     .Rect = {743, 321, 250, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Photography\n2) Hiking\n3) Stranded Island 1\n4) Stranded Island 2\n"
             "5) Survival",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = "ChallengeTextAreaE",
     .Kind = K::TextArea,
     .Order = 57,
     .Tab = 5,
     .Rect = {732, 353, 280, 318},
     .Locks = TRB,
     .Text =
         "We use the timing of shadows, the duration of sunlight, and the location of the Sun in "
         "the sky for buildings, technology, arts, and sports.\r\r"
         "Design awnings to allow sunlight to enter windows during the cold winter months and "
         "be blocked by the awning during the hot summer months.\r\r"
         "Key terms and articles are in the menu bar.",
     .FontSize = 18},
    {.Name = "LatitudeDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 78,
     .Tab = 5,
     .Rect = {806, 115, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = "LatitudeScrollBarE",
     .Direction = StepDirection::Decrease},
    {.Name = "LatitudeIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 79,
     .Tab = 5,
     .Rect = {937, 115, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = "LatitudeScrollBarE",
     .Direction = StepDirection::Increase},
    {.Name = "SeasonPopupMenu",
     .Kind = K::PopupMenu,
     .Order = 85,
     .Tab = 5,
     .Rect = {732, 82, 270, 20},
     .Locks = TR,
     .Rows = "Summer Solstice\nEquinox\nWinter Solstice",
     .FontSize = 16,
     .HelpTag = "Change season.",
     .Redraws = "ApplicationsCanvas"},
    {.Name = "ShowRelativeShadowLengthsCheckBox",
     .Kind = K::CheckBox,
     .Order = 86,
     .Tab = 5,
     .Rect = {806, 289, 140, 20},
     .Locks = TR,
     .Text = "Shadow Length",
     .FontSize = 16,
     .HelpTag = "Show relative length of shadow",
     .Redraws = "ApplicationsCanvas"},
    {.Name = "ApplicationsCanvas",
     .Kind = K::Canvas,
     .Order = 87,
     .Tab = 5,
     .Rect = {20, 50, 700, 685},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = "ApplicationsPopupMenu",
     .Kind = K::PopupMenu,
     .Order = 88,
     .Tab = 5,
     .Rect = {732, 50, 270, 20},
     .Locks = TR,
     .Rows = "Design Awning\nTest Awning\nSundials\nImpact of Shadows",
     .FontSize = 16,
     .HelpTag = "Change topic of application.",
     .Redraws = "ApplicationsCanvas",
     .Changed = ApplicationsTopicChanged},
    {.Name = "WindowLengthScrollBar",
     .Kind = K::ScrollBar,
     .Order = 89,
     .Tab = 5,
     .Rect = {890, 159, 75, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 100,
     .Value = 40,
     .PageStep = 20,
     .HelpTag = "Change the window height",
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::Tenths,
     .Caption = "AppWindowLengthLabel",
     .ValueLabel = "AppWindowLengthOutLabel"},
    {.Name = "AwningLengthScrollBar",
     .Kind = K::ScrollBar,
     .Order = 90,
     .Tab = 5,
     .Rect = {890, 204, 75, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 150,
     .Value = 10,
     .PageStep = 20,
     .HelpTag = "Change the awning length, from the wall to the end of the awning",
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::Tenths,
     .Caption = "AppAwningLengthLabel",
     .ValueLabel = "AppAwningLengthOutLabel"},
    {.Name = "AwningSeparationScrollBar",
     .Kind = K::ScrollBar,
     .Order = 91,
     .Tab = 5,
     .Rect = {890, 264, 75, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 100,
     .Value = 0,
     .PageStep = 20,
     .HelpTag = "Change the awning height, from the top of the window to the awning",
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::Tenths,
     .Caption = "AppAwningSeparationLabel",
     .ValueLabel = "AppAwningSeparationOutLabel"},
    {.Name = "AppWindowLengthLabel",
     .Kind = K::Label,
     .Order = 92,
     .Tab = 5,
     .Rect = {732, 159, 156, 25},
     .Locks = TR,
     .Text = "Window Height",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "AppAwningLengthLabel",
     .Kind = K::Label,
     .Order = 93,
     .Tab = 5,
     .Rect = {722, 200, 166, 25},
     .Locks = TR,
     .Text = "Awning Length",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "AppAwningSeparationLabel",
     .Kind = K::Label,
     .Order = 94,
     .Tab = 5,
     .Rect = {722, 248, 166, 50},
     .Locks = TR,
     .Text = "Awning Height",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true,
     .Hidden = true},
    {.Name = "AppAwningLengthOutLabel",
     .Kind = K::Label,
     .Order = 95,
     .Tab = 5,
     .Rect = {970, 203, 40, 20},
     .Locks = TR,
     .Text = "1.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "AppAwningSeparationOutLabel",
     .Kind = K::Label,
     .Order = 96,
     .Tab = 5,
     .Rect = {970, 263, 40, 20},
     .Locks = TR,
     .Text = "0.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "AppWindowLengthOutLabel",
     .Kind = K::Label,
     .Order = 97,
     .Tab = 5,
     .Rect = {970, 158, 40, 20},
     .Locks = TR,
     .Text = "4.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayScrollBarE",
     .Kind = K::ScrollBar,
     .Order = 98,
     .Tab = 5,
     .Rect = {835, 164, 95, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 365,
     .Value = 1,
     .PageStep = 15,
     .HelpTag = kDayHelp,
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::Date,
     .Caption = "DayLabelE",
     .ValueLabel = "DayOutLabelE"},
    {.Name = "TimeScrollBarE",
     .Kind = K::ScrollBar,
     .Order = 99,
     .Tab = 5,
     .Rect = {835, 220, 95, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 180,
     .PageStep = 20,
     .Redraws = "ApplicationsCanvas",
     .Shows = BarShows::TimeOfDay,
     .Caption = "TimeLabelE",
     .ValueText = ApplicationsTimeOfDay},
    {.Name = "DayOutLabelE",
     .Kind = K::Label,
     .Order = 100,
     .Tab = 5,
     .Rect = {962, 164, 60, 20},
     .Locks = TR,
     .Text = "Jan 1",
     .FontSize = 16,
     .Align = A::Center},
    // Not the start value's time: the Applications paint writes this label.
    {.Name = "TimeOutLabelE",
     .Kind = K::Label,
     .Order = 101,
     .Tab = 5,
     .Rect = {964, 216, 50, 20},
     .Locks = TR,
     .Text = "06",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "TimeLabelE",
     .Kind = K::Label,
     .Order = 102,
     .Tab = 5,
     .Rect = {732, 216, 60, 20},
     .Locks = TR,
     .Text = "Time",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayLabelE",
     .Kind = K::Label,
     .Order = 103,
     .Tab = 5,
     .Rect = {732, 164, 50, 20},
     .Locks = TR,
     .Text = "Day",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 104,
     .Tab = 5,
     .Rect = {807, 163, 20, 20},
     .Locks = TR,
     .HelpTag = "-1 Day",
     .Steps = "DayScrollBarE",
     .Direction = StepDirection::Decrease},
    {.Name = "DayIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 105,
     .Tab = 5,
     .Rect = {938, 163, 20, 20},
     .Locks = TR,
     .HelpTag = "+1 Day",
     .Steps = "DayScrollBarE",
     .Direction = StepDirection::Increase},
    {.Name = "TimeDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 106,
     .Tab = 5,
     .Rect = {806, 219, 20, 20},
     .Locks = TR,
     .HelpTag = "-4 Minutes",
     .Steps = "TimeScrollBarE",
     .Direction = StepDirection::Decrease},
    {.Name = "TimeIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 107,
     .Tab = 5,
     .Rect = {937, 219, 20, 20},
     .Locks = TR,
     .HelpTag = "+4 Minutes",
     .Steps = "TimeScrollBarE",
     .Direction = StepDirection::Increase},
}};

using E = ControlEvent;

// The event a control's change raises: a menu's Change, a bar's or the
// slider's ValueChanged, a check box's Action.
ControlEvent ChangeEvent(ControlKind kind) {
  switch (kind) {
    case ControlKind::PopupMenu:
    case ControlKind::TabPanel:
      return E::Change;
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      return E::ValueChanged;
    case ControlKind::CheckBox:
      return E::Action;
    case ControlKind::Canvas:
    case ControlKind::Label:
    case ControlKind::TextArea:
      break;
  }
  throw std::logic_error("a control of this kind raises no change");
}

BindingSpec Binding(const ControlSpec& row, ControlEvent event, BindingServer by,
                    const TabSpec* tab = nullptr) {
  const QString name = QString::fromUtf8(row.Name);
  return {name, event, name + "_" + EventName(event), by, tab, &row};
}

// Where a row stands in the creation order: those with a place first.
int CreationKey(const ControlSpec& row) {
  return row.Order > 0 ? row.Order : std::numeric_limits<int>::max();
}

// The window's rows and every tab's, each with its tab's number, in
// creation order.
std::vector<ControlSpec> AllRows() {
  std::vector<ControlSpec> rows(kControls.begin(), kControls.end());
  const std::span<const TabSpec* const> tabs = TabSpecs();
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    for (ControlSpec row : tabs[tab]->Controls) {
      row.Tab = static_cast<int>(tab);
      rows.push_back(row);
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const ControlSpec& a, const ControlSpec& b) {
    return CreationKey(a) < CreationKey(b);
  });
  return rows;
}

const std::vector<ControlSpec>& Rows() {
  static const std::vector<ControlSpec> rows = AllRows();
  return rows;
}

// In creation order, each control's bindings in the order they are made:
// a stepper's Paint before its MouseDown.
std::vector<BindingSpec> BuildBindings() {
  std::vector<BindingSpec> table;
  for (const ControlSpec& row : Rows()) {
    const QString name = QString::fromUtf8(row.Name);
    if (row.Kind == ControlKind::TabPanel) {
      table.push_back(Binding(row, E::Change, BindingServer::TabPanel));
    } else if (row.Steps != nullptr) {
      table.push_back(Binding(row, E::Paint, BindingServer::Stepper));
      table.push_back(Binding(row, E::MouseDown, BindingServer::Stepper));
    } else if (const std::int64_t tab = TabOfCanvas(name); tab >= 0) {
      table.push_back(Binding(row, E::Paint, BindingServer::TabPaint, &TabAt(tab)));
    } else if (const std::int64_t tab = TabOfLogo(name); tab >= 0) {
      table.push_back(Binding(row, E::MouseDown, BindingServer::TabLogo, &TabAt(tab)));
    } else if (const std::int64_t tab = TabOfChallengeMenu(name); tab >= 0) {
      table.push_back(Binding(row, E::Change, BindingServer::TabChallengeMenu, &TabAt(tab)));
    } else if (row.Redraws != nullptr || row.Changed != nullptr) {
      table.push_back(Binding(row, ChangeEvent(row.Kind), BindingServer::ControlChange));
    }
  }
  return table;
}

}  // namespace

std::span<const ControlSpec> ControlTable() { return Rows(); }

std::vector<const ControlSpec*> StepperRows() {
  std::vector<const ControlSpec*> steppers;
  for (const ControlSpec& row : Rows()) {
    if (row.Steps != nullptr) steppers.push_back(&row);
  }
  return steppers;
}

bool IsLogoCanvas(const ControlSpec& spec) {
  return spec.Kind == ControlKind::Canvas && TabOfLogo(QString::fromUtf8(spec.Name)) >= 0;
}

QStringList TabCaptions() {
  QStringList captions;
  for (const TabSpec* tab : TabSpecs()) captions << QString::fromUtf8(tab->Title);
  return captions;
}

const ControlSpec& ControlRow(const QString& name) {
  for (const ControlSpec& spec : Rows()) {
    if (name == QLatin1String(spec.Name)) {
      return spec;
    }
  }
  throw std::out_of_range("no control row named " + name.toStdString());
}

QStringList MenuRows(const char* storedRows) {
  const QString stored = QString::fromUtf8(storedRows);
  if (stored.isEmpty()) {
    return {};
  }
  QStringList rows = stored.split(QLatin1Char('\n'));
  if (stored.endsWith(QLatin1Char('\n'))) {
    rows.removeLast();
  }
  return rows;
}

const char* EventName(ControlEvent event) {
  switch (event) {
    case E::Change:
      return "Change";
    case E::ValueChanged:
      return "ValueChanged";
    case E::Action:
      return "Action";
    case E::Paint:
      return "Paint";
    case E::MouseDown:
      return "MouseDown";
  }
  return "";
}

const std::vector<BindingSpec>& BindingTable() {
  static const std::vector<BindingSpec> table = BuildBindings();
  return table;
}

std::vector<const BindingSpec*> BindingsOf(const QString& control) {
  std::vector<const BindingSpec*> found;
  for (const BindingSpec& binding : BindingTable()) {
    if (binding.Control == control) {
      found.push_back(&binding);
    }
  }
  return found;
}

}  // namespace corvanel
