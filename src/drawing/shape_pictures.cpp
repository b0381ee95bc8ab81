/*
 * Keeps the pictures of recurring smoothed shapes. Find must miss before Admit is asked. Admit
 * lets a shape through only the second time it comes, and gives the pixel rectangle it is drawn
 * into. ShapePictureFor makes that transparent picture, and Keep stores it under its key.
 * LayShapePicture copies it back at its offset on each later paint.
 */
#include "drawing/shape_pictures.h"

#include <QPointF>
#include <QTransform>

#include <cmath>
#include <utility>

namespace corvanel {

ShapePictures& ShapePictures::Shared() {
  static ShapePictures shapes;
  return shapes;
}

const QImage* ShapePictures::Find(const ShapeKey& key) const {
  const auto found = pictures_.find(key);
  return found == pictures_.end() ? nullptr : &found->second;
}

QRect ShapePictures::Admit(const ShapeKey& key, const QRectF& bounds) {
  // A pixel of margin all round, for the smoothed edge.
  const double scale = key.scale;
  const QRectF onScreen(bounds.topLeft() * scale, bounds.size() * scale);
  // With bounds from x 10.3 to 20.6 at scale 2, the screen span is 20.6 to 41.2, so left is 19 and
  // width is 43 - 19 = 24.
  const double left = std::floor(onScreen.left()) - 1.0;
  const double top = std::floor(onScreen.top()) - 1.0;
  const double width = std::ceil(onScreen.right()) + 1.0 - left;
  const double height = std::ceil(onScreen.bottom()) + 1.0 - top;
  // Only pictures of at most a quarter of kPixels (1,000,000 pixels) are kept, and far-off corners
  // are refused, so the int conversions below stay in range.
  const bool fits = width * height <= static_cast<double>(kPixels) / 4 && std::fabs(left) < 1e6 &&
                    std::fabs(top) < 1e6;
  // insert reports true on a key's first coming, so that coming is drawn directly; once past kSeen
  // the whole set is emptied, and a shape must then be seen once more.
  if (!fits || seen_.insert(key).second) {
    if (seen_.size() > kSeen) seen_.clear();
    return {};
  }
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
          static_cast<int>(height)};
}

const QImage& ShapePictures::Keep(ShapeKey key, QImage picture) {
  const qsizetype pixels = picture.width() * picture.height();
  // Passing the bound drops every kept picture at once rather than the oldest.
  if (pixels_ + pixels > kPixels) {
    pictures_.clear();
    pixels_ = 0;
  }
  pixels_ += pixels;
  return pictures_.insert_or_assign(std::move(key), std::move(picture)).first->second;
}

void ShapePictures::KeepAt(double zoom) {
  // Pictures at any other scale are removed, and their pixels are taken off the running count.
  std::erase_if(pictures_, [&](const auto& kept) {
    if (kept.first.scale == zoom) return false;
    pixels_ -= kept.second.width() * kept.second.height();
    return true;
  });
  std::erase_if(seen_, [zoom](const ShapeKey& key) { return key.scale != zoom; });
}

std::size_t ShapePictures::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& kept : pictures_) bytes += static_cast<std::size_t>(kept.second.sizeInBytes());
  return bytes;
}

QImage ShapePictureFor(const QRect& area) {
  QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  // The offset holds the picture's corner in device pixels; LayShapePicture draws it there.
  picture.setOffset(area.topLeft());
  return picture;
}

void LayShapePicture(QPainter& painter, double scale, const QImage& picture) {
  // Laid on whole pixels: nothing to smooth, and the smoothing path costs
  // several times the plain copy.
  const bool smoothPictures = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // At scale 1, RasterScale has already required an identity world transform, so the offset is
  // already in device pixels.
  if (scale == 1.0) {
    painter.drawImage(QPointF(picture.offset()), picture);
  } else {
    // In the device's own pixels, past the zoom the painter holds.
    const QTransform world = painter.worldTransform();
    // The offset is in device pixels, so the zoom is cleared for the copy and then put back.
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(picture.offset()), picture);
    painter.setWorldTransform(world);
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures);
}

}  // namespace corvanel
