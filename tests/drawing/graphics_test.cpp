#include "drawing/graphics.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"
#include "platform/vector_pictures.h"
#include "support/diagram_test_support.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corvanel {
namespace {

constexpr double kPi = std::numbers::pi;
const QRgb kWhite = qRgb(255, 255, 255);
const Rgb kRed{255, 0, 0};

// A white image with a painter and a drawing context on it; with a ratio
// above 1 it is a high-density surface of w x h device-independent
// pixels, ratio times as many device pixels each way. With a zoom the
// painter magnifies a drawing of w x h onto a surface that much larger.
class Surface {
 public:
  Surface(int w, int h, double ratio = 1.0, double zoom = 1.0)
      : image_(static_cast<int>(w * ratio * zoom), static_cast<int>(h * ratio * zoom),
               QImage::Format_RGB32) {
    image_.setDevicePixelRatio(ratio);
    image_.fill(kWhite);
    painter_.emplace(&image_);
    if (zoom != 1.0) painter_->scale(zoom, zoom);
    g_.emplace(&*painter_, w, h);
  }
  Graphics& g() { return *g_; }
  QPainter& painter() { return *painter_; }
  // Ends painting and returns the image.
  const QImage& Done() {
    g_.reset();
    painter_.reset();
    return image_;
  }

 private:
  QImage image_;
  std::optional<QPainter> painter_;
  std::optional<Graphics> g_;
};

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }

// The bounding box of every pixel that is not white, within `area`.
QRect Ink(const QImage& image, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (At(image, x, y) != kWhite) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Switches strict checking for one test and restores it afterwards.
class StrictScope {
 public:
  explicit StrictScope(bool strict) : saved_(Graphics::StrictChecking()) {
    Graphics::SetStrictChecking(strict);
  }
  ~StrictScope() { Graphics::SetStrictChecking(saved_); }

 private:
  bool saved_;
};

struct ArcCase {
  const char* name;
  double start;
  double arc;
  int filledQuadrant;  // 0 lower right, 1 lower left, 2 upper left, 3 upper right (on screen)
};

class ArcShapeTest : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcShapeTest, FillsOnlyItsQuadrantClockwiseFromPlusX) {
  const ArcCase& c = GetParam();
  Surface s(100, 100);
  s.g().SetForeColor({0, 0, 255});
  s.g().DrawShape(ArcShape{80, 80, c.start, c.arc, kRed}, 50, 50);
  const QImage& image = s.Done();
  // Sample points well inside each quadrant of the circle of radius 40.
  const QPoint samples[4] = {{70, 70}, {30, 70}, {30, 30}, {70, 30}};
  for (int q = 0; q < 4; ++q) {
    const QRgb expected = q == c.filledQuadrant ? qRgb(255, 0, 0) : kWhite;
    EXPECT_EQ(At(image, samples[q].x(), samples[q].y()), expected) << c.name << " quadrant " << q;
  }
  // Outside the ellipse nothing is drawn.
  EXPECT_EQ(At(image, 95, 95), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, ArcShapeTest,
                         testing::Values(ArcCase{"start0", 0, kPi / 2, 0},
                                         ArcCase{"startHalfPi", kPi / 2, kPi / 2, 1},
                                         ArcCase{"startPi", kPi, kPi / 2, 2},
                                         ArcCase{"negativeArc", 0, -kPi / 2, 3},
                                         ArcCase{"negativeStart", -kPi / 2, kPi / 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsTest, ArcShapeIsRecordedWithItsFillColour) {
  Graphics g(nullptr, 100, 100);
  g.SetForeColor({1, 2, 3});
  g.StartRecording();
  g.DrawShape(ArcShape{80, 60, 0.5, 1.0, kRed}, 50, 40);
  ASSERT_EQ(g.Recording().size(), 1u);
  const DrawCall& call = g.Recording()[0];
  EXPECT_EQ(call.Op, DrawOp::DrawArcShape);
  EXPECT_EQ(call.Coords, (std::vector<double>{50, 40, 80, 60, 0.5, 1.0}));
  EXPECT_EQ(call.Color, kRed);
  EXPECT_EQ(g.ForeColor(), (Rgb{1, 2, 3}));
}

TEST(GraphicsTest, FillPolygonFromIntegerPointsIgnoresAnOddLastValue) {
  Surface s(60, 60);
  s.g().SetForeColor({0, 128, 0});
  s.g().StartRecording();
  s.g().FillPolygon({10, 10, 40, 10, 40, 40, 10, 40, 55});
  ASSERT_EQ(s.g().Recording().size(), 1u);
  EXPECT_EQ(s.g().Recording()[0].Coords, (std::vector<double>{10, 10, 40, 10, 40, 40, 10, 40}));
  const QImage& image = s.Done();
  EXPECT_EQ(At(image, 12, 12), qRgb(0, 128, 0));
  EXPECT_EQ(At(image, 37, 37), qRgb(0, 128, 0));
  EXPECT_EQ(At(image, 45, 25), kWhite);
  EXPECT_EQ(At(image, 25, 45), kWhite);
  EXPECT_EQ(At(image, 55, 55), kWhite);
}

TEST(GraphicsTest, FillPolygonWithFewerThanThreePointsDrawsNothing) {
  Surface s(20, 20);
  s.g().SetForeColor({0, 0, 0});
  s.g().FillPolygon(std::vector<std::int64_t>{});
  s.g().FillPolygon({1, 1, 15, 15});
  s.g().FillPolygon({1});
  EXPECT_TRUE(Ink(s.Done()).isNull());
}

TEST(GraphicsTest, RectanglesAndOvalsStayInsideTheirRectangle) {
  Surface s(80, 80);
  s.g().SetForeColor({0, 0, 0});
  s.g().DrawRect(10, 10, 20, 10);
  s.g().FillOval(40, 40, 30, 20);
  const QImage& image = s.Done();
  // A 20 x 10 outline covers exactly 20 x 10 pixels.
  EXPECT_EQ(At(image, 10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 29, 19), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 30, 15), kWhite);
  EXPECT_EQ(At(image, 20, 20), kWhite);
  EXPECT_EQ(At(image, 20, 15), kWhite);  // not filled
  // The oval is inscribed: its centre is filled, the rectangle's corners not.
  EXPECT_EQ(At(image, 55, 50), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 41, 41), kWhite);
  EXPECT_EQ(At(image, 68, 58), kWhite);
  const QRect oval = Ink(image, QRect(35, 35, 45, 45));
  EXPECT_GE(oval.left(), 40);
  EXPECT_LE(oval.right(), 69);
  EXPECT_GE(oval.top(), 40);
  EXPECT_LE(oval.bottom(), 59);
}

// The Earth is a filled disc with an outline drawn over it at a real
// position. The fill stops inside the outline: beyond the outline's middle
// the smoothed edge blends black with the white beneath, never with red.
TEST(GraphicsTest, OutlineCoversTheFillOfTheSameOvalAtFractionalPositions) {
  for (double at : {10.0, 10.3, 10.6, 10.9}) {
    SCOPED_TRACE(at);
    Surface s(60, 60);
    s.g().SetForeColor({255, 0, 0});
    s.g().FillOval(at, at, 30, 30);
    s.g().SetForeColor({0, 0, 0});
    s.g().DrawOval(at, at, 30, 30);
    const QImage& image = s.Done();
    const double c = at + 15.0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = At(image, x, y);
        const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
        if (d > 15.0 + 0.25) {
          ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
              << "fill shows outside at " << x << "," << y;
        } else if (d < 15.0 - 1.0 - 0.75) {
          ASSERT_EQ(p, qRgb(255, 0, 0)) << "inside at " << x << "," << y;
        }
      }
    }
  }
}

