// Model state, orbit and declination, the year's seasons, date and latitude
// texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {
namespace {

class ModelSolarState : public ::testing::Test {
 protected:
  SolarModelState m;
};

// --- State and constants ----------------------------------------------------

// From its construction on (before the window's Open handler sets the
// constants again), the model gives the Earth a student reads in every
// diagram: the Sun's declination swings through the axis's tilt, 23.5° either
// way; the Earth-Sun distance through the orbit's eccentricity, 0.983 to
// 1.017 AU, nearest on day 4; and its rounded Pi (3.141592654, not pi) leaves
// cos 90° a tiny negative number rather than 0, which every edge case of
// the diagrams meets.
TEST_F(ModelSolarState, AFreshModelHasTheEarthsTiltOrbitAndRoundedPi) {
  m.CalculateYearOfDeclinations();
  double highest = -90;
  double lowest = 90;
  std::int64_t nearestDay = 0;
  double nearest = 2;
  double farthest = 0;
  for (std::int64_t day = 1; day <= 365; ++day) {
    highest = std::max(highest, m.yDec(day));
    lowest = std::min(lowest, m.yDec(day));
    farthest = std::max(farthest, m.rDistance(day));
    if (m.rDistance(day) < nearest) {
      nearest = m.rDistance(day);
      nearestDay = day;
    }
  }
  EXPECT_NEAR(highest, 23.5, 1e-4);
  EXPECT_NEAR(lowest, -23.5, 1e-4);
  EXPECT_NEAR(nearest, 0.983, 1e-6);
  EXPECT_EQ(nearestDay, 4);
  EXPECT_NEAR(farthest, 1.017, 1e-5);
  EXPECT_NEAR(std::cos(90 * m.DtR), -2.05e-10, 0.01e-10);
  // Operations on a fresh state divide by Pi and DtR without harm.
  EXPECT_NEAR(m.CalculateHoursOfDaylight(45, 23.5), 15.4364, 1e-4);
  EXPECT_NEAR(m.CalculateTotalDailySolarEnergy(0, 0, 1), 10443.1107, 1e-4);
  EXPECT_NEAR(m.CalculateSunAltitude(45, 23.5, 6), 16.3771, 1e-4);
}

TEST_F(ModelSolarState, FieldsStartEmpty) {
  EXPECT_EQ(m.DateOut, "");
  EXPECT_EQ(m.Declination, 0.0);
  EXPECT_EQ(m.ThetaFocus, 0.0);
  EXPECT_EQ(m.AmountLatitudeCircleToDraw, 0);
  for (std::int64_t day :
       {m.DaySpringEquinox, m.DaySummerSolstice, m.DayFallEquinox, m.DayWinterSolstice,
        m.DaysSpring, m.DaysSummer, m.DaysFall, m.DaysWinter}) {
    EXPECT_EQ(day, 0);
  }
  for (std::int64_t i = 0; i <= 5; ++i) {
    EXPECT_EQ(m.Latitude(i), 0.0);
    EXPECT_EQ(m.LatitudeOut(i), "");
  }
  for (double v : m.yDec) EXPECT_EQ(v, 0.0);
  for (double v : m.rDistance) EXPECT_EQ(v, 0.0);
  for (double v : m.EllipseX) EXPECT_EQ(v, 0.0);
  for (double v : m.EllipseY) EXPECT_EQ(v, 0.0);
  for (std::int64_t v : m.SunDayNight) EXPECT_EQ(v, 0);
}

TEST_F(ModelSolarState, IndexOutsideAnArrayThrows) {
  EXPECT_THROW(m.Latitude(kLastLatitudeTab + 1), std::out_of_range);
  EXPECT_THROW(m.Latitude(-1), std::out_of_range);
  EXPECT_THROW(m.yDec(367), std::out_of_range);
  EXPECT_THROW(m.SunDayNight(25), std::out_of_range);
  EXPECT_THROW(m.EllipseX(361), std::out_of_range);
  EXPECT_THROW(m.UpdateVariableOutput(kLastLatitudeTab + 1, 270), std::out_of_range);
  EXPECT_THROW(m.SunAboveBelowHorizon(-1), std::out_of_range);
  EXPECT_THROW(SolarModelState::MonthStartDays()(12), std::out_of_range);
  EXPECT_NO_THROW(m.UpdateVariableOutput(0, 270));
}

// --- Orbit position, declination and distance --------------------------------

TEST_F(ModelSolarState, OrbitalParametersForSemiMajorAxis1000) {
  m.CalculateOrbitalParameters(1000);
  EXPECT_EQ(m.MajorEllipticalAxis, 1000);
  EXPECT_NEAR(m.MinorEllipticalAxis, 999.855490, 1e-6);
  EXPECT_NEAR(m.cFocus, 17.0, 1e-12);
}

struct OrbitRow {
  std::int64_t day;
  double angle, x, y, theta, declination, distance;
};

TEST_F(ModelSolarState, OrbitTableOfTheYear) {
  const OrbitRow rows[] = {
      {1, -0.051643, 998.6668, -51.6122, 6.230658, -23.068991, 0.983023},
      {4, 0.0, 1000.0, 0.0, 0.0, -22.801950, 0.983000},
      {80, 1.308280, 259.5118, 965.6004, 1.324734, -0.040323, 0.995588},
      {172, 2.891987, -969.0098, 246.9865, 2.896152, 23.499986, 1.016473},
      {186, 3.132986, -999.9630, 8.6058, 3.133131, 22.849241, 1.016999},
      {355, 6.042186, 971.1001, -238.6383, 6.038095, -23.499993, 0.983491},
  };
  for (const OrbitRow& row : rows) {
    SCOPED_TRACE(row.day);
    EXPECT_NEAR(m.CalculateOrbitAngle(row.day), row.angle, 1e-6);
    const OrbitPoint p = m.CalculateDeclinationForDay(row.day, 1000);
    EXPECT_NEAR(p.x, row.x, 1e-4);
    EXPECT_NEAR(p.y, row.y, 1e-4);
    EXPECT_NEAR(m.ThetaFocus, row.theta, 1e-6);
    EXPECT_NEAR(m.Declination, row.declination, 1e-6);
    EXPECT_NEAR(m.CalculateDistanceFromSun(row.day), row.distance, 1e-6);
    // The same distance from the position, in any unit.
    EXPECT_NEAR(std::hypot(p.x - m.cFocus, p.y) / 1000, row.distance, 1e-6);
  }
}

TEST_F(ModelSolarState, DeclinationDoesNotDependOnTheOrbitSize) {
  for (std::int64_t day : {1, 4, 100, 200, 300, 365}) {
    SCOPED_TRACE(day);
    m.CalculateDeclinationForDay(day, 1000);
    const double reference = m.Declination;
    for (double a : {1.0, 287.5}) {
      m.CalculateDeclinationForDay(day, a);
      EXPECT_NEAR(m.Declination, reference, 1e-9);
      EXPECT_EQ(m.MajorEllipticalAxis, a);
    }
  }
}

TEST_F(ModelSolarState, ThetaFocusStaysInRangeForEveryDay) {
  for (std::int64_t day = 1; day <= 365; ++day) {
    SCOPED_TRACE(day);
    m.CalculateDeclinationForDay(day, 1000);
    EXPECT_GE(m.ThetaFocus, 0.0);
    EXPECT_LT(m.ThetaFocus, 2 * m.Pi);
    EXPECT_LE(std::fabs(m.Declination), m.Obliquity);
    const double r = m.CalculateDistanceFromSun(day);
    EXPECT_GE(r, 1 - m.Eccentricity - 1e-12);
    EXPECT_LE(r, 1 + m.Eccentricity + 1e-12);
  }
}

TEST_F(ModelSolarState, DeclinationDirectionOnTheAxesThroughTheSun) {
  m.CalculateOrbitalParameters(1000);  // the Sun at (17, 0)
  struct Row {
    double x, y, theta;
  };
  const Row rows[] = {
      {17, 500, m.Pi / 2},       // straight above the Sun
      {17, -500, 3 * m.Pi / 2},  // straight below it
      {-983, 0, m.Pi},           // aphelion side of the major axis
      {1000, 0, 0},              // perihelion
      {17, 0, -999},             // the Sun itself: undefined
  };
  double declinations[5] = {};
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    const Row& row = rows[k];
    SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
    m.CalculateDeclination(row.x, row.y);
    EXPECT_DOUBLE_EQ(m.ThetaFocus, row.theta);
    EXPECT_LE(std::fabs(m.Declination), m.Obliquity);
    declinations[k] = m.Declination;
  }
  // The axis keeps its direction: from opposite sides of the Sun the Earth
  // sees the Sun over opposite latitudes.
  EXPECT_NEAR(declinations[0], -declinations[1], 1e-6);
  EXPECT_NEAR(declinations[2], -declinations[3], 1e-6);
  EXPECT_GT(std::fabs(declinations[0] - declinations[2]), 1.0);
}

