// The sunset picture as a student reads it: the Sun's path meets the
// horizon at 90° less the latitude where the picture was taken.
#include <gtest/gtest.h>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <cmath>
#include <numbers>
#include <vector>

#include "pictures.h"

namespace corvanel::assets {
namespace {

// The bright cores of the Sun's discs high in the sky: brighter than any
// sky, cloud or star colour there.
bool SunCore(QRgb c) { return qRed(c) >= 250 && qGreen(c) >= 150 && qBlue(c) >= 60; }

// The centres of the round bright patches wholly above `bottom`: the discs
// of the time-lapse. Long cloud bands and stars are left out by size.
std::vector<QPointF> DiscCentres(const QImage& image, int bottom) {
  const int w = image.width();
  std::vector<char> seen(static_cast<std::size_t>(w) * bottom, 0);
  std::vector<QPointF> centres;
  for (int y0 = 0; y0 < bottom; ++y0) {
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[y0 * w + x0] || !SunCore(image.pixel(x0, y0))) continue;
      std::vector<QPoint> stack{{x0, y0}};
      seen[y0 * w + x0] = 1;
      QRect box(x0, y0, 1, 1);
      double sx = 0, sy = 0, n = 0;
      bool cut = false;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        sx += p.x();
        sy += p.y();
        n += 1;
        box |= QRect(p, QSize(1, 1));
        cut = cut || p.y() == bottom - 1;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (q.x() < 0 || q.x() >= w || q.y() < 0 || q.y() >= bottom) continue;
          if (seen[q.y() * w + q.x()] || !SunCore(image.pixel(q))) continue;
          seen[q.y() * w + q.x()] = 1;
          stack.push_back(q);
        }
      }
      const bool round =
          box.width() >= 30 && box.width() <= 60 && box.height() >= 30 && box.height() <= 60;
      if (round && !cut) centres.emplace_back(sx / n, sy / n);
    }
  }
  return centres;
}

TEST(SunsetPicture, PathMeetsTheHorizonAtNinetyLessTheLatitude) {
  const QImage sunset = MakeSunset();
  // Drawn at the Overview canvas's design size, so the page shows the
  // angle unstretched.
  ASSERT_EQ(sunset.size(), QSize(962, 561));
  const std::vector<QPointF> discs = DiscCentres(sunset, 380);
  ASSERT_GE(discs.size(), 4u);
  // The discs stand on one straight line, running down to the right as
  // they do facing west in the north.
  const QPointF first = discs.front(), last = discs.back();
  EXPECT_GT(last.x(), first.x());
  EXPECT_GT(last.y(), first.y());
  for (const QPointF& c : discs) {
    const double across =
        (c.x() - first.x()) * (last.y() - first.y()) - (c.y() - first.y()) * (last.x() - first.x());
    EXPECT_LT(std::fabs(across) / std::hypot(last.x() - first.x(), last.y() - first.y()), 1.0);
  }
  // At an equinox the Sun sets along a path at 90° - latitude to the
  // horizon; North Carolina lies near 35°N.
  const double northCarolina = 35.0;
  const double angle =
      std::atan2(last.y() - first.y(), last.x() - first.x()) * 180.0 / std::numbers::pi;
  EXPECT_NEAR(angle, 90.0 - northCarolina, 0.5);
}

}  // namespace
}  // namespace corvanel::assets
