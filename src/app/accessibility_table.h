// What screen readers are told about the controls beyond their rows and
// the tabs' registry: the names of bars, steppers, logos, canvases and
// challenge text areas, and the keyboard's order on each page.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanel {

struct ControlSpec;
struct TabSpec;

// The logo canvases' name: they open the Big Ideas window.
inline constexpr const char* kLogoName = "Big Ideas";

// "Day", "Latitude 1": the design text of the label that names a bar or
// slider; empty for a control without one.
QString CaptionOf(const ControlSpec& bar);

// "Next day", "Previous latitude": the stepper's direction and its bar's
// caption.
QString StepperName(const ControlSpec& stepper);

// "Earth's Orbit diagram", "Overview page": the name of a tab's canvas.
QString CanvasName(const TabSpec& tab);

// The challenge text areas' name and description: Qt can take neither from
// a caption or a help tag.
inline constexpr const char* kChallengeTextName = "Challenge text";
inline constexpr const char* kChallengeTextDescription =
    "The tab's introduction, or the question of the challenge chosen above.";

// The controls of a page in the order Tab reaches them, as the page shows
// them at its design size: the page's canvas first, then the right-hand
// controls by rows from top to bottom and from left to right within a row,
// each bar between its two steppers, then the logo last.
QStringList KeyboardOrder(int tab);

}  // namespace corvanel
