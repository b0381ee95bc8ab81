// The main window's Open handler, runnable for any screen size.
#pragma once

#include <QSize>

namespace corvanel {

class CorvanelWindow;

// The main window's Open handler for a main screen of this size: fit and
// centre, size and hide Big Ideas, hide the shadow-lengths check box, set
// CR, the start latitudes and constants, and write the introductions.
void OpenOnScreen(CorvanelWindow& window, QSize screen);

}  // namespace corvanel
