// The figures the teaching texts state are the solar model's: each case
// computes a figure with the model and finds it, as the text words it, in
// the text that states it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/teaching_texts.h"
#include "controls/window_probe.h"
#include "model/solar_model.h"

namespace corvanel {
namespace {

// Days of the questions: Jan 1, Feb 13, Mar 21, Apr 1, Jun 21, Jul 4, Jul 14,
// Sep 22, Nov 15, Dec 21.
constexpr std::int64_t kJan1 = 1, kFeb13 = 44, kMar21 = 80, kApr1 = 91, kJun21 = 172, kJul4 = 185,
                       kJul14 = 195, kSep22 = 265, kNov15 = 319, kDec21 = 355;

class ModelFigures : public ::testing::Test {
 protected:
  void SetUp() override { model.CalculateYearOfDeclinations(); }

  double Dec(std::int64_t day) { return model.yDec(day); }
  double Hours(double latitude, std::int64_t day) {
    return model.CalculateHoursOfDaylight(latitude, Dec(day));
  }
  // Degrees of the sunrise direction from east, toward the north when
  // positive: the horizon point where the day's circle rises.
  double SunriseFromEast(double latitude, std::int64_t day) {
    const double r = SolarModelState::kPi / 180.0;
    return std::asin(std::sin(Dec(day) * r) / std::cos(latitude * r)) / r;
  }
  // The Sun's direction at an hour, degrees clockwise from north.
  double Azimuth(double latitude, std::int64_t day, double hour) {
    const double r = SolarModelState::kPi / 180.0;
    const double h = 15.0 * (hour - 12.0) * r;
    const double a = std::atan2(-std::sin(h), std::tan(Dec(day) * r) * std::cos(latitude * r) -
                                                  std::sin(latitude * r) * std::cos(h));
    const double degrees = a / r;
    return degrees < 0 ? degrees + 360.0 : degrees;
  }
  static QString Answer(int tab, int challenge, int paragraph = 0) {
    return TeachingTexts(tab).Challenges.at(challenge - 1).Answers.at(paragraph);
  }
  static QString Question(int tab, int challenge) {
    return TeachingTexts(tab).Challenges.at(challenge - 1).Question;
  }
  static void ExpectSays(const QString& text, const QString& words) {
    EXPECT_TRUE(text.contains(words)) << words.toStdString() << " not in " << text.toStdString();
  }