// Concentric outlines drawn together show what DrawOval one by one shows:
// each a ring one pen width wide, later rings over earlier ones, a small
// circle without room for its hole a whole disc, the edges smoothed. So
// they do on a high-density surface and zoomed, in the device's own
// pixels, and under a transform, where they are filled as shapes.
TEST(GraphicsTest, CircleOutlinesMatchTheirOvalsDrawnOneByOne) {
  const Rgb red{255, 0, 0};
  const Rgb green{0, 160, 0};
  const Rgb blue{0, 0, 255};
  const Rgb grey{90, 90, 90};
  // Rings shrinking inward, then growing outward over each other.
  const std::vector<CircleOutline> sets[] = {
      {{30, red}, {26, green}, {22, blue}, {2, grey}},
      {{2, grey}, {22, blue}, {26, green}, {30, red}},
  };
  const struct {
    double ratio;
    QPointF shift;  // a world transform moving the drawing
    double zoom = 1.0;
  } surfaces[] = {{1.0, {}}, {2.0, {}}, {1.0, {0.25, 0.5}}, {1.0, {}, 1.5}, {2.0, {}, 1.25}};
  constexpr double kPen = 4.5;
  for (const auto& surface : surfaces) {
    for (const double centre : {40.0, 40.5, 40.3}) {
      for (const std::vector<CircleOutline>& circles : sets) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << surface.ratio << " shift " << surface.shift.x() << " centre "
                     << centre << " first " << circles[0].Radius);
        const double r = surface.ratio * surface.zoom;
        Surface together(80, 80, surface.ratio, surface.zoom);
        Surface single(80, 80, surface.ratio, surface.zoom);
        for (Surface* s : {&together, &single}) {
          s->painter().translate(surface.shift);
          s->g().SetPenWidth(kPen);
        }
        together.g().DrawCircleOutlines(centre, centre, circles);
        EXPECT_EQ(together.g().ForeColor(), circles.back().Color);
        for (const CircleOutline& c : circles) {
          single.g().SetForeColor(c.Color);
          single.g().DrawOval(centre - c.Radius, centre - c.Radius, 2 * c.Radius, 2 * c.Radius);
        }
        const QImage& a = together.Done();
        const QImage& b = single.Done();
        // Away from every edge the colours are exact and the same (in
        // device pixels).
        const QPointF middle = (QPointF(centre, centre) + surface.shift) * r;
        int compared = 0;
        bool halfTone = false;
        for (int y = 0; y < a.height(); ++y) {
          for (int x = 0; x < a.width(); ++x) {
            const double d = std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y());
            bool nearEdge = false;
            for (const CircleOutline& c : circles) {
              nearEdge = nearEdge || std::fabs(d - c.Radius * r) < 1.5 ||
                         std::fabs(d - (c.Radius - kPen) * r) < 1.5;
            }
            if (!nearEdge) {
              ++compared;
              ASSERT_EQ(At(a, x, y), At(b, x, y)) << x << ", " << y;
            } else if (std::fabs(d - 30 * r) < 0.5) {
              halfTone = halfTone || (At(a, x, y) != kWhite && At(a, x, y) != qRgb(255, 0, 0));
            }
          }
        }
        EXPECT_GT(compared, 4000 * r * r);
        EXPECT_TRUE(halfTone);  // the outer edge is smoothed
        const QRect inkA = Ink(a);
        const QRect inkB = Ink(b);
        EXPECT_LE(std::abs(inkA.top() - inkB.top()) + std::abs(inkA.bottom() - inkB.bottom()) +
                      std::abs(inkA.left() - inkB.left()) + std::abs(inkA.right() - inkB.right()),
                  4);
      }
    }
  }
}

// Shaded rings packed closer than their pen width (the Earth from above a
// pole) leave no seam between them, on screen, under a transform and in a
// vector picture drawn back: inside the outermost edge every pixel has a
// ring's own grey or, where two greys meet, one between them.
TEST(GraphicsTest, PackedCircleOutlinesLeaveNoSeams) {
  std::vector<CircleOutline> rings;
  for (int i = 0; i < 40; ++i) {
    const int shade = (i / 8) % 2 == 0 ? 40 : 70;  // runs of one grey, then the other
    rings.push_back({36.0 - 0.9 * i, {shade, shade, shade}});
  }
  auto draw = [&](Graphics& g) {
    g.SetPenWidth(1.0);
    g.DrawCircleOutlines(40.3, 40.3, rings);
  };
  std::vector<std::pair<const char*, QImage>> pictures;
  {
    Surface s(80, 80);
    draw(s.g());
    pictures.emplace_back("screen", s.Done());
  }
  {
    Surface s(80, 80);
    s.painter().translate(0.1, 0.2);
    draw(s.g());
    pictures.emplace_back("transformed", s.Done());
  }
  {
    QSvgRenderer svg(SvgPicture(QSize(80, 80), "rings", draw));
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    pictures.emplace_back("svg", image);
  }
  for (const auto& [name, image] : pictures) {
    SCOPED_TRACE(name);
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 80; ++x) {
        if (std::hypot(x + 0.5 - 40.3, y + 0.5 - 40.3) > 36.0 - 1.5) continue;
        const QRgb p = At(image, x, y);
        ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 40 && qRed(p) <= 70)
            << x << "," << y << " " << qRed(p);
      }
    }
  }
}

// Which ring shows at each pixel is kept for the rings' places while their
// colours change: a set of rings drawn where the same rings were drawn in
// other colours shows the pixels it shows after rings elsewhere, for any
// change of centre, radius, pen or surface.
TEST(GraphicsTest, CircleOutlinesInNewColoursShowWhatTheyShowAnywhere) {
  struct Places {
    double Centre;
    double Outer;
    double Pen;
    int Size;
  };
  const Places places[] = {
      {40, 30, 4.5, 80}, {40.25, 30, 4.5, 80}, {40.5, 30, 4.5, 80},
      {40, 31, 4.5, 80}, {40, 30, 2, 80},      {40, 30, 4.5, 90},
  };
  auto draw = [](const Places& p, int shade) {
    Surface s(p.Size, p.Size);
    s.g().SetPenWidth(p.Pen);
    std::vector<CircleOutline> rings;
    for (int i = 0; i < 12; ++i) {
      rings.push_back({p.Outer - 2.5 * i, Rgb{(shade + 20 * i) % 256, 90, 255 - i * 10}});
    }
    s.g().DrawCircleOutlines(p.Centre, p.Centre, rings);
    return s.Done();
  };
  std::vector<QImage> expected;
  for (const Places& p : places) {
    draw({10, 5, 1, 20}, 0);  // far off: the places below are worked out anew
    expected.push_back(draw(p, 0));
  }
  // Each after the one before it, and after itself in other colours.
  for (std::size_t k = 0; k < std::size(places); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(draw(places[k], 0), expected[k]);
    draw(places[k], 100);
    EXPECT_EQ(draw(places[k], 0), expected[k]);
  }
}

TEST(GraphicsTest, CircleOutlinesAreRecordedAsOvalsAndChecked) {
  Graphics g(nullptr, 100, 100);
  g.SetPenWidth(2.5);
  g.StartRecording();
  const CircleOutline circles[] = {{10, kRed}, {0, {0, 0, 9}}};
  g.DrawCircleOutlines(50, 40, circles);
  const std::vector<DrawCall> calls = g.TakeRecording();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Op, DrawOp::DrawOval);
  EXPECT_EQ(calls[0].Coords, (std::vector<double>{40, 30, 20, 20}));
  EXPECT_EQ(calls[0].Color, kRed);
  EXPECT_EQ(calls[0].PenWidth, 2.5);
  EXPECT_EQ(calls[1].Coords, (std::vector<double>{50, 40, 0, 0}));
  EXPECT_EQ(g.ForeColor(), (Rgb{0, 0, 9}));

  StrictScope strict(true);
  const CircleOutline bad[] = {{std::numeric_limits<double>::infinity(), kRed}};
  EXPECT_THROW(g.DrawCircleOutlines(50, 40, bad), std::invalid_argument);
}

TEST(GraphicsTest, CircleOutlinesOffTheSurfaceDrawNothing) {
  Surface s(30, 30);
  s.g().SetPenWidth(2);
  const CircleOutline far[] = {{5, kRed}};
  s.g().DrawCircleOutlines(-1e300, 1e300, far);
  s.g().DrawCircleOutlines(15, 15, {});
  s.g().SetPenWidth(0);
  const CircleOutline inside[] = {{10, kRed}};
  s.g().DrawCircleOutlines(15, 15, inside);
  EXPECT_EQ(Ink(s.Done()), QRect());
}

