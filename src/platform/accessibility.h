// What screen readers are told about the controls, beyond what Qt knows by
// itself: a bar's name, its value in its own units and as its label reads
// ("Day", "Jun 21" instead of an unnamed bar at 172), a canvas's role, name
// and description (a button "Next day", a picture whose description says
// what the diagram shows, a page of text a reader walks line by line), a
// tab bar's own name, described by the tab chosen and its place
// ("Overview, 1 of 7"), each tab named with its place ("Applications, 6
// of 7", shown "Applications"), a pop-up menu's row in
// words. The texts are asked for when a reader asks, so
// nothing is built while no reader listens. Every name, value, description
// and announcement is handed over as it is said (platform/spoken_text.h):
// "45 point 0 degrees north" where the label shows 45.0°N.
//
// And what a reader hears when something changes. Qt 6.4 sends name and
// description changes without their new text, which Orca 43 cannot speak,
// and Orca presents changes only of the object with the focus. So a change
// is told where the user is: a bar with the focus through its value (a
// value with text, which Orca speaks), anything else that the user's key
// changed through the window's status line, whose new message readers
// speak at once wherever the focus is.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAccessibleEvent;
class QComboBox;
class QMessageBox;
class QTextEdit;
class QWidget;

namespace corvanel {

enum class AccessibleRole {
  Default,  // what Qt makes of the widget
  Button,   // a canvas that acts when pressed: press action, Space and Enter
  Picture,  // a canvas that shows a diagram
  Page,     // a canvas that shows a page of text: read-only text, a caret the arrows move
};

// A bar's value in its own units: Offset + Scale × the bar's position
// (latitude = position / 2 − 90).
struct AccessibleNumber {
  double Scale = 1.0;
  double Offset = 0.0;
};

struct AccessibleTexts {
  AccessibleRole Role = AccessibleRole::Default;
  // A canvas whose role follows what it shows now (a page of text that
  // shows a picture in one view), asked each time; unset: Role.
  std::function<AccessibleRole()> RoleNow;
  QString Name;  // empty: Qt's own
  // Each asked for afresh whenever a reader asks; unset: Qt's own. A bar
  // with a value text is a spin button whose text is that value. A page's
  // description is its text, one line a line, and it has no other.
  std::function<QString()> Value;
  std::function<QString()> Description;
  AccessibleNumber Number;  // bars
  // Bars: said after the value where the bar stands at its end ("Dec 31,
  // the last day"); empty: nothing.
  QString AtMinimum;
  QString AtMaximum;
  QWidget* Moves = nullptr;  // buttons: the bar each press moves
};

// Installs the factory that gives the bars, canvases, tab bars and pop-up
// menus their interfaces (and gives the tab panel's page stack no role a
// reader would speak). Qt keeps the first interface made for a widget for its whole life, so
// this runs before any control's interface is asked for; running it again
// does nothing.
void InstallAccessibleFactory();

// Gives each row of a pop-up menu its text as it is said, where that
// differs from its caption ("North South View" for "North/South View"):
// readers hear it as the menu's row and in its open list. The list, once
// open, tells the row it stands on; the row chosen in it is heard once,
// from the menu the focus comes back to.
void SayRowsInWords(QComboBox* menu);

// Gives a message box's texts, shown as written, their spoken form for
// readers, which read an alert's texts out: a quoted name or a command in
// parentheses is heard in words. Call once its texts are set.
void SayMessageInWords(QMessageBox* box);

// Gives a widget its texts; they last as long as the widget.
void SetAccessibleTexts(QWidget* widget, AccessibleTexts texts);
// The widget's description as a reader would get it: the source's text,
// else the widget's own accessible description or its tip.
QString AccessibleDescriptionOf(QWidget* widget);

// Something the widget shows may have changed: a bar after its handler
// wrote its label, a canvas asked to redraw, a pop-up menu on a new row.
// With a reader listening: a described canvas's new description is sent
// (readers that keep texts refresh them) and, when the canvas has the
// focus, told; a pop-up menu changed with its list closed tells its new
// row.
void AnnounceChange(QWidget* widget);

// A button was pressed from the keyboard or by a reader (a canvas's
// Activate): one that moves a bar tells the bar's value, with its end's
// words where it stands at an end, also when the press could not move it
// any further.
void AnnouncePress(QWidget* button);

// Tells a listening reader a short text at once, as it is said, through
// the status line of the widget's window.
void TellReaders(QWidget* widget, const QString& text);

// While held (a played year changes the diagram sixty times a second,
// faster than any reader can speak), changes are noted, not told, and the
// quiet bar sends readers no value change at all: Qt's accessibility
// updates pass through a filter meanwhile. Letting go tells the
// change once (unless told not to, as when the window goes away): the
// focused widget's own news when it is one that changed, else the quiet
// bar's value.
void HoldAnnouncements(QWidget* quietBar);
void ReleaseAnnouncements(bool tell = true);

// Ctrl+Home and Ctrl+End in the text area are heard as the line they reach,
// as written ("blank" for an empty one), as arrows up and down are.
void SayTextEndsAsLines(QTextEdit* area);

// A dialog that fills itself as it opens (Qt's file dialog) tells readers
// only its focus and its window's own changes from now until the given
// time after it shows: the first words come at once, not after a reader
// has worked through every list the dialog filled.
void QuietWhileSettling(QWidget* dialog, int milliseconds);

// Runs `change` while readers are told nothing of what it does to the
// widgets and what they hold: the program's own changes away from the
// focus, which a reader reads on coming there. Each update told is a
// reader's question back, and Orca said a row moved to in a list only
// once it had asked about every field the row filled in.
void Unannounced(const QList<QWidget*>& widgets, const std::function<void()>& change);

// How the program reaches the readers: whether one listens, sending a
// widget's description change or a bar's value change, telling a text
// through a window's status line. Tests replace it (offscreen no reader
// can listen, and Qt passes no accessibility event on); the previous link
// comes back.
struct ReaderLink {
  std::function<bool()> Listening;
  std::function<void(QWidget*)> TellDescriptionChanged;
  std::function<void(QWidget* window, const QString& text)> Tell;
  std::function<void(QWidget* bar)> TellValueChanged;
};
ReaderLink ReplaceReaderLink(ReaderLink link);

// Where the program's own focus news goes (a list's row given the focus,
// where the focus is once a menu closes):
// to Qt's bridge while a reader listens; tests see it instead. An unset
// one sends to Qt again; the previous one comes back.
using FocusNews = std::function<void(QAccessibleEvent* event)>;
FocusNews ReplaceFocusNews(FocusNews news);
// Sends the program's own focus news there.
void SendFocusNews(QAccessibleEvent* event);

// Where Qt's accessibility news goes once the program has let it through
// (a text's caret and selection only from the widget with the focus, the
// tab row's focus on its current tab): to Qt's bridge; tests see it
// instead, handing the news to the installed update handler as Qt would.
// An unset one sends to Qt's bridge again; the previous one comes back.
using BridgeNews = std::function<void(QAccessibleEvent* event)>;
BridgeNews ReplaceBridgeNews(BridgeNews news);

}  // namespace corvanel
