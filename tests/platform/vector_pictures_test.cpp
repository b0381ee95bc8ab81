// Paints on vector surfaces: a PDF or SVG picture keeps shapes and text
// where the screen takes shortcuts through pictures, its lines lie on the
// pixels the screen fills, and a paint fitted to a page is scaled whole,
// centred and clipped.
#include "platform/vector_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "drawing/graphics.h"
#include "platform/qt_printers.h"
#include "support/vector_readback.h"

namespace corvanel {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// Everything a diagram draws through a shortcut on screen: small discs on
// the half-pixel grid, many of them alike, and a set of circle outlines;
// with frames, lines, an arc and texts.
void ShortcutPaint(Graphics& g) {
  g.SetForeColor({255, 255, 255});
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor({255, 200, 0});
  for (int i = 0; i < 12; ++i) g.FillOval(10 + 12 * i, 10.5, 10, 10);
  g.SetPenWidth(2);
  const CircleOutline rings[] = {{40, {90, 90, 90}}, {38.5, {60, 60, 60}}, {20, {0, 0, 255}}};
  g.DrawCircleOutlines(100, 100, rings);
  g.SetForeColor({0, 0, 0});
  g.SetPenWidth(1);
  g.DrawRect(5, 5, 190, 190);
  g.DrawLine(20, 150, 180, 170);
  g.DrawShape(ArcShape{30, 30, 0, 1.5, {255, 0, 0}}, 160, 60);
  g.SetTextSize(16);
  g.DrawText("Day = Jun 21", 20, 190);
  g.DrawShape(TextShape{"Hours of Daylight", "Helvetica", 12, {0, 0, 0}, -1.57}, 190, 100);
}

TEST(VectorPicturesTest, PdfAndSvgKeepShapesAndTextNeverPictures) {
  const QByteArray pdf = PdfPicture(QSize(200, 200), "Shortcuts", ShortcutPaint);
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_EQ(test_support::PdfImageCount(pdf), 0);
  // 200 x 200 pixels at 96 to the inch.
  EXPECT_EQ(test_support::PdfMediaBox(pdf), QRectF(0, 0, 150, 150));
  const QList<QList<test_support::PdfLine>> pages = test_support::PdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 1);
  ASSERT_FALSE(pages[0].isEmpty());
  EXPECT_EQ(pages[0][0].Text.simplified(), "Day = Jun 21");
  EXPECT_NEAR(pages[0][0].Size, 16 * 0.75, 0.01);  // 16 pixels are 12 points

  const QByteArray svg = SvgPicture(QSize(200, 200), "Shortcuts", ShortcutPaint);
  const test_support::SvgContent content = test_support::ReadSvg(svg);
  ASSERT_TRUE(content.Valid);
  EXPECT_EQ(content.ViewBox, "0 0 200 200");
  EXPECT_EQ(content.Elements.value("image"), 0);
  EXPECT_EQ(content.Texts, QStringList({"Day = Jun 21", "Hours of Daylight"}));
  // The discs, the rings, the frame, the line and the arc.
  EXPECT_GE(content.Shapes(), 12 + 3 + 3);
}

TEST(VectorPicturesTest, OnlyVectorSurfacesAreTakenForThem) {
  bool vector = true;
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  EXPECT_FALSE(Graphics(&painter, 10, 10).VectorSurface());
  EXPECT_FALSE(Graphics(nullptr, 10, 10).VectorSurface());
  SvgPicture(QSize(10, 10), "", [&](Graphics& g) { vector = g.VectorSurface(); });
  EXPECT_TRUE(vector);
  vector = false;
  PdfPicture(QSize(10, 10), "", [&](Graphics& g) { vector = g.VectorSurface(); });
  EXPECT_TRUE(vector);
}

// Frames, axes and ticks in a vector picture cover the very pixels they
// fill on screen: drawn back, the picture matches the screen exactly.
TEST(VectorPicturesTest, CrispLinesLieOnTheScreensPixels) {
  auto paint = [](Graphics& g) {
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor({0, 0, 0});
    g.DrawRect(10, 10, 60, 40);
    g.DrawLine(20, 60, 20, 90);
    g.DrawLine(5, 95, 90, 95);
    g.SetPenWidth(2);
    g.DrawRect(30, 20, 20, 20);
    g.DrawLine(60, 60, 60, 90);
    g.SetPenWidth(3);
    g.DrawLine(70, 70, 95, 70);
    g.SetForeColor({0, 0, 255});
    g.FillRect(75, 15, 10, 30);
  };
  QImage screen(100, 100, QImage::Format_RGB32);
  {
    QPainter painter(&screen);
    Graphics g(&painter, 100, 100);
    paint(g);
  }
  // Drawn back at twice the size, where even a one-pixel frame is stroked
  // with proper corners, each screen pixel is two by two.
  QSvgRenderer svg(SvgPicture(QSize(100, 100), "lines", paint));
  QImage drawn(200, 200, QImage::Format_RGB32);
  drawn.fill(kWhite);
  {
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(0, 0, 200, 200));
  }
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_EQ(drawn.pixel(x, y), screen.pixel(x / 2, y / 2)) << x << "," << y;
    }
  }
}

TEST(VectorPicturesTest, FittedPaintIsScaledWholeCentredAndClipped) {
  QImage page(400, 200, QImage::Format_RGB32);
  page.fill(kWhite);
  int width = 0;
  int height = 0;
  {
    QPainter painter(&page);
    PaintFitted(painter, QRectF(0, 0, 400, 200), QSize(100, 50), [&](Graphics& g) {
      width = g.Width();
      height = g.Height();
      g.SetForeColor({0, 0, 0});
      g.FillRect(-100, -100, 400, 400);  // beyond the surface: clipped
      g.SetForeColor({255, 0, 0});
      g.FillRect(0, 0, 10, 10);
    });
  }
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 50);
  // Four times as large, as wide as the page.
  EXPECT_EQ(page.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(39, 39), qRgb(255, 0, 0));
  EXPECT_EQ(page.pixel(40, 40), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(399, 199), qRgb(0, 0, 0));
  // Taller than the page's shape: as high as the page, centred across it.
  page.fill(kWhite);
  {
    QPainter painter(&page);
    PaintFitted(painter, QRectF(0, 0, 400, 200), QSize(50, 100), [](Graphics& g) {
      g.SetForeColor({0, 0, 0});
      g.FillRect(-100, -100, 400, 400);
    });
  }
  EXPECT_EQ(page.pixel(149, 100), kWhite);
  EXPECT_EQ(page.pixel(150, 0), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(249, 199), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(250, 100), kWhite);
}

TEST(VectorPicturesTest, PageShapedSizeFollowsTheArea) {
  EXPECT_EQ(SizeWithProportionsOf(QRectF(0, 0, 500, 700), 700), QSize(700, 980));
  EXPECT_EQ(SizeWithProportionsOf(QRectF(0, 0, 700, 500), 700), QSize(700, 500));
  EXPECT_EQ(SizeWithProportionsOf(QRectF(0, 0, 1e6, 1), 700), QSize(700, 1));
  EXPECT_EQ(SizeWithProportionsOf(QRectF(), 700), QSize());
}

}  // namespace
}  // namespace corvanel
