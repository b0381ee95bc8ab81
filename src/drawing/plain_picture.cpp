/*
 * Decides whether a painter's pixels can be written or copied straight into its picture. PlainZoom
 * reads a magnification equal across and down from the world transform. RasterScale adds the
 * conditions on the raster device and its blending, then defers to PlainZoom. PlainPicture returns
 * the 32-bit image the painter writes to, together with the whole-pixel offset the surface lies
 * at.
 */
#include "drawing/plain_picture.h"

#include <QPaintEngine>
#include <QTransform>

#include <cmath>

namespace corvanel {

double PlainZoom(const QPainter& painter) {
  const QTransform& t = painter.worldTransform();
  // Any rotation, shear, translation, unequal or non-positive magnification gives 0; the identity
  // passes with m11 of 1.
  if (t.type() > QTransform::TxScale || t.dx() != 0.0 || t.dy() != 0.0 || t.m11() != t.m22() ||
      !(t.m11() > 0.0)) {
    return 0.0;
  }
  return t.m11();
}

double RasterScale(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || device->devicePixelRatioF() != 1.0 ||
      painter.paintEngine()->type() != QPaintEngine::Raster || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return 0.0;
  }
  return PlainZoom(painter);
}

QImage* PlainPicture(const QPainter& painter, double scale, QPoint& offset) {
  if (!painter.isActive() || painter.hasClipping() || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter.paintEngine()->type() != QPaintEngine::Raster) {
    return nullptr;
  }
  QPaintDevice* device = painter.paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_ARGB32_Premultiplied &&
      image->format() != QImage::Format_RGB32) {
    return nullptr;
  }
  // The surface magnified by `scale` alone, a whole number of pixels off.
  const QTransform placed = painter.deviceTransform();
  // The device transform includes where the device places the surface: at scale 2, a dx of 3.0
  // passes and 3.5 returns null.
  if (placed.type() > QTransform::TxScale || placed.m11() != scale || placed.m22() != scale ||
      placed.dx() != std::round(placed.dx()) || placed.dy() != std::round(placed.dy())) {
    return nullptr;
  }
  offset = QPoint(static_cast<int>(placed.dx()), static_cast<int>(placed.dy()));
  return image;
}

}  // namespace corvanel
