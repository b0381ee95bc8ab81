/*
 * Works out the main window's zoom, size and place on its screen, and keeps it there. FrameSize
 * turns design-unit content into a whole window by adding the zoomed menu bar and the desktop's
 * frame, and ZoomFits, FittingZoom and FitAtStart all measure through it. FitAtStart picks the
 * opening zoom and place. FrameMargins, FitOnScreen and KeepWindowOnScreen pull a shown window
 * back into its screen's available area. The menu bar helpers split the window's height between
 * the menu bar and the content.
 */
#include "app/window_fit.h"

#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "app/zoom.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

// Example at zoom 1 on a 1920 x 1080 screen: 1080 is not below 720, so Height is 756, Top is 20 +
// 162 = 182 and Left is 448.
ScreenFit FitToScreen(QSize screen, double zoom) {
  ScreenFit fit;
  // Below the minimum plus a 20-pixel margin the window shrinks to its minimum.
  fit.Height = screen.height() < (kMainContentMinimumHeight + 20) * zoom ? kMainContentMinimumHeight
                                                                         : kMainContentHeight;
  // Halved as reals and truncated toward zero (19.5 gives 19, -0.5 gives 0).
  fit.Top = static_cast<int>(20 + (screen.height() - fit.Height * zoom) * 0.5);
  fit.Left = static_cast<int>((screen.width() - kMainContentWidth * zoom) * 0.5);
  return fit;
}

// Content and menu bar scale with the zoom; the frame's margins are added unscaled.
QSize FrameSize(QSize content, int percent, const WindowChrome& chrome) {
  const QSize zoomed = ZoomedRect(QRect(QPoint(), content), percent / 100.0).size();
  return QSize(zoomed.width(), zoomed.height() + ZoomedLength(chrome.MenuBar, percent / 100.0)) +
         QSize(chrome.Frame.left() + chrome.Frame.right(),
               chrome.Frame.top() + chrome.Frame.bottom());
}

bool ZoomFits(int percent, QSize area, const WindowChrome& chrome) {
  const QSize smallest =
      FrameSize(QSize(kMainContentWidth, kMainContentMinimumHeight), percent, chrome);
  return smallest.width() <= area.width() && smallest.height() <= area.height();
}

// Below asked, each step that fits and a fitting filling zoom can raise the result. It starts from
// kZoomMinimum, which is returned even where it does not fit.
int FittingZoom(int asked, int shown, QSize area, const WindowChrome& chrome) {
  if (ZoomFits(asked, area, chrome)) return asked;
  int fitting = kZoomMinimum;
  for (const int step : kZoomSteps) {
    if (step < asked && ZoomFits(step, area, chrome)) fitting = std::max(fitting, step);
  }
  // The zoom the window opens at where nothing larger fits, reached by
  // Zoom In and Actual Size too.
  const int filling = FillingZoom(area, chrome);
  if (filling < asked && ZoomFits(filling, area, chrome)) fitting = std::max(fitting, filling);
  if (shown > fitting && shown < asked && ZoomFits(shown, area, chrome)) fitting = shown;
  return fitting;
}

// The frame comes off the area first because it does not scale. The menu bar is counted at its
// 100% height within the design, so FitZoom scales it with the content.
int FillingZoom(QSize area, const WindowChrome& chrome) {
  // The menu bar grows with the zoom: counted as part of the design.
  return FitZoom(area - QSize(chrome.Frame.left() + chrome.Frame.right(),
                              chrome.Frame.top() + chrome.Frame.bottom()),
                 QSize(kMainContentWidth, kMainContentHeight + chrome.MenuBar));
}

