#include "platform/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/graphics.h"
#include "platform/accessibility.h"

namespace corvanel {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  // Transparent: the page beneath is painted first, which erases the
  // previous drawing before every paint. A canvas whose paint covers it
  // whole is made opaque where it is created, saving that work.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

void Canvas::AddPaintHandler(PaintHandler handler) {
  if (handler) paintHandlers_.push_back(std::move(handler));
}

void Canvas::AddMouseDownHandler(MouseDownHandler handler) {
  if (handler) mouseDownHandlers_.push_back(std::move(handler));
}

void Canvas::SetBackdrop(const QImage* picture) {
  backdrop_ = picture;
  update();
}

void Canvas::Refresh() {
  ++redrawRequests_;
  update();
}

void Canvas::PaintOn(Graphics& g) {
  if (backdrop_ != nullptr && !backdrop_->isNull()) {
    g.DrawPicture(*backdrop_, 0, 0, g.Width(), g.Height());
  }
  // A handler may add another handler; index so that stays safe.
  for (std::size_t i = 0; i < paintHandlers_.size(); ++i) {
    PaintHandler handler = paintHandlers_[i];
    handler(*this, g);
  }
}

bool Canvas::MouseDown(std::int64_t x, std::int64_t y) {
  bool result = false;
  for (std::size_t i = 0; i < mouseDownHandlers_.size(); ++i) {
    MouseDownHandler handler = mouseDownHandlers_[i];
    result = handler(*this, x, y);
  }
  return result;
}

namespace {

bool IsPressKey(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The focus frame: two pixels of the highlight colour just inside the
// edge, drawn by the canvas over its picture, never into a saved one.
constexpr int kFocusFrameWidth = 2;

}  // namespace

bool Canvas::Activate() {
  const QSize size = DrawingSize();
  const bool handled = MouseDown(size.width() / 2, size.height() / 2);
  // A reader hears what the press did, or that it could do no more.
  AnnouncePress(this);
  return handled;
}

void Canvas::SetDrawingScale(double scale, QSize unzoomed) {
  if (!(scale > 0.0)) return;
  if (scale == scale_ && unzoomed == drawingSize_) return;
  scale_ = scale;
  drawingSize_ = unzoomed;
  update();
}

bool Canvas::event(QEvent* event) {
  // Claims its keys before any shortcut of the window sees them.
  if (event->type() == QEvent::ShortcutOverride && actsOnKeys_ &&
      IsPressKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  {
    QPainter painter(this);
    const QSize size = DrawingSize();
    if (scale_ != 1.0) painter.scale(scale_, scale_);
    Graphics g(&painter, size.width(), size.height());
    PaintOn(g);
  }
  if (hasFocus()) {
    QPainter painter(this);
    const double frame = std::max(1.0, std::round(kFocusFrameWidth * scale_));
    QPen pen(palette().color(QPalette::Highlight), frame);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = frame / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
  }
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  if (actsOnKeys_ && IsPressKey(*event)) {
    // One press per key press: a held key does not repeat it, as a held
    // mouse button does not.
    if (!event->isAutoRepeat()) Activate();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Canvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void Canvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPointF pos = event->position() / scale_;
  MouseDown(static_cast<std::int64_t>(std::floor(pos.x())),
            static_cast<std::int64_t>(std::floor(pos.y())));
  event->accept();
}

}  // namespace corvanel
