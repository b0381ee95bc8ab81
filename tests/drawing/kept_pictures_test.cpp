// The stores the drawing context keeps from paint to paint, each through
// its own interface: what comes back from them, what is made anew, what
// makes them forget, and how far they grow.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRegion>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "drawing/disc_pictures.h"
#include "drawing/kept_layers.h"
#include "drawing/kept_lines.h"
#include "drawing/shape_pictures.h"
#include "drawing/text_layouts.h"

namespace corvanel {
namespace {

TEST(DiscPicturesTest, EachDiscIsDrawnOnceAndTheStoreStaysWithinItsBound) {
  DiscPictures discs;
  const DiscPictures::Key dot{5, 4, 0.5, 0, qRgb(255, 200, 0)};
  const QImage& first = discs.Picture(dot);
  // A pixel of margin round the disc and its offset within its pixel.
  EXPECT_EQ(first.size(), QSize(8, 6));
  const qint64 picture = first.cacheKey();
  EXPECT_EQ(discs.Picture(dot).cacheKey(), picture);
  EXPECT_EQ(discs.Drawn(), 1);
  // Any other size, offset or colour is another disc.
  const DiscPictures::Key others[] = {{6, 4, 0.5, 0, dot.color},
                                      {5, 4, 0, 0, dot.color},
                                      {5, 4, 0.5, 0.5, dot.color},
                                      {5, 4, 0.5, 0, qRgb(0, 0, 255)}};
  for (const auto& other : others) discs.Picture(other);
  EXPECT_EQ(discs.Drawn(), 5);
  EXPECT_EQ(discs.Picture(dot).cacheKey(), picture);
  // The disc's own colour inside, nothing in the margin.
  const QImage& drawn = discs.Picture(dot);
  EXPECT_EQ(drawn.pixel(3, 3), qRgb(255, 200, 0));
  EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);

  for (int i = 0; i < 3 * static_cast<int>(DiscPictures::kBound); ++i) {
    discs.Picture({1.0 + i % 16, 1.0 + i / 16, 0, 0, qRgb(1, 2, 3)});
    ASSERT_LE(discs.Size(), DiscPictures::kBound + 1);
  }
}

// A shape is kept the second time it comes, in a picture with a pixel of
// margin round its zoomed bounds; shapes too large are never kept, and a
// zoom forgets what was kept at another.
TEST(ShapePicturesTest, AShapeIsKeptTheSecondTimeItComes) {
  ShapePictures shapes;
  ShapeKey rim{ShapeKind::Outline, 10.3, 12.7, 81.5, 64.25, 2, 0, 0, qRgb(20, 110, 60), {}};
  const QRectF bounds(10.3, 12.7, 81.5, 64.25);
  EXPECT_EQ(shapes.Find(rim), nullptr);
  EXPECT_TRUE(shapes.Admit(rim, bounds).isEmpty());  // the first time: drawn as it comes
  const QRect area = shapes.Admit(rim, bounds);
  EXPECT_EQ(area, QRect(QPoint(9, 11), QPoint(92, 77)));
  const QImage& kept = shapes.Keep(rim, ShapePictureFor(area));
  EXPECT_EQ(kept.offset(), area.topLeft());
  EXPECT_EQ(shapes.Find(rim), &kept);
  EXPECT_EQ(shapes.Bytes(), static_cast<std::size_t>(kept.sizeInBytes()));

  // Another colour, pen, style or zoom is another shape.
  for (auto change :
       {+[](ShapeKey& k) { k.color = qRgb(0, 0, 0); }, +[](ShapeKey& k) { k.pen = 3; },
        +[](ShapeKey& k) { k.lineStyle = 1; }, +[](ShapeKey& k) { k.scale = 1.5; }}) {
    ShapeKey other = rim;
    change(other);
    EXPECT_EQ(shapes.Find(other), nullptr);
  }
  // Zoomed, the margin is in the zoomed pixels.
  ShapeKey zoomed = rim;
  zoomed.scale = 2;
  shapes.Admit(zoomed, bounds);
  EXPECT_EQ(shapes.Admit(zoomed, bounds), QRect(QPoint(19, 24), QPoint(184, 154)));
  shapes.Keep(zoomed, ShapePictureFor(QRect(19, 24, 166, 131)));
  shapes.KeepAt(2);
  EXPECT_EQ(shapes.Find(rim), nullptr);
  EXPECT_NE(shapes.Find(zoomed), nullptr);
  EXPECT_EQ(shapes.Size(), 1u);

  // Larger than a quarter of what may be kept: never kept.
  ShapeKey huge = rim;
  huge.w = huge.h = 1500;
  huge.scale = 2;
  const QRectF hugeBounds(0, 0, 1500, 1500);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shapes.Admit(huge, hugeBounds).isEmpty());
}