// Circle outlines laid straight onto the picture a painter writes to show
// the very pixels Qt gives when it lays their picture over it (as it does
// where the painter clips): over every colour beneath, on both 32-bit
// formats, zoomed, on a high-density picture and cut off at its edges.
TEST(GraphicsTest, CircleOutlinesLaidStraightOnAPictureShowQtsOwnBlend) {
  std::vector<CircleOutline> rings;
  for (int i = 0; i < 40; ++i) {
    rings.push_back({44 - 1.1 * i, Rgb{(37 * i) % 256, 255 - 5 * i, (90 + 11 * i) % 256}});
  }
  const struct {
    QImage::Format Format;
    double Ratio, Zoom, Centre;
  } surfaces[] = {
      {QImage::Format_RGB32, 1, 1, 45},
      {QImage::Format_ARGB32_Premultiplied, 1, 1, 45.5},
      {QImage::Format_RGB32, 1, 1, 40.3},
      {QImage::Format_RGB32, 1, 1.5, 45},
      {QImage::Format_ARGB32_Premultiplied, 2, 1, 45.25},
      {QImage::Format_RGB32, 1, 0.9, 10},  // cut off at the left and top
  };
  for (const auto& s : surfaces) {
    SCOPED_TRACE(testing::Message() << "format " << s.Format << ", ratio " << s.Ratio << ", zoom "
                                    << s.Zoom << ", centre " << s.Centre);
    const int side = static_cast<int>(std::ceil(90 * s.Ratio * s.Zoom));
    auto paint = [&](bool clipped) {
      QImage image(side, side, s.Format);
      image.setDevicePixelRatio(s.Ratio);
      // Every colour beneath: what the smoothed edges blend with.
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
        }
      }
      QPainter painter(&image);
      if (s.Zoom != 1.0) painter.scale(s.Zoom, s.Zoom);
      if (clipped) painter.setClipRect(QRectF(-10, -10, 200, 200));
      {
        Graphics g(&painter, 90, 90);
        g.SetPenWidth(1.7);
        g.DrawCircleOutlines(s.Centre, s.Centre, rings);
      }
      painter.end();
      return image;
    };
    const QImage straight = paint(false);
    const QImage laid = paint(true);
    ASSERT_EQ(straight, laid) << diagram_test::FirstDifference(straight, laid);
  }
}

// Smoothed lines a pixel wide that come again, in other colours over
// whatever changed beneath them, show the pixels Qt gives when it draws
// them: every slope, both line ends, on both 32-bit formats, zoomed, on a
// high-density picture, and a line cut off at the picture's edge.
TEST(GraphicsTest, LinesThatComeAgainShowWhatQtDraws) {
  const struct {
    QImage::Format Format;
    double Ratio, Zoom;
  } surfaces[] = {
      {QImage::Format_RGB32, 1, 1},
      {QImage::Format_ARGB32_Premultiplied, 1, 1},
      {QImage::Format_RGB32, 1, 1.5},
      {QImage::Format_RGB32, 1, 0.9},
      {QImage::Format_ARGB32_Premultiplied, 2, 1},
  };
  struct Line {
    QPointF From, To;
    Rgb Color;
    StrokeCap Cap;
  };
  auto lines = [](int shade) {
    std::vector<Line> all;
    for (int i = 0; i < 24; ++i) {
      const double a = 0.1 + i * 0.27;  // slanted: level lines are drawn crisp
      all.push_back({{50.5 + 40 * std::cos(a), 50.5 + 40 * std::sin(a)},
                     {50.5 - 30 * std::cos(a), 50.5 - 33 * std::sin(a)},
                     {(shade + 40 * i) % 256, 90, 255 - 7 * i},
                     i % 2 == 0 ? StrokeCap::Square : StrokeCap::Flat});
    }
    all.push_back({{-5, 20.3}, {30, 60.7}, {200, 10, 10}, StrokeCap::Flat});  // beyond the left
    return all;
  };
  for (const auto& s : surfaces) {
    SCOPED_TRACE(testing::Message()
                 << "format " << s.Format << ", ratio " << s.Ratio << ", zoom " << s.Zoom);
    const int side = static_cast<int>(std::ceil(100 * s.Ratio * s.Zoom));
    // Each paint on a ground of other shades, as a day's step leaves it:
    // through the drawing context, or by Qt's own painter with its pen.
    auto paint = [&](bool throughGraphics, int shade) {
      QImage image(side, side, s.Format);
      image.setDevicePixelRatio(s.Ratio);
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          image.setPixel(x, y, qRgb((x * 7 + shade) % 256, (y * 5) % 256, (x * y + shade) % 256));
        }
      }
      QPainter painter(&image);
      if (s.Zoom != 1.0) painter.scale(s.Zoom, s.Zoom);
      if (throughGraphics) {
        Graphics g(&painter, 100, 100);
        g.SetPenWidth(1);
        for (const Line& l : lines(shade)) {
          g.SetForeColor(l.Color);
          g.SetLineCap(l.Cap);
          g.DrawLine(l.From.x(), l.From.y(), l.To.x(), l.To.y());
        }
      } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const Line& l : lines(shade)) {
          QPen pen(QColor(l.Color.r, l.Color.g, l.Color.b), 1.0);
          pen.setCapStyle(l.Cap == StrokeCap::Square ? Qt::SquareCap : Qt::FlatCap);
          pen.setJoinStyle(Qt::MiterJoin);
          painter.setPen(pen);
          // A pen of one pixel is centred on the pixels its points name.
          const QPointF half(0.5, 0.5);
          painter.drawPolyline(QPolygonF{l.From + half, l.To + half});
        }
      }
      painter.end();
      return image;
    };
    // Often enough that the lines are kept and laid, as they are when a
    // bar is dragged for a second.
    const std::int64_t laidBefore = Graphics::KeptLinesLaid();
    for (int shade = 0; shade < 40; ++shade) {
      const QImage laid = paint(true, shade);
      const QImage drawn = paint(false, shade);
      ASSERT_EQ(laid, drawn) << "paint " << shade << ", "
                             << diagram_test::FirstDifference(laid, drawn);
    }
    EXPECT_GT(Graphics::KeptLinesLaid() - laidBefore, 0);
  }
}

// A disc without an outline keeps its whole size, and one outlined
// elsewhere is painted before that outline.
TEST(GraphicsTest, FilledOvalWithoutItsOutlineIsPaintedWhole) {
  Surface s(60, 60);
  s.g().SetForeColor({255, 0, 0});
  s.g().FillOval(10, 10, 30, 30);
  s.g().SetForeColor({0, 0, 0});
  s.g().DrawOval(20, 20, 10, 10);
  s.g().SetForeColor({0, 0, 255});
  s.g().FillOval(42, 42, 16, 16);  // the last call: painted when the context ends
  const QImage& image = s.Done();
  EXPECT_EQ(At(image, 11, 25), qRgb(255, 0, 0));  // 1 px inside the edge
  // The small outline lies over the fill: its pixel is mostly black.
  EXPECT_LT(qRed(At(image, 25, 20)), 100);
  EXPECT_EQ(At(image, 50, 50), qRgb(0, 0, 255));
}

// Small discs on the half-pixel grid are copied from one drawn before;
// off it they are filled as polygons that keep within a fiftieth of a
// pixel of the rim. Either way each must show the pixels a smoothed fill
// of its own would: exact inside, and at the rim within a tenth of the
// colour, as Qt's own fills of one disc differ from place to
// place (a disc half a pixel off would differ by half).
TEST(GraphicsTest, RepeatedSmallDiscsShowTheirOwnSmoothedFill) {
  const Rgb colors[] = {{255, 200, 0}, {0, 0, 255}};
  for (const double size : {1.0, 2.0, 4.0, 5.0, 10.0, 16.0, 17.0}) {
    for (const double at : {3.0, 3.5, 6.25}) {
      for (const Rgb color : colors) {
        SCOPED_TRACE(testing::Message() << size << " at " << at);
        const QRectF places[] = {QRectF(at, at + 2, size, size),
                                 QRectF(at + 30, at + 1, size, size)};
        QImage expected(60, 30, QImage::Format_RGB32);
        expected.fill(kWhite);
        {
          QPainter painter(&expected);
          painter.setRenderHint(QPainter::Antialiasing, true);
          for (const QRectF& place : places) {
            QPainterPath oval;
            oval.addEllipse(place);
            painter.fillPath(oval, QColor(color.r, color.g, color.b));
          }
        }
        Surface s(60, 30);
        s.g().SetForeColor(color);
        for (const QRectF& place : places) {
          s.g().FillOval(place.x(), place.y(), place.width(), place.height());
        }
        const QImage& image = s.Done();
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = image.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            ASSERT_LE(d, 25) << x << "," << y;
            if (want == qRgb(color.r, color.g, color.b)) {
              ASSERT_EQ(got, want) << x << "," << y;
            }
          }
        }
      }
    }
  }
}

