// "Full Screen": the main window fills the screen, for a projector, at the
// largest zoom at which the designed window fits it, and comes back as it
// was, at the zoom it had, in one step each way. The window owns it and
// hands it its changes of state, size and place and the Escape key.
#pragma once

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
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

  // Switches the window to full screen and back. Full screen takes the
  // largest zoom at which the designed window fits the screen, and
  // leaving it brings back the zoom from before.
  void Toggle();

  // Full screen entered or left, by the menu, the keys or the desktop:
  // the fitted zoom, or the zoom from before, and the item's check mark.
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
  // Its zoom fitted before the switch; the smallest size held back until
  // the window fills the screen; nothing painted until the window has its
  // new size.
  void Begin();
  void ReleaseMinimumOnceFull();
  void HoldUpdatesUntilResized(bool toFullScreen);
  void AwaitDesktop();
  // The window's size and place as the window system last reported them,
  // watched from the first hold on.
  void WatchReportedPlace();
  bool SizedAsHeldFor() const;
  bool InPlaceHeldFor() const;
  void ReleaseOnceInPlace();
  void ReleaseUpdates();
  // Back from maximised or full screen: the place and size the window
  // had (its content's rectangle, the frame noted while it was last in
  // its normal state), given back, within the screen, also while the
  // desktop is still settling the window.
  void NoteNormalFrame();
  void PlaceBackWhileSettling();
  void PlaceBack();
  QRect PlaceToGiveBack(const QScreen& shown) const;

  CorvanelWindow& window_;
  QWidget& content_;
  WindowZoom& zoom_;
  std::optional<int> zoomBefore_;
  QDeadlineTimer keepOnScreenUntil_;
  QRect normalPlace_;
  QMargins normalFrame_;
  bool updatesHeld_ = false;
  bool heldForFullScreen_ = false;
  QSize heldFrom_;
  QPointer<QWindow> heldFrame_;  // the old picture, kept on the screen
  int holds_ = 0;
  QTimer placeWait_;
  QPointer<QWindow> watchedHandle_;
  QRect reported_;
};

}  // namespace corvanel
