#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

#include "platform/graphics.h"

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

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Graphics g(&painter, width(), height());
  PaintOn(g);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPointF pos = event->position();
  MouseDown(static_cast<std::int64_t>(std::floor(pos.x())),
            static_cast<std::int64_t>(std::floor(pos.y())));
  event->accept();
}

}  // namespace corvanel
