// What the desktop does for the program's windows. On X11 a window is put
// in full screen by the window manager, when one runs that can: without
// one (a kiosk's or a thin client's bare session) nothing answers the
// request. Elsewhere the window system answers it itself.
#pragma once

class QWindow;

namespace corvanel {

// Whether a request that a window fill its screen has someone to answer
// it: on X11, a window manager that says it can (one no longer running
// does not count); true on every other window system.
bool DesktopGivesFullScreen(const QWindow& window);

// Asks the window manager to put a window in full screen or take it out,
// as Qt asks it, leaving its other states to it; false, asking nothing,
// where no window manager answers such a request (see above) or the window
// system takes the window's state from Qt itself. Qt then learns the new
// state from the window manager's own report, in order, never ahead of it,
// so that its idea of the window follows what the desktop has done.
bool AskDesktopForFullScreen(const QWindow& window, bool full);

// Whether the window manager holds a window maximised, in full screen or
// minimised now, as it says on the window itself: newer than any report Qt
// has taken in. False where no window manager says.
bool DesktopHoldsWindowFilled(const QWindow& window);

}  // namespace corvanel