// --- Year of declinations and seasons ---------------------------------------

TEST_F(ModelSolarState, YearOfDeclinationsFindsTheSeasons) {
  m.CalculateYearOfDeclinations();
  EXPECT_EQ(m.DaySpringEquinox, 80);
  EXPECT_EQ(m.DaySummerSolstice, 172);
  EXPECT_EQ(m.DayFallEquinox, 265);
  EXPECT_EQ(m.DayWinterSolstice, 355);
  EXPECT_EQ(m.DaysSpring, 92);
  EXPECT_EQ(m.DaysSummer, 93);
  EXPECT_EQ(m.DaysFall, 90);
  EXPECT_EQ(m.DaysWinter, 90);

  struct Row {
    std::int64_t day;
    double declination;
  };
  const Row rows[] = {{0, -23.143893},  {1, -23.068991},   {80, -0.040323},   {81, 0.365873},
                      {171, 23.496181}, {172, 23.499986},  {173, 23.497053},  {264, 0.207812},
                      {265, -0.195109}, {355, -23.499993}, {365, -23.143893}, {366, -23.068991}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.day);
    EXPECT_NEAR(m.yDec(row.day), row.declination, 1e-6);
  }
  EXPECT_NEAR(m.rDistance(1), 0.983023, 1e-6);
  EXPECT_NEAR(m.rDistance(4), 0.983000, 1e-6);
  EXPECT_NEAR(m.rDistance(186), 1.016999, 1e-6);
  EXPECT_EQ(m.rDistance(0), 0.0);  // never written
  for (std::int64_t day = 1; day <= 365; ++day) {
    SCOPED_TRACE(day);
    EXPECT_NEAR(m.rDistance(day), m.CalculateDistanceFromSun(day), 1e-12);
    EXPECT_GE(m.yDec(day), m.yDec(355));
    EXPECT_LE(m.yDec(day), m.yDec(172));
  }
}