// Large smoothed shapes drawn again at the same size and place are copied
// from a picture of their first drawing. Paint after paint, on a surface
// of every colour, they must show exactly the pixels of the first paint,
// where they were drawn as they came; partly off the surface too, and in a
// new colour the new colour. A high-density surface never takes the copy
// made for a plain one, nor a zoomed one the copy made at another zoom.
TEST(GraphicsTest, LargeShapesDrawnAgainShowThePixelsOfTheirFirstDrawing) {
  struct Shape {
    const char* Name;
    void (*Draw)(Graphics&);
  };
  static const Shape kShapes[] = {
      {"wide outline",
       [](Graphics& g) {
         g.SetPenWidth(2);
         g.DrawOval(10.3, 12.7, 81.5, 64.25);
       }},
      {"outline partly off the surface",
       [](Graphics& g) {
         g.SetPenWidth(3);
         g.DrawOval(-20.5, 30.1, 70.2, 90.7);
       }},
      {"filled oval", [](Graphics& g) { g.FillOval(24.6, 8.2, 57.3, 41.9); }},
      {"filled oval under its outline",
       [](Graphics& g) {
         g.SetPenWidth(2);
         g.FillOval(33.1, 21.4, 47.5, 47.5);
         g.DrawOval(33.1, 21.4, 47.5, 47.5);
       }},
      {"outline too thin for a hole",
       [](Graphics& g) {
         g.SetPenWidth(12);
         g.DrawOval(40.4, 50.6, 23.3, 19.1);
       }},
      {"curve in a wide pen",
       [](Graphics& g) {
         g.SetPenWidth(2);
         double x = 5.5;
         double y = 60.2;
         for (int k = 1; k <= 40; ++k) {
           const double nx = 5.5 + 2.4 * k;
           const double ny = 60.2 - 40 * std::sin(k / 6.0);
           g.DrawLine(x, y, nx, ny);
           x = nx;
           y = ny;
         }
       }},
      {"arc",
       [](Graphics& g) {
         ArcShape arc;
         arc.Width = 90.5;
         arc.Height = 90.5;
         arc.StartAngle = -1.2;
         arc.ArcAngle = 3.14159;
         arc.FillColor = {0, 90, 200};
         g.DrawShape(arc, 51.3, 47.9);
       }},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const Shape& shape : kShapes) {
      for (const Rgb color : {Rgb{20, 110, 60}, Rgb{230, 40, 150}}) {
        SCOPED_TRACE(testing::Message()
                     << shape.Name << ", format " << format << ", colour " << color.r);
        // The device pixel ratio of each paint's surface and the zoom its
        // painter magnifies by, in turn.
        const struct {
          double ratio, zoom;
        } surfaces[] = {{2, 1},   {1, 1},   {1, 1},    {1, 1},    {2, 1},   {1, 1.5},
                        {1, 1.5}, {1, 1.5}, {1, 2.82}, {1, 2.82}, {1, 2.82}};
        std::vector<QImage> paints;
        for (const auto& [ratio, zoom] : surfaces) {
          QImage image(static_cast<int>(110 * ratio * zoom), static_cast<int>(100 * ratio * zoom),
                       format);
          for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
              image.setPixel(x, y, qRgb(x * 2 % 256, (x * y) % 256, 255 - y % 256));
            }
          }
          const QImage background = image.copy();
          image.setDevicePixelRatio(ratio);
          {
            QPainter painter(&image);
            painter.scale(zoom, zoom);
            Graphics g(&painter, 110, 100);
            g.SetForeColor(color);
            shape.Draw(g);
          }
          ASSERT_NE(image, background) << "nothing drawn";
          paints.push_back(image);
        }
        EXPECT_EQ(paints[2], paints[1]);
        EXPECT_EQ(paints[3], paints[1]);
        EXPECT_EQ(paints[4], paints[0]);
        // Zoomed, the copies hold the zoomed shape, never the unzoomed one.
        EXPECT_EQ(paints[6], paints[5]);
        EXPECT_EQ(paints[7], paints[5]);
        EXPECT_EQ(paints[9], paints[8]);
        EXPECT_EQ(paints[10], paints[8]);
      }
    }
  }
}

// A kept picture serves only the same stroke: the same outline or line,
// dashed or with round ends, after its solid square-ended picture was
// kept, is drawn as what it is.
TEST(GraphicsTest, AKeptPictureServesOnlyItsOwnLineStyleAndEnds) {
  const auto paint = [](StrokeStyle style, StrokeCap cap) {
    QImage image(110, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
      Graphics g(&painter, 110, 100);
      g.SetForeColor({20, 110, 60});
      g.SetPenWidth(4);
      g.SetLineStyle(style);
      g.SetLineCap(cap);
      g.DrawOval(10.3, 12.7, 81.5, 64.25);
      g.DrawLine(8.5, 90.2, 60.5, 70.7);
      g.DrawLine(60.5, 70.7, 100.5, 95.3);
    }
    painter.end();
    return image;
  };
  const QImage solid = paint(StrokeStyle::Solid, StrokeCap::Square);
  for (int again = 0; again < 2; ++again) {
    ASSERT_EQ(paint(StrokeStyle::Solid, StrokeCap::Square), solid);
  }
  const struct {
    StrokeStyle Style;
    StrokeCap Cap;
  } others[] = {{StrokeStyle::Dashed, StrokeCap::Square}, {StrokeStyle::Solid, StrokeCap::Round}};
  for (const auto& other : others) {
    SCOPED_TRACE(static_cast<int>(other.Style) * 10 + static_cast<int>(other.Cap));
    const QImage first = paint(other.Style, other.Cap);
    EXPECT_NE(first, solid);
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(paint(other.Style, other.Cap), first);
    }
  }
}

// Frames, axes and ticks are one crisp pixel wide; slanted lines and
// curves are smoothed.
TEST(GraphicsTest, AxisAlignedLinesStayCrispAndSlantedOnesAreSmoothed) {
  Surface s(60, 60);
  s.g().SetForeColor({0, 0, 0});
  s.g().DrawLine(10, 5, 10, 50);         // vertical
  s.g().DrawLine(20.5, 30.7, 55, 30.7);  // horizontal at a real y
  s.g().DrawRect(30, 5, 20, 15);
  s.g().DrawLine(15, 55, 55, 40);  // slanted
  const QImage& image = s.Done();
  for (int x = 8; x <= 12; ++x) {
    EXPECT_EQ(At(image, x, 25), x == 10 ? qRgb(0, 0, 0) : kWhite) << x;
  }
  int dark = 0, grey = 0;
  for (int y = 28; y <= 33; ++y) {
    const QRgb p = At(image, 40, y);
    if (p == qRgb(0, 0, 0))
      ++dark;
    else if (p != kWhite)
      ++grey;
  }
  EXPECT_EQ(dark, 1);
  EXPECT_EQ(grey, 0);
  EXPECT_EQ(At(image, 30, 12), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 49, 12), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 31, 12), kWhite);
  bool halfTone = false;
  for (int y = 38; y <= 57; ++y) {
    const QRgb p = At(image, 35, y);
    halfTone = halfTone || (p != kWhite && p != qRgb(0, 0, 0));
  }
  EXPECT_TRUE(halfTone);
}

