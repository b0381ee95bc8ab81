// The one test of the Sun above or below the horizon that the sky views
// share: its table of cases, its exact boundary and its agreement with the
// model's altitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "model/solar_model.h"
#include "model/solar_time.h"
#include "model/sun_altitude.h"

namespace corvanel {
namespace {

TEST(SunAltitudeTest, TableOfCases) {
  struct Row {
    double latitude, declination, hour;
    bool up;
    const char* what;
  };
  const Row rows[] = {
      {45, 23.5, 12, true, "noon in summer"},
      {45, 23.5, 0, false, "midnight in summer"},
      {45, 23.5, 4, false, "before sunrise (4.28)"},
      {45, 23.5, 5, true, "after sunrise"},
      {45, 23.5, 19, true, "before sunset (19.72)"},
      {45, 23.5, 20, false, "after sunset"},
      {45, -23.5, 7, false, "winter: sunrise at 7.68"},
      {45, -23.5, 8, true, "winter morning"},
      {-45, 23.5, 8, true, "southern winter morning"},
      {-45, 23.5, 7, false, "southern winter before sunrise"},
      {0, 23.5, 6, true, "the equator at 6: on the horizon"},
      {0, -23.5, 18, true, "the equator at 18: on the horizon"},
      {0, 23.5, 5, false, "the equator before 6"},
      {0.5, 23.5, 6, true, "just north of the equator in June at 6"},
      {-0.5, 23.5, 6, false, "just south of it"},
      {90, -0.0403, 12, false, "north pole at the equinox (day 80)"},
      {90, -0.0403, 0, false, "north pole at the equinox at midnight"},
      {-90, -0.0403, 0, true, "south pole at the equinox"},
      {90, 0, 7, true, "a pole at a declination of 0: on the horizon all day"},
      {-90, 0, 19, true, "the south pole likewise"},
      {70, 23.5, 0, true, "midnight Sun"},
      {66.5, 23.5, 0, true, "the polar circle at the solstice: grazing at midnight"},
      {66.5, -23.5, 12, true, "and grazing at noon in winter"},
      {67, -23.5, 12, false, "polar night"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.what << ": " << row.latitude << ", " << row.declination
                                    << ", " << row.hour);
    EXPECT_EQ(SunAltitudeTest(row.latitude, row.declination).IsUp(row.hour), row.up);
  }
}

// Where the geometry puts the Sun exactly on the horizon the sine is
// exactly 0, so rounding never decides the colour there.
TEST(SunAltitudeTest, ExactlyZeroOnTheHorizon) {
  for (const double declination : {23.5, 0.0, -23.5, -0.0403}) {
    EXPECT_EQ(SunAltitudeTest(0, declination).AltitudeSine(6), 0.0) << declination;
    EXPECT_EQ(SunAltitudeTest(0, declination).AltitudeSine(18), 0.0) << declination;
  }
  for (std::int64_t hour = 0; hour <= 24; ++hour) {
    EXPECT_EQ(SunAltitudeTest(90, 0).AltitudeSine(static_cast<double>(hour)), 0.0) << hour;
    EXPECT_EQ(SunAltitudeTest(-90, 0).AltitudeSine(static_cast<double>(hour)), 0.0) << hour;
  }
  EXPECT_EQ(SunAltitudeTest(66.5, 23.5).AltitudeSine(0), 0.0);
  EXPECT_EQ(SunAltitudeTest(-66.5, -23.5).AltitudeSine(24), 0.0);
}

// Hours equally far before and after noon give the very same number, so a
// point that serves both (the North/South view's chord) has one colour.
TEST(SunAltitudeTest, SymmetricAboutNoon) {
  for (const double latitude : {-89.5, -45.0, -0.5, 0.0, 23.5, 66.5, 89.5}) {
    const SunAltitudeTest sun(latitude, 17.3);
    for (std::int64_t k = 0; k <= 12; ++k) {
      const double d = static_cast<double>(k);
      EXPECT_EQ(sun.AltitudeSine(12 - d), sun.AltitudeSine(12 + d)) << latitude << ", " << k;
    }
  }
}

TEST(SunAltitudeTest, AgreesWithTheModelsAltitude) {
  const SolarModelState m;
  for (std::int64_t v = 0; v <= 360; v += 3) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    for (const double declination : {-23.5, -11.0, -0.0403, 0.0, 0.2, 23.49999}) {
      const SunAltitudeTest sun(latitude, declination);
      for (double hour = 0; hour <= 24; hour += 0.5) {
        const double altitude = m.CalculateSunAltitude(latitude, declination, hour);
        EXPECT_NEAR(std::asin(sun.AltitudeSine(hour)) / m.DtR, altitude, 1e-6)
            << latitude << ", " << declination << ", " << hour;
        if (std::fabs(altitude) > 1e-6) {
          EXPECT_EQ(sun.IsUp(hour), altitude > 0);
        }
      }
    }
  }
}

// The Suns are coloured as the day's words tell it, at every latitude the
// bar gives on every day: "does not set", or touching the horizon at
// midnight, up at every hour; "does not rise", or touching it at noon, at
// none; a day with a sunrise and a sunset up at noon and down at midnight.
TEST(SunAltitudeTest, AgreesWithTheDaysWords) {
  SolarModelState m;
  int touching[2] = {0, 0};
  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    for (std::int64_t day = 1; day <= 365; ++day) {
      m.CalculateDeclinationForDay(day, 1000);
      const ClockSunTimes words = SunTimesOnClock(m, latitude, m.Declination, 0, PlaceClock{});
      const SunAltitudeTest sun = SunAltitudeOnDay(m, latitude);
      std::string up;
      for (int hour = 0; hour <= 24; ++hour) up += sun.IsUp(hour) ? '+' : '-';
      SCOPED_TRACE(testing::Message() << latitude << " day " << day << ": " << up);
      if (words.UpAllDay || words.Touch == HorizonTouch::AtMidnight) {
        EXPECT_EQ(up, std::string(25, '+'));
      } else if (words.DownAllDay || words.Touch == HorizonTouch::AtNoon) {
        EXPECT_EQ(up, std::string(25, '-'));
      } else {
        EXPECT_EQ(up[12], '+');
        EXPECT_EQ(up[0], '-');
        EXPECT_EQ(up[24], '-');
      }
      if (words.Touch != HorizonTouch::None) {
        ++touching[words.Touch == HorizonTouch::AtMidnight ? 0 : 1];
      }
    }
  }
  // The sweep meets both kinds of grazing day.
  EXPECT_GT(touching[0], 0);
  EXPECT_GT(touching[1], 0);
}

TEST(SunAltitudeTest, DegreeSinesAndCosines) {
  struct Row {
    double degrees, sine, cosine;
  };
  const Row rows[] = {{0, 0, 1},   {90, 1, 0},    {180, 0, -1}, {270, -1, 0}, {-90, -1, 0},
                      {360, 0, 1}, {-180, 0, -1}, {450, 1, 0},  {-270, 1, 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(SinDegrees(row.degrees), row.sine) << row.degrees;
    EXPECT_EQ(CosDegrees(row.degrees), row.cosine) << row.degrees;
  }
  EXPECT_NEAR(SinDegrees(30), 0.5, 1e-9);
  EXPECT_NEAR(CosDegrees(60), 0.5, 1e-9);
  EXPECT_NEAR(SinDegrees(-0.5), -std::sin(0.5 * std::numbers::pi / 180), 1e-16);
  EXPECT_EQ(CosDegrees(113.5), -CosDegrees(66.5));
  EXPECT_EQ(CosDegrees(-75), CosDegrees(75));
  EXPECT_EQ(CosDegrees(285), CosDegrees(75));
}

}  // namespace
}  // namespace corvanel
