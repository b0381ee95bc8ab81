// The geometry the dial topics share: the time text, the shadow's length
// and direction, sunrise and sunset, the Sun over the dial, and the Sun and
// shadow at the poles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "applications_test_support.h"
#include "diagrams/applications/shadow_length.h"
#include "diagrams/applications/sun_over_dial.h"

namespace corvanel {
namespace {

using namespace applications_test;
using applications::AxisShadow;
using applications::CalculateShadowLength;
using applications::CalculateSunriseByChord;
using applications::SunQuadrant;

constexpr double kDtR = SolarModelState::kPi / 180.0;

TEST(TimeOfDayText, FourMinutesAStep) {
  const struct {
    std::int64_t Step;
    const char* Text;
  } cases[] = {{0, "0:00"},    {1, "0:04"},    {14, "0:56"},  {15, "1:00"},
               {180, "12:00"}, {359, "23:56"}, {360, "24:00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimeOfDayText(c.Step), c.Text) << c.Step;
  }
}

TEST(CalculateShadowLength, LengthAndTipOppositeTheSun) {
  const struct {
    double Altitude, sx, sy;
    bool Cast;
    double Length;
    SunQuadrant Quadrant;
    double TipX, TipY;
  } cases[] = {
      // 45 degrees: the shadow is as long as the object is tall.
      {45, 100, 100, true, 40, SunQuadrant::SouthEast, -28.2843, -28.2843},
      {45, 100, -100, true, 40, SunQuadrant::NorthEast, -28.2843, 28.2843},
      {45, -100, -100, true, 40, SunQuadrant::NorthWest, 28.2843, 28.2843},
      {45, -100, 100, true, 40, SunQuadrant::SouthWest, 28.2843, -28.2843},
      // theta from the offsets: 3-4-5.
      {45, 40, 30, true, 40, SunQuadrant::SouthEast, -32, -24},
      // A low Sun: 40 / tan(5 degrees).
      {5, 10, -10, true, 457.2017, SunQuadrant::NorthEast, -323.2907, 323.2907},
      // On an axis: no quadrant and no tip, but the length stands.
      {45, 0, 100, true, 40, SunQuadrant::None, 0, 0},
      {45, 100, 0, true, 40, SunQuadrant::None, 0, 0},
      // On the horizon and below it: no shadow at all.
      {0, 100, 100, false, std::numeric_limits<double>::infinity(), SunQuadrant::None, 0, 0},
      {-10, 100, 100, false, std::numeric_limits<double>::infinity(), SunQuadrant::None, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Altitude << " " << c.sx << " " << c.sy);
    const applications::Shadow s = CalculateShadowLength(c.Altitude, c.sx, c.sy, kDtR);
    EXPECT_EQ(s.Cast, c.Cast);
    EXPECT_EQ(s.Quadrant, c.Quadrant);
    if (std::isinf(c.Length)) {
      EXPECT_TRUE(std::isinf(s.Length));
    } else {
      EXPECT_NEAR(s.Length, c.Length, 1e-3);
    }
    EXPECT_NEAR(s.TipX, c.TipX, 1e-3);
    EXPECT_NEAR(s.TipY, c.TipY, 1e-3);
  }
}

TEST(CalculateShadowLength, RelativeTextAndDrawnReach) {
  EXPECT_EQ(applications::RelativeShadowText(100), "2.5X");
  EXPECT_EQ(applications::RelativeShadowText(40), "1.0X");
  EXPECT_EQ(applications::RelativeShadowText(91.99), "2.3X");
  EXPECT_EQ(applications::RelativeShadowText(2291.6), "57.3X");
  // Past 99 heights, a grazing Sun's shadow gets no figure.
  EXPECT_EQ(applications::RelativeShadowText(99 * 40), "99.0X");
  EXPECT_EQ(applications::RelativeShadowText(99.01 * 40), ">99X");
  EXPECT_EQ(applications::RelativeShadowText(8818263.0 * 40), ">99X");
  const Graphics g(nullptr, 700, 685);
  EXPECT_EQ(applications::DrawnReach(300, g), 300);
  EXPECT_EQ(applications::DrawnReach(1e7, g), 2800);
  EXPECT_EQ(applications::ReachScale(300, g), 1.0);
  EXPECT_DOUBLE_EQ(applications::ReachScale(5600, g), 0.5);
}

TEST(SunriseByChord, MatchesTheHoursOfDaylight) {
  const SolarModelState m;
  const auto a = CalculateSunriseByChord(300, 45, 23.5, kDtR);
  EXPECT_NEAR(a.SunriseHour, 4.2818, 1e-4);
  EXPECT_NEAR(a.SunsetHour, 19.7182, 1e-4);
  EXPECT_EQ(a.SunriseMinute, 256);
  EXPECT_EQ(a.SunsetMinute, 1183);
  // Wherever the Sun rises and sets, sunrise is 12 - daylight / 2.
  for (double phi = -89.5; phi < 90; phi += 3.5) {
    for (double delta : {-23.5, -10.0, -0.4, 0.0, 0.4, 10.0, 23.5}) {
      const double daylight = m.CalculateHoursOfDaylight(phi, delta);
      if (daylight == 0 || daylight == 24) continue;
      SCOPED_TRACE(testing::Message() << phi << " " << delta);
      const auto c = CalculateSunriseByChord(300, phi, delta, kDtR);
      EXPECT_TRUE(c.Rises);
      EXPECT_NEAR(c.SunriseHour, 12 - daylight / 2, 1e-6);
      EXPECT_DOUBLE_EQ(c.SunsetHour, 24 - c.SunriseHour);
    }
  }
  // The equinox and the equator: six to six.
  for (double phi : {-80.0, -45.0, 0.0, 30.0, 89.5}) {
    EXPECT_NEAR(CalculateSunriseByChord(300, phi, 0, kDtR).SunriseHour, 6, 1e-9) << phi;
  }
  for (double delta : {-23.5, -5.0, 12.0, 23.5}) {
    const auto c = CalculateSunriseByChord(300, 0, delta, kDtR);
    EXPECT_EQ(c.SunriseHour, 6) << delta;
    EXPECT_EQ(c.SunsetMinute, 1080) << delta;
  }
}

TEST(SunriseByChord, MidnightSunAndPolarNight) {
  for (const auto& [phi, delta] : {std::pair{80.0, 23.5}, std::pair{-80.0, -23.5},
                                   std::pair{66.5, 23.5}, std::pair{89.5, 0.6}}) {
    const auto c = CalculateSunriseByChord(300, phi, delta, kDtR);
    EXPECT_TRUE(c.Rises) << phi;
    EXPECT_EQ(c.SunriseMinute, 0) << phi;
    EXPECT_EQ(c.SunsetMinute, 1440) << phi;
  }
  // The Sun never rises: no sunrise, and nothing undefined on the way.
  for (const auto& [phi, delta] : {std::pair{80.0, -23.5}, std::pair{-80.0, 23.5},
                                   std::pair{89.5, -0.6}, std::pair{70.0, -20.5}}) {
    const auto c = CalculateSunriseByChord(300, phi, delta, kDtR);
    EXPECT_FALSE(c.Rises) << phi;
    EXPECT_TRUE(std::isfinite(c.SunriseHour) && std::isfinite(c.SunsetHour)) << phi;
  }
}

TEST(SunOverDial, RadiusCentreAndTheSunsPlace) {
  const applications::Dial design = DialAt(45, 23.5, 135);
  EXPECT_EQ(design.r, 300);
  EXPECT_EQ(design.cx, 350);
  EXPECT_EQ(design.cy, 342);
  const applications::Dial wider = DialAt(45, 23.5, 135, 701, 685);
  EXPECT_EQ(wider.r, 300);
  EXPECT_EQ(wider.cx, 350);
  EXPECT_FALSE(design.AtPole());
  EXPECT_TRUE(DialAt(90, 23.5, 0).AtPole());
  EXPECT_TRUE(DialAt(-90, 23.5, 0).AtPole());
  EXPECT_FALSE(DialAt(89.5, 23.5, 0).AtPole());

  const SolarModelState m;
  // 09:00 at 45 degrees north on the June solstice: south-east.
  const applications::SunOverDial path(m, design);
  const applications::SunAt nine = path.AtTimeStep(135);
  EXPECT_NEAR(nine.OffsetX, 194.54, 0.01);
  EXPECT_NEAR(nine.OffsetY, 52.97, 0.01);
  EXPECT_NEAR(nine.Altitude, 47.77, 0.01);
  EXPECT_TRUE(nine.Up);
  // Noon: due south of the centre, a hair west of the line.
  const applications::SunAt noon = path.AtTimeStep(180);
  EXPECT_LT(noon.OffsetX, 0);
  EXPECT_GT(noon.OffsetX, -1e-6);
  EXPECT_NEAR(noon.OffsetY, 109.95, 0.01);

  // The side view gives the altitude of the spherical formula, both forms.
  for (double phi : {-60.0, -20.0, 0.0, 35.0, 70.0}) {
    for (double delta : {-23.5, 0.0, 15.0}) {
      const applications::SunOverDial p(m, DialAt(phi, delta, 0));
      for (std::int64_t step = 0; step <= 360; step += 30) {
        const double t = 4.0 * static_cast<double>(step) / 60.0;
        const double expected = std::asin(std::sin(phi * kDtR) * std::sin(delta * kDtR) +
                                          std::cos(phi * kDtR) * std::cos(delta * kDtR) *
                                              std::cos(15 * (t - 12) * kDtR)) /
                                kDtR;
        EXPECT_NEAR(p.AtTimeStep(step).Altitude, expected, 1e-5)
            << phi << " " << delta << " " << step;
      }
    }
  }
  // The south: east of the centre in the morning, north of it at noon when
  // the Sun stands north of the zenith.
  const applications::SunOverDial south(m, DialAt(-30, 23.5, 0));
  EXPECT_GT(south.AtTimeStep(120).OffsetX, 0);
  EXPECT_LT(south.AtTimeStep(180).OffsetY, 0);
}

TEST(SunOverDial, PoleShadowsTurnOnceADay) {
  const double L = 100;
  const double c = L * std::cos(45 * kDtR);
  const struct {
    double Latitude;
    double DayAngle;
    double dx, dy;
    int ox, oy;
  } cases[] = {
      // North: clockwise, the label on the Sun's side.
      {90, 45, -c, c, 25, -25},
      {90, 135, -c, -c, 25, 30},
      {90, 225, c, -c, -40, 40},
      {90, 315, c, c, -36, -30},
      {90, 0, 0, L, -20, -40},
      {90, 360, 0, L, -20, -40},
      {90, 90, -L, 0, 30, -20},
      {90, 180, 0, -L, -20, 40},
      {90, 270, L, 0, 50, -20},
      // South: counter-clockwise; at 18:00 the label stays on the shadow's side.
      {-90, 45, -c, -c, 25, 30},
      {-90, 135, -c, c, 25, -25},
      {-90, 225, c, c, -36, -30},
      {-90, 315, c, -c, -40, 40},
      {-90, 0, 0, -L, -20, 40},
      {-90, 90, -L, 0, 30, -20},
      {-90, 180, 0, L, -20, -40},
      {-90, 270, L, 0, 50, -20},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Latitude << " at " << k.DayAngle);
    const auto s = applications::PoleShadowAt(DialAt(k.Latitude, 10, 0), k.DayAngle, L);
    EXPECT_NEAR(s.dx, k.dx, 1e-6);
    EXPECT_NEAR(s.dy, k.dy, 1e-6);
    EXPECT_EQ(s.Label.x, k.ox);
    EXPECT_EQ(s.Label.y, k.oy);
  }
  // Polar day holds where the Sun stands above the pole's horizon.
  EXPECT_TRUE(applications::PoleSunAt(DialAt(90, 23.5, 0), 0).PolarDay);
  EXPECT_FALSE(applications::PoleSunAt(DialAt(90, 0, 0), 0).PolarDay);
  EXPECT_FALSE(applications::PoleSunAt(DialAt(90, -3, 0), 0).PolarDay);
  EXPECT_TRUE(applications::PoleSunAt(DialAt(-90, -3, 0), 0).PolarDay);
  EXPECT_FALSE(applications::PoleSunAt(DialAt(-90, 0, 0), 0).PolarDay);
  const auto noon = applications::PoleSunAt(DialAt(90, 23.5, 180), 180);
  EXPECT_NEAR(noon.Length, 91.99, 0.01);
  EXPECT_NEAR(noon.OffsetY, 275.1, 0.05);
}

TEST(SunOverDial, BuildingOutlinesAndAxisRectangles) {
  // 09:00 at 45 degrees north: truncated toward zero, not down.
  const auto se = applications::ShadowOutline(SunQuadrant::SouthEast, -35.03, -9.53);
  const std::array<std::int64_t, 12> expected{-20, 20,  -20, -20, 20,  -20,
                                              -15, -29, -55, -29, -55, 10};
  EXPECT_EQ(se, expected);
  EXPECT_EQ(applications::ShadowOutline(SunQuadrant::None, 5, 5), (std::array<std::int64_t, 12>{}));

  const applications::Dial dial = DialAt(45, 23.5, 180);
  using R = std::array<double, 4>;
  EXPECT_EQ(applications::AxisShadowRectangle(AxisShadow::West, dial, 10), (R{321, 322, 10, 40}));
  EXPECT_EQ(applications::AxisShadowRectangle(AxisShadow::South, dial, 10), (R{330, 362, 40, 10}));
  EXPECT_EQ(applications::AxisShadowRectangle(AxisShadow::East, dial, 10), (R{370, 322, 10, 40}));
  EXPECT_EQ(applications::AxisShadowRectangle(AxisShadow::North, dial, 10), (R{330, 313, 40, 10}));

  EXPECT_EQ(applications::AxisShadowOf(120, 0.5), AxisShadow::West);
  EXPECT_EQ(applications::AxisShadowOf(0.5, -120), AxisShadow::South);
  EXPECT_EQ(applications::AxisShadowOf(-120, -0.5), AxisShadow::East);
  EXPECT_EQ(applications::AxisShadowOf(-0.5, 120), AxisShadow::North);
  EXPECT_EQ(applications::AxisShadowOf(89, 0), AxisShadow::None);
  EXPECT_EQ(applications::AxisShadowOf(120, 1), AxisShadow::None);
}

}  // namespace
}  // namespace corvanel
