// The window's zoom: the View menu's zoom commands, Ctrl with the wheel,
// and the zoom applied to the layout, the controls, the smallest window
// size and the Big Ideas window.
#include <QAbstractScrollArea>
#include <QLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "app/zoom.h"
#include "platform/accessibility.h"
#include "platform/edge_lock_layout.h"

namespace corvanel {

namespace {

// One notch of a common wheel.
constexpr int kWheelNotch = 120;

}  // namespace

void CorvanelWindow::SetZoom(int percent, ZoomKeeps keeps) {
  percent = std::clamp(percent, kZoomMinimum, kZoomMaximum);
  if (percent == zoomPercent_) return;
  const QSize unzoomed = layout_->LayoutSize();
  zoomPercent_ = percent;
  const double zoom = Zoom();
  ZoomControls(zoom);
  // Rounded as the layout rounds, so the smallest window is laid out at
  // the designed smallest size.
  content_->setMinimumSize(
      ZoomedRect(QRect(0, 0, kMainContentWidth, kMainContentMinimumHeight), zoom).size());
  // The window takes its new smallest size now, not at the next layout.
  layout()->activate();
  layout_->SetZoom(zoom);
  if (keeps == ZoomKeeps::Layout &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    SetContentSize(*this, ZoomedRect(QRect(QPoint(), unzoomed), zoom).size());
  }
  if (BigIdeasWindow* bigIdeas = BigIdeasWindow::ExistingInstance()) {
    bigIdeas->SetZoom(zoom);
  }
}

void CorvanelWindow::ChooseZoom(int percent, ZoomKeeps keeps) {
  SetZoom(percent, keeps);
  // Full screen picks its own zoom and gives the earlier one back.
  if (!isFullScreen()) RememberZoom(zoomPercent_);
  // Heard once, also where the zoom could go no further.
  TellReaders(this, ZoomAnnouncement(zoomPercent_));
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
  ChooseZoom(FitZoom(content_->size(), QSize(kMainContentWidth, kMainContentHeight)),
             ZoomKeeps::Window);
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
