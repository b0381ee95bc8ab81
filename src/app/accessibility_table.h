// What screen readers are told about the controls, as data: each bar's
// caption label and the label that shows its value, the names of the
// canvases and the describing method of each, the descriptions of the
// controls that have no help tag, and the keyboard's order on each page.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>

namespace corvanel {

class CorvanelWindow;
struct StepperSpec;

inline constexpr int kTabCount = 7;

// The tab row's name, which readers say on entering it.
inline constexpr const char* kTabsName = "Corvanel tabs";

// The logo canvases' name and description: they open the Big Ideas window.
inline constexpr const char* kLogoName = "Big Ideas";
inline constexpr const char* kLogoDescription = "Opens the Big Ideas of this tab.";

// What a bar's ends are called, said after its value where a stepper
// stands at one ("Dec 31, the last day"), and what one step of each of its
// steppers does where the stepper's name does not say it.
struct BarWords {
  const char* AtMinimum = "";
  const char* AtMaximum = "";
  const char* StepDown = "";
  const char* StepUp = "";
};

// A bar with the label that names it, the label that shows its value, and
// its value in its own units: Offset + Scale × its position.
struct BarCaption {
  const char* Bar;
  const char* Caption;
  const char* ValueLabel;  // null: the value's text comes from ValueText
  BarWords Words;
  double Scale = 1.0;
  double Offset = 0.0;
  // The value's text where no label shows it as the value changes; null
  // with no label: the position out of the bar's largest ("10 of 16").
  QString (CorvanelWindow::*ValueText)(std::int64_t value) const = nullptr;
};

std::span<const BarCaption> BarCaptions();
// The row of that bar; null for a control without one.
const BarCaption* BarCaptionOf(const QString& bar);
// "Day", "Latitude 1": the caption label's design text.
QString CaptionOf(const BarCaption& row);
// "Jun 21", "45.0°N", "12:00", "10 of 16": what the bar's value reads as.
QString BarValueText(const CorvanelWindow& w, const BarCaption& row, std::int64_t value);

// "Next day", "Previous latitude": the stepper's direction and its bar's
// caption.
QString StepperName(const StepperSpec& stepper);
// "Half a degree north": what one press does where the name does not say
// it; empty where it does.
QString StepperDescription(const StepperSpec& stepper);

// A diagram or page canvas: its name and the window method that tells what
// it shows now; a page's text comes one line a line, for a reader to walk.
struct CanvasDescription {
  const char* Canvas;
  const char* Name;
  QString (CorvanelWindow::*Describe)() const;
  bool Page = false;
};

std::span<const CanvasDescription> CanvasDescriptions();

// A control whose name or description Qt cannot take from a caption, a
// row or a help tag, or whose help tag does not read as a sentence. An
// empty name keeps Qt's own.
struct PlainDescription {
  const char* Control;
  const char* Name;
  const char* Description;
};

std::span<const PlainDescription> PlainDescriptions();

// The controls of a page in the order Tab reaches them, as the page shows
// them at its design size: the page's canvas first, then the right-hand
// controls by rows from top to bottom and from left to right within a row,
// each bar between its two steppers, then the logo last.
QStringList KeyboardOrder(int tab);

}  // namespace corvanel