TEST_F(ModelSolarState, YearOfDeclinationsLeavesTheCallersOrbitAlone) {
  m.CalculateDeclinationForDay(100, 1000);
  const SolarModelState before = m;
  m.CalculateYearOfDeclinations();
  EXPECT_EQ(m.MajorEllipticalAxis, before.MajorEllipticalAxis);
  EXPECT_EQ(m.MinorEllipticalAxis, before.MinorEllipticalAxis);
  EXPECT_EQ(m.cFocus, before.cFocus);
  EXPECT_EQ(m.ThetaFocus, before.ThetaFocus);
  EXPECT_EQ(m.Declination, before.Declination);
}

TEST_F(ModelSolarState, EquinoxCrossingNewYearIsStoredAsDayOne) {
  // These axis directions put an equinox between Dec 31 and Jan 1, with
  // Jan 1 nearer to zero declination.
  struct Row {
    double precession;
    std::int64_t spring, fall;
  };
  const Row rows[] = {{176.75, 1, 183}, {356.75, 183, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.precession);
    SolarModelState s;
    s.Precession = row.precession;
    s.CalculateYearOfDeclinations();
    EXPECT_EQ(s.DaySpringEquinox, row.spring);
    EXPECT_EQ(s.DayFallEquinox, row.fall);
    EXPECT_EQ(s.DaysSpring + s.DaysSummer + s.DaysFall + s.DaysWinter, 365);
  }
}

// A day whose declination is exactly 0 is an equinox by itself: spring when
// the day before lies below 0, fall otherwise, the last such day winning.
// A day not found stays -999 and the season lengths are built from it.
TEST_F(ModelSolarState, YearOfDeclinationsTakesExactZerosAndKeepsDaysNotFound) {
  struct Row {
    double precession, obliquity;
    std::int64_t spring, summer, fall, winter;
    std::int64_t daysSpring, daysSummer, daysFall, daysWinter;
  };
  const Row rows[] = {
      // Perihelion along the axis direction: day 4 is exactly 0 after a
      // positive day 3; no crossing search would find that fall equinox.
      {0, 23.5, 186, 279, 4, 94, 93, 90, 90, 92},
      // The same with the axis turned over: day 4 follows a negative day.
      {0, -23.5, 4, 94, 186, 279, 90, 92, 93, 90},
      // No tilt: every day is 0 (never below it), so every day is a fall
      // equinox and day 365 wins; equal values keep day 1 as both solstices.
      {256, 0, SolarModelState::kNotFound, 1, 365, 1, 1000, 364, 1, -635},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.precession << ", " << row.obliquity);
    SolarModelState s;
    s.Precession = row.precession;
    s.Obliquity = row.obliquity;
    s.CalculateYearOfDeclinations();
    EXPECT_EQ(s.DaySpringEquinox, row.spring);
    EXPECT_EQ(s.DaySummerSolstice, row.summer);
    EXPECT_EQ(s.DayFallEquinox, row.fall);
    EXPECT_EQ(s.DayWinterSolstice, row.winter);
    EXPECT_EQ(s.DaysSpring, row.daysSpring);
    EXPECT_EQ(s.DaysSummer, row.daysSummer);
    EXPECT_EQ(s.DaysFall, row.daysFall);
    EXPECT_EQ(s.DaysWinter, row.daysWinter);
  }
}

