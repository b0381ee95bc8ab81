// Sun time and clock time: the equation of time the model's own orbit and
// tilt give, checked against the standard values and against the two
// causes taken one at a time; the Sun's direction in the sky; the clock
// time of a place and its sunrise, noon and sunset.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/solar_model.h"
#include "model/solar_time.h"

namespace corvanel {
namespace {

// The model with the constants the window's Open handler sets.
SolarModelState Model() { return SolarModelState{}; }

// The equation of time over the year; index 1 to 365 = day.
std::vector<double> YearOfEquation(const SolarModelState& m) {
  std::vector<double> minutes(366, 0.0);
  for (std::int64_t day = 1; day <= 365; ++day) {
    minutes[static_cast<std::size_t>(day)] = EquationOfTime(m, day);
  }
  return minutes;
}

// The days d where the value changes sign from d to the next day, round
// the year.
std::vector<std::int64_t> SignChanges(const std::vector<double>& v) {
  std::vector<std::int64_t> days;
  for (std::int64_t d = 1; d <= 365; ++d) {
    const double next = v[static_cast<std::size_t>(d % 365 + 1)];
    if ((v[static_cast<std::size_t>(d)] < 0) != (next < 0)) days.push_back(d);
  }
  return days;
}

// The almanac's extremes: the model's own extreme of the same kind within
// two weeks either way stands within 3 days of the date and 1 minute of
// the value.
TEST(EquationOfTime, ExtremesAgreeWithTheStandardValues) {
  const std::vector<double> year = YearOfEquation(Model());
  const struct {
    const char* when;
    std::int64_t day;
    double minutes;
  } extremes[] = {
      {"Feb 11", 42, -14.2}, {"May 14", 134, 3.7}, {"Jul 26", 207, -6.5}, {"Nov 3", 307, 16.4}};
  for (const auto& x : extremes) {
    SCOPED_TRACE(x.when);
    std::int64_t best = x.day;
    for (std::int64_t d = x.day - 14; d <= x.day + 14; ++d) {
      const double v = year[static_cast<std::size_t>(d)];
      const double b = year[static_cast<std::size_t>(best)];
      if (x.minutes > 0 ? v > b : v < b) best = d;
    }
    EXPECT_LE(std::abs(best - x.day), 3) << "extreme on day " << best;
    EXPECT_NEAR(year[static_cast<std::size_t>(best)], x.minutes, 1.0);
    // A true turning point, not the window's edge.
    EXPECT_GT(best, x.day - 14);
    EXPECT_LT(best, x.day + 14);
  }
}

TEST(EquationOfTime, CrossesZeroFourTimesNearTheStandardDates) {
  const std::vector<std::int64_t> crossings = SignChanges(YearOfEquation(Model()));
  // Apr 15, Jun 13, Sep 1, Dec 25; the sign changes between day d and d + 1.
  const std::int64_t expected[] = {105, 164, 244, 359};
  ASSERT_EQ(crossings.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_LE(std::abs(crossings[i] - expected[i]), 3) << crossings[i];
  }
}

// Its declination is the one every diagram shows for the day.
TEST(EquationOfTime, DeclinationIsTheDiagramsDeclination) {
  SolarModelState m = Model();
  for (std::int64_t day = 1; day <= 365; ++day) {
    m.CalculateDeclinationForDay(day, 1000.0);
    ASSERT_NEAR(SunOnDayOfYear(m, day).Declination, m.Declination, 1e-6) << day;
  }
}

// The two causes one at a time. A circular orbit leaves the tilt's part,
// zero where the Sun stands at an equinox or a solstice; an untilted Earth
// leaves the orbit's part, zero at perihelion and aphelion, with the Sun
// ahead of the mean Sun (so the sundial behind the clock, a negative
// value) while the Earth moves from perihelion to aphelion.
TEST(EquationOfTime, EachCauseAloneVanishesWhereItShould) {
  SolarModelState circular = Model();
  circular.Eccentricity = 0;
  circular.CalculateYearOfDeclinations();
  for (const std::int64_t day : {circular.DaySpringEquinox, circular.DaySummerSolstice,
                                 circular.DayFallEquinox, circular.DayWinterSolstice}) {
    EXPECT_LT(std::abs(EquationOfTime(circular, day)), 0.6) << day;  // half a day's change
  }
  EXPECT_EQ(SignChanges(YearOfEquation(circular)).size(), 4u);

  SolarModelState untilted = Model();
  untilted.Obliquity = 0;
  EXPECT_NEAR(EquationOfTime(untilted, 4), 0.0, 1e-6);  // perihelion
  // Aphelion falls half a day after day 186.
  EXPECT_LT(EquationOfTime(untilted, 186), 0);
  EXPECT_GT(EquationOfTime(untilted, 187), 0);
  for (const std::int64_t day : {30, 95, 150}) EXPECT_LT(EquationOfTime(untilted, day), 0) << day;
  for (const std::int64_t day : {220, 280, 340}) EXPECT_GT(EquationOfTime(untilted, day), 0) << day;

  SolarModelState neither = Model();
  neither.Eccentricity = 0;
  neither.Obliquity = 0;
  for (std::int64_t day = 1; day <= 365; day += 30) {
    EXPECT_NEAR(EquationOfTime(neither, day), 0.0, 1e-6) << day;
  }
}

TEST(SunDirection, AgreesWithTheModelsAltitudeAndPointsTheRightWay) {
  const SolarModelState m = Model();
  for (const double latitude : {-67.0, -45.0, 0.0, 23.5, 45.0, 89.5}) {
    for (const double declination : {-23.5, -5.0, 0.0, 17.3, 23.5}) {
      for (double hour = 0; hour <= 24; hour += 1.7) {
        const SkyDirection s = SunDirection(latitude, declination, hour);
        SCOPED_TRACE(testing::Message() << latitude << ", " << declination << ", " << hour);
        EXPECT_NEAR(s.Up * s.Up + s.South * s.South + s.East * s.East, 1.0, 1e-12);
        EXPECT_NEAR(std::asin(s.Up) * 180 / M_PI,
                    m.CalculateSunAltitude(latitude, declination, hour), 1e-6);
      }
    }
  }
  // 45°N at the equinox: south at noon, east in the morning, west in the
  // afternoon; at the equator in June the noon Sun stands north.
  EXPECT_NEAR(SunDirection(45, 0, 12).South, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(SunDirection(45, 0, 12).East, 0.0, 1e-12);
  EXPECT_GT(SunDirection(45, 0, 9).East, 0);
  EXPECT_LT(SunDirection(45, 0, 15).East, 0);
  EXPECT_LT(SunDirection(0, 23.5, 12).South, 0);
}

TEST(ClockTime, SolarTimeOnThePlacesClock) {
  const PlaceClock newYorkWinter{-74.01, -5, 0, "EST", {}};
  const PlaceClock newYorkSummer{-74.01, -5, 1, "EDT", {}};
  const PlaceClock kolkata{88.37, 5.5, 0, "IST", {}};
  const struct {
    const PlaceClock* clock;
    double solar, equation;
    const char* text;
  } rows[] = {
      // 74.01°W lies 0.99° east of the zone's meridian, 75°W: the Sun
      // crosses 3.96 minutes before the zone's noon.
      {&newYorkWinter, 12, 0, "11:56"},
      {&newYorkWinter, 12, 1.6, "11:54"},   // a sundial ahead: its noon comes earlier
      {&newYorkSummer, 12, -1.6, "12:58"},  // summer time adds an hour
      {&kolkata, 12, 0, "11:37"},           // 88.37°E, 5.87° east of 82.5°E: 23.5 minutes
      {&newYorkWinter, 0, 0, "23:56"},      // midnight before the clock's
      {&newYorkSummer, 23.5, 0, "0:26"},    // past the clock's midnight
      {&kolkata, 6, 16.4, "5:20"},
  };
  for (const auto& r : rows) {
    const double hours = ClockHours(*r.clock, r.solar, r.equation);
    EXPECT_GE(hours, 0);
    EXPECT_LT(hours, 24);
    EXPECT_EQ(ClockText(hours), r.text) << r.clock->Zone << " " << r.solar << " " << r.equation;
  }
}

// Near the date line a place's clocks may keep the date of its other
// side: its solar day is the one whose noon they show on the date shown,
// at the longitude within half a turn of their zone's meridian.
TEST(ClockTime, TheSolarDayIsTheOneWhoseNoonTheClocksShowOnTheDate) {
  const struct {
    const char* place;
    double longitude, hoursAhead, counted;
  } longitudes[] = {
      {"Chatham", -176.55, 12.75, 183.45},
      {"Chatham in summer", -176.55, 13.75, 183.45},
      {"Kiritimati", -157.33, 14, 202.67},
      {"Apia", -171.73, 13, 188.27},
      {"Adak", -176.66, -10, -176.66},
      {"Adak in summer", -176.66, -9, -176.66},
      {"Suva", 178.44, 12, 178.44},
      {"New York", -74.01, -5, -74.01},
      {"the date line, east", 180, 12, 180},
      {"its other side", -180, 12, 180},
      {"the date line, west", 180, -12, -180},
      {"Greenwich", 0, 0, 0},
  };
  for (const auto& r : longitudes) {
    EXPECT_NEAR(ClockLongitude(r.longitude, r.hoursAhead), r.counted, 1e-9) << r.place;
  }
  // Chatham on a summer day: noon on the clock's own date, not the next.
  const PlaceClock chatham{-176.55, 12.75, 1, "UTC+13:45", {}};
  const ClockReading noon = ReadClock(chatham, 12, -3.0);
  EXPECT_EQ(ClockText(noon.Hours), "13:34");
  EXPECT_EQ(noon.DayShift, 0);
  EXPECT_EQ(SunTimesText(Model(), -44, 5.5, -3.0, chatham),
            "sunrise 7:56, noon 13:34 UTC+13:45, sunset 19:13");
  // Adak, on the other side of the line, keeps its own.
  const PlaceClock adak{-176.66, -10, 1, "HDT", {}};
  EXPECT_EQ(ReadClock(adak, 12, 0).DayShift, 0);
  EXPECT_EQ(ClockText(ReadClock(adak, 12, 0).Hours), "14:47");
}

// The model's day is its date at 12:00 UT; a moment between two days has
// the Sun between theirs.
TEST(ClockTime, TheSunAtAMomentIsTheDaysAtNoonUniversalTime) {
  const SolarModelState m = Model();
  for (const std::int64_t day : {1, 80, 172, 265, 364}) {
    SCOPED_TRACE(day);
    const SunOnDay today = SunOnDayOfYear(m, day);
    const SunOnDay tomorrow = SunOnDayOfYear(m, day + 1);
    EXPECT_EQ(SunAtMoment(m, day, 12).Declination, today.Declination);
    EXPECT_EQ(SunAtMoment(m, day, 12).EquationOfTime, today.EquationOfTime);
    EXPECT_EQ(SunAtMoment(m, day, 36).Declination, tomorrow.Declination);
    const SunOnDay between = SunAtMoment(m, day, 24);
    EXPECT_NEAR(between.Declination, (today.Declination + tomorrow.Declination) / 2, 0.01);
    EXPECT_NEAR(between.EquationOfTime, (today.EquationOfTime + tomorrow.EquationOfTime) / 2, 0.01);
  }
}

// The same moment is read with the same Sun on either side of the date
// line: on the 180th meridian a clock 12 hours ahead of Greenwich and one
// 12 hours behind show the same times, a date apart. The Sun of the
// model's day alone would be a day apart, minutes at 60° near an equinox.
TEST(ClockTime, EachMomentIsReadWithItsOwnSun) {
  SolarModelState m = Model();
  const PlaceClock ahead{180, 12, 0, "UTC+12", {}};
  const PlaceClock behind{-180, -12, 0, "UTC-12", {}};
  for (std::int64_t day = 1; day < 365; ++day) {
    SCOPED_TRACE(day);
    m.CalculateDeclinationForDay(day + 1, 1);
    const ClockDay next(m, day + 1, ahead);
    const ClockSunTimes west = next.SunTimes(60, m.Declination);
    m.CalculateDeclinationForDay(day, 1);
    const ClockSunTimes east = ClockDay(m, day, behind).SunTimes(60, m.Declination);
    EXPECT_EQ(west.Sunrise, east.Sunrise);
    EXPECT_EQ(west.Noon, east.Noon);
    EXPECT_EQ(west.Sunset, east.Sunset);
    // The hour labels' noon is the times' noon.
    EXPECT_EQ(ClockText(next.Read(12).Hours), west.Noon);
  }
}

TEST(ClockTime, TextRoundsToTheNearestMinuteRoundTheClock) {
  const struct {
    double hours;
    const char* text;
  } rows[] = {{0, "0:00"},
              {7 + 14.4 / 60, "7:14"},
              {7 + 14.6 / 60, "7:15"},
              {12.99999, "13:00"},
              {23 + 59.7 / 60, "0:00"},
              {9 + 5.0 / 60, "9:05"},
              {17 + 4.0 / 60, "17:04"}};
  for (const auto& r : rows) EXPECT_EQ(ClockText(r.hours), r.text) << r.hours;
}

TEST(ClockTime, SunriseNoonAndSunsetOfTheDay) {
  const SolarModelState m = Model();
  const PlaceClock clock{-75, -5, 0, "EST", {}};  // on the zone's meridian
  // The equinox at 45°N: 12 hours of daylight, symmetric about noon.
  EXPECT_EQ(SunTimesText(m, 45, 0, 0, clock), "sunrise 6:00, noon 12:00 EST, sunset 18:00");
  // The clock's noon moves with the equation of time; the day's length stays.
  EXPECT_EQ(SunTimesText(m, 45, 0, -14.2, clock), "sunrise 6:14, noon 12:14 EST, sunset 18:14");
  const double hours = m.CalculateHoursOfDaylight(45, 23.5);  // 15.4 hours
  const std::string summer = SunTimesText(m, 45, 23.5, 0, clock);
  EXPECT_EQ(summer, "sunrise " + ClockText(12 - hours / 2) + ", noon 12:00 EST, sunset " +
                        ClockText(12 + hours / 2));
  EXPECT_EQ(SunTimesText(m, 80, -23.5, 0, clock), "no sunrise, noon 12:00 EST");
  EXPECT_EQ(SunTimesText(m, 80, 23.5, 0, clock), "no sunset, noon 12:00 EST");
  EXPECT_EQ(SunTimesText(m, -90, -10, 0, clock), "no sunset, noon 12:00 EST");

  // The same as short lines, for a narrow column.
  EXPECT_EQ(SunTimesOnClock(m, 45, 0, 0, clock).Lines(),
            (std::vector<std::string>{"Sunrise 6:00", "Noon 12:00 EST", "Sunset 18:00"}));
  EXPECT_EQ(SunTimesOnClock(m, 80, -23.5, 0, clock).Lines(),
            (std::vector<std::string>{"Sun does not rise", "Noon 12:00 EST"}));
  EXPECT_EQ(SunTimesOnClock(m, 80, 23.5, 0, clock).Lines(),
            (std::vector<std::string>{"Sun does not set", "Noon 12:00 EST"}));
}

// The days whose times could contradict themselves: a day that only
// grazes the horizon has no sunrise or sunset to give, a sunset past the
// clock's midnight is on the next day, and on the day the clocks change
// each time is on the clock in force at its moment.
TEST(ClockTime, GrazingDaysLateSunsetsAndChangeDaysAreToldAsTheyAre) {
  SolarModelState m = Model();
  const auto declination = [&](std::int64_t day) {
    m.CalculateDeclinationForDay(day, 1);
    return m.Declination;
  };
  // Longyearbyen (15.6°E) and Tromsø (19.0°E) on Central European time.
  const PlaceClock longyearbyen{15.63, 1, 1, "CEST", {}};
  const PlaceClock longyearbyenWinter{15.63, 1, 0, "CET", {}};
  const PlaceClock tromso{18.96, 1, 1, "CEST", {}};
  // New York on the spring change day: standard time until 7:00 UT
  // (2:00 EST), summer time after it.
  const PlaceClock spring{-74.01, -5, 0, "EST", {{7.0, -5, 1, "EDT"}}};
  // A change at 17:00 UT (noon EST): the morning keeps its own zone.
  const PlaceClock midday{-75, -5, 0, "EST", {{17.0, -5, 1, "EDT"}}};
  const struct {
    const char* what;
    double latitude;
    std::int64_t day;
    const PlaceClock* clock;
    const char* text;
    std::vector<std::string> lines;
  } rows[] = {
      {"the Sun touches the horizon at midnight",
       66.5,
       172,
       &longyearbyen,
       "no sunset, noon 12:59 CEST",
       {"Sun touches horizon", "at midnight", "Noon 12:59 CEST"}},
      {"and at noon",
       66.5,
       355,
       &longyearbyenWinter,
       "no sunrise, noon 11:56 CET",
       {"Sun touches horizon", "at noon", "Noon 11:56 CET"}},
      {"a sunset past midnight",
       78,
       111,
       &longyearbyen,
       "sunrise 1:24, noon 12:56 CEST, sunset 0:29 (next day)",
       {"Sunrise 1:24", "Noon 12:56 CEST", "Sunset 0:29", "(next day)"}},
      {"a late sunset on the same day",
       69.5,
       130,
       &tromso,
       "sunrise 2:45, noon 12:41 CEST, sunset 22:36",
       {"Sunrise 2:45", "Noon 12:41 CEST", "Sunset 22:36"}},
      {"the spring change in New York",
       40.5,
       67,
       &spring,
       "sunrise 7:25, noon 13:07 EDT, sunset 18:49",
       {"Sunrise 7:25", "Noon 13:07 EDT", "Sunset 18:49"}},
      {"a change between sunrise and noon",
       45,
       80,
       &midday,
       "sunrise 6:08 EST, noon 13:08 EDT, sunset 19:07",
       {"Sunrise 6:08 EST", "Noon 13:08 EDT", "Sunset 19:07"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const double delta = declination(r.day);
    const ClockSunTimes times =
        SunTimesOnClock(m, r.latitude, delta, EquationOfTime(m, r.day), *r.clock);
    EXPECT_EQ(times.Text(), r.text);
    EXPECT_EQ(times.Lines(), r.lines);
  }
  // Hours either side of the change in New York: 1:xx EST is followed by
  // 3:xx EDT, and no 2:xx, which its clocks never show that night.
  const double eot = EquationOfTime(m, 67);
  EXPECT_EQ(ReadClock(spring, 1, eot).Zone, "EST");
  EXPECT_EQ(ClockText(ClockHours(spring, 1, eot)).substr(0, 2), "1:");
  EXPECT_EQ(ReadClock(spring, 2, eot).Zone, "EDT");
  EXPECT_EQ(ClockText(ClockHours(spring, 2, eot)).substr(0, 2), "3:");
}

}  // namespace
}  // namespace corvanel
