// Large smoothed shapes (the globe's rim, a lit disc, the halves of a lit
// globe, the curves of a graph in a wide pen) come back paint after paint
// at the same size, place and colour, while the rasteriser takes many times
// longer to cover a large smoothed curve than a copy of its pixels takes.
// The second time a shape comes it is drawn once into a picture of its
// own, a whole number of pixels off, and from then on that picture is
// copied: the same pixels, as the rasteriser's coverage moves with the
// shape and an opaque colour blends through a picture just as it blends
// drawn directly. A shape seen once only (a circle that follows a dragged
// bar) is drawn as it comes.
//
// One store serves the process (Shared); like the painters that use it, it
// belongs to the painting thread alone. Its pictures live until they would
// pass kPixels together (then all are dropped) or until the window's zoom
// changes (KeepAt).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <compare>
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "drawing/plain_picture.h"

namespace corvanel {

enum class ShapeKind { Outline, Fill, Arc, Polyline };

struct ShapeKey {
  ShapeKind kind;
  double x;
  double y;
  double w;
  double h;
  double pen;    // Outline: the pen width
  double start;  // Arc: start and arc angles
  double arc;
  QRgb color;
  std::vector<double> points;  // Polyline: x1, y1, x2, y2, ...
  // Outline and Polyline: a dashed or round-ended pen strokes another shape.
  int lineStyle = 0;
  int lineCap = 0;
  // The zoom it is drawn at: the same shape zoomed covers other pixels.
  double scale = 1.0;
  auto operator<=>(const ShapeKey&) const = default;
};

class ShapePictures {
 public:
  // Bounds on what is kept: a few surfaces' worth of pictures, and the
  // shapes seen once.
  static constexpr qsizetype kPixels = 4'000'000;
  static constexpr std::size_t kSeen = 64;

  static ShapePictures& Shared();

  // The kept picture of a shape (its offset the pixel it lies at), or null.
  const QImage* Find(const ShapeKey& key) const;
  // A shape without a kept picture, lying within `bounds` at key.scale:
  // the pixels its picture would cover (a pixel of margin all round), or
  // an empty rectangle where it is to be drawn as it comes (the first time
  // it comes, or too large to keep).
  QRect Admit(const ShapeKey& key, const QRectF& bounds);
  // Keeps the picture drawn for a shape and returns it.
  const QImage& Keep(ShapeKey key, QImage picture);

  // Forgets the pictures and the shapes seen at another zoom.
  void KeepAt(double zoom);
  std::size_t Bytes() const;
  std::size_t Size() const { return pictures_.size(); }

 private:
  std::map<ShapeKey, QImage> pictures_;
  qsizetype pixels_ = 0;
  std::set<ShapeKey> seen_;
};

// Paints a large smoothed shape in an opaque colour through the shared
// store: draw(p) paints it on p in the surface's coordinates, bounds is the
// rectangle it lies in. On anything but a plain raster surface it is drawn
// as it comes.
template <class Draw>
void DrawRecurringShape(QPainter& painter, ShapeKey key, const QRectF& bounds, Draw draw);

// Lays a kept picture at its offset in the device's own pixels, whatever
// zoom (`scale`) the painter applies.
void LayShapePicture(QPainter& painter, double scale, const QImage& picture);
// A transparent picture for the pixels of `area`, its offset their corner.
QImage ShapePictureFor(const QRect& area);

template <class Draw>
void DrawRecurringShape(QPainter& painter, ShapeKey key, const QRectF& bounds, Draw draw) {
  // Under a zoom the picture holds the zoomed shape, on the screen's pixels.
  const double scale = RasterScale(painter);
  if (scale == 0.0) {
    draw(painter);
    return;
  }
  key.scale = scale;
  ShapePictures& shapes = ShapePictures::Shared();
  const QImage* picture = shapes.Find(key);
  if (picture == nullptr) {
    const QRect area = shapes.Admit(key, bounds);
    if (area.isEmpty()) {
      draw(painter);
      return;
    }
    QImage drawn = ShapePictureFor(area);
    {
      QPainter onPicture(&drawn);
      onPicture.setRenderHint(QPainter::Antialiasing, true);
      onPicture.translate(-area.left(), -area.top());
      if (scale != 1.0) onPicture.scale(scale, scale);
      draw(onPicture);
    }
    picture = &shapes.Keep(std::move(key), std::move(drawn));
  }
  LayShapePicture(painter, scale, *picture);
}

}  // namespace corvanel
