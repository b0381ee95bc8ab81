// "Full Screen": the main window fills the screen, for a projector, at the
// largest zoom at which the designed window fits it, and comes back as it
// was, at the zoom it had, in one step each way. The edge locks grow the
// diagrams with it.
#include <QAction>
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "app/zoom.h"
#include "platform/accessibility.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

namespace {

// How long the window waits, from its asking, for the desktop to switch
// it: a desktop that has not given the new size by then has refused it,
// and the window paints again at the size it has.
constexpr int kHoldMilliseconds = 5000;

// How long, once the window has its new size, the desktop may take to put
// it in its place before it is shown wherever it is.
constexpr int kPlaceMilliseconds = 300;

// How long after the desktop gives the window back from maximised or full
// screen it may still be placing it.
constexpr int kSettleMilliseconds = 1000;

bool IsPlainEscape(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

// A window over the whole screen that draws nothing and takes no input:
// what the screen showed stays on it, the old picture, while the window
// underneath changes its size and is laid out and painted anew. Only a
// window system that keeps a window's undrawn pixels as they were (X11)
// shows the old picture through it; elsewhere the screen does not show the
// window between its sizes, and none is laid over it.
QWindow* CoverScreen(QScreen& screen) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  auto* cover = new QWindow(&screen);
  cover->setObjectName(QStringLiteral("HeldFrame"));
  cover->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                  Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
  cover->setGeometry(screen.geometry());
  cover->show();
  return cover;
}

}  // namespace

bool CorvanelWindow::ViewFullScreen_Action() {
  // Nothing is painted until the window has its new size at its new zoom:
  // the first frame shown is the finished one, not the old layout on the
  // new screen, nor half a layout.
  HoldUpdatesUntilResized(!isFullScreen());
  if (!isFullScreen()) BeginFullScreen();
  // Toggling the one flag keeps the others: a maximised window comes back
  // maximised. The zoom from before comes back in changeEvent.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  AwaitDesktop();
  return true;
}

void CorvanelWindow::BeginFullScreen() {
  zoomBeforeFullScreen_ = zoom_->Percent();
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QSize area = shown->geometry().size();
  // No smallest size until the window fills the screen: that of the new
  // zoom would stretch the window before the desktop has made it full
  // screen, and the desktop may then leave it at that size.
  zoom_->HoldMinimumSize(true);
  content_->setMinimumSize(QSize(0, 0));
  zoom_->Set(FillingZoom(area, WindowChrome{zoom_->MenuBarDesignHeight(), {}}),
             WindowZoom::Keeps::Window);
  // The menu bar at that zoom, as it measures: a percent less while the
  // designed content would not fit below it.
  while (zoom_->Percent() > kZoomMinimum &&
         ZoomedLength(kMainContentHeight, zoom_->Zoom()) >
             area.height() - MenuBarHeight(*this, area.width())) {
    zoom_->Set(zoom_->Percent() - 1, WindowZoom::Keeps::Window);
  }
}

void CorvanelWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
  const bool normal = !(windowState() & (kFilling | Qt::WindowMinimized));
  if (!(before & (kFilling | Qt::WindowMinimized)) && !normal) {
    // The place the user gave the window, before the desktop sizes it.
    normalPlace_ = geometry();
  }
  if (isFullScreen() && !zoomBeforeFullScreen_) {
    // Made full screen by the desktop itself.
    const QScreen* shown = screen();
    if (shown != nullptr && size() != shown->geometry().size()) HoldUpdatesUntilResized(true);
    BeginFullScreen();
    AwaitDesktop();
    ReleaseMinimumOnceFull();
  } else if (!isFullScreen() && zoomBeforeFullScreen_) {
    zoom_->HoldMinimumSize(false);
    // The window takes back the size it had at that zoom: restored by the
    // platform, and again here, where the smallest size of that zoom may
    // have stretched the window before it had its own size back.
    zoom_->Set(*std::exchange(zoomBeforeFullScreen_, {}), WindowZoom::Keeps::Window);
    zoom_->ApplyMinimumSize();
    if (normal) PlaceBackWhileSettling();
  } else if ((before & Qt::WindowMaximized) && normal) {
    PlaceBackWhileSettling();
  }
  if (QAction* item = menuBar()->findChild<QAction*>(QStringLiteral("ViewFullScreen"))) {
    item->setChecked(isFullScreen());
  }
  // The focus stays where it was: readers hear the change told.
  if ((before ^ windowState()) & Qt::WindowFullScreen) {
    TellReaders(this, isFullScreen() ? QStringLiteral("Full screen") : QStringLiteral("Window"));
  }
}

void CorvanelWindow::ReleaseMinimumOnceFull() {
  const QScreen* shown = screen();
  if (!zoom_->MinimumSizeHeld() || !isFullScreen() || shown == nullptr ||
      size() != shown->geometry().size()) {
    return;
  }
  zoom_->HoldMinimumSize(false);
  zoom_->ApplyMinimumSize();
}

