/*
 * Keeps each small smoothed disc as a picture. Shared gives the one store, and Picture looks the
 * key up in the map, drawing the oval once on a transparent picture the first time that key comes.
 */
#include "drawing/disc_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cmath>

namespace corvanel {

DiscPictures& DiscPictures::Shared() {
  static DiscPictures pictures;
  return pictures;
}

const QImage& DiscPictures::Picture(const Key& key) {
  // Clearing before the lookup lets the map reach kBound + 1 pictures, and it invalidates
  // references returned by earlier calls.
  if (pictures_.size() > kBound) pictures_.clear();
  auto [it, added] = pictures_.try_emplace(key);
  if (added) {
    ++drawn_;
    QImage& picture = it->second;
    // A pixel of margin all round keeps the disc clear of the picture's
    // edge.
    picture = QImage(static_cast<int>(std::ceil(key.fx + key.w)) + 2,
                     static_cast<int>(std::ceil(key.fy + key.h)) + 2,
                     QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath oval;
    // The oval sits one pixel in, past the margin, so a caller copies the picture to one pixel
    // above and left of the oval's pixel.
    oval.addEllipse(QRectF(key.fx + 1, key.fy + 1, key.w, key.h));
    painter.fillPath(oval, QColor::fromRgba(key.color));
  }
  return it->second;
}

}  // namespace corvanel
