// Circle outlines laid by distance: their pixels as they have always been,
// and the places kept for them from paint to paint.
#include "drawing/circle_outlines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/graphics.h"

namespace corvanel {
namespace {

// FNV-1a over the pixels of each row (not the padding after them).
std::uint64_t PixelHash(const QImage& image) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (qsizetype i = 0; i < image.bytesPerLine() && i < image.width() * 4; ++i) {
      hash = (hash ^ row[i]) * 1099511628211ULL;
    }
  }
  return hash;
}

std::vector<CircleOutline> Rings(int count, double outer, double step, int shade) {
  std::vector<CircleOutline> rings;
  for (int i = 0; i < count; ++i) {
    rings.push_back(
        {outer - step * i, Rgb{(shade + 37 * i) % 256, 255 - 5 * i, (90 + 11 * i) % 256}});
  }
  return rings;
}

// Every way the rings reach a surface: the picture the painter writes to
// (both 32-bit formats, high density, zoomed, cut off at the edges), a
// picture laid through a clip, and shapes under a transform; rings packed
// closer than their pen, rings without room for a hole, one of no size.
// The pixels are those the rings have always had: each case's hash was
// taken from its picture as drawn before, so any pixel that changes fails
// its case.
TEST(CircleOutlinesTest, KeepTheirPixels) {
  struct Case {
    const char* Name;
    QImage::Format Format;
    double Ratio, Zoom, Centre, Pen;
    bool Clipped;
    bool Shifted;  // a transform other than a zoom: drawn as shapes
    std::vector<CircleOutline> Circles;
    std::uint64_t Hash;
  };
  std::vector<CircleOutline> withEmpty = Rings(6, 30, 5, 0);
  withEmpty.push_back({0, Rgb{1, 2, 3}});
  withEmpty.push_back({3, Rgb{200, 0, 0}});
  const Case cases[] = {
      {"packed on the grid", QImage::Format_RGB32, 1, 1, 45, 1.7, false, false,
       Rings(40, 44, 1.1, 0), 0x13ab348d9ece04c9ULL},
      {"packed halfway", QImage::Format_ARGB32_Premultiplied, 1, 1, 45.5, 1.7, false, false,
       Rings(40, 44, 1.1, 10), 0xf11a579755b9780dULL},
      {"packed off the grid", QImage::Format_RGB32, 1, 1, 40.3, 1.0, false, false,
       Rings(40, 36, 0.9, 20), 0x80602faccd6426cfULL},
      {"wide apart", QImage::Format_RGB32, 1, 1, 44.25, 4.5, false, false, Rings(8, 40, 5, 30),
       0xe93eec47c11b6d77ULL},
      {"holes and none", QImage::Format_RGB32, 1, 1, 45, 4.0, false, false, withEmpty,
       0xe9551727e07466d4ULL},
      {"zoomed", QImage::Format_RGB32, 1, 1.5, 45, 1.7, false, false, Rings(40, 44, 1.1, 40),
       0xca91f3feed59865fULL},
      {"high density", QImage::Format_ARGB32_Premultiplied, 2, 1, 45.25, 1.7, false, false,
       Rings(40, 44, 1.1, 50), 0xb9b8e9b16c594106ULL},
      {"high density zoomed", QImage::Format_RGB32, 2, 1.25, 44, 2.5, false, false,
       Rings(12, 40, 3, 60), 0xfc3b195754e857e7ULL},
      {"cut off", QImage::Format_RGB32, 1, 0.9, 10, 1.7, false, false, Rings(40, 44, 1.1, 70),
       0xa30c5832ce17ccd1ULL},
      {"through a clip", QImage::Format_RGB32, 1, 1, 40.3, 1.7, true, false, Rings(40, 44, 1.1, 80),
       0x3256bfd1b49a26e6ULL},
      {"zoomed through a clip", QImage::Format_ARGB32_Premultiplied, 1, 1.5, 45.5, 2.0, true, false,
       Rings(20, 44, 2, 90), 0xfda230de0c091cb0ULL},
      {"as shapes", QImage::Format_RGB32, 1, 1, 40.3, 1.7, false, true, Rings(40, 36, 0.9, 100),
       0x8382ba1f1e55c10cULL},
  };
  auto paint = [](const Case& c) {
    const int side = static_cast<int>(std::ceil(90 * c.Ratio * c.Zoom));
    QImage image(side, side, c.Format);
    // Every colour beneath: what the smoothed edges blend with.
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
      }
    }
    image.setDevicePixelRatio(c.Ratio);
    {
      QPainter painter(&image);
      if (c.Zoom != 1.0) painter.scale(c.Zoom, c.Zoom);
      if (c.Shifted) painter.translate(0.1, 0.2);
      if (c.Clipped) painter.setClipRect(QRectF(-10, -10, 200, 200));
      Graphics g(&painter, 90, 90);
      g.SetPenWidth(c.Pen);
      g.DrawCircleOutlines(c.Centre, c.Centre, c.Circles);
    }
    return PixelHash(image);
  };
  // Each twice: the second time from the places kept for the first.
  for (const Case& c : cases) {
    EXPECT_EQ(paint(c), c.Hash) << c.Name;
    EXPECT_EQ(paint(c), c.Hash) << c.Name << ", again";
  }
}

