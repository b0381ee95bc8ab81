// Fitting the main window to the main screen when it opens: the height it
// takes and where its frame's top-left corner goes.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

#include "platform/zoom_style.h"

class QWidget;

namespace corvanel {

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

// What the window adds around its content: the menu bar, as high as this
// at 100% and growing with the zoom, and the window manager's frame.
struct WindowChrome {
  int MenuBar = 0;
  QMargins Frame;
};

// The whole window, frame included, with content of `content` design
// units at a zoom.
QSize FrameSize(QSize content, int percent, const WindowChrome& chrome);

// Whether the window can be shown whole in an area at a zoom: at its
// smallest (1024 x 700 design units), frame included, it fits.
bool ZoomFits(int percent, QSize area, const WindowChrome& chrome);

// The zoom that shows when `asked` is asked for while `shown` is shown
// (0: none yet): `asked` where it fits the area; else the largest below it
// that fits of the steps and the zoom at which the designed window fills
// the area (the one the window opens at), or the zoom shown when that
// fits and lies between (Zoom In past what fits stays where it is); the
// lowest zoom when nothing fits.
int FittingZoom(int asked, int shown, QSize area, const WindowChrome& chrome);

// The largest zoom at which the designed content and the menu bar fill no
// more than an area (full screen: the screen).
int FillingZoom(QSize area, const WindowChrome& chrome);

// The zoom and place the main window opens at. A zoom asked for (--zoom,
// CORVANEL_ZOOM) is taken where the window fits the screen's available
// area at it (the area free of panels), else lowered to the largest step
// that fits. Without one, the remembered zoom, while the designed window
// fits the area at it; else the largest zoom at which it does fit, centred
// in that area. Placed by FitToScreen's rule, then pulled up and left into
// the available area as far as it goes, so that the whole frame shows.
struct StartFit {
  int ZoomPercent = 100;
  ScreenFit Fit;
  friend bool operator==(const StartFit&, const StartFit&) = default;
};
StartFit FitAtStart(QSize screen, QRect available, std::optional<int> request, int remembered,
                    const WindowChrome& chrome);

// What the desktop's frame adds around a window (nothing in full screen;
// a title bar's allowance until the window shows).
QMargins FrameMargins(const QWidget& window);

// Where a window of content rectangle `place`, with `frame` around it,
// goes in an area: where it is while its whole frame fits there at a size
// of at least `minimum`; else made smaller where it can be (not below
// `minimum`, grown to it where smaller), then moved in, bottom and right
// edges first, then the top and left ones.
QRect FitOnScreen(QRect place, QMargins frame, QSize minimum, QRect area);

// In its normal state a window's frame lies inside its screen's available
// area: the window made smaller where it can be, then moved in.
void KeepWindowOnScreen(QWidget& window);

// The main window's content height (the menu bar, inside the window here,
// comes on top of it). Any window with its menu bar among its own
// children will do.
int ContentHeight(const QWidget& window);
// The menu bar's height in a window this wide (none where the system
// shows it apart from the window).
int MenuBarHeight(const QWidget& window, int width);
void SetContentHeight(QWidget& window, int height);
void SetContentSize(QWidget& window, QSize size);

}  // namespace corvanel
