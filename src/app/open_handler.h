// The main window's Open handler, runnable for any screen size.
#pragma once

#include <QSize>

namespace corvanel {

class CorvanelWindow;
struct ScreenFit;

// The main window's Open handler for a main screen of this size: fit and
// centre (at the window's zoom), size and hide Big Ideas, hide the
// shadow-lengths check box, set CR, the start latitudes and constants, and
// write the introductions.
void OpenOnScreen(CorvanelWindow& window, QSize screen);
// The same with the content height and place chosen (Height in design
// units, zoomed with the window).
void OpenOnScreen(CorvanelWindow& window, const ScreenFit& fit);

}  // namespace corvanel