// The places are worked out once for a centre, an outer edge, the
// distances the colours cover and a box, and again when any of them moves.
TEST(CircleOutlinesTest, PlacesAreKeptUntilTheyMove) {
  OutlinePlaces places;
  const QRect box(QPoint(5, 5), QPoint(84, 84));
  places.Update({45, 45}, 40, 0, 1280, box);
  EXPECT_EQ(places.WorkedOut(), 1);
  places.Update({45, 45}, 40, 0, 1280, box);
  EXPECT_EQ(places.WorkedOut(), 1);
  const struct {
    const char* Moved;
    QPointF Centre;
    double Outer, From, LastStep;
    QRect Box;
  } moves[] = {
      {"centre across", {45.25, 45}, 40, 0, 1280, box},
      {"centre down", {45.25, 45.5}, 40, 0, 1280, box},
      {"outer edge", {45.25, 45.5}, 39, 0, 1280, box},
      {"first distance", {45.25, 45.5}, 39, 2, 1280, box},
      {"last step", {45.25, 45.5}, 39, 2, 1200, box},
      {"box", {45.25, 45.5}, 39, 2, 1200, box.adjusted(1, 0, 0, 0)},
  };
  std::int64_t expected = 1;
  for (const auto& m : moves) {
    places.Update(m.Centre, m.Outer, m.From, m.LastStep, m.Box);
    EXPECT_EQ(places.WorkedOut(), ++expected) << m.Moved;
    places.Update(m.Centre, m.Outer, m.From, m.LastStep, m.Box);
    EXPECT_EQ(places.WorkedOut(), expected) << m.Moved << ", again";
  }
}

// About a centre on the grid or halfway the places are copied from row to
// row and along each row: every inked pixel shows the entry of its own
// distance, every pixel well inside the outer edge is inked, and the inked
// columns of each row hold all of its inked pixels, wherever the surface
// cuts the rings off.
TEST(CircleOutlinesTest, PlacesShowEachPixelsOwnDistance) {
  constexpr double kOuter = 20.5;
  constexpr double kFrom = 1.0;
  constexpr double kLastStep = 700;
  const struct {
    QPointF Centre;
    QRect Box;
  } cases[] = {
      {{30, 30}, QRect(QPoint(9, 9), QPoint(51, 51))},
      {{30.5, 29.5}, QRect(QPoint(9, 8), QPoint(52, 51))},
      {{30.25, 30.75}, QRect(QPoint(9, 10), QPoint(51, 52))},
      {{10, 12}, QRect(QPoint(0, 0), QPoint(31, 33))},    // cut off at the left and top
      {{30, 30.5}, QRect(QPoint(9, 9), QPoint(35, 40))},  // cut off at the right and bottom
      {{-5.5, 30}, QRect(QPoint(0, 9), QPoint(16, 51))},  // the centre off the surface
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.Centre.x() << ", " << c.Centre.y());
    OutlinePlaces places;
    places.Update(c.Centre, kOuter, kFrom, kLastStep, c.Box);
    for (int y = 0; y < c.Box.height(); ++y) {
      const std::uint32_t* row = places.Row(y);
      const auto [first, last] = places.InkedColumns(y);
      for (int x = 0; x < c.Box.width(); ++x) {
        const double d =
            std::hypot(c.Box.left() + x + 0.5 - c.Centre.x(), c.Box.top() + y + 0.5 - c.Centre.y());
        if (row[x] == 0) {
          ASSERT_GE(d, kOuter - 1e-9) << x << ", " << y;
          continue;
        }
        ASSERT_TRUE(x >= first && x <= last) << x << ", " << y;
        const double step = std::clamp((d - kFrom) * 32 + 0.5, 0.0, kLastStep);
        ASSERT_EQ(row[x], static_cast<std::uint32_t>(step) + 1) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
