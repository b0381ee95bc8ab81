#include "app/window_fit.h"

#include <QMenuBar>

#include <algorithm>

#include "app/corvanel_window.h"
#include "app/zoom.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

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

StartFit FitAtStart(QSize screen, QRect available, std::optional<int> request, int remembered,
                    int chrome) {
  const QSize design(kMainContentWidth, kMainContentHeight);
  auto frame = [&](int percent) {
    const QSize content = ZoomedRect(QRect(QPoint(), design), percent / 100.0).size();
    return QSize(content.width(), content.height() + chrome);
  };
  StartFit start;
  if (request) {
    start.ZoomPercent = *request;
    start.Fit = FitToScreen(screen, *request / 100.0);
    return start;
  }
  const QSize whole = frame(remembered);
  if (whole.width() <= available.width() && whole.height() <= available.height()) {
    start.ZoomPercent = remembered;
    start.Fit = FitToScreen(screen, remembered / 100.0);
  } else {
    start.ZoomPercent = FitZoom(available.size() - QSize(0, chrome), design);
    start.Fit.Height = kMainContentHeight;
    start.Fit.Top = available.top() + (available.height() - frame(start.ZoomPercent).height()) / 2;
    start.Fit.Left = available.left() + (available.width() - frame(start.ZoomPercent).width()) / 2;
  }
  // Within the available area where it fits: bottom and right edges first,
  // then the top and left ones.
  const QSize shown = frame(start.ZoomPercent);
  start.Fit.Top =
      std::max(std::min(start.Fit.Top, available.bottom() + 1 - shown.height()), available.top());
  start.Fit.Left =
      std::max(std::min(start.Fit.Left, available.right() + 1 - shown.width()), available.left());
  return start;
}

namespace {

// Height the menu bar takes inside the window (none where the system shows
// it apart from the window).
int MenuBarExtent(const CorvanelWindow& window) {
  const QMenuBar* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr || bar->isNativeMenuBar()) {
    return 0;
  }
  int height = bar->sizeHint().height();
  if (bar->hasHeightForWidth()) {
    height = std::max(height, bar->heightForWidth(window.width()));
  }
  return height;
}

}  // namespace

int ContentHeight(const CorvanelWindow& window) { return window.height() - MenuBarExtent(window); }

void SetContentHeight(CorvanelWindow& window, int height) {
  window.resize(window.width(), height + MenuBarExtent(window));
}

void SetContentSize(CorvanelWindow& window, QSize size) {
  window.resize(size.width(), size.height() + MenuBarExtent(window));
}

}  // namespace corvanel