StartFit FitAtStart(QSize screen, QRect available, std::optional<int> request, int remembered,
                    const WindowChrome& chrome) {
  const QSize design(kMainContentWidth, kMainContentHeight);
  const auto fits = [&](int percent) {
    const QSize whole = FrameSize(design, percent, chrome);
    return whole.width() <= available.width() && whole.height() <= available.height();
  };
  StartFit start;
  // A shown zoom of 0 means none is shown yet. The height is then checked against the available
  // area, not by FitToScreen's whole-screen rule.
  if (request) {
    start.ZoomPercent = FittingZoom(*request, 0, available.size(), chrome);
    start.Fit = FitToScreen(screen, start.ZoomPercent / 100.0);
    // The designed height where it fits, else the lowest.
    start.Fit.Height = fits(start.ZoomPercent) ? kMainContentHeight : kMainContentMinimumHeight;
  } else if (fits(remembered)) {
    start.ZoomPercent = remembered;
    start.Fit = FitToScreen(screen, remembered / 100.0);
  } else {
    start.ZoomPercent = FillingZoom(available.size(), chrome);
    const QSize shown = FrameSize(design, start.ZoomPercent, chrome);
    start.Fit.Height = kMainContentHeight;
    // Only this branch places against the available area's own origin. The others use
    // FitToScreen's whole-screen coordinates, which the clamp below corrects.
    start.Fit.Top = available.top() + (available.height() - shown.height()) / 2;
    start.Fit.Left = available.left() + (available.width() - shown.width()) / 2;
  }
  // Within the available area where it fits: bottom and right edges first,
  // then the top and left ones.
  const QSize shown =
      FrameSize(QSize(kMainContentWidth, start.Fit.Height), start.ZoomPercent, chrome);
  // QRect's bottom() is inclusive, hence the + 1. Example: with the area's top at 0 and height
  // 1040, a 900-high frame and a Top of 182, min(182, 140) gives 140. A frame taller than the area
  // gets a limit above the area's top, and max puts it at that top.
  start.Fit.Top =
      std::max(std::min(start.Fit.Top, available.bottom() + 1 - shown.height()), available.top());
  start.Fit.Left =
      std::max(std::min(start.Fit.Left, available.right() + 1 - shown.width()), available.left());
  return start;
}

QMargins FrameMargins(const QWidget& window) {
  if (window.isFullScreen()) return {};
  // Until the window shows, the desktop has not said what its frame adds.
  if (!window.isVisible()) return {0, kTitleBarAllowance, 0, 0};
  // geometry() is the content rectangle and frameGeometry() the whole frame, so the four
  // differences are the frame's width on each side.
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

QRect FitOnScreen(QRect place, QMargins frame, QSize minimum, QRect area) {
  // It is shrunk to the area less the frame, then grown to minimum, so minimum wins where the area
  // is smaller.
  const QSize fitted = place.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(minimum);
  const QSize whole = fitted.grownBy(frame);
  // It is clamped as the frame's corner, then turned back into content coordinates.
  const QPoint corner = place.topLeft() - QPoint(frame.left(), frame.top());
  const QPoint inside(
      std::max(std::min(corner.x(), area.right() + 1 - whole.width()), area.left()),
      std::max(std::min(corner.y(), area.bottom() + 1 - whole.height()), area.top()));
  return {inside + QPoint(frame.left(), frame.top()), fitted};
}

void KeepWindowOnScreen(QWidget& window) {
  const QScreen* shown = window.screen();
  // Maximised, full-screen and minimised windows are left as they are.
  if (shown == nullptr ||
      (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    return;
  }
  const QMargins frame = FrameMargins(window);
  const QRect fitted =
      FitOnScreen(window.geometry(), frame, window.minimumSize(), shown->availableGeometry());
  if (fitted.size() != window.size()) window.resize(fitted.size());
  // The frame's corner.
  const QPoint corner = fitted.topLeft() - QPoint(frame.left(), frame.top());
  // move() places the frame's corner, which pos() also reports, so the window moves only when the
  // corner changes.
  if (corner != window.pos()) window.move(corner);
}

int MenuBarHeight(const QWidget& window, int width) {
  // Only a direct child counts. A native menu bar, shown apart from the window, takes none of its
  // height.
  const QMenuBar* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr || bar->isNativeMenuBar()) {
    return 0;
  }
  int height = bar->sizeHint().height();
  // A bar whose height depends on its width may need more than its hint, so the larger of the two
  // is taken.
  if (bar->hasHeightForWidth()) {
    height = std::max(height, bar->heightForWidth(width));
  }
  return height;
}

namespace {

int MenuBarExtent(const QWidget& window) { return MenuBarHeight(window, window.width()); }

}  // namespace

// The menu bar is measured at the window's current width, and SetContentHeight and SetContentSize
// add back the same amount.
int ContentHeight(const QWidget& window) { return window.height() - MenuBarExtent(window); }

void SetContentHeight(QWidget& window, int height) {
  window.resize(window.width(), height + MenuBarExtent(window));
}

void SetContentSize(QWidget& window, QSize size) {
  window.resize(size.width(), size.height() + MenuBarExtent(window));
}

}  // namespace corvanel
