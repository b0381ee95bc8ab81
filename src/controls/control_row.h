// A control of the main window as data: one row with everything its design
// settings fix and what a change of it does. Each tab keeps the rows of its
// page (tabs/), the window the tab panel's; the window makes its controls
// from them.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

#include "drawing/graphics.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

class TabHost;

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

// What a bar's change writes into its value label (and keeps), and so how
// its value reads.
enum class BarShows {
  Number,       // no label: the plain number (the Sun's size)
  Date,         // the date of the day, also the model's DateOut
  TabLatitude,  // the latitude, also its tab's latitude slot and text in the model
  Latitude,     // the latitude, kept in the window field the row names
  Tenths,       // the value a tenth of it, "#.0" (the awning's lengths)
  TimeOfDay,    // none: the tab's paint writes the time; its ValueText reads it
};

enum class StepDirection { Decrease = -1, Increase = 1 };

struct ControlRow {
  const char* Name;
  ControlKind Kind;
  // Its place in the order the window makes its controls, the tab panel
  // first. One without a place is made after those with one.
  int Order = 0;
  // The tab number of its page, set from the tab whose rows hold it; -1
  // for the tab panel.
  int Tab = -1;
  QRect Rect;  // design rectangle in the window's content coordinates
  unsigned Locks = 0;
  const char* Text = "";  // label text, check-box caption, text area's design text
  const char* Rows = "";  // menu rows, one a line, as stored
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

  // ---- What a change does (bars, the slider, menus, check boxes) --------
  // A bar first writes its value label (and keeps its value where Shows
  // says), a menu with a handler of its tab's own runs it, and then the
  // canvas named here is asked to redraw. The diagram reads the rest
  // itself when it paints.
  const char* Redraws = nullptr;
  void (*Changed)(TabHost& host) = nullptr;
  BarShows Shows = BarShows::Number;
  const char* Caption = nullptr;     // the label that names a bar or slider
  const char* ValueLabel = nullptr;  // the label that shows a bar's value
  double TabHost::*Keeps = nullptr;  // BarShows::Latitude: the window field
  // What a bar's value reads as where no label shows it as it changes.
  QString (*ValueText)(const TabHost& host, std::int64_t value) = nullptr;

  // ---- An arrow stepper: a canvas that moves a bar one unit -------------
  const char* Steps = nullptr;  // the bar
  StepDirection Direction = StepDirection::Increase;
  // LatitudeDecreaseCanvasA draws its "-" black at the context's starting
  // text size instead of grey at size 10.
  bool PlainMinus = false;

  // For screen readers, where neither a caption nor a help tag says what
  // the control does.
  const char* Description = nullptr;
};

}  // namespace corvanel
