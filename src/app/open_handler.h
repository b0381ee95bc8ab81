// The main window's Open handler, runnable for any screen size.
#pragma once

#include <QSize>

#include <optional>

class QScreen;

namespace corvanel {

class CorvanelWindow;
struct ScreenFit;

// The zoom the window opens at on a screen (a zoom asked for at start-up,
// lowered where it does not fit, and said so; else the remembered one, or
// the largest that fits), set on the window, and the height and place it
// takes there, its frame inside the screen's available area.
ScreenFit FitWindowAtStart(CorvanelWindow& window, const QScreen* screen,
                           std::optional<int> request);
// Gives the window that height at its zoom and moves its frame there.
void PlaceOnScreen(CorvanelWindow& window, const ScreenFit& fit);

// The zoom asked for at start-up (--zoom, else CORVANEL_ZOOM), if a right one.
std::optional<int> StartRequest();

// Once the window shows, the desktop's real frame is known: the zoom and
// place are chosen again as at start-up with it, so the zoom is the largest
// that fits with that frame (never above one asked for or remembered),
// raised where the title bar's allowance was more than the frame and
// lowered where it was less; a zoom asked for that is not shown is told
// with the one that is. With the zoom unchanged, the window is only moved
// in where it does not fit.
void FitAgainOnceFramed(CorvanelWindow& window, std::optional<int> request);

// The main window's Open handler for a main screen of this size: fit and
// centre (at the window's zoom), size and hide Big Ideas, hide the
// shadow-lengths check box, set CR, the start latitudes and constants, and
// write the introductions.
void OpenOnScreen(CorvanelWindow& window, QSize screen);
// The same with the content height and place chosen (Height in design
// units, zoomed with the window).
void OpenOnScreen(CorvanelWindow& window, const ScreenFit& fit);

}  // namespace corvanel
