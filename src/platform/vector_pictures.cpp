/*
 * Draws a surface paint onto a painter, a PDF page or an SVG picture at one uniform scale.
 * PdfPicture and SvgPicture each write into an in-memory buffer through a vector device, and hand
 * that device to PaintPage. PaintPage opens a painter and calls PaintFitted with the device's own
 * width and height as the area. PaintFitted sets the scale and clip, then runs the paint on a
 * Graphics of the logical size.
 */
#include "platform/vector_pictures.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "drawing/graphics.h"

namespace corvanel {

void PaintFitted(QPainter& painter, const QRectF& area, QSize logical, const SurfacePaint& paint) {
  if (logical.isEmpty() || !(area.width() > 0.0) || !(area.height() > 0.0)) return;
  // The smaller ratio keeps proportions and fits both ways: an 800 x 700 surface in a 400 x 400
  // area scales by min(0.5, 0.571) = 0.5, giving 400 x 350 with 25 units spare above and below.
  const double scale = std::min(area.width() / logical.width(), area.height() / logical.height());
  painter.save();
  // Moving to the area's centre, scaling, then moving back by half the logical size puts the
  // surface's centre on the area's centre.
  painter.translate(area.center());
  painter.scale(scale, scale);
  painter.translate(-logical.width() / 2.0, -logical.height() / 2.0);
  // As on screen, nothing shows beyond the surface.
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(logical)), Qt::IntersectClip);
  {
    // Scoped so the Graphics ends before the painter's state is restored.
    Graphics g(&painter, logical.width(), logical.height());
    paint(g);
  }
  painter.restore();
}

QSize SizeWithProportionsOf(const QRectF& area, int width) {
  if (!(area.width() > 0.0) || !(area.height() > 0.0) || width < 1) return {};
  // An 800 x 600 area at width 400 gives round(400 * 600 / 800) = 300. The clamp keeps a very flat
  // area at least one pixel high and a very tall one at most a million.
  const double height = std::round(width * area.height() / area.width());
  return {width, static_cast<int>(std::clamp(height, 1.0, 1.0e6))};
}

namespace {

// Paints on a paged vector device whose page is `size` pixels.
bool PaintPage(QPaintDevice& device, QSize size, const SurfacePaint& paint) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintFitted(painter, QRectF(0, 0, device.width(), device.height()), size, paint);
  return painter.end();
}

}  // namespace

QByteArray PdfPicture(QSize size, const QString& title, const SurfacePaint& paint) {
  if (size.isEmpty()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Corvanel"));
    writer.setResolution(static_cast<int>(kPicturePixelsPerInch));
    // Points are 72 per inch: 800 x 700 pixels at 96 per inch make 600 x 525 points.
    const QSizeF points = QSizeF(size) * (72.0 / kPicturePixelsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    // A failed begin or end gives an empty array rather than a partial document.
    if (!PaintPage(writer, size, paint)) return {};
  }
  return bytes;
}

QByteArray SvgPicture(QSize size, const QString& title, const SurfacePaint& paint) {
  if (size.isEmpty()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Drawn by Corvanel"));
    generator.setResolution(static_cast<int>(kPicturePixelsPerInch));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    if (!PaintPage(generator, size, paint)) return {};
  }
  return bytes;
}

}  // namespace corvanel
