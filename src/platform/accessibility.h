// What screen readers are told about the controls, beyond what Qt knows by
// itself: a bar's name and the text of its value ("Day", "Jun 21" instead
// of an unnamed bar at 172), a canvas's role, name and description (a
// button "Next day", a picture whose description says what the diagram
// shows). The texts are asked for when a reader asks, so nothing is built
// while no reader listens.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvanel {

enum class AccessibleRole {
  Default,  // what Qt makes of the widget
  Button,   // a canvas that acts when pressed: press action, Space and Enter
  Picture,  // a canvas that shows a diagram or a page
};

struct AccessibleTexts {
  AccessibleRole Role = AccessibleRole::Default;
  QString Name;  // empty: Qt's own
  // Each asked for afresh whenever a reader asks; unset: Qt's own.
  std::function<QString()> Value;
  std::function<QString()> Description;
};

// Installs the factory that gives the bars and canvases their interfaces.
// Qt keeps the first interface made for a widget for its whole life, so
// this runs before any control's interface is asked for; running it again
// does nothing.
void InstallAccessibleFactory();

// Gives a widget its texts; they last as long as the widget.
void SetAccessibleTexts(QWidget* widget, AccessibleTexts texts);
// The widget's description as a reader would get it: the source's text,
// else the widget's own accessible description or its tip.
QString AccessibleDescriptionOf(QWidget* widget);

// Tells readers that a widget's description may have changed: when one
// listens and the text differs from the last one told, a description-
// changed event goes out. With no reader, nothing is built.
void AnnounceDescriptionChange(QWidget* widget);

// While held, changes are noted, not told: a played year changes the
// diagram sixty times a second, faster than any reader can speak. Letting
// go tells each noted widget's latest description once (unless told not
// to, as when the window that held them goes away).
void HoldDescriptionAnnouncements(bool hold, bool tellNoted = true);

// How the program reaches the readers: whether one listens, and telling
// one that a description changed. Tests replace it (offscreen no reader
// can listen); the previous link comes back.
struct ReaderLink {
  std::function<bool()> Listening;
  std::function<void(QWidget*)> TellDescriptionChanged;
};
ReaderLink ReplaceReaderLink(ReaderLink link);

}  // namespace corvanel