TEST(ModelSeasonLabelDay, CentresTheLabel) {
  struct Row {
    std::int64_t start, end, day;
  };
  const Row rows[] = {
      {265, 355, 310},   // fall
      {355, 80, 40},     // winter: the part after New Year is longer
      {80, 172, 126},    // spring
      {172, 265, 218},   // summer
      {360, 3, 362},     // mostly before New Year
      {300, 50, 332},    // likewise
      {350, 81, 40},     // half of 81, truncated
      {-999, 80, -459},  // a day not found: toward zero, not down
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.start << " to " << row.end);
    EXPECT_EQ(SolarModelState::CalculateSeasonLabelDay(row.start, row.end), row.day);
  }
}

// --- Date and latitude texts -------------------------------------------------

TEST_F(ModelSolarState, DateTexts) {
  struct Row {
    std::int64_t day;
    const char* text;
  };
  const Row rows[] = {{1, "Jan 1"},    {31, "Jan 31"}, {32, "Feb 1"},   {59, "Feb 28"},
                      {60, "Mar 1"},   {80, "Mar 21"}, {91, "Apr 1"},   {121, "May 1"},
                      {172, "Jun 21"}, {186, "Jul 5"}, {243, "Aug 31"}, {265, "Sep 22"},
                      {304, "Oct 31"}, {305, "Nov 1"}, {355, "Dec 21"}, {365, "Dec 31"},
                      {0, "Jan 0"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.day);
    m.CalculateDate(row.day);
    EXPECT_EQ(m.DateOut, row.text);
  }
}

TEST_F(ModelSolarState, DateBeyondTheYearKeepsThePreviousText) {
  m.CalculateDate(186);
  m.CalculateDate(366);
  EXPECT_EQ(m.DateOut, "Jul 5");
}

TEST_F(ModelSolarState, LatitudeFromScrollValue) {
  struct Row {
    std::int64_t value;
    double latitude;
    const char* text;
  };
  const Row rows[] = {{360, 90.0, "90.0°N"}, {270, 45.0, "45.0°N"}, {199, 9.5, "9.5°N"},
                      {181, 0.5, ".5°N"},    {180, 0.0, "0°"},      {179, -0.5, ".5°S"},
                      {91, -44.5, "44.5°S"}, {0, -90.0, "90.0°S"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(SolarModelState::ScrollValueToLatitude(row.value), row.latitude);
    m.UpdateVariableOutput(kDailyTrendsTab, row.value);
    EXPECT_EQ(m.Latitude(kDailyTrendsTab), row.latitude);
    EXPECT_EQ(m.LatitudeOut(kDailyTrendsTab), row.text);
    EXPECT_EQ(SolarModelState::FormatLatitude(row.latitude), row.text);
  }
  // The degree sign is U+00BA, two bytes in UTF-8.
  EXPECT_EQ(m.LatitudeOut(kDailyTrendsTab), "90.0\xC2\xB0S");
}

TEST_F(ModelSolarState, UpdateVariableOutputWritesOnlyItsTab) {
  for (const TabNumber tab : kLatitudeTabs) {
    m.Latitude(tab) = 45.0;
    m.LatitudeOut(tab) = "45.0°N";
  }
  m.UpdateVariableOutput(kEarthViewTab, 0);
  for (std::int64_t i = 0; i <= kLastLatitudeTab; ++i) {
    SCOPED_TRACE(i);
    const bool kept = KeepsLatitude(i);
    EXPECT_EQ(m.Latitude(i), i == kEarthViewTab ? -90.0 : (kept ? 45.0 : 0.0));
    EXPECT_EQ(m.LatitudeOut(i), i == kEarthViewTab ? "90.0°S" : (kept ? "45.0°N" : ""));
  }
}

TEST(ModelMonthStartDays, FirstDayOfEachMonth) {
  const std::int64_t expected[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  const auto& days = SolarModelState::MonthStartDays();
  SolarModelState m;
  for (std::int64_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(days(i), expected[i]);
    // Each first day is the first of its month in the date text.
    m.CalculateDate(days(i));
    EXPECT_EQ(m.DateOut.substr(4), "1");
  }
}

}  // namespace
}  // namespace corvanel