// Under a zoom (a painter that magnifies a canvas drawn at its unzoomed
// size) fills, frames, axes and ticks still lie on whole pixels: each edge
// of a fill on the pixel nearest its zoomed place, so fills side by side
// meet without a seam; every line as thick as its pen zoomed (one pixel at
// least) wherever it lies, from the pixel nearest its zoomed start; an
// outline that thick inside its zoomed rectangle; no pixel half-toned.
TEST(GraphicsTest, UnderAZoomFillsLinesAndFramesLieOnWholePixels) {
  const Rgb ink{0, 0, 160};
  const Rgb red{200, 0, 0};
  const Rgb green{0, 150, 0};
  for (const double zoom : {1.39, 1.5, 2.82, 0.67}) {
    SCOPED_TRACE(zoom);
    auto at = [zoom](double v) { return static_cast<int>(std::lround(v * zoom)); };
    QImage image(at(100), at(100), QImage::Format_RGB32);
    image.fill(kWhite);
    {
      QPainter painter(&image);
      painter.scale(zoom, zoom);
      Graphics g(&painter, 100, 100);
      for (int x = 0; x < 20; ++x) {
        g.SetForeColor(x % 2 == 0 ? red : green);
        g.FillRect(x, 0, 1, 10);
      }
      g.SetForeColor(ink);
      for (int k = 0; k < 10; ++k) {
        g.DrawLine(2, 20 + 3 * k, 20, 20 + 3 * k);
        g.DrawLine(40 + 3 * k, 20, 40 + 3 * k, 50);
      }
      g.SetPenWidth(2);
      g.DrawRect(60, 60, 30, 20);
    }
    const QRgb inkPixel = qRgb(0, 0, 160);
    // Crisp: nothing but the colours drawn and the white beneath.
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = At(image, x, y);
        ASSERT_TRUE(p == kWhite || p == inkPixel || p == qRgb(200, 0, 0) || p == qRgb(0, 150, 0))
            << x << ", " << y;
      }
    }
    // The fills cover their zoomed area whole.
    int changes = 0;
    for (int x = 0; x < at(20); ++x) {
      for (int y = 0; y < at(10); ++y) ASSERT_NE(At(image, x, y), kWhite) << x << ", " << y;
      if (x > 0 && At(image, x, 0) != At(image, x - 1, 0)) ++changes;
    }
    // Above 100% every one shows, and none reaches past its zoomed edge
    // (below, a fill too thin for a pixel still takes one).
    if (zoom > 1) {
      EXPECT_EQ(changes, 19);
      EXPECT_EQ(At(image, at(20), 0), kWhite);
    }
    // Every line equally thick; its run starts where its zoomed start lies.
    const int thick = std::max(1, static_cast<int>(std::lround(zoom)));
    auto run = [&](int x, int y, bool down) {
      int from = -1;
      int length = 0;
      for (int i = 0; i < (down ? image.height() - y : image.width() - x); ++i) {
        const bool inked = At(image, down ? x : x + i, down ? y + i : y) == inkPixel;
        if (inked && from < 0) from = i;
        if (inked) ++length;
        if (!inked && from >= 0) break;
      }
      return std::pair<int, int>((down ? y : x) + from, length);
    };
    for (int k = 0; k < 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(run(at(10), at(20 + 3 * k) - 1, true), std::make_pair(at(20 + 3 * k), thick));
      EXPECT_EQ(run(at(40 + 3 * k) - 1, at(45), false), std::make_pair(at(40 + 3 * k), thick));
      // Square ends: a line from 2 to 20 covers 2 to 21, as its pixels do unzoomed.
      EXPECT_EQ(run(0, at(20 + 3 * k), false), std::make_pair(at(2), at(21) - at(2)));
    }
    // The outline: two pixels of pen zoomed, inside its zoomed rectangle.
    const int frame = std::max(1, static_cast<int>(std::lround(2 * zoom)));
    EXPECT_EQ(run(0, at(70), false), std::make_pair(at(60), frame));
    EXPECT_EQ(run(at(90) - frame, at(70), false), std::make_pair(at(90) - frame, frame));
    EXPECT_EQ(At(image, at(90), at(70)), kWhite);
    EXPECT_EQ(run(at(75), 0, true).first, at(60));
  }
}

// Texts, as every shape, grow with the zoom: drawn anew at the zoomed
// size, their ink reaches as far as the unzoomed ink magnified.
TEST(GraphicsTest, UnderAZoomTextsAreDrawnAtTheZoomedSize) {
  auto inkOf = [](double zoom) {
    QImage image(static_cast<int>(200 * zoom), static_cast<int>(60 * zoom), QImage::Format_RGB32);
    image.fill(kWhite);
    {
      QPainter painter(&image);
      painter.scale(zoom, zoom);
      Graphics g(&painter, 200, 60);
      g.SetTextSize(20);
      g.DrawText("Day = Jan 1", 10, 40);
    }
    return Ink(image);
  };
  const QRect plain = inkOf(1.0);
  for (const double zoom : {1.5, 2.82}) {
    SCOPED_TRACE(zoom);
    const QRect zoomed = inkOf(zoom);
    EXPECT_NEAR(zoomed.width(), plain.width() * zoom, 2 * zoom);
    EXPECT_NEAR(zoomed.height(), plain.height() * zoom, 2 * zoom);
    EXPECT_NEAR(zoomed.left(), plain.left() * zoom, 2 * zoom);
    EXPECT_NEAR(zoomed.bottom(), plain.bottom() * zoom, 2 * zoom);
  }
}

TEST(GraphicsTest, WidePenLineIsDrawnAndZeroWidthPenDrawsNothing) {
  Surface s(40, 40);
  s.g().SetForeColor({0, 0, 255});
  s.g().SetPenWidth(0);
  s.g().DrawLine(5, 5, 35, 5);
  s.g().DrawRect(5, 10, 10, 10);
  s.g().DrawOval(20, 10, 10, 10);
  s.g().SetPenWidth(4);
  s.g().DrawLine(5, 30, 35, 30);
  const QImage& image = s.Done();
  EXPECT_EQ(Ink(image, QRect(0, 0, 40, 25)), QRect());
  for (int y = 29; y <= 31; ++y) EXPECT_EQ(At(image, 20, y), qRgb(0, 0, 255)) << y;
  EXPECT_EQ(At(image, 20, 35), kWhite);
}

TEST(GraphicsTest, StateReadsBackAndIsRecordedWithEachCall) {
  Graphics g(nullptr, 200, 100);
  EXPECT_EQ(g.Width(), 200);
  EXPECT_EQ(g.Height(), 100);
  g.SetForeColor({10, 20, 30});
  g.SetPenWidth(3);
  g.SetPenHeight(2);
  g.SetTextFont("Courier");
  g.SetTextSize(18);
  g.SetBold(true);
  EXPECT_EQ(g.ForeColor(), (Rgb{10, 20, 30}));
  EXPECT_EQ(g.PenWidth(), 3);
  EXPECT_EQ(g.PenHeight(), 2);
  EXPECT_EQ(g.TextFont(), "Courier");
  EXPECT_EQ(g.TextSize(), 18);
  EXPECT_TRUE(g.Bold());

  g.StartRecording();
  g.DrawLine(1.5, 2.5, 30.25, 40);
  g.SetForeColor({0, 255, 0});
  g.DrawOval(5, 6, 7, 8);
  g.DrawText("Dec = ", 12, 34);
  const std::vector<DrawCall> calls = g.TakeRecording();
  EXPECT_TRUE(g.Recording().empty());
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Op, DrawOp::DrawLine);
  EXPECT_EQ(calls[0].Coords, (std::vector<double>{1.5, 2.5, 30.25, 40}));
  EXPECT_EQ(calls[0].Color, (Rgb{10, 20, 30}));
  EXPECT_EQ(calls[0].PenWidth, 3);
  EXPECT_EQ(calls[1].Op, DrawOp::DrawOval);
  EXPECT_EQ(calls[1].Coords, (std::vector<double>{5, 6, 7, 8}));
  EXPECT_EQ(calls[1].Color, (Rgb{0, 255, 0}));
  EXPECT_EQ(calls[2].Op, DrawOp::DrawText);
  EXPECT_EQ(calls[2].Text, "Dec = ");
  EXPECT_EQ(calls[2].Coords, (std::vector<double>{12, 34}));
  EXPECT_EQ(calls[2].TextFont, "Courier");
  EXPECT_EQ(calls[2].TextSize, 18);
  EXPECT_TRUE(calls[2].Bold);
}

TEST(GraphicsTest, NothingIsRecordedBeforeStartRecording) {
  Graphics g(nullptr, 10, 10);
  g.FillRect(0, 0, 5, 5);
  EXPECT_TRUE(g.Recording().empty());
  g.StartRecording();
  g.FillRect(0, 0, 5, 5);
  EXPECT_EQ(g.Recording().size(), 1u);
}