  SolarModelState model;
};

TEST_F(ModelFigures, SeasonDatesAndLengths) {
  EXPECT_EQ(model.DaySpringEquinox, kMar21);
  EXPECT_EQ(model.DaySummerSolstice, kJun21);
  EXPECT_EQ(model.DayFallEquinox, kSep22);
  EXPECT_EQ(model.DayWinterSolstice, kDec21);
  const struct {
    std::int64_t Day;
    const char* Date;
  } dates[] = {{kJan1, "Jan 1"},   {kFeb13, "Feb 13"}, {kMar21, "Mar 21"}, {kApr1, "Apr 1"},
               {kJun21, "Jun 21"}, {kJul4, "Jul 4"},   {kJul14, "Jul 14"}, {kSep22, "Sep 22"},
               {kNov15, "Nov 15"}, {kDec21, "Dec 21"}};
  for (const auto& d : dates) {
    model.CalculateDate(d.Day);
    EXPECT_EQ(model.DateOut, d.Date);
  }
  ExpectSays(Answer(1, 4, 1),
             "March 21 (day 80) and September 22 (day 265), and the solstices on June 21 (day "
             "172) and December 21 (day 355)");
  EXPECT_EQ(model.DaysSpring, 92);
  EXPECT_EQ(model.DaysSummer, 93);
  EXPECT_EQ(model.DaysFall, 90);
  EXPECT_EQ(model.DaysWinter, 90);
  ExpectSays(Answer(1, 4, 3),
             "spring (92 days) and summer (93 days) are longer than fall (90 "
             "days) and winter (90 days)");
  ExpectSays(Answer(4, 3, 2), "winter lasts 90 days, spring 92, summer 93 and fall 90");
}

// Earth's Orbit challenge 1: the latitudes with 24 hours of daylight.
TEST_F(ModelFigures, LatitudesWithTwentyFourHours) {
  EXPECT_EQ(Hours(-67.0, kJan1), 24.0);
  EXPECT_LT(Hours(-66.5, kJan1), 23.5);
  EXPECT_EQ(Hours(67.0, kJun21), 24.0);
  EXPECT_GT(Hours(66.5, kJun21), 23.95);
  EXPECT_LT(Hours(66.0, kJun21), 23.0);
  // Near the equinox every circle but the smallest round a pole is lit for
  // close to half the day.
  for (double latitude = -89.5; latitude <= 89.5; latitude += 0.5) {
    EXPECT_LT(Hours(latitude, kMar21), 13.0) << latitude;
    if (std::fabs(latitude) <= 85.0) {
      EXPECT_NEAR(Hours(latitude, kMar21), 12.0, 0.1) << latitude;
    }
  }
  ExpectSays(Answer(1, 1), "January 1: from about 67ºS to the South Pole");
  ExpectSays(Answer(1, 1), "March 21: none, as every circle is about half lit");
  ExpectSays(Answer(1, 1), "June 21: from about 66.5ºN to the North Pole");
}

TEST_F(ModelFigures, SunriseSunsetAndDirections) {
  struct Case {
    int Tab, Challenge;
    double Latitude;
    std::int64_t Day;
    double Hours;          // rounded as the text gives them
    double Sunrise;        // hours of local solar time
    double FromEast;       // degrees, north positive
    double NoonAngle;      // degrees; NAN where the text gives none
    const char* Words[3];  // as the text words the figures
  };
  const Case cases[] = {
      {2,
       5,
       49.0,
       kJan1,
       8.0,
       8.0,
       -37.0,
       NAN,
       {"about 24 × 1/3 = 8 hours", "near 12 - 8/2 = 8 AM", "37º south of east"}},
      {2,
       6,
       49.0,
       kJul4,
       16.0,
       4.0,
       36.0,
       NAN,
       {"about 24 × 2/3 = 16 hours", "near 12 - 16/2 = 4 AM", "36º north of east"}},
      {3,
       1,
       -64.0,
       kFeb13,
       16.0,
       4.0,
       -33.0,
       40.0,
       {"16 hours of daylight", "about 4 AM", "33º south of east"}},
      {3,
       2,
       -64.0,
       kJul14,
       4.0 + 40.0 / 60.0,
       9.0 + 40.0 / 60.0,
       58.0,
       4.0,
       {"4 hours 40 minutes", "about 9:40 AM", "58º north of east"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Question(c.Tab, c.Challenge).toStdString());
    const double hours = Hours(c.Latitude, c.Day);
    EXPECT_NEAR(hours, c.Hours, c.Hours < 5 ? 1.0 / 60.0 : 0.15);
    EXPECT_NEAR(12.0 - hours / 2.0, c.Sunrise, 0.1);
    EXPECT_NEAR(SunriseFromEast(c.Latitude, c.Day), c.FromEast, 0.7);
    if (!std::isnan(c.NoonAngle)) {
      EXPECT_NEAR(model.CalculateLocalNoonSunAngle(c.Latitude, Dec(c.Day)), c.NoonAngle, 0.3);
    }
    for (const char* words : c.Words) ExpectSays(Answer(c.Tab, c.Challenge), words);
  }
  ExpectSays(Answer(3, 1), "to the north, 40º above the horizon");
  ExpectSays(Answer(3, 2), "only 4º above the horizon");
}

// Applications: the hike, the two islands and the photograph.
TEST_F(ModelFigures, ApplicationsAnswers) {
  // Hiking north at 8 AM at 35ºS on January 1: the Sun just behind the
  // right side (east); back south at 6 PM: about 20º from the right (west)
  // toward the front (south).
  EXPECT_NEAR(Azimuth(-35.0, kJan1, 8.0), 90.0 + 4.0, 1.0);
  EXPECT_NEAR(270.0 - Azimuth(-35.0, kJan1, 18.0), 20.0, 1.5);
  ExpectSays(Answer(5, 2), "about 20º in front of your right shoulder");

  // Just under 13 hours on April 1 at 58 to 59ºN.
  for (double latitude : {58.0, 58.5, 59.0}) {
    EXPECT_GT(Hours(latitude, kApr1), 12.9) << latitude;
    EXPECT_LT(Hours(latitude, kApr1), 13.0) << latitude;
  }
  ExpectSays(Question(5, 3), "just under 13 hours");
  EXPECT_EQ(Answer(5, 3), "Around 58 and 59ºN.");

  // A noon Sun 48.5º high to the south on November 15 at 22.5ºN.
  EXPECT_NEAR(model.CalculateLocalNoonSunAngle(22.5, Dec(kNov15)), 48.5, 0.05);
  EXPECT_LT(Dec(kNov15), 22.5);  // the Sun south of the island: shadows point north
  ExpectSays(Question(5, 4), "points due north");
  ExpectSays(Question(5, 4), "local noon Sun angle of 48.5º");
  EXPECT_EQ(Answer(5, 4), "Roughly 22.5ºN.");

  // K2's north face is lit while the Sun is north of the east-west line:
  // from mid April to the end of August for 1.5 to almost 4 hours at each
  // end of the day.
  auto northLitHours = [this](std::int64_t day) {
    double morning = 0.0;
    for (double t = 0.0; t < 12.0; t += 1.0 / 120.0) {
      const double a = Azimuth(36.0, day, t);
      if (model.CalculateSunAltitude(36.0, Dec(day), t) > 0.0 && (a < 90.0 || a > 270.0)) {
        morning += 1.0 / 120.0;
      }
    }
    return morning;
  };
  EXPECT_NEAR(northLitHours(105), 1.4, 0.15);  // Apr 15
  EXPECT_NEAR(northLitHours(240), 1.4, 0.15);  // Aug 28
  EXPECT_NEAR(northLitHours(kJun21), 3.7, 0.15);
  EXPECT_EQ(northLitHours(kSep22 + 5), 0.0);
  ExpectSays(Answer(5, 1), "1.5 to nearly 4 hours");
}

// Yearly Trends: distances, energies and noon angles.
TEST_F(ModelFigures, OrbitAndEnergy) {
  EXPECT_NEAR(model.CalculateDistanceFromSun(4), 0.983, 0.0005);
  EXPECT_NEAR(model.CalculateDistanceFromSun(186), 1.017, 0.0005);
  const double ratio =
      std::pow(model.CalculateDistanceFromSun(186) / model.CalculateDistanceFromSun(4), 2.0);
  EXPECT_NEAR(ratio, 1.07, 0.005);
  const QString orbit = Answer(4, 2, 6);
  ExpectSays(orbit, "about 0.983 astronomical units");
  ExpectSays(orbit, "about 1.017 astronomical units");
  ExpectSays(orbit, "about 7% more intense");

  double north = 0.0, south = 0.0;
  for (std::int64_t day = 1; day <= 365; ++day) {
    const double r = model.CalculateDistanceFromSun(day);
    north = std::max(north, model.CalculateTotalDailySolarEnergy(90.0, Dec(day), r));
    south = std::max(south, model.CalculateTotalDailySolarEnergy(-90.0, Dec(day), r));
  }
  EXPECT_NEAR(south / 1000.0, 13.5, 0.05);
  EXPECT_NEAR(north / 1000.0, 12.7, 0.05);
  ExpectSays(orbit, "about 13.5 kWh/m² against 12.7 kWh/m²");

  // Southern summers get more energy than northern ones and southern
  // winters less, the difference standing out most against the small
  // seasonal swing of low latitudes.
  for (double latitude : {15.0, 30.0, 60.0}) {
    double northHigh = 0.0, southHigh = 0.0, northLow = 1e9, southLow = 1e9;
    for (std::int64_t day = 1; day <= 365; ++day) {
      const double r = model.CalculateDistanceFromSun(day);
      const double n = model.CalculateTotalDailySolarEnergy(latitude, Dec(day), r);
      const double s = model.CalculateTotalDailySolarEnergy(-latitude, Dec(day), r);
      northHigh = std::max(northHigh, n);
      southHigh = std::max(southHigh, s);
      northLow = std::min(northLow, n);
      southLow = std::min(southLow, s);
    }
    EXPECT_GT(southHigh, northHigh * 1.05) << latitude;
    EXPECT_LT(southLow, northLow) << latitude;
    if (latitude == 15.0) {
      EXPECT_GT((southHigh - southLow) / (northHigh - northLow), 1.3);
    }
  }
  ExpectSays(Answer(4, 1), "the southern summers get more of it and the southern winters less");

  // The poles get the most energy of any latitude at their summer solstice.
  for (double latitude = -89.5; latitude <= 89.5; latitude += 0.5) {
    EXPECT_LT(model.CalculateTotalDailySolarEnergy(latitude, Dec(kJun21),
                                                   model.CalculateDistanceFromSun(kJun21)),
              north)
        << latitude;
  }

  EXPECT_NEAR(model.CalculatePeakSolarEnergy(0.0, 23.5), 91.7, 0.05);
  ExpectSays(Answer(4, 2, 3), "66.5º (90º - 23.5º)");
  ExpectSays(Answer(4, 2, 3), "91.7% of the radiation");
  EXPECT_NEAR(model.CalculatePeakSolarEnergy(90.0, 23.5), 40.0, 0.2);
  ExpectSays(Answer(4, 2, 4), "at most 40% of the sunlight");
  EXPECT_NEAR(std::sqrt(1.0 - model.Eccentricity * model.Eccentricity), 0.99986, 0.000005);
  ExpectSays(TeachingTexts(1).BigIdeas[4], "99.986%");
  ExpectSays(TeachingTexts(1).BigIdeas[4], "(this simulation uses 0.017)");
}

// Daily Trends: noon angles, daylight over the year, the declination curve.
TEST_F(ModelFigures, NoonAnglesDaylightAndDeclination) {
  const struct {
    double Latitude;
    double Declination;
    double Angle;
  } noon[] = {{30.0, 23.5, 83.5}, {30.0, -23.5, 36.5}, {-30.0, -23.5, 83.5}, {-30.0, 23.5, 36.5},
              {0.0, 0.0, 90.0},   {90.0, 0.0, 0.0},    {30.0, 0.0, 60.0},    {-30.0, 0.0, 60.0}};
  for (const auto& n : noon) {
    EXPECT_DOUBLE_EQ(model.CalculateLocalNoonSunAngle(n.Latitude, n.Declination), n.Angle);
  }
  ExpectSays(Answer(3, 4), "90º - 30º + 23.5º = 83.5º");
  ExpectSays(Answer(3, 4), "90º - 30º - 23.5º = 36.5º");
  ExpectSays(Answer(3, 3), "60º above the horizon at 30ºS");
  ExpectSays(Answer(3, 3), "the local noon Sun angle is 90º - abs(latitude)");
  ExpectSays(Answer(2, 7), "60º above the horizon at 30ºN");

  // The Sun never passes south of the zenith at the Tropic of Capricorn.
  for (std::int64_t day = 1; day <= 365; ++day) {
    EXPECT_GE(Dec(day), -23.5) << day;
    EXPECT_LE(model.CalculateLocalNoonSunAngle(-23.5, Dec(day)), 90.0) << day;
  }
  EXPECT_NEAR(model.CalculateLocalNoonSunAngle(-23.5, Dec(kDec21)), 90.0, 1e-4);
  ExpectSays(Answer(3, 12), "at the Tropic itself the noon Sun only reaches the zenith");

  double equator = 0.0, southPole = 0.0;
  for (std::int64_t day = 1; day <= 365; ++day) {
    equator += Hours(0.0, day) / 365.0;
    southPole += Hours(-90.0, day) / 365.0;
  }
  EXPECT_NEAR(equator, 12.0, 1e-6);
  EXPECT_NEAR(southPole, 12.0, 0.15);
  ExpectSays(Answer(3, 9), "an average of about 12 hours");

  double fastest = 0.0;
  std::int64_t fastestDay = 0;
  for (std::int64_t day = 1; day < 365; ++day) {
    const double change = std::fabs(Dec(day + 1) - Dec(day));
    if (change > fastest) {
      fastest = change;
      fastestDay = day;
    }
  }
  EXPECT_NEAR(fastest, 0.4, 0.01);
  EXPECT_TRUE(std::abs(fastestDay - kMar21) <= 1 || std::abs(fastestDay - kSep22) <= 1)
      << fastestDay;
  ExpectSays(Answer(3, 13), "about 0.4º a day, at the equinoxes");
}

}  // namespace
}  // namespace corvanel
