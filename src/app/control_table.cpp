/*
 * Holds the window's control rows and the event bindings derived from them, each built once on
 * first use. Rows merges the window's own row with every tab's rows, tags each tab row with its
 * tab's index and sorts them into creation order. Each row is then matched to one way of serving
 * its events, and the bindings are cached in their own table. Everything returned points into
 * these two static vectors, so the pointers and references stay valid for the rest of the run.
 */
#include "app/control_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "controls/tab_host.h"
#include "tabs/control_rows.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

using namespace control_rows;

// Tab -1 marks a row that belongs to the window itself; AllRows sets the index on each tab row.
constexpr std::array<ControlRow, 1> kControls{{
    {.Name = "NavigationTabPanel",
     .Kind = K::TabPanel,
     .Order = 1,
     .Tab = -1,
     .Rect = {0, 0, 1024, 756},
     .Locks = LTRB,
     .Value = 0,
     .FontSize = 18,
     .HelpTag = "Change topic."},
}};

using E = ControlEvent;

// The event a control's change raises: a menu's Change, a bar's or the
// slider's ValueChanged, a check box's Action.
ControlEvent ChangeEvent(ControlKind kind) {
  // Canvases, labels and text areas throw, so a row of those kinds carrying Redraws or Changed
  // would make BuildBindings throw the first time the table is built.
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

BindingRow Binding(const ControlRow& row, ControlEvent event, BindingServer by,
                   const TabDefinition* tab = nullptr) {
  const QString name = QString::fromUtf8(row.Name);
  // The handler's name is the control's name and the event's name joined by "_", as in
  // NavigationTabPanel_Change. &row stays valid because callers pass only rows of the static
  // vector.
  return {name, event, name + "_" + EventName(event), by, tab, &row};
}

// Where a row stands in the creation order: those with a place first.
int CreationKey(const ControlRow& row) {
  // Rows with an Order of zero or less go after every numbered row.
  return row.Order > 0 ? row.Order : std::numeric_limits<int>::max();
}

// The window's rows and every tab's, each with its tab's number, in
// creation order.
std::vector<ControlRow> AllRows() {
  std::vector<ControlRow> rows(kControls.begin(), kControls.end());
  const std::span<const TabDefinition* const> tabs = TabDefinitions();
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    // Each row is copied, so setting Tab leaves the tab's own table untouched.
    for (ControlRow row : tabs[tab]->Controls) {
      row.Tab = static_cast<int>(tab);
      rows.push_back(row);
    }
  }
  // A stable sort keeps unnumbered rows in the order they were gathered: the window's first, then
  // the tabs in registry order.
  std::stable_sort(rows.begin(), rows.end(), [](const ControlRow& a, const ControlRow& b) {
    return CreationKey(a) < CreationKey(b);
  });
  return rows;
}

const std::vector<ControlRow>& Rows() {
  // The vector is built on the first call; the tab registry must be ready by then.
  static const std::vector<ControlRow> rows = AllRows();
  return rows;
}

// In creation order, each control's bindings in the order they are made:
// a stepper's Paint before its MouseDown.
std::vector<BindingRow> BuildBindings() {
  std::vector<BindingRow> table;
  for (const ControlRow& row : Rows()) {
    const QString name = QString::fromUtf8(row.Name);
    // The branches are tried in order, so a row that fits several gets only the first binding set.
    // A row that fits none gets no binding.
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

std::span<const ControlRow> ControlTable() { return Rows(); }

std::vector<const ControlRow*> StepperRows() {
  std::vector<const ControlRow*> steppers;
  for (const ControlRow& row : Rows()) {
    if (row.Steps != nullptr) steppers.push_back(&row);
  }
  return steppers;
}

bool IsLogoCanvas(const ControlRow& row) {
  return row.Kind == ControlKind::Canvas && TabOfLogo(QString::fromUtf8(row.Name)) >= 0;
}

QStringList TabCaptions() {
  QStringList captions;
  for (const TabDefinition* tab : TabDefinitions()) captions << QString::fromUtf8(tab->Title);
  return captions;
}

const ControlRow& ControlRowNamed(const QString& name) {
  for (const ControlRow& row : Rows()) {
    if (name == QLatin1String(row.Name)) {
      return row;
    }
  }
  // The search is linear and the first match wins; the exception text names the missing control.
  throw std::out_of_range("no control row named " + name.toStdString());
}

QStringList MenuRows(const char* storedRows) {
  const QString stored = QString::fromUtf8(storedRows);
  // An empty string gives no rows rather than one empty row. "A\nB\n" gives A and B; "A\n\nB"
  // keeps an empty middle row.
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
  // Reached only for a value outside the enumeration.
  return "";
}

const std::vector<BindingRow>& BindingTable() {
  static const std::vector<BindingRow> table = BuildBindings();
  return table;
}

// A linear scan of the cached table, returning pointers into it in binding order.
std::vector<const BindingRow*> BindingsOf(const QString& control) {
  std::vector<const BindingRow*> found;
  for (const BindingRow& binding : BindingTable()) {
    if (binding.Control == control) {
      found.push_back(&binding);
    }
  }
  return found;
}

}  // namespace corvanel
