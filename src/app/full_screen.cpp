// Full screen and back: nothing painted between the sizes, the old picture
// kept on the screen meanwhile, and the window given back its place. The
// edge locks grow the diagrams with it.
#include "app/full_screen.h"

#include <QAction>
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "app/window_zoom.h"
#include "app/zoom.h"
#include "platform/accessibility.h"
#include "platform/edge_lock_layout.h"
#include "platform/screen_hold.h"

namespace corvanel {

namespace {

// How long the window waits, from its asking, for the desktop to switch
// it: a desktop that has not given the new size by then has refused it,
// and the window paints again at the size it has.
constexpr int kHoldMilliseconds = 5000;

// How long, once the window has its new size, the desktop may leave it
// unmoved short of its place before it is shown wherever it is.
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

FullScreen::FullScreen(CorvanelWindow& window, QWidget& content, WindowZoom& zoom)
    : window_(window), content_(content), zoom_(zoom) {
  window_.menuBar()->installEventFilter(this);
  // A desktop that keeps the window elsewhere: shown where it is.
  placeWait_.setSingleShot(true);
  placeWait_.setInterval(kPlaceMilliseconds);
  connect(&placeWait_, &QTimer::timeout, this, &FullScreen::ReleaseUpdates);
}

FullScreen::~FullScreen() = default;

void FullScreen::Toggle() {
  // Nothing is painted until the window has its new size at its new zoom:
  // the first frame shown is the finished one, not the old layout on the
  // new screen, nor half a layout.
  HoldUpdatesUntilResized(!window_.isFullScreen());
  if (!window_.isFullScreen()) Begin();
  // Toggling the one flag keeps the others: a maximised window comes back
  // maximised. The zoom from before comes back in Changed.
  window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
  AwaitDesktop();
}

void FullScreen::Begin() {
  zoomBefore_ = zoom_.Percent();
  const QScreen* shown = window_.screen();
  if (shown == nullptr) return;
  const QSize area = shown->geometry().size();
  // No smallest size until the window fills the screen: that of the new
  // zoom would stretch the window before the desktop has made it full
  // screen, and the desktop may then leave it at that size.
  zoom_.HoldMinimumSize(true);
  content_.setMinimumSize(QSize(0, 0));
  zoom_.Set(FillingZoom(area, WindowChrome{zoom_.MenuBarDesignHeight(), {}}),
            WindowZoom::Keeps::Window);
  // The menu bar at that zoom, as it measures: a percent less while the
  // designed content would not fit below it.
  while (zoom_.Percent() > kZoomMinimum &&
         ZoomedLength(kMainContentHeight, zoom_.Zoom()) >
             area.height() - MenuBarHeight(window_, area.width())) {
    zoom_.Set(zoom_.Percent() - 1, WindowZoom::Keeps::Window);
  }
}

void FullScreen::Changed(const QEvent& event) {
  if (event.type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates before = static_cast<const QWindowStateChangeEvent&>(event).oldState();
  constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
  const bool normal = !(window_.windowState() & (kFilling | Qt::WindowMinimized));
  if (!(before & (kFilling | Qt::WindowMinimized)) && !normal) {
    // The place the user gave the window, before the desktop sizes it.
    normalPlace_ = window_.geometry();
  }
  if (window_.isFullScreen() && !zoomBefore_) {
    // Made full screen by the desktop itself.
    const QScreen* shown = window_.screen();
    if (shown != nullptr && window_.size() != shown->geometry().size())
      HoldUpdatesUntilResized(true);
    Begin();
    AwaitDesktop();
    ReleaseMinimumOnceFull();
  } else if (!window_.isFullScreen() && zoomBefore_) {
    zoom_.HoldMinimumSize(false);
    // The window takes back the size it had at that zoom: restored by the
    // platform, and again here, where the smallest size of that zoom may
    // have stretched the window before it had its own size back.
    zoom_.Set(*std::exchange(zoomBefore_, {}), WindowZoom::Keeps::Window);
    zoom_.ApplyMinimumSize();
    if (normal) PlaceBackWhileSettling();
  } else if ((before & Qt::WindowMaximized) && normal) {
    PlaceBackWhileSettling();
  }
  if (QAction* item = window_.menuBar()->findChild<QAction*>(QStringLiteral("ViewFullScreen"))) {
    item->setChecked(window_.isFullScreen());
  }
  // The focus stays where it was: readers hear the change told.
  if ((before ^ window_.windowState()) & Qt::WindowFullScreen) {
    TellReaders(&window_,
                window_.isFullScreen() ? QStringLiteral("Full screen") : QStringLiteral("Window"));
  }
}

void FullScreen::ReleaseMinimumOnceFull() {
  const QScreen* shown = window_.screen();
  if (!zoom_.MinimumSizeHeld() || !window_.isFullScreen() || shown == nullptr ||
      window_.size() != shown->geometry().size()) {
    return;
  }
  zoom_.HoldMinimumSize(false);
  zoom_.ApplyMinimumSize();
}

void FullScreen::HoldUpdatesUntilResized(bool toFullScreen) {
  QScreen* shown = window_.screen();
  // Until the window has the size it switches to: the screen's going in,
  // any other coming out.
  heldForFullScreen_ = toFullScreen;
  WatchReportedPlace();
  heldFrom_ = reported_.size();
  if (shown == nullptr || !window_.isVisible() || updatesHeld_) return;
  window_.setUpdatesEnabled(false);
  updatesHeld_ = true;
  heldFrame_ = CoverScreen(*shown);
  ++holds_;
}

void FullScreen::AwaitDesktop() {
  if (!updatesHeld_) return;
  // A desktop that never gives the size: the window paints again anyway.
  QTimer::singleShot(kHoldMilliseconds, this, [this, hold = holds_] {
    if (hold == holds_) ReleaseUpdates();
  });
}

void FullScreen::WatchReportedPlace() {
  QWindow* handle = window_.windowHandle();
  if (handle == nullptr || handle == watchedHandle_) return;
  watchedHandle_ = handle;
  handle->installEventFilter(this);
  reported_ = window_.geometry();
}

bool FullScreen::SizedAsHeldFor() const {
  const QScreen* shown = window_.screen();
  if (shown == nullptr || reported_.size() == heldFrom_) return false;
  return (reported_.size() == shown->geometry().size()) == heldForFullScreen_;
}

bool FullScreen::InPlaceHeldFor() const {
  // Back in the normal state: in its own place too, where the desktop may
  // still be moving it.
  const QScreen* shown = window_.screen();
  return SizedAsHeldFor() &&
         (heldForFullScreen_ ||
          (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ||
          !normalPlace_.isValid() || reported_ == PlaceToGiveBack(*shown));
}

void FullScreen::ReleaseOnceInPlace() {
  if (!updatesHeld_ || !SizedAsHeldFor()) return;
  if (!InPlaceHeldFor()) {
    // Counted from the desktop's last move: a busy desktop may give the
    // size first and the place a while later.
    placeWait_.start();
    return;
  }
  // Once the desktop is done with this change, and only if the window is
  // still where it was to go: the desktop may size it again as it puts its
  // frame round it.
  QTimer::singleShot(0, this, [this] {
    if (updatesHeld_ && InPlaceHeldFor()) ReleaseUpdates();
  });
}

void FullScreen::ReleaseUpdates() {
  placeWait_.stop();
  if (!std::exchange(updatesHeld_, false)) return;
  window_.setUpdatesEnabled(true);
  if (heldFrame_.isNull()) return;
  // The new layout whole and on the screen, under the old picture, before
  // the old picture goes: the screen changes once.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  window_.repaint();
  // What was painted under it is shown in the same breath, not once the
  // window system asks for it, and with the screen held between: the
  // desktop around a smaller window, with the old picture still in the
  // window's place, would otherwise show for a moment on a busy machine.
  const ScreenHold oneStep;
  delete heldFrame_.data();
  if (QWindow* shown = window_.windowHandle()) {
    QExposeEvent exposed(QRegion(QRect(QPoint(), shown->size())));
    QCoreApplication::sendEvent(shown, &exposed);
  }
}

void FullScreen::Resized(bool byDesktop) {
  ReleaseMinimumOnceFull();
  NoteNormalFrame();
  // The desktop's own placing only, not the program's.
  if (byDesktop && !keepOnScreenUntil_.hasExpired()) PlaceBack();
}

void FullScreen::Moved(bool byDesktop) {
  NoteNormalFrame();
  if (byDesktop && !keepOnScreenUntil_.hasExpired()) PlaceBack();
}

void FullScreen::NoteNormalFrame() {
  // Not while the desktop gives the window back: its frame may not be
  // round it yet.
  if (window_.isVisible() && keepOnScreenUntil_.hasExpired() &&
      !(window_.windowState() &
        (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    normalFrame_ = FrameMargins(window_);
  }
}

void FullScreen::PlaceBackWhileSettling() {
  keepOnScreenUntil_.setRemainingTime(kSettleMilliseconds);
  // Now, and again should the desktop still be giving back the size it
  // filled: acting on that size would keep the window filling the screen.
  PlaceBack();
  QTimer::singleShot(0, this, [this] { PlaceBack(); });
}

void FullScreen::PlaceBack() {
  const QScreen* shown = window_.screen();
  if (!normalPlace_.isValid() || shown == nullptr ||
      (window_.windowState() &
       (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    zoom_.KeepOnScreen();
    return;
  }
  const QRect place = PlaceToGiveBack(*shown);
  if (place != window_.geometry()) window_.setGeometry(place);
}

QRect FullScreen::PlaceToGiveBack(const QScreen& shown) const {
  // The window's own place and size, its frame as it was then; moved into
  // the screen only where it would not fit there (a zoom chosen meanwhile
  // may have made the window larger).
  return FitOnScreen(normalPlace_, normalFrame_, window_.minimumSize(), shown.availableGeometry());
}

bool FullScreen::EscapePressed(const QKeyEvent& key) {
  if (!IsPlainEscape(key) || !window_.isFullScreen()) return false;
  Toggle();
  return true;
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
  // The window's size and place as the window system reports them: the
  // window's own asking changes neither until the desktop has done it, and
  // the screen shows the window there only then.
  if (watched == watchedHandle_ && event->type() == QEvent::Resize) {
    reported_.setSize(static_cast<QResizeEvent*>(event)->size());
    ReleaseOnceInPlace();
  } else if (watched == watchedHandle_ && event->type() == QEvent::Move) {
    reported_.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
    ReleaseOnceInPlace();
  }
  // A menu closed with Escape leaves the menu bar holding the keys, its
  // title lit: the next Escape puts the light out and nothing more, so
  // that a teacher closing a menu stays in full screen. With no menu open
  // and no title lit it leaves full screen.
  if (watched == window_.menuBar() && IsPlainEscape(*event) && window_.isFullScreen() &&
      QApplication::activePopupWidget() == nullptr &&
      window_.menuBar()->activeAction() == nullptr) {
    Toggle();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvanel
