// Where a painter's pixels can be copied or written straight: the zoom a
// painter only magnifies by, the surfaces on which a picture laid on whole
// pixels lands pixel for pixel, and the blend Qt's raster engine would have
// given there.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>

#include <cstdint>

namespace corvanel {

// A premultiplied pixel's channels times a / 255, rounded as Qt's raster
// engine rounds them when it lays a premultiplied picture over a 32-bit
// one (the picture's pixel plus what lies beneath times its transparency).
constexpr QRgb ByteMul(QRgb x, std::uint32_t a) {
  std::uint32_t t = (x & 0xff00ffU) * a;
  t = ((t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
  std::uint32_t u = ((x >> 8) & 0xff00ffU) * a;
  u = (u + ((u >> 8) & 0xff00ffU) + 0x800080U) & 0xff00ff00U;
  return u | t;
}

// A premultiplied colour laid by `cover` (0 to 255) over a 32-bit pixel,
// rounded as Qt's raster engine rounds when it blends a smoothed edge or
// lays a picture (cover 255).
constexpr QRgb Blend(QRgb color, std::uint32_t cover, QRgb under) {
  if (cover == 255 && qAlpha(color) == 255) return color;
  const QRgb covered = cover == 255 ? color : ByteMul(color, cover);
  return covered + ByteMul(under, 255 - qAlpha(covered));
}

// The zoom of a painter whose coordinates are only magnified, alike across
// and down (a canvas of a zoomed window): 1 without a transform, 0 under
// any other transform.
double PlainZoom(const QPainter& painter);

// On a plain raster surface, where a picture copied on whole pixels lands
// pixel for pixel, the zoom its coordinates are drawn at; 0 on any other.
double RasterScale(const QPainter& painter);

// The picture `painter` writes to, when it is a plain 32-bit one that the
// surface lies on magnified by `scale` alone, a whole number of pixels off
// (`offset`), painted at full opacity without a clip; otherwise null.
QImage* PlainPicture(const QPainter& painter, double scale, QPoint& offset);

}  // namespace corvanel
