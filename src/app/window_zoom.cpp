// The window's zoom: the View menu's zoom commands, Ctrl with the wheel,
// and the zoom applied to the layout, the controls, the menus and dialogs,
// the smallest window size and the Big Ideas window; a zoom that would
// not fit the screen is lowered to one that does, and the window is kept
// on its screen.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "app/zoom.h"
#include "drawing/graphics.h"
#include "platform/accessibility.h"
#include "platform/edge_lock_layout.h"
#include "platform/zoom_style.h"

namespace corvanel {

namespace {

// One notch of a common wheel.
constexpr int kWheelNotch = 120;

// How long a message stays in the menu bar, and its room either side.
constexpr int kStatusMilliseconds = 6000;
constexpr int kStatusMargin = 12;

// How long after a zoom the window has painted it and the pictures of the
// old one are freed.
constexpr int kSettleMilliseconds = 1000;

}  // namespace

void CorvanelWindow::SetZoom(int percent, ZoomKeeps keeps) {
  percent = std::clamp(percent, kZoomMinimum, kZoomMaximum);
  if (percent == zoomPercent_) return;
  const QSize unzoomed = layout_->LayoutSize();
  zoomPercent_ = percent;
  const double zoom = Zoom();
  // The menus, the dialogs and the style's indicators first: the menu bar
  // takes its new height before the content is sized below it.
  SetInterfaceZoom(zoom);
  ZoomControls(zoom);
  // Layer pictures of another zoom are of no more use on screen.
  Graphics::KeepLayersAt(zoom);
  if (!minimumHeld_) ApplyMinimumSize();
  layout_->SetZoom(zoom);
  if (keeps == ZoomKeeps::Layout &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    SetContentSize(*this, ZoomedRect(QRect(QPoint(), unzoomed), zoom).size());
  }
  if (BigIdeasWindow* bigIdeas = BigIdeasWindow::ExistingInstance()) {
    bigIdeas->SetZoom(zoom);
  }
#ifdef __GLIBC__
  // A zoom frees pictures and layouts of the window's size by the megabyte;
  // once the new zoom is painted the C library gives the freed pages back,
  // which it would otherwise keep for the process.
  QTimer::singleShot(kSettleMilliseconds, [] { malloc_trim(0); });
#endif
}

void CorvanelWindow::ApplyMinimumSize() {
  // Rounded as the layout rounds, so the smallest window is laid out at
  // the designed smallest size.
  content_->setMinimumSize(
      ZoomedRect(QRect(0, 0, kMainContentWidth, kMainContentMinimumHeight), Zoom()).size());
  // The window takes its new smallest size now, not at the next layout.
  layout()->activate();
}

void CorvanelWindow::ChooseZoom(int percent, ZoomKeeps keeps) {
  const int shown = FittingZoom(percent, zoomPercent_, ZoomArea(), Chrome());
  SetZoom(shown, keeps);
  KeepOnScreen();
  // Full screen picks its own zoom and gives the earlier one back.
  if (!isFullScreen()) RememberZoom(zoomPercent_);
  // Heard once, also where the zoom could go no further; a zoom the
  // screen cannot hold is told with the one shown instead. A zoom taken
  // takes away an earlier message that another did not fit.
  if (shown != percent) {
    ShowStatus(ZoomNotFittingMessage(percent, shown));
  } else {
    ShowStatus(QString());
    TellReaders(this, ZoomAnnouncement(zoomPercent_));
  }
}

WindowChrome CorvanelWindow::Chrome() const { return {menuBarDesignHeight_, FrameMargins(*this)}; }

QSize CorvanelWindow::ZoomArea() const {
  const QScreen* shown = screen();
  if (shown == nullptr) return QSize(kMainWindowMaximum, kMainWindowMaximum);
  return isFullScreen() ? shown->geometry().size() : shown->availableGeometry().size();
}

void CorvanelWindow::KeepOnScreen() { KeepWindowOnScreen(*this); }

void CorvanelWindow::ShowStatus(const QString& text) {
  if (status_.isNull()) {
    // At the right of the menu bar, where it covers nothing: laid over the
    // content, it would hide the foot of the diagrams while it shows.
    status_ = new QLabel(menuBar());
    status_->setObjectName(QStringLiteral("WindowStatus"));
    status_->setContentsMargins(kStatusMargin, 0, kStatusMargin, 0);
    status_->hide();
  }
  if (statusTimer_ == nullptr) {
    statusTimer_ = new QTimer(this);
    statusTimer_->setSingleShot(true);
    connect(statusTimer_, &QTimer::timeout, this, [this] { ShowStatus(QString()); });
  }
  status_->setText(text);
  if (text.isEmpty()) {
    statusTimer_->stop();
    menuBar()->setCornerWidget(nullptr, Qt::TopRightCorner);
    status_->hide();
    return;
  }
  if (menuBar()->cornerWidget(Qt::TopRightCorner) != status_) {
    menuBar()->setCornerWidget(status_, Qt::TopRightCorner);
  }
  status_->show();
  statusTimer_->start(kStatusMilliseconds);
  TellReaders(this, text);
}

QString CorvanelWindow::StatusMessage() const {
  return !status_.isNull() ? status_->text() : QString();
}

bool CorvanelWindow::ViewZoomIn_Action() {
  ChooseZoom(ZoomInStep(zoomPercent_), ZoomKeeps::Layout);
  return true;
}

bool CorvanelWindow::ViewZoomOut_Action() {
  ChooseZoom(ZoomOutStep(zoomPercent_), ZoomKeeps::Layout);
  return true;
}

bool CorvanelWindow::ViewActualSize_Action() {
  ChooseZoom(kZoomActualSize, ZoomKeeps::Layout);
  return true;
}

bool CorvanelWindow::ViewFitToWindow_Action() {
  // The menu bar grows with the zoom: the designed content and it fill
  // the window.
  ChooseZoom(FillingZoom(size(), WindowChrome{menuBarDesignHeight_, {}}), ZoomKeeps::Window);
  return true;
}

void CorvanelWindow::WatchWheelOver(QWidget& widget) {
  QWidget* over = &widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(over)) over = area->viewport();
  over->installEventFilter(this);
}

void CorvanelWindow::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QMainWindow::wheelEvent(event);
    return;
  }
  event->accept();
  // A fine-grained wheel or touchpad sends small turns: a step per notch.
  wheelAngle_ += event->angleDelta().y();
  while (std::abs(wheelAngle_) >= kWheelNotch) {
    const bool in = wheelAngle_ > 0;
    wheelAngle_ += in ? -kWheelNotch : kWheelNotch;
    ChooseZoom(in ? ZoomInStep(zoomPercent_) : ZoomOutStep(zoomPercent_), ZoomKeeps::Layout);
  }
}

}  // namespace corvanel
