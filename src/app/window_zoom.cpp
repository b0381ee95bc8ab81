// The window's zoom: a zoom that would not fit the screen is lowered to
// one that does, and the window is kept on its screen.
#include "app/window_zoom.h"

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

WindowZoom::WindowZoom(CorvanelWindow& window, QWidget& content, EdgeLockLayout& layout)
    : window_(window),
      content_(content),
      layout_(layout),
      menuBarDesignHeight_(window.height() - ContentHeight(window)) {}

WindowZoom::~WindowZoom() = default;

void WindowZoom::Set(int percent, Keeps keeps) {
  percent = std::clamp(percent, kZoomMinimum, kZoomMaximum);
  if (percent == percent_) return;
  const QSize unzoomed = layout_.LayoutSize();
  percent_ = percent;
  const double zoom = Zoom();
  // The layout takes the zoom while its size is still the one above: the
  // menu bar's new height and the new smallest size move the content's
  // edge before it has its own new size, and a layout measured then would
  // gain a pixel or two at each zoom.
  layout_.SetZoom(zoom);
  // The menus, the dialogs and the style's indicators first: the menu bar
  // takes its new height before the content is sized below it.
  SetInterfaceZoom(zoom);
  window_.ZoomControls(zoom);
  // Layer pictures of another zoom are of no more use on screen.
  Graphics::KeepLayersAt(zoom);
  if (!minimumHeld_) ApplyMinimumSize();
  if (keeps == Keeps::Layout &&
      !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    SetContentSize(window_, ZoomedRect(QRect(QPoint(), unzoomed), zoom).size());
  } else if (keeps == Keeps::Layout && window_.isMaximized() && !window_.ShowsFullScreen()) {
    emit ZoomedWhileMaximised();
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

void WindowZoom::ApplyMinimumSize() {
  // Rounded as the layout rounds, so the smallest window is laid out at
  // the designed smallest size.
  content_.setMinimumSize(
      ZoomedRect(QRect(0, 0, kMainContentWidth, kMainContentMinimumHeight), Zoom()).size());
  // The window takes its new smallest size now, not at the next layout.
  window_.layout()->activate();
}

void WindowZoom::Choose(int percent, Keeps keeps) {
  const int shown = FittingZoom(percent, percent_, Area(), Chrome());
  Set(shown, keeps);
  KeepOnScreen();
  // Full screen picks its own zoom and gives the earlier one back.
  if (!window_.ShowsFullScreen()) RememberZoom(percent_);
  // Heard once, also where the zoom could go no further; a zoom the
  // screen cannot hold is told with the one shown instead. A zoom taken
  // takes away an earlier message that another did not fit.
  if (shown != percent) {
    ShowStatus(ZoomNotFittingMessage(percent, shown));
  } else {
    ShowStatus(QString());
    TellReaders(&window_, ZoomAnnouncement(percent_));
  }
}

WindowChrome WindowZoom::Chrome() const {
  return {menuBarDesignHeight_, window_.ShowsFullScreen() ? QMargins() : NormalFrame()};
}

QMargins WindowZoom::NormalFrame() const {
  if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    return normalFrame_.value_or(FrameMargins(window_));
  }
  return FrameMargins(window_);
}

QSize WindowZoom::Area() const {
  const QScreen* shown = window_.screen();
  if (shown == nullptr) return QSize(kMainWindowMaximum, kMainWindowMaximum);
  return window_.ShowsFullScreen() ? shown->geometry().size() : shown->availableGeometry().size();
}

void WindowZoom::KeepOnScreen() { KeepWindowOnScreen(window_); }

void WindowZoom::ShowStatus(const QString& text) {
  QMenuBar* bar = window_.menuBar();
  if (status_.isNull()) {
    // At the right of the menu bar, where it covers nothing: laid over the
    // content, it would hide the foot of the diagrams while it shows.
    status_ = new QLabel(bar);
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
    bar->setCornerWidget(nullptr, Qt::TopRightCorner);
    status_->hide();
    return;
  }
  if (bar->cornerWidget(Qt::TopRightCorner) != status_) {
    bar->setCornerWidget(status_, Qt::TopRightCorner);
  }
  status_->show();
  statusTimer_->start(kStatusMilliseconds);
  TellReaders(&window_, text);
}

QString WindowZoom::StatusMessage() const {
  return !status_.isNull() ? status_->text() : QString();
}

void WindowZoom::ZoomIn() { Choose(ZoomInStep(percent_), Keeps::Layout); }

void WindowZoom::ZoomOut() { Choose(ZoomOutStep(percent_), Keeps::Layout); }

void WindowZoom::ActualSize() { Choose(kZoomActualSize, Keeps::Layout); }

void WindowZoom::FitToWindow() {
  // The menu bar grows with the zoom: the designed content and it fill
  // the window.
  Choose(FillingZoom(window_.size(), WindowChrome{menuBarDesignHeight_, {}}), Keeps::Window);
}

void WindowZoom::WatchWheelOver(QWidget& widget) {
  QWidget* over = &widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(over)) over = area->viewport();
  over->installEventFilter(this);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && Wheel(*static_cast<QWheelEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool WindowZoom::Wheel(QWheelEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return false;
  event.accept();
  // A fine-grained wheel or touchpad sends small turns: a step per notch.
  wheelAngle_ += event.angleDelta().y();
  while (std::abs(wheelAngle_) >= kWheelNotch) {
    const bool in = wheelAngle_ > 0;
    wheelAngle_ += in ? -kWheelNotch : kWheelNotch;
    Choose(in ? ZoomInStep(percent_) : ZoomOutStep(percent_), Keeps::Layout);
  }
  return true;
}

}  // namespace corvanel
