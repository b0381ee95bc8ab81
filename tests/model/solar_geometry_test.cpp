// Latitude circles of the orbit diagram, the Sun's daily path and the table
// of the Sun above or below the horizon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {
namespace {

constexpr double kAboutZero = 1e-6;

class ModelLatitudeCircle : public ::testing::Test {
 protected:
  // One circle as the orbit diagram draws it.
  void Circle(double R, double latitude, std::int64_t view) {
    m.CalculateLatidueCircleParameters(1, R, latitude, view);
    m.CalculateEllipse();
    m.RotateEllipse(1, view);
  }

  void ExpectAllFinite() {
    EXPECT_TRUE(std::isfinite(m.rLong));
    EXPECT_TRUE(std::isfinite(m.rShort));
    EXPECT_TRUE(std::isfinite(m.xEllCenter));
    EXPECT_TRUE(std::isfinite(m.yEllCenter));
    for (std::int64_t i = 0; i <= 360; ++i) {
      ASSERT_TRUE(std::isfinite(m.EllipseX(i)) && std::isfinite(m.EllipseY(i))) << "point " << i;
    }
  }

  SolarModelState m;
};

struct CircleRow {
  std::int64_t view;
  double latitude, rLong, rShort, xCenter, yCenter;
  std::int64_t code;
};

TEST_F(ModelLatitudeCircle, CircleTableForEarthRadius75) {
  const CircleRow rows[] = {
      {0, 90, 0, 0, -29.0178, -7.2350, 100},
      {0, 45, 53.0330, 48.6345, -20.5187, -5.1159, 100},
      {0, 43.5, 54.4031, 49.8909, -19.9746, -4.9802, 100},
      {0, 23.5, 68.7795, 63.0749, -11.5708, -2.8849, 5},
      {0, 0, 75.0000, 68.7795, 0, 0, 50},
      {0, -10, 73.8606, 67.7346, 5.0389, 1.2563, 0},
      {0, -90, 0, 0, 29.0178, 7.2350, 5},  // just inside the limit: cos(90°) < 0
      {1, 45, 53.0330, 5.1159, -20.5187, 48.6345, 5},
      {1, -66.5, 29.9062, 2.8849, 26.6111, -63.0749, 5},
      {1, -85, 6.5367, 0.6306, 28.9074, -68.5178, 0},
      {2, 45, 53.0330, 48.6345, -20.5187, -5.1159, 0},
      {2, -45, 53.0330, 48.6345, 20.5187, 5.1159, 100},
      {2, 90, 0, 0, -29.0178, -7.2350, 5},
  };
  for (const CircleRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "view " << row.view << ", latitude " << row.latitude);
    m.CalculateLatidueCircleParameters(1, 75, row.latitude, row.view);
    const double tolerance = row.rLong == 0 ? kAboutZero : 1e-4;
    EXPECT_NEAR(m.rLong, row.rLong, tolerance);
    EXPECT_NEAR(m.rShort, row.rShort, tolerance);
    EXPECT_NEAR(m.xEllCenter, row.xCenter, 1e-4);
    EXPECT_NEAR(m.yEllCenter, row.yCenter, 1e-4);
    EXPECT_EQ(m.AmountLatitudeCircleToDraw, row.code);
  }
}

TEST_F(ModelLatitudeCircle, TabArgumentIsIgnoredAndUnknownViewWritesNothing) {
  m.CalculateLatidueCircleParameters(1, 75, 45, 0);
  const SolarModelState reference = m;
  m.CalculateLatidueCircleParameters(99, 75, 45, 0);
  EXPECT_EQ(m.rShort, reference.rShort);
  EXPECT_EQ(m.yEllCenter, reference.yEllCenter);

  m.CalculateLatidueCircleParameters(1, 75, -10, 3);
  EXPECT_EQ(m.rLong, reference.rLong);
  EXPECT_EQ(m.xEllCenter, reference.xEllCenter);
  EXPECT_EQ(m.AmountLatitudeCircleToDraw, reference.AmountLatitudeCircleToDraw);
}

