// A paint drawn on a page or a vector picture the way it is drawn on
// screen: the paint sees a surface of its own logical size, which is
// scaled to fit the page. Lines, curves and texts stay vectors; texts stay
// text that a reader can select and search.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace corvanel {

class Graphics;

using SurfacePaint = std::function<void(Graphics&)>;

// Pixels per inch of a vector picture: a CSS pixel, so that an 800 x 700
// picture shows at 800 x 700 pixels at its natural size.
inline constexpr double kPicturePixelsPerInch = 96.0;

// Runs paint on a surface of `logical` size, scaled uniformly to the
// largest size that fits `area` (in the painter's device coordinates),
// centred in it and clipped to it. Texts sized in pixels scale with the
// rest. Draws nothing for an empty size or area.
void PaintFitted(QPainter& painter, const QRectF& area, QSize logical, const SurfacePaint& paint);

// A logical size `width` pixels across with the proportions of `area`,
// for a paint meant to fill a whole page (at least one pixel high).
QSize SizeWithProportionsOf(const QRectF& area, int width);

// A PDF of one page of `size` pixels at kPicturePixelsPerInch, with the
// title in its properties; empty when it could not be made.
QByteArray PdfPicture(QSize size, const QString& title, const SurfacePaint& paint);

// An SVG picture of `size` pixels (its view box) with the title; empty
// when it could not be made.
QByteArray SvgPicture(QSize size, const QString& title, const SurfacePaint& paint);

}  // namespace corvanel