TEST(GraphicsTest, TextHasTheLeftEndOfItsBaselineAtThePoint) {
  Surface s(200, 80);
  s.g().SetForeColor({0, 0, 0});
  s.g().SetTextFont("Helvetica");
  s.g().SetTextSize(30);
  s.g().StartRecording();
  // Capitals without descenders: all ink stands on the baseline.
  s.g().DrawText("HEH", 40, 50);
  ASSERT_EQ(s.g().Recording().size(), 1u);
  EXPECT_EQ(s.g().Recording()[0].Coords, (std::vector<double>{40, 50}));
  const double width = s.g().StringWidth("HEH");
  const QRect ink = Ink(s.Done());
  ASSERT_FALSE(ink.isNull());
  EXPECT_NEAR(ink.bottom(), 49, 1);
  EXPECT_NEAR(ink.left(), 40, 4);
  EXPECT_NEAR(ink.right(), 40 + width, 5);
  EXPECT_NEAR(ink.height(), 30 * 0.72, 4);  // cap height of a 30 px font
}

// Texts are drawn from their laid-out glyphs: the pixels of the painter's
// own drawText, at whole and fractional points, in each size and weight,
// the first time and again.
TEST(GraphicsTest, TextIsDrawnAsThePainterDrawsIt) {
  const std::string texts[] = {"Dec = 23.50°", "Looking down from zenith.", "66.5°S", "0"};
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const bool bold : {false, true}) {
      for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "format " << format << " bold " << bold);
        QImage ours(260, 160, format);
        QImage theirs(260, 160, format);
        ours.fill(kWhite);
        theirs.fill(kWhite);
        {
          QPainter painter(&ours);
          Graphics g(&painter, 260, 160);
          g.SetForeColor({30, 60, 200});
          g.SetBold(bold);
          double y = 20;
          for (const double size : {12.0, 16.0, 23.6}) {
            g.SetTextSize(size);
            for (const std::string& text : texts) {
              y += 9.25;
              g.DrawText(text, 7.3 + y / 10, y);
            }
          }
        }
        {
          QPainter painter(&theirs);
          painter.setPen(QColor(30, 60, 200));
          double y = 20;
          for (const int size : {12, 16, 24}) {
            QFont font("Helvetica");
            font.setPixelSize(size);
            font.setBold(bold);
            painter.setFont(font);
            for (const std::string& text : texts) {
              y += 9.25;
              painter.drawText(QPointF(7.3 + y / 10, y), QString::fromStdString(text));
            }
          }
        }
        EXPECT_EQ(ours, theirs);
        EXPECT_NE(Ink(ours), QRect());
      }
    }
  }
}

// ---- Layers ----------------------------------------------------------------

// A paint with a layer: the surface covered, what changes from paint to
// paint, the layer, then more that changes over it (in the state the layer
// leaves). Drawn with DrawLayer or with the layer's calls made directly.
struct LayeredPaint {
  const char* Name;
  Rgb Ground;
  void (*Before)(Graphics&);
  void (*Layer)(Graphics&);
  void (*After)(Graphics&);
};

QImage Paint(const LayeredPaint& paint, QImage::Format format, bool layered, bool withLayer = true,
             double zoom = 1.0) {
  QImage image(static_cast<int>(std::ceil(120 * zoom)), static_cast<int>(std::ceil(100 * zoom)),
               format);
  // Whatever the surface showed before: the paint covers it.
  image.fill(QColor(10, 200, 30));
  QPainter painter(&image);
  if (zoom != 1.0) painter.scale(zoom, zoom);
  {
    Graphics g(&painter, 120, 100);
    g.SetForeColor(paint.Ground);
    g.FillRect(0, 0, 120, 100);
    paint.Before(g);
    if (!withLayer) {
    } else if (layered) {
      g.DrawLayer(paint.Name, [&] { paint.Layer(g); });
    } else {
      paint.Layer(g);
    }
    paint.After(g);
  }
  painter.end();
  return image;
}

void Dial(Graphics& g) {
  g.SetForeColor({150, 230, 150});
  g.FillOval(30.5, 20.5, 60, 60);
  g.SetForeColor({255, 255, 255});
  g.SetPenWidth(1);
  for (int i = 0; i < 8; ++i) {
    g.DrawLine(60.5 + 30 * std::cos(i * 0.4), 50.5 + 30 * std::sin(i * 0.4), 60.5, 50.5);
  }
  g.SetTextSize(14);
  g.SetForeColor({0, 0, 0});
  g.DrawText("N", 56, 17);
  g.SetPenWidth(3);
}

void DayText(Graphics& g) {
  g.SetForeColor({80, 80, 80});
  g.SetTextSize(12);
  g.DrawText("Day = Jun 21", 2, 12);
}

void Path(Graphics& g) {
  // In the layer's pen width and after its colour.
  g.DrawLine(35, 50, 85, 30);
  g.SetForeColor({255, 200, 0});
  g.FillOval(58, 38, 7, 7);
}

// A layer laid from its kept picture shows the pixels of its calls drawn
// directly: the first paint, the next ones (whose ground is laid by the
// copy and by what they draw before it), beside what was drawn before it
// or under it, and a paint without the layer after it; at every zoom.
TEST(GraphicsTest, ALayerShowsThePixelsOfItsCallsDrawnDirectly) {
  static const LayeredPaint kPaints[] = {
      {"nothing before", {255, 255, 255}, [](Graphics&) {}, Dial, Path},
      {"text beside", {255, 255, 255}, DayText, Dial, Path},
      {"on black", {0, 0, 0}, DayText, Dial, Path},
      {"text beneath",
       {255, 255, 255},
       [](Graphics& g) {
         g.SetTextSize(20);
         g.DrawText("Dis = 1.016 AU", 20, 60);
       },
       Dial,
       Path},
      {"ground colour over what was drawn",
       {255, 255, 255},
       [](Graphics& g) {
         g.SetForeColor({0, 0, 0});
         g.FillRect(2, 40, 30, 20);
       },
       [](Graphics& g) {
         g.SetForeColor({255, 255, 255});
         g.SetPenWidth(3);
         g.DrawLine(0, 50, 119, 50);
       },
       Path},
      {"many calls before",
       {255, 255, 255},
       [](Graphics& g) {
         for (int i = 0; i < 40; ++i) {
           g.SetForeColor({i * 6, 0, 255 - i * 6});
           g.FillOval(2 + (i % 10) * 3, 2 + (i / 10) * 3, 2, 2);
         }
       },
       Dial,
       Path},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const double zoom : {1.0, 0.67, 0.9, 1.25, 1.5, 2.83}) {
      for (const LayeredPaint& paint : kPaints) {
        SCOPED_TRACE(testing::Message()
                     << paint.Name << ", format " << format << ", zoom " << zoom);
        const QImage direct = Paint(paint, format, false, true, zoom);
        for (int pass = 0; pass < 3; ++pass) {
          const QImage layered = Paint(paint, format, true, true, zoom);
          ASSERT_EQ(layered, direct)
              << "pass " << pass << ", " << diagram_test::FirstDifference(layered, direct);
        }
        EXPECT_EQ(Paint(paint, format, true, false, zoom),
                  Paint(paint, format, false, false, zoom));
      }
    }
  }
}

// Drawn directly, copied or recorded, a layer leaves the state its calls
// leave and is recorded call for call.
TEST(GraphicsTest, ALayerLeavesTheStateAndRecordOfItsCalls) {
  auto layer = [](Graphics& g) {
    g.SetForeColor({1, 2, 3});
    g.SetPenWidth(4);
    g.SetTextSize(19);
    g.SetBold(true);
    g.SetLineStyle(StrokeStyle::Dashed);
    g.DrawLine(10, 10, 50, 40);
  };
  for (int pass = 0; pass < 2; ++pass) {
    Surface s(80, 60);
    s.g().SetForeColor({255, 255, 255});
    s.g().FillRect(0, 0, 80, 60);
    s.g().DrawLayer("state", [&] { layer(s.g()); });
    EXPECT_EQ(s.g().ForeColor(), (Rgb{1, 2, 3}));
    EXPECT_EQ(s.g().PenWidth(), 4);
    EXPECT_EQ(s.g().TextSize(), 19);
    EXPECT_TRUE(s.g().Bold());
    EXPECT_EQ(s.g().LineStyle(), StrokeStyle::Dashed);
  }
  Graphics recorded(nullptr, 80, 60);
  recorded.StartRecording();
  recorded.DrawLayer("state", [&] { layer(recorded); });
  ASSERT_EQ(recorded.Recording().size(), 1u);
  EXPECT_EQ(recorded.Recording()[0].Op, DrawOp::DrawLine);
  EXPECT_EQ(recorded.Recording()[0].Style, StrokeStyle::Dashed);
}

