// Keeps controls at their designed rectangles as a content area changes
// size: each locked edge keeps its distance to the same edge of the area.
// Locked left and right, a control grows with the width; right only, it
// moves; likewise top and bottom for height and y. Unlocked on both sides
// of an axis, it keeps its position on that axis (locked left/top by default).
//
// At a zoom z the area is laid out as an area of its size divided by z, and
// every rectangle is then multiplied by z: the whole layout grows as one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace corvanel {

enum EdgeLock : unsigned {
  kLockLeft = 1,
  kLockTop = 2,
  kLockRight = 4,
  kLockBottom = 8,
};

// The rectangle a control with this design rectangle and these locks takes
// when its content area of design size `design` has size `now`.
QRect LockedRect(const QRect& designRect, unsigned locks, QSize design, QSize now);

// A length of the unzoomed layout (a font's pixel size among them) as it
// shows at that zoom: multiplied and rounded, at least 1 where it was.
int ZoomedLength(int length, double zoom);
// A rectangle of the unzoomed layout as it shows at that zoom: position and
// size each multiplied and rounded, so that every control of one design
// size keeps one size on screen.
QRect ZoomedRect(const QRect& rect, double zoom);
// The area's size before the zoom: its size divided by the zoom, rounded.
QSize UnzoomedSize(QSize size, double zoom);

class EdgeLockLayout : public QObject {
  Q_OBJECT
 public:
  // content: the area whose size drives the layout; design: its design size.
  EdgeLockLayout(QWidget* content, QSize design);

  // designRect is in the content area's coordinates; the widget may lie on a
  // page inside it (a tab page), and is placed at its rectangle minus the
  // page's origin in the content area.
  void Add(QWidget* widget, const QRect& designRect, unsigned locks);

  // Re-place every control for the content area's current size.
  void Apply();

  QRect DesignRect(const QWidget* widget) const;

  // Lays the area out at this zoom (1 = as designed) from now on. A canvas
  // among the controls is told its unzoomed size and the zoom, and draws
  // at that size, magnified.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The size the area is laid out at: its own size divided by the zoom;
  // after a change of zoom, while the area has the zoomed size of the
  // size it was laid out at before, exactly that size (rounding to and
  // fro loses nothing).
  QSize LayoutSize() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    QPointer<QWidget> widget;
    QRect designRect;
    unsigned locks;
  };
  void PlaceAll();
  void Place(QWidget* widget, const QRect& designRect, unsigned locks);

  QWidget* content_;
  QSize design_;
  double zoom_ = 1.0;
  QSize before_;  // the layout size when the zoom last changed
  std::vector<Item> items_;
  // A tab page gets its final origin only when its tab panel is laid out,
  // which moves the page or its stack: such moves re-place the controls.
  bool applying_ = false;
  bool applyAgain_ = false;
};

}  // namespace corvanel
