// "Full Screen": the main window fills the screen, for a projector, at the
// largest zoom at which the designed window fits it, and comes back as it
// was, at the zoom it had. The edge locks grow the diagrams with it.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <utility>

#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "app/zoom.h"

namespace corvanel {

namespace {

bool IsPlainEscape(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

}  // namespace

bool CorvanelWindow::ViewFullScreen_Action() {
  // Toggling the one flag keeps the others: a maximised window comes back
  // maximised. The zoom follows in changeEvent.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  return true;
}

void CorvanelWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isFullScreen() && !zoomBeforeFullScreen_) {
    zoomBeforeFullScreen_ = zoomPercent_;
    geometryBeforeFullScreen_ = normalGeometry();
    // Zoomed once the window fills the screen: the smallest size of the
    // fitted zoom would stretch the window before the desktop has made it
    // full screen, and the desktop may then leave it at that size.
    fullScreenZoomPending_ = true;
    FitZoomToFullScreen();
  } else if (!isFullScreen() && zoomBeforeFullScreen_) {
    fullScreenZoomPending_ = false;
    // The window takes back the size it had at that zoom: restored by the
    // platform, and again here, where the smallest size of that zoom may
    // have stretched the window before it had its own size back.
    SetZoom(*std::exchange(zoomBeforeFullScreen_, {}), ZoomKeeps::Window);
    if (!isMaximized() && geometryBeforeFullScreen_.isValid()) {
      setGeometry(geometryBeforeFullScreen_);
    }
  }
  if (QAction* item = menuBar()->findChild<QAction*>(QStringLiteral("ViewFullScreen"))) {
    item->setChecked(isFullScreen());
  }
}

void CorvanelWindow::FitZoomToFullScreen() {
  const QScreen* shown = screen();
  if (!fullScreenZoomPending_ || !isFullScreen() || shown == nullptr ||
      size() != shown->geometry().size()) {
    return;
  }
  fullScreenZoomPending_ = false;
  // The menu bar stays, at the desktop's size, above the zoomed content.
  const int menuBar = height() - ContentHeight(*this);
  SetZoom(FitZoom(shown->geometry().size() - QSize(0, menuBar),
                  QSize(kMainContentWidth, kMainContentHeight)),
          ZoomKeeps::Window);
}

void CorvanelWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitZoomToFullScreen();
}

void CorvanelWindow::keyPressEvent(QKeyEvent* event) {
  // Reaches the window only when the control with the focus (an open menu,
  // a text area) did not use the key itself.
  if (IsPlainEscape(*event) && isFullScreen()) {
    ViewFullScreen_Action();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool CorvanelWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier)) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  // A menu closed with Escape leaves the menu bar holding the keys, its
  // title lit: the next Escape would only put the light out. With no menu
  // open it leaves full screen as well.
  if (watched == menuBar() && IsPlainEscape(*event) && isFullScreen() &&
      QApplication::activePopupWidget() == nullptr) {
    ViewFullScreen_Action();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace corvanel