// A line of text, accents above and descenders below, stays within the
// font's ascent above its baseline and descent below it.
TEST(GraphicsTest, TextAscentAndDescentHoldALineOfText) {
  Surface s(300, 100);
  s.g().SetForeColor({0, 0, 0});
  s.g().SetTextFont("Helvetica");
  s.g().SetTextSize(30);
  const double ascent = s.g().TextAscent();
  const double descent = s.g().TextDescent();
  s.g().DrawText("Àgjpqy 45.0°N", 10, 60);
  const QRect ink = Ink(s.Done());
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.top(), 60 - ascent - 1);
  EXPECT_LE(ink.bottom(), 60 + descent);
  // Neither is far larger than the ink itself.
  EXPECT_LT(ascent, 30 * 1.2);
  EXPECT_LT(descent, 30 * 0.4);
  Graphics small(nullptr, 10, 10);
  small.SetTextSize(15);
  EXPECT_NEAR(small.TextAscent(), ascent / 2, 1);
}

TEST(GraphicsTest, StringWidthNeedsNoPainterAndFollowsSizeAndBold) {
  Graphics g(nullptr, 10, 10);
  EXPECT_EQ(g.StringWidth(""), 0);
  g.SetTextSize(12);
  const double small = g.StringWidth("Jan 21");
  g.SetTextSize(24);
  const double large = g.StringWidth("Jan 21");
  g.SetBold(true);
  const double bold = g.StringWidth("Jan 21");
  EXPECT_GT(small, 0);
  EXPECT_NEAR(large, 2 * small, 2);
  EXPECT_GT(bold, large);
}

TEST(GraphicsTest, TextShapeLeavesTheContextStateUnchanged) {
  Surface s(100, 100);
  Graphics& g = s.g();
  g.SetForeColor({1, 2, 3});
  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  g.SetBold(true);
  const QFont painterFontBefore = s.painter().font();
  g.StartRecording();
  g.DrawShape(TextShape{"Sun", "Courier", 22, kRed, -1.57}, 50, 50);
  EXPECT_EQ(s.painter().font(), painterFontBefore);
  EXPECT_TRUE(s.painter().transform().isIdentity());
  g.DrawText("after", 5, 90);
  EXPECT_EQ(g.ForeColor(), (Rgb{1, 2, 3}));
  EXPECT_EQ(g.TextFont(), "Helvetica");
  EXPECT_EQ(g.TextSize(), 14);
  EXPECT_TRUE(g.Bold());
  ASSERT_EQ(g.Recording().size(), 2u);
  const DrawCall& shape = g.Recording()[0];
  EXPECT_EQ(shape.Op, DrawOp::DrawTextShape);
  EXPECT_EQ(shape.Coords, (std::vector<double>{50, 50, -1.57}));
  EXPECT_EQ(shape.Text, "Sun");
  EXPECT_EQ(shape.Color, kRed);
  EXPECT_EQ(shape.TextFont, "Courier");
  EXPECT_EQ(shape.TextSize, 22);
  const DrawCall& after = g.Recording()[1];
  EXPECT_EQ(after.Color, (Rgb{1, 2, 3}));
  EXPECT_EQ(after.TextFont, "Helvetica");
  EXPECT_EQ(after.TextSize, 14);
}

TEST(GraphicsTest, TextShapeTurnedBackwardsReadsBottomToTopCentredOnThePoint) {
  Surface s(120, 200);
  const double width = [] {
    Graphics g(nullptr, 1, 1);
    g.SetTextSize(20);
    return g.StringWidth("HORIZON");
  }();
  s.g().DrawShape(TextShape{"HORIZON", "Helvetica", 20, {0, 0, 0}, -kPi / 2}, 60, 100);
  const QRect ink = Ink(s.Done());
  ASSERT_FALSE(ink.isNull());
  // Turned a quarter counter-clockwise, the text runs up the screen, its
  // ink left of the baseline through x = 60, and centred on y = 100.
  EXPECT_GT(ink.height(), ink.width());
  EXPECT_LE(ink.right(), 60);
  EXPECT_GE(ink.left(), 60 - 20);
  EXPECT_NEAR(ink.center().y(), 100, 3);
  EXPECT_NEAR(ink.height(), width, 5);
}

TEST(GraphicsTest, NonFiniteArgumentsThrowUnderStrictChecking) {
  StrictScope strict(true);
  Graphics g(nullptr, 10, 10);
  g.StartRecording();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_THROW(g.DrawLine(0, nan, 1, 1), std::invalid_argument);
  EXPECT_THROW(g.FillRect(0, 0, inf, 1), std::invalid_argument);
  EXPECT_THROW(g.DrawText("x", nan, 0), std::invalid_argument);
  EXPECT_THROW(g.DrawShape(ArcShape{10, 10, 0, nan, kRed}, 0, 0), std::invalid_argument);
  EXPECT_THROW(g.DrawShape(TextShape{"t", "Helvetica", 12, kRed, inf}, 0, 0),
               std::invalid_argument);
  EXPECT_THROW(g.SetPenWidth(nan), std::invalid_argument);
  try {
    g.FillOval(nan, 0, 1, 1);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("FillOval"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(g.Recording().empty());
}

TEST(GraphicsTest, NonFiniteCallsAreSkippedWithoutStrictChecking) {
  StrictScope lenient(false);
  Surface s(40, 40);
  s.g().SetForeColor({0, 0, 0});
  s.g().StartRecording();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NO_THROW(s.g().FillRect(nan, 0, 30, 30));
  EXPECT_NO_THROW(s.g().DrawLine(0, 0, 30, nan));
  EXPECT_NO_THROW(s.g().DrawShape(ArcShape{30, 30, 0, nan, kRed}, 20, 20));
  EXPECT_NO_THROW(s.g().SetTextSize(nan));
  EXPECT_EQ(s.g().TextSize(), 12);
  s.g().FillRect(1, 1, 2, 2);  // the context still works afterwards
  ASSERT_EQ(s.g().Recording().size(), 1u);
  EXPECT_EQ(s.g().Recording()[0].Op, DrawOp::FillRect);
  EXPECT_EQ(Ink(s.Done()), QRect(1, 1, 2, 2));
}

TEST(GraphicsTest, DrawPictureScalesIntoTheRectangle) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 200));
  Surface s(50, 50);
  s.g().DrawPicture(picture, 10, 20, 30, 15);
  EXPECT_EQ(Ink(s.Done()), QRect(10, 20, 30, 15));
}

// ---- stroke styles, opacity and curves -------------------------------------

// The runs of ink along row y, as their lengths in pixels.
std::vector<int> InkRuns(const QImage& image, int y) {
  std::vector<int> runs;
  int length = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (At(image, x, y) != kWhite) {
      ++length;
    } else if (length > 0) {
      runs.push_back(length);
      length = 0;
    }
  }
  if (length > 0) runs.push_back(length);
  return runs;
}

struct StyleCase {
  StrokeStyle style;
  const char* name;
  int lengths;  // how many different lengths the inner runs of ink have
};

class StrokeStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(StrokeStyleTest, LinesAndCurvesCarryTheSameDashes) {
  Surface s(200, 60);
  s.g().SetForeColor({0, 0, 0});
  s.g().SetPenWidth(2);
  s.g().SetLineStyle(GetParam().style);
  s.g().DrawLine(10, 10, 190, 10);
  const double curve[] = {10, 40, 100, 40, 190, 40};  // one stroke through three points
  s.g().DrawCurve(curve);
  const QImage& image = s.Done();
  // Rows 10 and 40 lie inside both strokes of width 2.
  const std::vector<int> line = InkRuns(image, 10);
  const std::vector<int> drawn = InkRuns(image, 40);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.size(), drawn.size()) << "the curve's dashes run on through its middle point";
  if (GetParam().style == StrokeStyle::Solid) {
    EXPECT_EQ(line.size(), 1u);
    return;
  }
  EXPECT_GT(line.size(), 5u);
  // Inner runs only: the last dash may be cut short by the line's end.
  std::vector<int> inner(line.begin(), line.end() - 1);
  std::sort(inner.begin(), inner.end());
  inner.erase(
      std::unique(inner.begin(), inner.end(), [](int a, int b) { return std::abs(a - b) <= 1; }),
      inner.end());
  EXPECT_EQ(static_cast<int>(inner.size()), GetParam().lengths);
}

