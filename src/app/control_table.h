// The main window's controls and their event bindings as data: one
// row per control in creation order, with everything its design settings
// fix and what a change of it does, and one row per (control, event) pair
// bound to a handler.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

#include "controls/control_row.h"

namespace corvanel {

struct TabDefinition;

// In creation order.
std::span<const ControlRow> ControlTable();
// The arrow steppers, in creation order.
std::vector<const ControlRow*> StepperRows();
// The logo canvases, whose backdrop is the maker's logo.
bool IsLogoCanvas(const ControlRow& row);
// The tab panel's pages and their captions, one for each tab.
QStringList TabCaptions();
// The row of that control; throws std::out_of_range when there is none.
const ControlRow& ControlRowNamed(const QString& name);

// The rows of a stored row list: a line break separates rows, and one that
// ends the list closes the last row without opening an empty one.
QStringList MenuRows(const char* storedRows);

enum class ControlEvent { Change, ValueChanged, Action, Paint, MouseDown };
const char* EventName(ControlEvent event);

// What serves a binding: the tab panel's own handler; a tab's paint, logo
// or challenge menu, as the tabs' registry lists them; a stepper; or what
// a change of the control does, as its row says.
enum class BindingServer { TabPanel, TabPaint, TabLogo, TabChallengeMenu, Stepper, ControlChange };

struct BindingRow {
  QString Control;
  ControlEvent Event;
  QString Handler;  // "<control>_<event>": the window's handler that runs
  BindingServer By;
  const TabDefinition* Tab;  // TabPaint, TabLogo, TabChallengeMenu: the tab
  const ControlRow* Row;     // the control's row
};

// All, in creation order.
const std::vector<BindingRow>& BindingTable();
// The bindings of one control in binding order.
std::vector<const BindingRow*> BindingsOf(const QString& control);

}  // namespace corvanel
