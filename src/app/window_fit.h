// Fitting the main window to the main screen when it opens: the height it
// takes and where its frame's top-left corner goes.
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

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
// negative positions; they are kept as they are. At a zoom the same rule
// holds for the zoomed window: the content height is chosen for the screen
// divided by the zoom (Height stays in design units), and the window is
// centred as it shows, zoomed.
ScreenFit FitToScreen(QSize screen, double zoom = 1.0);

// What the window's frame adds above its content before the window manager
// says: the menu bar's height plus this much for a title bar.
inline constexpr int kTitleBarAllowance = 40;

// The zoom and place the main window opens at. A zoom asked for (--zoom,
// CORVANEL_ZOOM) is taken as it is; else the remembered zoom, while the
// window fits the screen's available area at it (the area free of panels;
// `chrome` is the height of the menu bar and title bar); else the largest
// zoom at which it does fit, centred in that area. Placed by FitToScreen's
// rule, but when not asked for, pulled up and left into the available area
// as far as it goes.
struct StartFit {
  int ZoomPercent = 100;
  ScreenFit Fit;
  friend bool operator==(const StartFit&, const StartFit&) = default;
};
StartFit FitAtStart(QSize screen, QRect available, std::optional<int> request, int remembered,
                    int chrome);

// The main window's content height (the menu bar, inside the window here,
// comes on top of it).
int ContentHeight(const CorvanelWindow& window);
void SetContentHeight(CorvanelWindow& window, int height);
void SetContentSize(CorvanelWindow& window, QSize size);

}  // namespace corvanel
