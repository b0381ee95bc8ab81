// What screen readers are told about the controls, as data: each bar's
// caption label and the label that shows its value, the descriptions of
// the controls that have no help tag, and the keyboard's order on each
// page. The tabs' canvases are named and described as their registry
// says.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>

namespace corvanel {

class CorvanelWindow;
struct StepperSpec;
struct TabSpec;

// The logo canvases' name: they open the Big Ideas window.
inline constexpr const char* kLogoName = "Big Ideas";

// A bar with the label that names it, the label that shows its value, and
// its value in its own units: Offset + Scale × its position.
struct BarCaption {
  const char* Bar;
  const char* Caption;
  const char* ValueLabel;  // null: the value's text comes from ValueText
  double Scale = 1.0;
  double Offset = 0.0;
  // The value's text where no label shows it as the value changes; null
  // with no label: the plain number.
  QString (CorvanelWindow::*ValueText)(std::int64_t value) const = nullptr;
};

std::span<const BarCaption> BarCaptions();
// The row of that bar; null for a control without one.
const BarCaption* BarCaptionOf(const QString& bar);
// "Day", "Latitude 1": the caption label's design text.
QString CaptionOf(const BarCaption& row);
// "Jun 21", "45.0°N", "12:00": what the bar's value reads as.
QString BarValueText(const CorvanelWindow& w, const BarCaption& row, std::int64_t value);

// "Next day", "Previous latitude": the stepper's direction and its bar's
// caption.
QString StepperName(const StepperSpec& stepper);

// "Earth's Orbit diagram", "Overview page": the name of a tab's canvas.
QString CanvasName(const TabSpec& tab);

// A control whose name or description Qt cannot take from a caption, a
// row or a help tag. An empty name keeps Qt's own.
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