TEST_F(ModelLatitudeCircle, RotatedPoints) {
  struct Row {
    std::int64_t view;
    double x0, y0, x90, y90;
  };
  const Row rows[] = {{0, -47.1898, -11.7657, -12.8298, 51.4577},
                      {1, -1.9886, 4.7136, 48.8623, 20.6149}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.view);
    Circle(75, 45, row.view);
    EXPECT_NEAR(m.EllipseX(0), row.x0, 1e-4);
    EXPECT_NEAR(m.EllipseY(0), row.y0, 1e-4);
    EXPECT_NEAR(m.EllipseX(90), row.x90, 1e-4);
    EXPECT_NEAR(m.EllipseY(90), row.y90, 1e-4);
  }
}

// The angle from a to b about the centre, within (-pi, pi].
double TurnBetween(double ax, double ay, double bx, double by) {
  return std::remainder(std::atan2(by, bx) - std::atan2(ay, ax), 2 * std::acos(-1.0));
}

// A rotation about the centre: every point, whichever quadrant it lies in,
// keeps its distance from the centre and from its neighbour, and turns by
// the same angle, the view's own: the axis's precession seen from above
// and below (any view but the side's), its lean seen from the side. Turned
// so, each point's angle measured clockwise on screen from straight up
// grows by that angle.
TEST_F(ModelLatitudeCircle, RotationTurnsEveryPointAlikeAndKeepsItsDistances) {
  for (std::int64_t view : {0, 1, 2, 7}) {
    for (double latitude : {60.0, 0.0, -30.0}) {
      SCOPED_TRACE(testing::Message() << "view " << view << ", latitude " << latitude);
      m.CalculateLatidueCircleParameters(1, 75, latitude, view == 7 ? 0 : view);
      m.CalculateEllipse();
      const SolarModelState before = m;
      m.RotateEllipse(1, view);
      const double lean = view == 1 ? m.CalculateSideViewAxisAngle() : m.Precession * m.DtR;
      bool quadrants[2][2] = {};
      for (std::int64_t i = 0; i <= 360; ++i) {
        const double x = before.EllipseX(i);
        const double y = before.EllipseY(i);
        quadrants[x >= 0][y >= 0] = true;
        // Pi and the exact pi differ by about 4e-10, hence the tolerances.
        ASSERT_NEAR(std::hypot(m.EllipseX(i), m.EllipseY(i)), std::hypot(x, y), 1e-6) << i;
        ASSERT_NEAR(TurnBetween(m.EllipseX(i), m.EllipseY(i), x, y),
                    std::remainder(lean, 2 * std::acos(-1.0)), 1e-6)
            << i;
        if (i < 360) {
          ASSERT_NEAR(
              std::hypot(m.EllipseX(i + 1) - m.EllipseX(i), m.EllipseY(i + 1) - m.EllipseY(i)),
              std::hypot(before.EllipseX(i + 1) - x, before.EllipseY(i + 1) - y), 1e-6)
              << i;
        }
      }
      EXPECT_TRUE(quadrants[0][0] && quadrants[0][1] && quadrants[1][0] && quadrants[1][1]);
    }
  }
}

TEST_F(ModelLatitudeCircle, PoleOffsetAndSideViewAxis) {
  const OrbitPoint pole = m.CalculatePoleOffset(75);
  EXPECT_NEAR(pole.x, -29.0178, 1e-4);
  EXPECT_NEAR(pole.y, -7.2350, 1e-4);
  m.CalculateLatidueCircleParameters(1, 75, 90, 0);
  EXPECT_NEAR(m.xEllCenter, pole.x, 1e-9);
  EXPECT_NEAR(m.yEllCenter, pole.y, 1e-9);
  EXPECT_NEAR(m.CalculateSideViewAxisAngle(), -0.399239, 1e-6);
}

TEST_F(ModelLatitudeCircle, EveryLatitudeGivesFinitePointsAndAKnownCode) {
  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    for (std::int64_t view = 0; view <= 2; ++view) {
      SCOPED_TRACE(testing::Message() << "view " << view << ", latitude " << latitude);
      Circle(75, latitude, view);
      ExpectAllFinite();
      const std::int64_t code = m.AmountLatitudeCircleToDraw;
      EXPECT_TRUE(code == 0 || code == 5 || code == 50 || code == 100) << code;
    }
  }
}

