// Fitting the main window to the main screen when it opens: the height it
// takes and where its frame's top-left corner goes.
#pragma once

#include <QSize>

namespace corvanel {

class CorvanelWindow;

// The main window's content size as designed, and its lowest height.
inline constexpr int kMainContentWidth = 1024;
inline constexpr int kMainContentHeight = 756;
inline constexpr int kMainContentMinimumHeight = 700;
// The main window's largest width and height.
inline constexpr int kMainWindowMaximum = 32000;

struct ScreenFit {
  int Height = 0;  // content height: 700 on a screen lower than 720, else 756
  int Top = 0;     // frame top: 20 + (screen height - Height) / 2, truncated
  int Left = 0;    // frame left: (screen width - 1024) / 2, truncated
  friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

// A pure function of the screen size. A screen smaller than the window gives
// negative positions; they are kept as they are.
ScreenFit FitToScreen(QSize screen);

// The main window's content height (the menu bar, inside the window here,
// comes on top of it).
int ContentHeight(const CorvanelWindow& window);
void SetContentHeight(CorvanelWindow& window, int height);

}  // namespace corvanel
