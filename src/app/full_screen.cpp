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
#include "platform/window_manager.h"

namespace corvanel {

namespace {

// How long the old picture stays on the screen while the desktop answers
// a switch: an answer within it shows as one step. Past it the window is
// shown whole as it is, and switches once the answer comes.
constexpr int kAnswerMilliseconds = 1500;

// How long, once the window has its new size, the desktop may leave it
// unmoved short of its place before it is shown wherever it is.
constexpr int kPlaceMilliseconds = 300;

// How long after the desktop gives the window back from maximised or full
// screen it may still be placing it.
constexpr int kSettleMilliseconds = 1000;

constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

bool IsPlainEscape(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

bool InNormalState(const QWidget& window) {
  return !(window.windowState() & (kFilling | Qt::WindowMinimized));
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
  placeBackOnceLeft_.setSingleShot(true);
  placeBackOnceLeft_.setInterval(kPlaceMilliseconds);
  connect(&placeBackOnceLeft_, &QTimer::timeout, this, [this] {
    if (!wish_ && InNormalState(window_) && !LeftNormalStateAgain()) PlaceBackWhileSettling();
  });
  // A zoom taken while maximised keeps the layout of the window in its
  // normal state too: given back, it has that layout at the new zoom.
  connect(&zoom_, &WindowZoom::ZoomedWhileMaximised, this, [this] { normalZoom_ = zoom_.Zoom(); });
}

FullScreen::~FullScreen() = default;

void FullScreen::Toggle() { Ask(!(Asking() ? wish_ : fullZoomShown_)); }

Qt::WindowStates FullScreen::Wished() const {
  Qt::WindowStates state = window_.windowState() & ~kFilling;
  if (wish_) state |= Qt::WindowFullScreen;
  if (maximisedBefore_) state |= Qt::WindowMaximized;
  return state;
}

void FullScreen::Ask(bool full) {
  if (InNormalState(window_)) NoteNormalPlace(true);
  keepOnScreenUntil_ = QDeadlineTimer();
  // A desktop may report a maximised window in full screen as full screen
  // only: whether it comes back maximised is known from before.
  if (full && !(window_.windowState() & Qt::WindowFullScreen)) {
    maximisedBefore_ = window_.isMaximized();
  }
  wish_ = full;
  answerBy_.setRemainingTime(kAnswerMilliseconds);
  // Nothing is painted until the window has its new size at its new zoom:
  // the first frame shown is the finished one, not the old layout on the
  // new screen, nor half a layout.
  HoldUpdatesUntilAnswered();
  // The zoom from before, and its smallest size, come back before the
  // desktop is asked: it would otherwise give the window back no smaller
  // than full screen's smallest size.
  if (full) {
    ShowFull();
  } else {
    ShowWindowed();
  }
  // Asked of the window manager itself where one answers: the window's
  // state is then the one the desktop last reported, never one it has not
  // yet come to. Elsewhere the window system has it from Qt.
  const QWindow* handle = window_.windowHandle();
  const bool asked = handle != nullptr && AskDesktopForFullScreen(*handle, full);
  if (!asked) {
    asking_ = true;
    window_.setWindowState(Wished());
    asking_ = false;
  }
  const bool answered = asked || handle == nullptr || DesktopGivesFullScreen(*handle);
  placeBackOnAnswer_ = false;
  if (!full) {
    // The window takes back the size it had: restored by the desktop, and
    // again here, once the desktop has let it out of full screen: asked
    // before, the window would paint at its own size while the desktop
    // still shows it as large as the screen.
    if (maximisedBefore_) {
      // Given back maximised by the desktop, which may report it in its
      // normal state for a moment on the way.
    } else if (answered) {
      placeBackOnAnswer_ = true;
    } else {
      PlaceBackWhileSettling();
    }
  } else if (!answered) {
    // No window manager: the window fills the screen itself, above the
    // others.
    if (const QScreen* shown = window_.screen()) window_.setGeometry(shown->geometry());
    window_.raise();
  }
}

void FullScreen::Changed(const QEvent& event) {
  if (event.type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates before = static_cast<const QWindowStateChangeEvent&>(event).oldState();
  const Qt::WindowStates now = window_.windowState();
  // Leaving the normal state: its place as it shows, before the desktop
  // sizes it. (A report of the desktop's may come once it has.)
  if (!event.spontaneous() && !(before & (kFilling | Qt::WindowMinimized)) && (now & kFilling)) {
    NoteNormalPlace(true);
  }
  // Maximised or full screen again: no longer given back.
  if (now & kFilling) {
    keepOnScreenUntil_ = QDeadlineTimer();
    placeBackOnceLeft_.stop();
  }
  if (asking_) return;
  const bool full = now.testFlag(Qt::WindowFullScreen);
  const bool normal = InNormalState(window_);
  // Restored from maximised: the window's own place given back, not one
  // the desktop remembers from on the way (also while the desktop comes to
  // a switch: it is the user's act, not a report of a state before).
  const bool restored =
      normal && (before & Qt::WindowMaximized) && !(before & Qt::WindowFullScreen);
  // Out of full screen in the normal state where the window was to come
  // back maximised: the desktop passing through the normal state, where a
  // place asked for would reach it once it has maximised the window again,
  // or the user restoring the window at once. Given back once the desktop
  // still holds it in its normal state a moment later.
  if (normal && !wish_ && (before & Qt::WindowFullScreen) && maximisedBefore_) {
    placeBackOnceLeft_.start();
  }
  if (Asking()) {
    // Until the desktop has come to the latest request, what it reports
    // is where it was before.
    if (full == wish_ && SizedAsWished()) answerBy_ = QDeadlineTimer();
    if (!wish_ && restored) PlaceBackWhileSettling();
    return;
  }
  if (full != wish_) {
    Adopt(full, before);
  } else if (restored) {
    PlaceBackWhileSettling();
  }
}

void FullScreen::Adopt(bool full, Qt::WindowStates before) {
  wish_ = full;
  if (full) {
    maximisedBefore_ = before.testFlag(Qt::WindowMaximized);
    HoldUpdatesUntilAnswered();
    ShowFull();
    ReleaseMinimumOnceFull();
    return;
  }
  ShowWindowed();
  if (InNormalState(window_)) PlaceBackWhileSettling();
}

void FullScreen::ShowFull() {
  const QScreen* shown = window_.screen();
  if (shown == nullptr || fullZoomShown_) return;
  zoomBefore_ = zoom_.Percent();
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
  fullZoomShown_ = true;
  Tick();
}

void FullScreen::ShowWindowed() {
  if (!std::exchange(fullZoomShown_, false)) return;
  zoom_.HoldMinimumSize(false);
  if (zoomBefore_) zoom_.Set(*std::exchange(zoomBefore_, {}), WindowZoom::Keeps::Window);
  zoom_.ApplyMinimumSize();
  Tick();
}

void FullScreen::Tick() {
  if (QAction* item = window_.menuBar()->findChild<QAction*>(QStringLiteral("ViewFullScreen"))) {
    item->setChecked(fullZoomShown_);
  }
  // The focus stays where it was: readers hear the change told.
  TellReaders(&window_, fullZoomShown_ ? QStringLiteral("Full screen") : QStringLiteral("Window"));
}

void FullScreen::ReleaseMinimumOnceFull() {
  const QScreen* shown = window_.screen();
  if (!zoom_.MinimumSizeHeld() || !fullZoomShown_ || shown == nullptr ||
      window_.size() != shown->geometry().size()) {
    return;
  }
  zoom_.HoldMinimumSize(false);
  zoom_.ApplyMinimumSize();
}

void FullScreen::HoldUpdatesUntilAnswered() {
  WatchReportedPlace();
  QScreen* shown = window_.screen();
  if (shown == nullptr || !window_.isVisible()) return;
  if (!updatesHeld_) {
    window_.setUpdatesEnabled(false);
    updatesHeld_ = true;
    heldFrame_ = CoverScreen(*shown);
  }
  // Counted from the latest request.
  QTimer::singleShot(kAnswerMilliseconds, this, [this, hold = ++holds_] {
    if (hold == holds_) AnswerTimeUp();
  });
  // Already as asked (the switch turned back before the desktop answered
  // it): shown at once.
  ReleaseOnceInPlace();
}

void FullScreen::AnswerTimeUp() {
  if (!updatesHeld_) return;
  // Not yet full screen: the window shown whole at the size it has, and
  // full screen once the desktop makes it so.
  if (wish_ && !SizedAsWished()) ShowWindowed();
  ReleaseUpdates();
}

void FullScreen::WatchReportedPlace() {
  QWindow* handle = window_.windowHandle();
  if (handle == nullptr || handle == watchedHandle_) return;
  watchedHandle_ = handle;
  handle->installEventFilter(this);
  reported_ = window_.geometry();
}

bool FullScreen::SizedAsWished() const {
  const QScreen* shown = window_.screen();
  return shown != nullptr && (reported_.size() == shown->geometry().size()) == wish_;
}

bool FullScreen::InPlaceAsWished() const {
  // Back in the normal state: in its own place too, where the desktop may
  // still be moving it.
  const QScreen* shown = window_.screen();
  return SizedAsWished() &&
         (wish_ || maximisedBefore_ ||
          (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ||
          !normalPlace_.isValid() || reported_ == PlaceToGiveBack(*shown));
}

void FullScreen::ReleaseOnceInPlace() {
  if (!updatesHeld_ || !SizedAsWished()) return;
  if (!InPlaceAsWished()) {
    // Counted from the desktop's last move: a busy desktop may give the
    // size first and the place a while later.
    placeWait_.start();
    return;
  }
  // Once the desktop is done with this change, and only if the window is
  // still where it was to go: the desktop may size it again as it puts its
  // frame round it.
  QTimer::singleShot(0, this, [this] {
    if (updatesHeld_ && InPlaceAsWished()) ReleaseUpdates();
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
  if (InNormalState(window_)) NoteNormalPlace(!byDesktop);
  if (byDesktop) PlaceBackOnceMore();
}

void FullScreen::Moved(bool byDesktop) {
  if (InNormalState(window_)) NoteNormalPlace(!byDesktop);
  if (byDesktop) PlaceBackOnceMore();
}

void FullScreen::PlaceBackOnceMore() {
  // The desktop's own placing only, not the program's, and none while
  // another change is under way; once the desktop has the window in its
  // place, what it does next is its own (a maximise).
  if (keepOnScreenUntil_.hasExpired() || wish_ || Asking()) return;
  const QScreen* shown = window_.screen();
  if (shown != nullptr && normalPlace_.isValid() && InNormalState(window_) &&
      window_.geometry() == PlaceToGiveBack(*shown)) {
    keepOnScreenUntil_ = QDeadlineTimer();
    return;
  }
  PlaceBack();
}

bool FullScreen::Settled(bool byProgram) const {
  // Not while a change is under way: the desktop may not have given the
  // window its size or its frame yet. The program's own placing is
  // meant, also while the desktop settles the window.
  return window_.isVisible() && !wish_ && !fullZoomShown_ && !Asking() && !updatesHeld_ &&
         !placeBackOnAnswer_ && !placeBackOnceLeft_.isActive() &&
         (byProgram || keepOnScreenUntil_.hasExpired()) && !LeftNormalStateAgain();
}

bool FullScreen::FillsFreeArea() const {
  // A window in its normal state the desktop sizes as large as the screen's
  // free area, its frame round it, is on its way to or from maximised or
  // full screen (a busy desktop reports the size before the state), not
  // a place the user chose.
  const QScreen* shown = window_.screen();
  if (shown == nullptr) return false;
  const QSize free = shown->availableGeometry().size();
  const QMargins frame = FrameMargins(window_);
  return window_.width() + frame.left() + frame.right() >= free.width() &&
         window_.height() + frame.top() + frame.bottom() >= free.height();
}

bool FullScreen::LeftNormalStateAgain() const {
  // A report of the normal state the desktop has already left again (it
  // may pass through it on its way from full screen to maximised, and a
  // busy machine reads the report late): the window's size and place are
  // then the maximised ones, neither a place to note nor one to ask for.
  return window_.windowHandle() != nullptr && DesktopHoldsWindowFilled(*window_.windowHandle());
}

void FullScreen::NoteNormalPlace(bool byProgram) {
  if (!Settled(byProgram) || (!byProgram && FillsFreeArea())) return;
  normalPlace_ = window_.geometry();
  normalLayout_ = window_.Layouter()->LayoutSize();
  normalNotedAt_ = normalZoom_ = zoom_.Zoom();
  normalFrame_ = FrameMargins(window_);
  zoom_.NoteNormalFrame(normalFrame_);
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
  if (!normalPlace_.isValid() || shown == nullptr || !InNormalState(window_)) {
    zoom_.KeepOnScreen();
    return;
  }
  // A place asked for while the desktop holds the window filled would take
  // it out of the state it is in.
  if (LeftNormalStateAgain()) return;
  const QRect place = PlaceToGiveBack(*shown);
  if (place != window_.geometry()) window_.setGeometry(place);
}

QRect FullScreen::PlaceToGiveBack(const QScreen& shown) const {
  // The window's own place and size, its frame as it was then; moved into
  // the screen only where it would not fit there (a zoom chosen meanwhile
  // may have made the window larger).
  QRect place = normalPlace_;
  if (normalZoom_ != normalNotedAt_) {
    const QSize content = ZoomedRect(QRect(QPoint(), normalLayout_), normalZoom_).size();
    place.setSize(
        QSize(content.width(), content.height() + MenuBarHeight(window_, content.width())));
  }
  return FitOnScreen(place, normalFrame_, window_.minimumSize(), shown.availableGeometry());
}

bool FullScreen::EscapePressed(const QKeyEvent& key) {
  if (!IsPlainEscape(key) || !(fullZoomShown_ || (Asking() && wish_))) return false;
  Toggle();
  return true;
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
  // The window's size and place as the window system reports them: the
  // window's own asking changes neither until the desktop has done it, and
  // the screen shows the window there only then.
  if (watched == watchedHandle_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    if (event->type() == QEvent::Resize) {
      reported_.setSize(static_cast<QResizeEvent*>(event)->size());
    } else {
      reported_.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
    }
    if (Asking() && SizedAsWished() &&
        window_.windowState().testFlag(Qt::WindowFullScreen) == wish_) {
      answerBy_ = QDeadlineTimer();
    }
    // The desktop's answer, come after the window was shown as it was.
    if (wish_ && !fullZoomShown_ && SizedAsWished()) ShowFull();
    if (placeBackOnAnswer_ && !wish_ && SizedAsWished()) {
      placeBackOnAnswer_ = false;
      // Once the window has taken the size reported.
      QTimer::singleShot(0, this, [this] { PlaceBackWhileSettling(); });
    }
    ReleaseOnceInPlace();
  }
  // A menu closed with Escape leaves the menu bar holding the keys, its
  // title lit: the next Escape puts the light out and nothing more, so
  // that a teacher closing a menu stays in full screen. With no menu open
  // and no title lit it leaves full screen.
  if (watched == window_.menuBar() && IsPlainEscape(*event) &&
      (fullZoomShown_ || (Asking() && wish_)) && QApplication::activePopupWidget() == nullptr &&
      window_.menuBar()->activeAction() == nullptr) {
    Toggle();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvanel
