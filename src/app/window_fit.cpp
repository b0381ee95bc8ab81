#include "app/window_fit.h"

#include <QMenuBar>

#include <algorithm>

#include "app/corvanel_window.h"

namespace corvanel {

ScreenFit FitToScreen(QSize screen) {
  ScreenFit fit;
  // Below the minimum plus a 20-pixel margin the window shrinks to its minimum.
  fit.Height = screen.height() < kMainContentMinimumHeight + 20 ? kMainContentMinimumHeight
                                                                : kMainContentHeight;
  // Halved as reals and truncated toward zero (19.5 gives 19, -0.5 gives 0).
  fit.Top = static_cast<int>(20 + (screen.height() - fit.Height) * 0.5);
  fit.Left = static_cast<int>((screen.width() - kMainContentWidth) * 0.5);
  return fit;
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

}  // namespace corvanel