TEST_F(ModelLatitudeCircle, NoEarthRadiusDrawsNothing) {
  for (double R : {0.0, -75.0}) {
    for (std::int64_t view = 0; view <= 2; ++view) {
      for (double latitude : {90.0, 45.0, 0.0, -45.0, -90.0}) {
        SCOPED_TRACE(testing::Message()
                     << "R " << R << ", view " << view << ", latitude " << latitude);
        m.AmountLatitudeCircleToDraw = 100;
        Circle(R, latitude, view);
        EXPECT_EQ(m.AmountLatitudeCircleToDraw, 0);
        ExpectAllFinite();
      }
    }
  }
}

TEST_F(ModelLatitudeCircle, RotationKeepsPointsOnTheAxesFinite) {
  m.CalculateEllipse();  // rLong = rShort = 0: every point at the centre
  m.EllipseX(1) = 5.0;
  m.EllipseY(1) = -0.0;  // on the x axis, below zero only in sign
  m.EllipseX(2) = -5.0;
  m.EllipseY(2) = 0.0;
  m.EllipseX(3) = 3.0;  // off the axes
  m.EllipseY(3) = 4.0;
  m.RotateEllipse(1, 0);
  EXPECT_EQ(m.EllipseX(0), 0.0);
  EXPECT_EQ(m.EllipseY(0), 0.0);
  // On the axis as off it: as far from the centre, turned alike, and the
  // two ends of the diameter still opposite.
  EXPECT_NEAR(std::hypot(m.EllipseX(1), m.EllipseY(1)), 5, 1e-6);
  EXPECT_NEAR(TurnBetween(m.EllipseX(1), m.EllipseY(1), 5, 0),
              TurnBetween(m.EllipseX(3), m.EllipseY(3), 3, 4), 1e-6);
  EXPECT_NEAR(m.EllipseX(2), -m.EllipseX(1), 1e-6);
  EXPECT_NEAR(m.EllipseY(2), -m.EllipseY(1), 1e-6);
  ExpectAllFinite();
}

TEST_F(ModelLatitudeCircle, SideViewAngleStaysDefinedWhenTheAxisFacesTheViewer) {
  // With these constants d/R rounds to 1.0000000000000002.
  m.Obliquity = 0.5;
  m.Precession = 90.0;
  for (double latitude : {45.0, 0.0, -45.0, -89.5}) {
    SCOPED_TRACE(latitude);
    Circle(51.5, latitude, 1);
    ExpectAllFinite();
    EXPECT_NEAR(m.rShort, 0.0, kAboutZero);
    EXPECT_EQ(m.AmountLatitudeCircleToDraw, 5);
  }
}

// --- The Sun's daily path ----------------------------------------------------

TEST(ModelSunPath, HeightOnThePathIsTheSunsAltitude) {
  const SolarModelState m;
  const double r = 330, c = 350;
  for (double latitude : {0.0, 23.5, 45.0, 66.5, 80.0}) {
    for (double declination : {-23.5, -10.0, 0.0, 12.0, 23.5}) {
      SCOPED_TRACE(testing::Message() << latitude << ", " << declination);
      const SunPath path = m.CalculateSunPathParameters(r, latitude, declination, c, c);
      EXPECT_LT(path.Noon.y, path.Midnight.y);
      EXPECT_NEAR(path.Midnight.y - path.Noon.y,
                  2 * r * std::cos(latitude * m.DtR) * std::cos(declination * m.DtR), 1e-6);
      // Step a lies at clock hour 18 + a/15 (north of the equator).
      for (int a = 0; a < 360; a += 15) {
        const OrbitPoint p = path.At(a);
        const double altitude = m.CalculateSunAltitude(latitude, declination, 18 + a / 15.0);
        ASSERT_NEAR(c - p.y, r * std::sin(altitude * m.DtR), 1e-6) << "step " << a;
        // Hours as long before midnight as after (steps a and 180 - a)
        // stand as high, mirrored about the dial's upright.
        const OrbitPoint q = path.At(180 - a);
        ASSERT_NEAR(q.y, p.y, 1e-6) << "step " << a;
        ASSERT_NEAR(q.x - c, c - p.x, 1e-6) << "step " << a;
      }
      // At 18:00 and 06:00 the path reaches its half-width out.
      EXPECT_NEAR(path.At(0).x - c, path.A, 1e-6);
      EXPECT_NEAR(c - path.At(180).x, path.A, 1e-6);
    }
  }
}