INSTANTIATE_TEST_SUITE_P(Styles, StrokeStyleTest,
                         testing::Values(StyleCase{StrokeStyle::Solid, "Solid", 1},
                                         StyleCase{StrokeStyle::Dashed, "Dashed", 1},
                                         StyleCase{StrokeStyle::Dotted, "Dotted", 1},
                                         StyleCase{StrokeStyle::DashDotted, "DashDotted", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsTest, DashesOfTheStylesDifferInLength) {
  auto firstRun = [](StrokeStyle style) {
    Surface s(200, 20);
    s.g().SetForeColor({0, 0, 0});
    s.g().SetPenWidth(2);
    s.g().SetLineStyle(style);
    s.g().DrawLine(10, 10, 190, 10);
    return InkRuns(s.Done(), 10).front();
  };
  EXPECT_GT(firstRun(StrokeStyle::Dashed), firstRun(StrokeStyle::Dotted));
  EXPECT_EQ(firstRun(StrokeStyle::DashDotted), firstRun(StrokeStyle::Dashed));
}

struct CapCase {
  StrokeCap cap;
  int left;          // first inked column of the row through the line's middle
  bool cornerInked;  // the pixel near the corner of a square end
};

TEST(GraphicsTest, LineEndsAreSquareRoundOrFlat) {
  const CapCase cases[] = {
      {StrokeCap::Square, 15, true},
      {StrokeCap::Round, 15, false},
      {StrokeCap::Flat, 20, false},
  };
  for (const CapCase& c : cases) {
    Surface s(100, 40);
    s.g().SetForeColor({0, 0, 0});
    s.g().SetPenWidth(10);
    s.g().SetLineCap(c.cap);
    const double line[] = {20, 20, 80, 20};
    s.g().DrawCurve(line);
    const QImage& image = s.Done();
    const std::vector<int> row = InkRuns(image, 20);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(Ink(image, QRect(0, 19, 100, 3)).left(), c.left) << static_cast<int>(c.cap);
    EXPECT_EQ(At(image, 15, 15) != kWhite, c.cornerInked) << static_cast<int>(c.cap);
  }
}

TEST(GraphicsTest, CurvesLieAtFractionsOfAPixel) {
  Surface s(60, 60);
  s.g().SetForeColor({0, 0, 255});
  // A band whose left and right edges run down the middle of pixel
  // columns 10 and 30: those are half covered, the columns between whole.
  const double band[] = {10.5, 5, 30.5, 5, 30.5, 25, 10.5, 25};
  s.g().FillCurve(band);
  s.g().SetForeColor({0, 0, 0});
  s.g().SetPenWidth(1);
  const double rule[] = {5, 40.5, 55, 40.5};  // on the middle of row 40
  s.g().DrawCurve(rule);
  const QImage& image = s.Done();
  EXPECT_EQ(At(image, 9, 15), kWhite);
  EXPECT_EQ(At(image, 11, 15), qRgb(0, 0, 255));
  EXPECT_EQ(At(image, 29, 15), qRgb(0, 0, 255));
  EXPECT_EQ(At(image, 31, 15), kWhite);
  for (int x : {10, 30}) {
    const QRgb half = At(image, x, 15);
    EXPECT_NEAR(qRed(half), 128, 16) << x;
    EXPECT_EQ(qBlue(half), 255) << x;
  }
  EXPECT_EQ(At(image, 30, 40), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, 30, 39), kWhite);
  EXPECT_EQ(At(image, 30, 41), kWhite);
}

TEST(GraphicsTest, CurvesAreRecordedCheckedAndNeedEnoughPoints) {
  Surface s(40, 40);
  Graphics& g = s.g();
  g.SetForeColor({0, 0, 0});
  g.StartRecording();
  const double two[] = {5, 5, 35, 35, 99};  // the odd last value is ignored
  g.FillCurve(two);                         // two points bound nothing
  g.SetPenWidth(6);
  const double one[] = {30, 8};
  g.DrawCurve(one);
  g.SetLineStyle(StrokeStyle::Dotted);
  g.SetLineCap(StrokeCap::Round);
  g.SetOpacity(0.25);
  g.DrawCurve(std::span<const double>(two, 4));
  ASSERT_EQ(g.Recording().size(), 3u);
  EXPECT_EQ(g.Recording()[0].Op, DrawOp::FillCurve);
  EXPECT_EQ(g.Recording()[0].Coords, (std::vector<double>{5, 5, 35, 35}));
  EXPECT_EQ(g.Recording()[0].Style, StrokeStyle::Solid);
  EXPECT_EQ(g.Recording()[0].Cap, StrokeCap::Square);
  EXPECT_EQ(g.Recording()[0].Opacity, 1.0);
  EXPECT_EQ(g.Recording()[1].Op, DrawOp::DrawCurve);
  const DrawCall& styled = g.Recording()[2];
  EXPECT_EQ(styled.Style, StrokeStyle::Dotted);
  EXPECT_EQ(styled.Cap, StrokeCap::Round);
  EXPECT_EQ(styled.Opacity, 0.25);
  EXPECT_EQ(g.LineStyle(), StrokeStyle::Dotted);
  EXPECT_EQ(g.LineCap(), StrokeCap::Round);
  EXPECT_EQ(g.Opacity(), 0.25);
  // Only the last call drew: a stroke of one point leaves no dot.
  const QImage& image = s.Done();
  EXPECT_TRUE(Ink(image, QRect(25, 3, 11, 11)).isNull());
  EXPECT_FALSE(Ink(image, QRect(15, 15, 10, 10)).isNull());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bad[] = {1, 2, 3, nan, 5, 6};
  {
    StrictScope strict(true);
    Graphics checked(nullptr, 10, 10);
    EXPECT_THROW(checked.DrawCurve(bad), std::invalid_argument);
    EXPECT_THROW(checked.FillCurve(bad), std::invalid_argument);
    EXPECT_THROW(checked.SetOpacity(nan), std::invalid_argument);
  }
  StrictScope lenient(false);
  Graphics skipped(nullptr, 10, 10);
  skipped.StartRecording();
  skipped.DrawCurve(bad);
  skipped.FillCurve(bad);
  skipped.SetOpacity(nan);
  EXPECT_TRUE(skipped.Recording().empty());
  EXPECT_EQ(skipped.Opacity(), 1.0);
}

TEST(GraphicsTest, OpacityTintsWhatFollowsAndStaysWithinItsRange) {
  Surface s(100, 20);
  Graphics& g = s.g();
  g.SetForeColor({255, 0, 0});
  // A disc waits to be painted until the next call: it keeps the opacity
  // it was drawn under.
  g.FillOval(2, 2, 16, 16);
  g.SetOpacity(0.5);
  EXPECT_EQ(g.Opacity(), 0.5);
  g.FillRect(30, 0, 20, 20);
  g.SetOpacity(-1);
  EXPECT_EQ(g.Opacity(), 0.0);
  g.FillRect(55, 0, 20, 20);
  g.SetOpacity(7);
  EXPECT_EQ(g.Opacity(), 1.0);
  g.FillRect(80, 0, 20, 20);
  const QImage& image = s.Done();
  EXPECT_EQ(At(image, 10, 10), qRgb(255, 0, 0));
  const QRgb tinted = At(image, 40, 10);
  EXPECT_EQ(qRed(tinted), 255);
  EXPECT_NEAR(qGreen(tinted), 128, 2);
  EXPECT_EQ(At(image, 65, 10), kWhite);
  EXPECT_EQ(At(image, 90, 10), qRgb(255, 0, 0));
}

TEST(GraphicsTest, BoldTextShapeIsRecordedAndDrawnInBold) {
  const std::string text = "mmmmmmmmmmmm";
  auto advance = [&](bool bold) {
    Graphics g(nullptr, 1, 1);
    g.SetTextSize(30);
    g.SetBold(bold);
    return g.StringWidth(text);
  };
  auto inkWidth = [&](bool bold) {
    Surface s(600, 80);
    s.g().StartRecording();
    s.g().DrawShape(TextShape{text, "Helvetica", 30, {0, 0, 0}, 0, bold}, 300, 50);
    EXPECT_EQ(s.g().Recording().front().Bold, bold);
    return Ink(s.Done()).width();
  };
  const double change = advance(true) - advance(false);
  ASSERT_GT(std::abs(change), 6) << "the test needs a font whose bold differs in width";
  EXPECT_NEAR(inkWidth(true) - inkWidth(false), change, 3);
}

}  // namespace
}  // namespace corvanel
