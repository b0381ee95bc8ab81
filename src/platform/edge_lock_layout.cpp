#include "platform/edge_lock_layout.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"

namespace corvanel {

namespace {

// One axis: start position and length for a growth of delta.
void LockAxis(bool lockStart, bool lockEnd, int delta, int& pos, int& length) {
  if (lockEnd) {
    if (lockStart) {
      length += delta;
    } else {
      pos += delta;
    }
  }
  // Unlocked on both ends it stays where it is, as if locked at the start.
  length = std::max(length, 0);
}

// A control whose size along an axis is fixed by its kind (a pop-up menu is
// as tall as its font makes it) cannot stretch or shrink between two locked
// edges: it keeps its size and follows the far edge, staying in view beside
// the controls below it when the window is made shorter.
unsigned EffectiveLocks(const QWidget& widget, unsigned locks) {
  const QSizePolicy policy = widget.sizePolicy();
  if (policy.verticalPolicy() == QSizePolicy::Fixed && (locks & kLockTop) &&
      (locks & kLockBottom)) {
    locks &= ~static_cast<unsigned>(kLockTop);
  }
  if (policy.horizontalPolicy() == QSizePolicy::Fixed && (locks & kLockLeft) &&
      (locks & kLockRight)) {
    locks &= ~static_cast<unsigned>(kLockLeft);
  }
  return locks;
}

}  // namespace

QRect LockedRect(const QRect& designRect, unsigned locks, QSize design, QSize now) {
  int x = designRect.x();
  int y = designRect.y();
  int w = designRect.width();
  int h = designRect.height();
  LockAxis((locks & kLockLeft) != 0, (locks & kLockRight) != 0, now.width() - design.width(), x, w);
  LockAxis((locks & kLockTop) != 0, (locks & kLockBottom) != 0, now.height() - design.height(), y,
           h);
  return QRect(x, y, w, h);
}

int ZoomedLength(int length, double zoom) {
  if (zoom == 1.0) return length;
  const int zoomed = static_cast<int>(std::lround(length * zoom));
  return length > 0 ? std::max(zoomed, 1) : zoomed;
}

QRect ZoomedRect(const QRect& rect, double zoom) {
  if (zoom == 1.0) return rect;
  auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  return QRect(scaled(rect.x()), scaled(rect.y()), ZoomedLength(rect.width(), zoom),
               ZoomedLength(rect.height(), zoom));
}

QSize UnzoomedSize(QSize size, double zoom) {
  if (zoom == 1.0) return size;
  return QSize(static_cast<int>(std::lround(size.width() / zoom)),
               static_cast<int>(std::lround(size.height() / zoom)));
}

EdgeLockLayout::EdgeLockLayout(QWidget* content, QSize design)
    : QObject(content), content_(content), design_(design) {
  content_->installEventFilter(this);
}

void EdgeLockLayout::Add(QWidget* widget, const QRect& designRect, unsigned locks) {
  if (widget == nullptr || widget == content_) return;
  // Watch the pages between the control and the content area for moves.
  for (QWidget* w = widget->parentWidget(); w != nullptr && w != content_; w = w->parentWidget()) {
    w->installEventFilter(this);  // installing twice keeps one filter
  }
  auto found = std::find_if(items_.begin(), items_.end(),
                            [widget](const Item& item) { return item.widget == widget; });
  if (found != items_.end()) {
    found->designRect = designRect;
    found->locks = locks;
  } else {
    items_.push_back(Item{widget, designRect, locks});
  }
  // Only the new control: the window adds a hundred of them one by one.
  Place(widget, designRect, locks);
}

void EdgeLockLayout::Apply() {
  // Placing a tab panel lays out its pages, which may ask for another pass
  // from inside this one.
  if (applying_) {
    applyAgain_ = true;
    return;
  }
  applying_ = true;
  for (int pass = 0; pass < 4; ++pass) {
    applyAgain_ = false;
    PlaceAll();
    if (!applyAgain_) break;
  }
  applying_ = false;
}

void EdgeLockLayout::PlaceAll() {
  // Widgets deleted since they were added drop out.
  std::erase_if(items_, [](const Item& item) { return item.widget.isNull(); });
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].widget != nullptr) {
      Place(items_[i].widget, items_[i].designRect, items_[i].locks);
    }
  }
}

void EdgeLockLayout::SetZoom(double zoom) {
  if (!(zoom > 0.0) || zoom == zoom_) return;
  before_ = LayoutSize();
  zoom_ = zoom;
  Apply();
}

QSize EdgeLockLayout::LayoutSize() const {
  if (before_.isValid() && ZoomedRect(QRect(QPoint(), before_), zoom_).size() == content_->size()) {
    return before_;
  }
  return UnzoomedSize(content_->size(), zoom_);
}

void EdgeLockLayout::Place(QWidget* widget, const QRect& designRect, unsigned locks) {
  const QRect unzoomed =
      LockedRect(designRect, EffectiveLocks(*widget, locks), design_, LayoutSize());
  // A control as large as the whole area covers it whole, whatever the
  // rounding of the zoom leaves over at its edges.
  QRect rect =
      unzoomed == QRect(QPoint(), LayoutSize()) ? content_->rect() : ZoomedRect(unzoomed, zoom_);
  if (auto* canvas = qobject_cast<Canvas*>(widget)) {
    canvas->SetDrawingScale(zoom_, unzoomed.size());
  }
  QWidget* parent = widget->parentWidget();
  if (parent != nullptr && parent != content_ && content_->isAncestorOf(parent)) {
    rect.translate(-parent->mapTo(content_, QPoint()));
  }
  widget->setGeometry(rect);
}

QRect EdgeLockLayout::DesignRect(const QWidget* widget) const {
  for (const Item& item : items_) {
    if (item.widget == widget) return item.designRect;
  }
  return QRect();
}

bool EdgeLockLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_) {
    if (event->type() == QEvent::Resize) Apply();
  } else if (event->type() == QEvent::Move) {
    Apply();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace corvanel
