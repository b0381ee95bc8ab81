// The main window's zoom: the View menu's zoom commands, Ctrl with the
// wheel, the short message at the menu bar's right, and the zoom applied to
// the layout, the controls, the menus and dialogs, the smallest window size
// and the Big Ideas window. The window owns it.
#pragma once

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

#include "app/window_fit.h"

class QLabel;
class QTimer;
class QWheelEvent;
class QWidget;

namespace corvanel {

class CorvanelWindow;
class EdgeLockLayout;

class WindowZoom : public QObject {
  Q_OBJECT
 public:
  // The window with its content and layout at 100%: the menu bar's height
  // now is its designed one.
  WindowZoom(CorvanelWindow& window, QWidget& content, EdgeLockLayout& layout);
  ~WindowZoom() override;

  // The whole window at a zoom: laid out as the unzoomed window of its size
  // divided by the zoom, then magnified, every control, font and drawing
  // made anew at the magnified size; the menus, the dialogs and the
  // style's indicators grow with it. The zoom commands take a zoom only
  // where the window fits its screen at it, and keep the window on its
  // screen.
  int Percent() const { return percent_; }
  double Zoom() const { return percent_ / 100.0; }
  // What stays as it is when the zoom changes: the layout (a window in its
  // normal state grows or shrinks with the zoom) or the window's size.
  enum class Keeps { Layout, Window };
  // Sets the zoom (clamped to 50 to 300) as it is, whatever the screen;
  // remembers nothing.
  void Set(int percent, Keeps keeps);
  // The zoom chosen by the user, lowered to one that fits the screen where
  // it does not (and said so): applied, and remembered outside full
  // screen.
  void Choose(int percent, Keeps keeps);

  // The View menu's zoom commands: the next step up or down, 100%, and
  // the largest zoom at which the designed layout fits the window as it
  // is. Outside full screen the choice is remembered for the next run.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void FitToWindow();

  // A short message at the menu bar's right for a few seconds, for example
  // that a zoom asked for does not fit the screen; screen readers hear it
  // at once (an empty text takes the message away). The message shown
  // now, empty when none.
  void ShowStatus(const QString& text);
  QString StatusMessage() const;
  // The menu bar and the desktop's frame around the content: the frame of
  // the window in its normal state, also while it is maximised (whose
  // frame is thinner), so that a zoom taken there fits once the window is
  // given back; none in full screen.
  WindowChrome Chrome() const;
  void NoteNormalFrame(const QMargins& frame) { normalFrame_ = frame; }
  QMargins NormalFrame() const;
  // The menu bar's height at 100%.
  int MenuBarDesignHeight() const { return menuBarDesignHeight_; }

  // The window's smallest size: the designed one at the zoom. While held
  // (full screen on its way) a zoom leaves it as it is.
  void ApplyMinimumSize();
  void HoldMinimumSize(bool held) { minimumHeld_ = held; }
  bool MinimumSizeHeld() const { return minimumHeld_; }
  // The area the window may fill: the screen's available area, or the
  // whole screen in full screen.
  QSize Area() const;
  // In its normal state the window's frame lies inside the screen's
  // available area: made smaller where it can be, then moved in.
  void KeepOnScreen();

  // Ctrl with the wheel over a canvas or a text area comes here before
  // the control sees it.
  void WatchWheelOver(QWidget& widget);
  // Ctrl with the wheel zooms, a step per notch; false for any other
  // wheel, left to the window.
  bool Wheel(QWheelEvent& event);

 signals:
  // A zoom taken with the layout kept while the window is maximised: the
  // window in its normal state keeps its layout too.
  void ZoomedWhileMaximised();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CorvanelWindow& window_;
  QWidget& content_;
  EdgeLockLayout& layout_;
  int percent_ = 100;
  int menuBarDesignHeight_ = 0;
  bool minimumHeld_ = false;
  std::optional<QMargins> normalFrame_;
  QPointer<QLabel> status_;  // the message at the menu bar's right
  QTimer* statusTimer_ = nullptr;
  int wheelAngle_ = 0;  // the wheel's turn not yet worth a step
};

}  // namespace corvanel
