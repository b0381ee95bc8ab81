// "Full Screen": the main window fills the screen, for a projector, at the
// largest zoom at which the designed window fits it, and comes back as it
// was, at the zoom it had, maximised if it was, in one step each way. The
// window owns it and hands it its changes of state, size and place and the
// Escape key.
//
// The desktop answers a request for full screen in its own time, and a
// busy one may first report states it had before. What the window shows,
// and the menu item's tick, follow what the desktop has done: the old
// picture stays on the screen while the answer may still come in a moment,
// and after that the window is shown whole as it is, until the answer
// comes. Where nothing answers (no window manager) the window fills the
// screen itself.
#pragma once

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QEvent;
class QKeyEvent;
class QScreen;
class QWidget;
class QWindow;

namespace corvanel {

class CorvanelWindow;
class WindowZoom;

class FullScreen : public QObject {
  Q_OBJECT
 public:
  // Watches the window's menu bar for Escape.
  FullScreen(CorvanelWindow& window, QWidget& content, WindowZoom& zoom);
  ~FullScreen() override;

  // Switches the window to full screen and back: out of full screen where
  // it shows full screen, else into it; a switch the desktop has not yet
  // answered is turned back instead.
  void Toggle();
  // Whether the window shows full screen: it fills the screen at the
  // fitted zoom (the menu item's tick).
  bool Shown() const { return fullZoomShown_; }
  // Whether a switch, or the window's return to its place, is under way.
  bool Settling() const { return updatesHeld_ || Asking() || !keepOnScreenUntil_.hasExpired(); }

  // Changes of the window's state, by the program or reported by the
  // desktop; the program's own requests come first, and a report of an
  // earlier state while the desktop has not answered the latest is not
  // taken for the desktop's own change.
  void Changed(const QEvent& event);
  // Full screen takes its smallest size once the window has its new size;
  // the window is kept on its screen while the desktop settles it after a
  // change of state. `byDesktop`: the desktop's own placing, not the
  // program's. (It paints again once the window system reports the new
  // size and place, which it watches itself.)
  void Resized(bool byDesktop);
  void Moved(bool byDesktop);
  // Escape, once nothing with the focus took it, leaves full screen; true
  // when it did.
  bool EscapePressed(const QKeyEvent& key);

 protected:
  // Escape at the menu bar, once no menu is open nor its title lit,
  // leaves full screen too; the window system's reports of the window's
  // size and place.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asks the desktop for full screen or back, the maximised state kept;
  // where no window manager answers, the window takes the screen or its
  // place itself. (Wished: the state asked of Qt where Qt asks.)
  void Ask(bool full);
  Qt::WindowStates Wished() const;
  // Until the desktop has answered the latest request, or the time for an
  // answer is up.
  bool Asking() const { return !answerBy_.hasExpired(); }
  // The desktop's own switch (its key or menu), taken as the user's.
  void Adopt(bool full, Qt::WindowStates before);
  // The fitted zoom, its item ticked; the zoom from before given back.
  void ShowFull();
  void ShowWindowed();
  void Tick();
  void ReleaseMinimumOnceFull();
  // Nothing painted, the old picture kept on the screen, until the
  // window is reported as wished or the time for an answer is up; then
  // the picture shown is whole at the size the window has.
  void HoldUpdatesUntilAnswered();
  void AnswerTimeUp();
  // The window's size and place as the window system last reported them,
  // watched from the first hold on.
  void WatchReportedPlace();
  bool SizedAsWished() const;
  bool InPlaceAsWished() const;
  void ReleaseOnceInPlace();
  void ReleaseUpdates();
  // Back from maximised or full screen: the place and size the window
  // had in its normal state (with the frame noted there), given back,
  // within the screen, also while the desktop is still settling the
  // window. Noted only while the window shows in its normal state, no
  // change under way; `byProgram`: placed by the program, not the desktop.
  bool Settled(bool byProgram) const;
  bool LeftNormalStateAgain() const;
  bool FillsFreeArea() const;
  void NoteNormalPlace(bool byProgram);
  void PlaceBackWhileSettling();
  void PlaceBackOnceMore();
  void PlaceBack();
  QRect PlaceToGiveBack(const QScreen& shown) const;

  CorvanelWindow& window_;
  QWidget& content_;
  WindowZoom& zoom_;
  bool wish_ = false;             // full screen, as last asked or taken
  bool maximisedBefore_ = false;  // given back maximised
  bool asking_ = false;           // the program's own change of state
  bool placeBackOnAnswer_ = false;
  QDeadlineTimer answerBy_;
  std::optional<int> zoomBefore_;
  bool fullZoomShown_ = false;
  QDeadlineTimer keepOnScreenUntil_;
  // The normal place: the window's rectangle, its layout and the zoom
  // they were noted at; the zoom it is given back at.
  QRect normalPlace_;
  QMargins normalFrame_;
  QSize normalLayout_;
  double normalNotedAt_ = 1.0;
  double normalZoom_ = 1.0;
  bool updatesHeld_ = false;
  QPointer<QWindow> heldFrame_;  // the old picture, kept on the screen
  int holds_ = 0;
  QTimer placeWait_;
  // Out of full screen in the normal state, to have come back maximised.
  QTimer placeBackOnceLeft_;
  QPointer<QWindow> watchedHandle_;
  QRect reported_;
};

}  // namespace corvanel
