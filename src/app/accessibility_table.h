// What screen readers are told about the controls beyond their rows and
// the tabs' registry: the names of bars, steppers, logos, canvases and
// challenge text areas, and the keyboard's order on each page.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanel {

struct ControlRow;
struct TabDefinition;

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
// A bar's words, as what it shows says: a day runs through one year, a
// latitude from pole to pole, the time through one day; none for the rest.
BarWords BarWordsOf(const ControlRow& bar);

// "Day", "Latitude 1": the design text of the label that names a bar or
// slider; empty for a control without one.
QString CaptionOf(const ControlRow& bar);

// "Next day", "Previous latitude": the stepper's direction and its bar's
// caption.
QString StepperName(const ControlRow& stepper);
// "Half a degree north": what one press does where the name does not say
// it; empty where it does.
QString StepperDescription(const ControlRow& stepper);

// "Earth's Orbit diagram", "Overview page": the name of a tab's canvas.
QString CanvasName(const TabDefinition& tab);

// The challenge text areas' name and description: Qt can take neither from
// a caption or a help tag. Named without the role a reader says after the
// name ("Challenge text").
inline constexpr const char* kChallengeTextName = "Challenge";
inline constexpr const char* kChallengeTextDescription =
    "The tab's introduction, or the question of the challenge chosen above.";

// The controls of a page in the order Tab reaches them, as the page shows
// them at its design size: the page's canvas first, then the right-hand
// controls by rows from top to bottom and from left to right within a row,
// each bar between its two steppers, then the logo last.
QStringList KeyboardOrder(int tab);

}  // namespace corvanel
