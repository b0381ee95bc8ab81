// The main window's 108 controls and their 94 event bindings as data: one
// row per control in creation order, with everything its design settings
// fix, and one row per (control, event) pair bound to a window handler.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/graphics.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

class Canvas;
class CorvanelWindow;
struct StepperSpec;

enum class ControlKind {
  TabPanel,
  Canvas,
  ScrollBar,
  Slider,
  PopupMenu,
  CheckBox,
  Label,
  TextArea
};

enum class TextAlign { Left, Center, Right };

inline constexpr unsigned kLockAll = kLockLeft | kLockTop | kLockRight | kLockBottom;
inline constexpr unsigned kLockTopRight = kLockTop | kLockRight;
inline constexpr unsigned kLockTopRightBottom = kLockTop | kLockRight | kLockBottom;
inline constexpr unsigned kLockRightBottom = kLockRight | kLockBottom;

// Every font of the controls is this family, at a pixel size.
inline constexpr const char* kControlFont = "Helvetica";

struct ControlSpec {
  const char* Name;
  ControlKind Kind;
  int Tab;     // the tab number of its page, 0 to 6; -1 for the tab panel
  QRect Rect;  // design rectangle in the window's content coordinates
  unsigned Locks;
  const char* Text = "";  // label text, check-box caption, text area's design text
  const char* Rows = "";  // menu rows or page captions, one a line, as stored
  int Minimum = 0;        // scroll bar and slider
  int Maximum = 0;
  int Value = 0;  // bar or slider value, start row, start page
  int PageStep = 0;
  bool Checked = false;
  int FontSize = 0;  // pixel size; 0 for kinds without a font
  bool Bold = false;
  Rgb TextColor{0, 0, 0};
  TextAlign Align = TextAlign::Left;
  bool MultiLine = false;
  bool Hidden = false;
  const char* HelpTag = "";
  // Canvas whose paint covers it whole: Qt need not paint the page beneath.
  bool Opaque = false;
};

// In creation order.
std::span<const ControlSpec> ControlTable();
// The six logo canvases, whose backdrop is the maker's logo.
bool IsLogoCanvas(const ControlSpec& spec);
// The row of that control; throws std::out_of_range when there is none.
const ControlSpec& ControlRow(const QString& name);

// The rows of a stored row list: a line break separates rows, and one that
// ends the list closes the last row without opening an empty one.
QStringList MenuRows(const char* storedRows);

enum class ControlEvent { Change, ValueChanged, Action, Paint, MouseDown };
const char* EventName(ControlEvent event);

using PlainHandler = void (CorvanelWindow::*)();
using PaintMethod = void (CorvanelWindow::*)(Canvas&, Graphics&);
using MouseDownMethod = bool (CorvanelWindow::*)(std::int64_t, std::int64_t);

struct BindingSpec {
  QString Control;
  ControlEvent Event;
  QString Handler;  // "<control>_<event>"
  // Exactly one of these is set: the window method, or the stepper row that
  // StepperPaint/StepperMouseDown serve.
  PlainHandler Plain = nullptr;
  PaintMethod Paint = nullptr;
  MouseDownMethod MouseDown = nullptr;
  const StepperSpec* Stepper = nullptr;
};

// All 94, grouped by tab, then the steppers' Paint and MouseDown pairs.
const std::vector<BindingSpec>& BindingTable();
// The bindings of one control in binding order.
std::vector<const BindingSpec*> BindingsOf(const QString& control);

}  // namespace corvanel
