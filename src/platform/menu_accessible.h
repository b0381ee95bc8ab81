// A menu's rows as a screen reader reads a menu item: the caption in words
// ("Declination Circle Challenges 1" for "…Challenges #1", no ellipsis),
// a check item's state whether or not it is checked ("Full Screen, not
// checked"), a row that opens a submenu says so, the row's shortcut in the
// words ("F11", "Ctrl S", "Ctrl minus"), and the first row
// a menu shows as it opens says the menu's name first ("File menu, Save
// Diagram"). Qt 6.4 passes a row's check mark to readers only when it is
// checked, gives readers no key binding for a row and cannot name a
// menu's role, so the state and the menu go into the name.
#pragma once

#include <QString>

class QAccessibleInterface;
class QKeySequence;
class QObject;

namespace corvanel {

// The interface for an action shown in a menu or the menu bar; null for
// anything else. For a menu, which keeps Qt's own interface, it starts
// noting the first row made current after each opening.
QAccessibleInterface* MenuRowAccessibleFor(QObject* object);

// A key in words, as a reader says it without reading out a sign: "Ctrl
// S", "Ctrl Shift P", "F11", "Ctrl plus", "Ctrl minus"; empty for none.
QString ReaderKeyBinding(const QKeySequence& key);

}  // namespace corvanel