TEST(ModelSunPath, NoonPointAtTheSunsNoonDirection) {
  const SolarModelState m;
  const SunPath path = m.CalculateSunPathParameters(330, 45, 23.5, 350, 350);
  // At noon the Sun stands 21.5 degrees from the zenith.
  EXPECT_NEAR(path.Noon.x, 350 + 330 * std::sin(21.5 * m.DtR), 1e-9);
  EXPECT_NEAR(path.Noon.y, 350 - 330 * std::cos(21.5 * m.DtR), 1e-9);
  // At midnight it stands 21.5 + 2 * 23.5 degrees beyond the nadir on the other side.
  EXPECT_NEAR(path.Midnight.x, 350 - 330 * std::sin(68.5 * m.DtR), 1e-6);
  EXPECT_NEAR(path.Midnight.y, 350 + 330 * std::cos(68.5 * m.DtR), 1e-6);
  EXPECT_NEAR(path.A, std::hypot(path.Noon.x - path.Midnight.x, path.Noon.y - path.Midnight.y) / 2,
              1e-9);
}

// --- Sun above or below the horizon ------------------------------------------

class ModelSunDayNight : public ::testing::Test {
 protected:
  std::string Table(double latitude, double declination) {
    m.Latitude(kDailyTrendsTab) = latitude;
    m.Declination = declination;
    m.SunAboveBelowHorizon(kDailyTrendsTab);
    std::string table;
    for (std::int64_t k = 0; k <= 23; ++k) {
      table += m.SunDayNight(k) == 1 ? '1' : (m.SunDayNight(k) == 0 ? '0' : '?');
    }
    return table;
  }

  SolarModelState m;
};

TEST_F(ModelSunDayNight, TableOfTheMapViewsSteps) {
  struct Row {
    double latitude, declination;
    const char* table;  // K = 0 .. 23
  };
  const Row rows[] = {
      {45, 23.5, "111111111111110000000001"},   // hours 5 to 19
      {45, -23.5, "001111111110000000000000"},  // hours 8 to 16
      {-45, 23.5, "000000000000001111111110"},  // hours 16 back to 8
      {0, 0, "111111111111100000000000"},       // 6 and 18 o'clock on the horizon, both up
      {0, 23.5, "111111111111100000000000"},    // on the equator every day
      {70, 23.5, "111111111111111111111111"},   // midnight Sun
      {90, 10, "111111111111111111111111"},
      {90, -0.0403, "000000000000000000000000"},   // the equinox at the poles: just below
      {-90, -0.0403, "111111111111111111111111"},  // and just above the horizon
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.latitude << ", " << row.declination);
    EXPECT_EQ(Table(row.latitude, row.declination), row.table);
  }
}

TEST_F(ModelSunDayNight, TableFollowsTheSunsAltitude) {
  for (std::int64_t v = 0; v <= 360; v += 5) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    for (double declination : {-23.5, -8.0, -0.0403, 0.0, 15.0, 23.5}) {
      SCOPED_TRACE(testing::Message() << latitude << ", " << declination);
      Table(latitude, declination);
      for (std::int64_t k = 0; k <= 23; ++k) {
        const double hour = latitude >= 0 ? 6 + k : 6 - k;
        const double altitude = m.CalculateSunAltitude(latitude, declination, hour);
        if (std::fabs(altitude) < 1e-6) continue;  // on the horizon: SunAltitudeTest's table
        EXPECT_EQ(m.SunDayNight(k), altitude > 0 ? 1 : 0) << "K " << k;
      }
    }
  }
}

TEST_F(ModelSunDayNight, LastElementIsNeverWritten) {
  m.SunDayNight(24) = 7;
  Table(45, 23.5);
  EXPECT_EQ(m.SunDayNight(24), 7);
}

}  // namespace
}  // namespace corvanel