void CorvanelWindow::HoldUpdatesUntilResized(bool toFullScreen) {
  QScreen* shown = screen();
  // Until the window has the size it switches to: the screen's going in,
  // any other coming out.
  heldForFullScreen_ = toFullScreen;
  heldFrom_ = size();
  if (shown == nullptr || !isVisible() || updatesHeld_) return;
  setUpdatesEnabled(false);
  updatesHeld_ = true;
  heldFrame_ = CoverScreen(*shown);
  ++holds_;
}

void CorvanelWindow::AwaitDesktop() {
  if (!updatesHeld_) return;
  // A desktop that never gives the size: the window paints again anyway.
  QTimer::singleShot(kHoldMilliseconds, this, [this, hold = holds_] {
    if (hold == holds_) ReleaseUpdates();
  });
}

bool CorvanelWindow::SizedAsHeldFor() const {
  const QScreen* shown = screen();
  if (shown == nullptr || size() == heldFrom_) return false;
  return (size() == shown->geometry().size()) == heldForFullScreen_;
}

bool CorvanelWindow::InPlaceHeldFor() const {
  // Back in the normal state: in its own place too, where the desktop may
  // still be moving it.
  const QScreen* shown = screen();
  return SizedAsHeldFor() &&
         (heldForFullScreen_ || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ||
          !normalPlace_.isValid() || geometry() == PlaceToGiveBack(*shown));
}

void CorvanelWindow::ReleaseOnceInPlace() {
  if (!updatesHeld_ || !SizedAsHeldFor()) return;
  if (!InPlaceHeldFor()) {
    // A desktop that keeps the window elsewhere: shown where it is.
    QTimer::singleShot(kPlaceMilliseconds, this, [this, hold = holds_] {
      if (hold == holds_) ReleaseUpdates();
    });
    return;
  }
  // Once the desktop is done with this change, and only if the window is
  // still where it was to go: the desktop may size it again as it puts its
  // frame round it.
  QTimer::singleShot(0, this, [this] {
    if (updatesHeld_ && InPlaceHeldFor()) ReleaseUpdates();
  });
}

void CorvanelWindow::ReleaseUpdates() {
  if (!std::exchange(updatesHeld_, false)) return;
  setUpdatesEnabled(true);
  if (heldFrame_.isNull()) return;
  // The new layout whole and on the screen, under the old picture, before
  // the old picture goes: the screen changes once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  repaint();
  delete heldFrame_.data();
  // What was painted under it is shown in the same breath, not once the
  // window system asks for it: the desktop around a smaller window would
  // otherwise show a moment before the window itself.
  if (QWindow* shown = windowHandle()) {
    QExposeEvent exposed(QRegion(QRect(QPoint(), shown->size())));
    QCoreApplication::sendEvent(shown, &exposed);
  }
}

void CorvanelWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReleaseMinimumOnceFull();
  ReleaseOnceInPlace();
  NoteNormalFrame();
  // The desktop's own placing only, not the program's.
  if (event->spontaneous() && !keepOnScreenUntil_.hasExpired()) PlaceBack();
}

void CorvanelWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReleaseOnceInPlace();
  NoteNormalFrame();
  if (event->spontaneous() && !keepOnScreenUntil_.hasExpired()) PlaceBack();
}

void CorvanelWindow::NoteNormalFrame() {
  // Not while the desktop gives the window back: its frame may not be
  // round it yet.
  if (isVisible() && keepOnScreenUntil_.hasExpired() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    normalFrame_ = FrameMargins(*this);
  }
}

void CorvanelWindow::PlaceBackWhileSettling() {
  keepOnScreenUntil_.setRemainingTime(kSettleMilliseconds);
  // Now, and again should the desktop still be giving back the size it
  // filled: acting on that size would keep the window filling the screen.
  PlaceBack();
  QTimer::singleShot(0, this, [this] { PlaceBack(); });
}

void CorvanelWindow::PlaceBack() {
  const QScreen* shown = screen();
  if (!normalPlace_.isValid() || shown == nullptr ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    zoom_->KeepOnScreen();
    return;
  }
  const QRect place = PlaceToGiveBack(*shown);
  if (place != geometry()) setGeometry(place);
}

QRect CorvanelWindow::PlaceToGiveBack(const QScreen& shown) const {
  // The window's own place and size, its frame as it was then; moved into
  // the screen only where it would not fit there (a zoom chosen meanwhile
  // may have made the window larger).
  return FitOnScreen(normalPlace_, normalFrame_, minimumSize(), shown.availableGeometry());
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
  // A menu closed with Escape leaves the menu bar holding the keys, its
  // title lit: the next Escape puts the light out and nothing more, so
  // that a teacher closing a menu stays in full screen. With no menu open
  // and no title lit it leaves full screen.
  if (watched == menuBar() && IsPlainEscape(*event) && isFullScreen() &&
      QApplication::activePopupWidget() == nullptr && menuBar()->activeAction() == nullptr) {
    ViewFullScreen_Action();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace corvanel