TEST(ShapePicturesTest, WhatIsKeptStaysWithinItsBounds) {
  ShapePictures shapes;
  // Pictures of 400 x 400 pixels: the store never holds more than its
  // bound, dropping all it holds when the next would pass it.
  for (int i = 0; i < 40; ++i) {
    ShapeKey key{ShapeKind::Fill, static_cast<double>(i), 0, 398, 398, 0, 0, 0, qRgb(1, 2, 3), {}};
    const QRectF bounds(i, 0, 398, 398);
    shapes.Admit(key, bounds);
    const QRect area = shapes.Admit(key, bounds);
    ASSERT_FALSE(area.isEmpty());
    shapes.Keep(key, ShapePictureFor(area));
    ASSERT_LE(static_cast<qsizetype>(shapes.Bytes() / 4), ShapePictures::kPixels);
    ASSERT_GE(shapes.Size(), 1u);
  }
  // The shapes seen once are forgotten past their bound: one seen before
  // them comes as new again.
  ShapeKey first{ShapeKind::Arc, 0, 0, 50, 50, 0, 0, 1, qRgb(1, 2, 3), {}};
  const QRectF bounds(0, 0, 50, 50);
  EXPECT_TRUE(shapes.Admit(first, bounds).isEmpty());
  for (int i = 1; i <= static_cast<int>(ShapePictures::kSeen) + 1; ++i) {
    ShapeKey other = first;
    other.x = i;
    shapes.Admit(other, bounds);
  }
  EXPECT_TRUE(shapes.Admit(first, bounds).isEmpty());
}

TEST(TextLayoutsTest, EachTextIsLaidOutOnceInItsOwnFont) {
  TextLayouts texts;
  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(14);
  const TextLayouts::Key label{"Declination", "Helvetica", 14, false};
  const LaidOutText& laid = texts.Of(label, font);
  EXPECT_NEAR(laid.Width, QFontMetricsF(font).horizontalAdvance(QStringLiteral("Declination")), 1);
  ASSERT_FALSE(laid.Runs.empty());
  EXPECT_EQ(&texts.Of(label, font), &laid);
  EXPECT_EQ(texts.LaidOut(), 1);
  // Another text, family, size or weight is laid out anew.
  QFont bold = font;
  bold.setBold(true);
  EXPECT_GT(texts.Of({"Declination", "Helvetica", 14, true}, bold).Width, laid.Width);
  QFont large = font;
  large.setPixelSize(20);
  EXPECT_GT(texts.Of({"Declination", "Helvetica", 20, false}, large).Width, laid.Width);
  texts.Of({"Declination", "Courier", 14, false}, font);
  texts.Of({"Latitude", "Helvetica", 14, false}, font);
  EXPECT_EQ(texts.LaidOut(), 5);

  for (std::size_t i = 0; i < TextLayouts::kBound + 10; ++i) {
    texts.Of({std::to_string(i), "Helvetica", 14, false}, font);
    ASSERT_LE(texts.Size(), TextLayouts::kBound + 1);
  }
}

// A picture like the screen's, with every shade beneath.
QImage Shaded(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, x * y % 256));
  }
  return image;
}

QImage DrawnByQt(QImage image, const QPen& pen, const QPolygonF& line) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(pen);
  painter.drawPolyline(line);
  return image;
}

// A line is laid from its coverage once it has come often, with the pixels
// Qt gives it; never where it does not lie whole on the picture and within
// the clip.
TEST(KeptLinesTest, ALineThatComesOftenIsLaidAsQtDrawsIt) {
  KeptLines lines;
  QPen pen(QColor(200, 30, 90));
  pen.setWidthF(1.0);
  const QPolygonF spoke({QPointF(10.5, 12.5), QPointF(70.5, 41.5)});
  for (int i = 1; i < KeptLines::kKeptAfter; ++i) {
    QImage picture = Shaded(90, 60);
    ASSERT_FALSE(lines.Lay(picture, {}, {}, 1, pen, spoke)) << i;
  }
  EXPECT_EQ(lines.Waiting(), 1u);
  QImage picture = Shaded(90, 60);
  ASSERT_TRUE(lines.Lay(picture, {}, {}, 1, pen, spoke));
  EXPECT_EQ(picture, DrawnByQt(Shaded(90, 60), pen, spoke));
  EXPECT_EQ(lines.Kept(), 1u);
  EXPECT_EQ(lines.Waiting(), 0u);
  EXPECT_EQ(lines.Laid(), 1);
  // In another colour over the same place, moved on a larger picture.
  pen.setColor(QColor(0, 90, 255));
  QImage larger = Shaded(120, 90);
  ASSERT_TRUE(lines.Lay(larger, {20, 10}, {}, 1, pen, spoke));
  EXPECT_EQ(larger, DrawnByQt(Shaded(120, 90), pen, spoke.translated(20, 10)));
  // Not whole on the picture, or outside the clip: drawn as it comes.
  QImage small = Shaded(60, 60);
  EXPECT_FALSE(lines.Lay(small, {}, {}, 1, pen, spoke));
  EXPECT_FALSE(lines.Lay(picture, {}, QRegion(0, 0, 40, 60), 1, pen, spoke));
  EXPECT_EQ(lines.Laid(), 2);
}

TEST(KeptLinesTest, TheLinesKeptAndCountedStayWithinTheirBound) {
  KeptLines lines;
  QPen pen(QColor(10, 10, 10));
  pen.setWidthF(1.0);
  QImage picture = Shaded(300, 300);
  // Lines that come once only.
  for (int i = 0; i < 3 * static_cast<int>(KeptLines::kBound); ++i) {
    const QPolygonF line({QPointF(10 + i % 100, 10.5), QPointF(200, 20.5 + i / 100)});
    lines.Lay(picture, {}, {}, 1, pen, line);
    ASSERT_LE(lines.Waiting(), KeptLines::kBound + 1);
  }
  // Lines that come often enough to be kept, one after another.
  for (int i = 0; i < 2 * static_cast<int>(KeptLines::kBound); ++i) {
    const QPolygonF line({QPointF(10 + i % 200, 100.5), QPointF(250, 120.5 + i / 200)});
    for (int k = 0; k < KeptLines::kKeptAfter; ++k) lines.Lay(picture, {}, {}, 1, pen, line);
    ASSERT_LE(lines.Kept(), KeptLines::kBound);
  }
  EXPECT_GT(lines.Kept(), 0u);
}

KeptLayer LayerFor(LayerKey key, int side = 10) {
  KeptLayer layer{std::move(key), {}, QImage(side, side, QImage::Format_RGB32), {}};
  layer.Picture.fill(Qt::white);
  return layer;
}

// A layer serves only what it was drawn for; the layers used last are
// kept, and a zoom forgets those of another.
TEST(KeptLayersTest, ALayerServesOnlyWhatItWasDrawnFor) {
  KeptLayers layers;
  const LayerKey dial{"dial", QSize(700, 685), 1.0, QImage::Format_RGB32, Rgb{0, 0, 0}, {}};
  EXPECT_EQ(layers.Find(dial), nullptr);
  const KeptLayer& kept = layers.Keep(LayerFor(dial));
  EXPECT_EQ(layers.Find(dial), &kept);
  EXPECT_EQ(layers.Bytes(), static_cast<std::size_t>(kept.Picture.sizeInBytes()));
  for (auto change :
       {+[](LayerKey& k) { k.Key = "graph"; }, +[](LayerKey& k) { k.Size = QSize(800, 700); },
        +[](LayerKey& k) { k.Zoom = 1.5; },
        +[](LayerKey& k) { k.Format = QImage::Format_ARGB32_Premultiplied; },
        +[](LayerKey& k) {
          k.Ground = Rgb{255, 255, 255};
        },
        +[](LayerKey& k) { k.Entry.PenWidth = 2; },
        +[](LayerKey& k) { k.Entry.TextFont = "Courier"; }}) {
    LayerKey other = dial;
    change(other);
    EXPECT_EQ(layers.Find(other), nullptr);
  }

  // The layer used longest ago goes first: the dial, used again, stays.
  for (int i = 0; i < static_cast<int>(KeptLayers::kBound); ++i) {
    LayerKey other = dial;
    other.Key = "layer " + std::to_string(i);
    layers.Keep(LayerFor(other));
    ASSERT_NE(layers.Find(dial), nullptr) << i;
  }
  EXPECT_EQ(layers.Size(), KeptLayers::kBound);
  LayerKey first = dial;
  first.Key = "layer 0";
  EXPECT_EQ(layers.Find(first), nullptr);

  LayerKey zoomed = dial;
  zoomed.Zoom = 1.5;
  layers.Keep(LayerFor(zoomed));
  layers.KeepAt(1.5);
  EXPECT_EQ(layers.Find(dial), nullptr);
  EXPECT_NE(layers.Find(zoomed), nullptr);
  EXPECT_EQ(layers.Size(), 1u);
}

TEST(KeptLayersTest, TheSurfacesLayeredLastAreKnown) {
  KeptLayers layers;
  int pictures[KeptLayers::kSurfaces + 1];
  auto surface = [&](std::size_t i, double zoom = 1.0) {
    return LayeredSurface{&pictures[i], QPoint(0, 0), QSize(700, 685), zoom, Rgb{}};
  };
  layers.NoteLayered(surface(0), true);
  EXPECT_TRUE(layers.Layered(surface(0)));
  EXPECT_FALSE(layers.Layered(surface(1)));
  LayeredSurface moved = surface(0);
  moved.At = QPoint(1, 0);
  EXPECT_FALSE(layers.Layered(moved));
  // A paint that laid none there: no longer layered.
  layers.NoteLayered(surface(0), false);
  EXPECT_FALSE(layers.Layered(surface(0)));
  // The surfaces layered last, up to the bound.
  for (std::size_t i = 0; i <= KeptLayers::kSurfaces; ++i) layers.NoteLayered(surface(i), true);
  EXPECT_FALSE(layers.Layered(surface(0)));
  EXPECT_TRUE(layers.Layered(surface(1)));
  EXPECT_TRUE(layers.Layered(surface(KeptLayers::kSurfaces)));
  layers.NoteLayered(surface(0, 2.0), true);
  layers.KeepAt(2.0);
  EXPECT_TRUE(layers.Layered(surface(0, 2.0)));
  EXPECT_FALSE(layers.Layered(surface(1)));
}

}  // namespace
}  // namespace corvanel
