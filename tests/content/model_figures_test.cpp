// The figures the teaching texts state are the solar model's: each case
// computes a figure with the model and finds it, as the text words it, in
// the text that states it.
#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/teaching_texts.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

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
  // A support document's source as written, and with its lines joined by
  // blanks.
  static QString DocumentSource(const char* name) {
    QFile file(QString(CORVANEL_DOC_SOURCES_DIR) + "/" + name + ".md");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
  }
  static QString Document(const char* name) { return DocumentSource(name).simplified(); }
  // Where the shadow tip of a stick one unit tall stands at an hour: east
  // and north of the stick's foot.
  QPointF ShadowTip(double latitude, std::int64_t day, double hour) {
    const double r = SolarModelState::kPi / 180.0;
    const double length = 1.0 / std::tan(model.CalculateSunAltitude(latitude, Dec(day), hour) * r);
    const double azimuth = Azimuth(latitude, day, hour) * r;
    return {-length * std::sin(azimuth), -length * std::cos(azimuth)};
  }
  // Degrees between true east-west and the line from the shadow tip's mark
  // at an hour to its mark 15 minutes later.
  double ShadowStickError(double latitude, std::int64_t day, double hour) {
    const QPointF move = ShadowTip(latitude, day, hour + 0.25) - ShadowTip(latitude, day, hour);
    return std::fabs(std::atan2(move.y(), move.x()) * 180.0 / std::numbers::pi);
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
  ExpectSays(Answer(kEarthOrbitTab, 4, 1),
             "about March 20 (day 80, Mar 21, in this program) and September 22 (day 265), and "
             "the solstices about June 21 (day 172) and December 21 (day 355)");
  EXPECT_EQ(model.DaysSpring, 92);
  EXPECT_EQ(model.DaysSummer, 93);
  EXPECT_EQ(model.DaysFall, 90);
  EXPECT_EQ(model.DaysWinter, 90);
  ExpectSays(Answer(kEarthOrbitTab, 4, 3),
             "spring (92 days) and summer (93 days) are longer than fall (90 "
             "days) and winter (90 days)");
  ExpectSays(Answer(kYearlyTrendsTab, 3, 2),
             "winter lasts 90 days, spring 92, summer 93 and fall 90");
  ExpectSays(Document("EarthSeasons"), "spring lasts 92 days, summer 93, fall 90 and winter 90");
}

// The model's March equinox is day 80, Mar 21, with the Sun a hair south of
// the equator; the real one falls on March 20 in most years of this
// century (the almanacs' mean equinox), never after March 21. Every text
// that dates it says so in the same words.
TEST_F(ModelFigures, MarchEquinoxDate) {
  EXPECT_EQ(model.DaySpringEquinox, 80);
  model.CalculateDate(80);
  EXPECT_EQ(model.DateOut, "Mar 21");
  EXPECT_LT(Dec(80), 0.0);
  EXPECT_GT(Dec(80), -0.05);
  int onMarch20 = 0;
  for (int year = 2000; year < 2100; ++year) {
    const double y = (year - 2000) / 1000.0;
    // Days from 2000 January 1.0 to the equinox, and to March 1.0 of the
    // year (every fourth year a leap year, 2000 among them).
    const double equinox = 79.30984 + 365242.37404 * y + 0.05169 * y * y - 0.00411 * y * y * y -
                           0.00057 * y * y * y * y;
    const int march1 = 365 * (year - 2000) + (year - 1997) / 4 + 31 + 28 + (year % 4 == 0);
    const double fromMarch1 = equinox - march1;
    EXPECT_LT(fromMarch1, 21.0) << year;  // by the end of March 21
    if (fromMarch1 >= 19.0 && fromMarch1 < 20.0) ++onMarch20;
  }
  EXPECT_GE(onMarch20, 70);

  const QString wording = "about March 20 (day 80, Mar 21, in this program)";
  ExpectSays(Answer(kEarthOrbitTab, 4, 1), wording);
  ExpectSays(Document("CorvanelKeyTerms"), wording);
  ExpectSays(Document("EarthSeasons"), wording);
  // No other date for it: no paragraph speaks of the equinox on March 21.
  QStringList paragraphs;
  for (const TabDefinition* tab : TabDefinitions()) {
    if (tab->Texts == nullptr) continue;
    const TabTeachingTexts& texts = tab->Texts();
    for (const QStringList& introduction : texts.Introductions) paragraphs += introduction;
    for (const ChallengeEntry& c : texts.Challenges)
      paragraphs += QStringList{c.Question} + c.Answers;
    paragraphs += texts.BigIdeas;
  }
  for (const char* document :
       {"CorvanelKeyTerms", "UsingDeclinationCircles", "CalculatingTimeWithDeclinationCircles",
        "DeclinationCirclesAndRadiationBudgets", "EarthSeasons", "DeclinationCircleChallenges1",
        "DeclinationCircleChallenges2"}) {
    paragraphs += DocumentSource(document).split('\n');
  }
  for (const QString& paragraph : paragraphs) {
    EXPECT_FALSE(paragraph.contains("equinox", Qt::CaseInsensitive) &&
                 paragraph.contains("March 21"))
        << paragraph.toStdString();
  }
}

// This simulation moves the Earth along its orbit at an even pace, so its
// seasons differ only because the Sun stands off the orbit's centre. The
// real Earth (eccentricity 0.0167, perihelion at the Sun's longitude
// 282.9°, a tropical year of 365.2422 days) keeps Kepler's timing, faster
// near the Sun, which adds to the difference.
TEST_F(ModelFigures, SeasonLengthsModelAndRealEarth) {
  // Even pace: the orbit's daily steps are all the same length, to a few
  // parts in a hundred thousand, while the direction seen from the Sun
  // turns by unequal steps.
  double shortest = 1e9, longest = 0.0, slowest = 1e9, fastest = 0.0;
  const double e = model.Eccentricity, b = std::sqrt(1 - e * e);
  for (std::int64_t day = 1; day <= 365; ++day) {
    const double a0 = model.CalculateOrbitAngle(day), a1 = model.CalculateOrbitAngle(day + 1);
    const double step = std::hypot(std::cos(a1) - std::cos(a0), b * (std::sin(a1) - std::sin(a0)));
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
    const double turn = std::remainder(std::atan2(b * std::sin(a1), std::cos(a1) - e) -
                                           std::atan2(b * std::sin(a0), std::cos(a0) - e),
                                       2 * std::numbers::pi);
    slowest = std::min(slowest, turn);
    fastest = std::max(fastest, turn);
  }
  EXPECT_LT(longest / shortest, 1.0002);
  EXPECT_GT(fastest / slowest, 1.03);

  // Season lengths of an orbit, winter, spring, summer, fall: from the
  // Sun's longitude 270°, 0°, 90°, 180° to the next; `kepler` times the
  // orbit by Kepler's equation, otherwise at an even pace.
  auto seasons = [](bool kepler) {
    const double eccentricity = 0.0167, perihelion = 282.9, year = 365.2422;
    const double pi = std::numbers::pi;
    auto time = [&](double longitude) {
      const double trueAnomaly = (longitude - perihelion) * pi / 180.0;
      const double anomaly = 2 * std::atan(std::sqrt((1 - eccentricity) / (1 + eccentricity)) *
                                           std::tan(trueAnomaly / 2));
      const double mean = kepler ? anomaly - eccentricity * std::sin(anomaly) : anomaly;
      return mean / (2 * pi) * year;
    };
    std::array<double, 4> lengths{};
    for (int k = 0; k < 4; ++k) {
      const double from = 270.0 + 90.0 * k;
      lengths[k] = std::fmod(time(from + 90.0) - time(from) + 2 * year, year);
    }
    return lengths;
  };
  const std::array<double, 4> real = seasons(true), evenPace = seasons(false);
  const double expected[] = {89.0, 92.8, 93.6, 89.8};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(real[k], expected[k], 0.05) << k;
  // Kepler's timing about doubles the spread the off-centre Sun gives.
  const double realSpread = real[2] - real[0], evenSpread = evenPace[2] - evenPace[0];
  EXPECT_GT(realSpread, 1.7 * evenSpread);
  EXPECT_LT(realSpread, 2.3 * evenSpread);

  const QString seasons3 = Answer(kYearlyTrendsTab, 3, 2);
  ExpectSays(seasons3, "moves the Earth along its orbit at an even pace");
  ExpectSays(seasons3, "only because the Sun stands off the center of the orbit");
  ExpectSays(seasons3, "winter lasts about 89.0 days, spring 92.8, summer 93.6 and fall 89.8");
  EXPECT_FALSE(seasons3.contains("faster when it is nearer, so"));
  const QString document = Document("EarthSeasons");
  ExpectSays(document, "Corvanel moves the Earth along its orbit at an even pace");
  ExpectSays(document, "spring lasts about 92.8 days, summer 93.6, fall 89.8 and winter 89.0");
  // The challenge sheet tells the same cause.
  ExpectSays(Document("DeclinationCircleChallenges2"),
             "The Sun is not at the center of the Earth’s elliptical orbit");
}

// Applications challenge 5: two marks of a shadow tip 15 minutes apart
// point east only near the equinoxes and around midday.
TEST_F(ModelFigures, ShadowStickError) {
  const struct {
    double Latitude;
    std::int64_t Day;
    double Hour;     // of the first mark
    double Degrees;  // off east-west, as the text rounds it
    const char* Words;
  } cases[] = {
      {45.0, kJun21, 9.0, 18.0, "about 18° at 9:00 and 28° at 7:00 at 45°N on June 21"},
      {45.0, kJun21, 7.0, 28.0, "about 18° at 9:00 and 28° at 7:00 at 45°N on June 21"},
      {60.0, kJun21, 7.0, 34.0, "by 34° at 7:00 at 60°N"},
      {0.0, kJun21, 9.0, 17.0, "on the equator at a solstice by 17° at 9:00"},
      {0.0, kDec21, 9.0, 17.0, "on the equator at a solstice by 17° at 9:00"},
  };
  const QString survival = Answer(kApplicationsTab, 5);
  for (const auto& c : cases) {
    EXPECT_NEAR(ShadowStickError(c.Latitude, c.Day, c.Hour), c.Degrees, 0.5)
        << c.Latitude << " " << c.Day << " " << c.Hour;
    ExpectSays(survival, c.Words);
  }
  // Good at the equinox all day and around midday on any day.
  for (double latitude : {0.0, 30.0, 45.0, 60.0}) {
    for (double hour : {7.0, 8.0, 9.0, 10.0, 11.0, 14.0, 16.0}) {
      EXPECT_LT(ShadowStickError(latitude, kMar21, hour), 0.5) << latitude << " " << hour;
    }
    for (std::int64_t day : {kJun21, kDec21}) {
      EXPECT_LT(ShadowStickError(latitude, day, 12.0 - 0.125), 1.0) << latitude << " " << day;
    }
  }
  ExpectSays(survival, "only near the equinoxes and around midday");
  // Elsewhere the error grows with the latitude and with the distance from
  // the equinox, to 15-35° in the morning and afternoon of a solstice.
  double previous = 0.0;
  for (double latitude : {0.0, 30.0, 45.0, 60.0}) {
    const double error = ShadowStickError(latitude, kJun21, 7.0);
    EXPECT_GT(error, previous) << latitude;
    previous = error;
    for (double hour : {7.0, 8.0, 9.0, 14.75, 15.75, 16.75}) {
      const double atHour = ShadowStickError(latitude, kJun21, hour);
      EXPECT_GE(atHour, 15.0) << latitude << " " << hour;
      EXPECT_LE(atHour, 35.0) << latitude << " " << hour;
    }
  }
  previous = 0.0;
  for (std::int64_t day : {kMar21, kApr1, std::int64_t{121}, std::int64_t{141}, kJun21}) {
    const double error = ShadowStickError(45.0, day, 9.0);
    EXPECT_GT(error, previous) << day;
    previous = error;
  }
  ExpectSays(survival,
             "grows with the latitude and with the distance from the equinox, to 15-35° "
             "in the morning and afternoon");
  EXPECT_FALSE(survival.contains("at most times of day"));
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
  ExpectSays(Answer(kEarthOrbitTab, 1), "January 1: from about 67°S to the South Pole");
  // On Mar 21 (declination -0.04°) every circle is about half lit, but the
  // South Pole's point lies in the light all day and the North Pole's in
  // the dark.
  EXPECT_EQ(Hours(-90.0, kMar21), 24.0);
  EXPECT_EQ(Hours(90.0, kMar21), 0.0);
  ExpectSays(Answer(kEarthOrbitTab, 1),
             "March 21: every circle is about half lit, so every latitude has close "
             "to 12 hours of daylight");
  ExpectSays(Answer(kEarthOrbitTab, 1),
             "the South Pole counts 24 hours of daylight and the North Pole none");
  ExpectSays(Answer(kEarthOrbitTab, 1), "June 21: from about 66.5°N to the North Pole");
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
      {kEarthViewTab,
       5,
       49.0,
       kJan1,
       8.0,
       8.0,
       -37.0,
       NAN,
       {"about 24 × 1/3 = 8 hours", "near 12 - 8/2 = 8 AM", "37° south of east"}},
      {kEarthViewTab,
       6,
       49.0,
       kJul4,
       16.0,
       4.0,
       36.0,
       NAN,
       {"about 24 × 2/3 = 16 hours", "near 12 - 16/2 = 4 AM", "36° north of east"}},
      {kDailyTrendsTab,
       1,
       -64.0,
       kFeb13,
       16.0,
       4.0,
       -33.0,
       40.0,
       {"16 hours of daylight", "about 4 AM", "33° south of east"}},
      {kDailyTrendsTab,
       2,
       -64.0,
       kJul14,
       4.0 + 40.0 / 60.0,
       9.0 + 40.0 / 60.0,
       58.0,
       4.0,
       {"4 hours 40 minutes", "about 9:40 AM", "58° north of east"}},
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
  ExpectSays(Answer(kDailyTrendsTab, 1), "to the north, 40° above the horizon");
  ExpectSays(Answer(kDailyTrendsTab, 2), "only 4° above the horizon");
}

// Applications: the hike, the two islands and the photograph.
TEST_F(ModelFigures, ApplicationsAnswers) {
  // Hiking north at 8 AM at 35°S on January 1: the Sun just behind the
  // right side (east); back south at 6 PM: about 20° from the right (west)
  // toward the front (south).
  EXPECT_NEAR(Azimuth(-35.0, kJan1, 8.0), 90.0 + 4.0, 1.0);
  EXPECT_NEAR(270.0 - Azimuth(-35.0, kJan1, 18.0), 20.0, 1.5);
  ExpectSays(Answer(kApplicationsTab, 2), "about 20° in front of your right shoulder");

  // Just under 13 hours on April 1 at 58 to 59°N.
  for (double latitude : {58.0, 58.5, 59.0}) {
    EXPECT_GT(Hours(latitude, kApr1), 12.9) << latitude;
    EXPECT_LT(Hours(latitude, kApr1), 13.0) << latitude;
  }
  ExpectSays(Question(kApplicationsTab, 3), "just under 13 hours");
  EXPECT_EQ(Answer(kApplicationsTab, 3), "Around 58 and 59°N.");

  // A noon Sun 48.5° high to the south on November 15 at 22.5°N.
  EXPECT_NEAR(model.CalculateLocalNoonSunAngle(22.5, Dec(kNov15)), 48.5, 0.05);
  EXPECT_LT(Dec(kNov15), 22.5);  // the Sun south of the island: shadows point north
  ExpectSays(Question(kApplicationsTab, 4), "points due north");
  ExpectSays(Question(kApplicationsTab, 4), "local noon Sun angle of 48.5°");
  EXPECT_EQ(Answer(kApplicationsTab, 4), "Roughly 22.5°N.");

  // K2's north face is lit while the Sun is north of the east-west line:
  // from mid April to the end of August for 1.2 to 3.7 hours after sunrise
  // and as long before sunset, longest at the June solstice.
  auto northLitHours = [this](std::int64_t day, double from) {
    double lit = 0.0;
    for (double t = from; t < from + 12.0; t += 1.0 / 120.0) {
      const double a = Azimuth(36.0, day, t);
      if (model.CalculateSunAltitude(36.0, Dec(day), t) > 0.0 && (a < 90.0 || a > 270.0)) {
        lit += 1.0 / 120.0;
      }
    }
    return lit;
  };
  double fewest = 24.0, most = 0.0;
  std::int64_t mostDay = 0;
  for (std::int64_t day = 105; day <= 243; ++day) {  // Apr 15 to Aug 31
    const double morning = northLitHours(day, 0.0);
    EXPECT_NEAR(northLitHours(day, 12.0), morning, 0.02) << day;
    fewest = std::min(fewest, morning);
    if (morning > most) {
      most = morning;
      mostDay = day;
    }
  }
  EXPECT_NEAR(fewest, 1.2, 0.05);
  EXPECT_NEAR(most, 3.7, 0.05);
  EXPECT_LE(std::abs(mostDay - kJun21), 3);
  EXPECT_NEAR(northLitHours(105, 0.0), 1.4, 0.05);  // Apr 15
  EXPECT_EQ(northLitHours(kSep22 + 5, 0.0), 0.0);
  // The light comes with the Sun: the face is lit from sunrise on.
  const double sunrise = 12.0 - Hours(36.0, kJun21) / 2.0;
  EXPECT_LT(Azimuth(36.0, kJun21, sunrise + 0.05), 90.0);
  const QString photography = Answer(kApplicationsTab, 1);
  ExpectSays(photography, "A few hours right after sunrise and again right before sunset");
  ExpectSays(photography,
             "about 1.2 to 3.7 hours after sunrise and again before sunset, longest "
             "at the June solstice");
  EXPECT_FALSE(photography.contains("before sunrise"));
}

// Yearly Trends: distances, energies and noon angles.
TEST_F(ModelFigures, OrbitAndEnergy) {
  EXPECT_NEAR(model.CalculateDistanceFromSun(4), 0.983, 0.0005);
  EXPECT_NEAR(model.CalculateDistanceFromSun(186), 1.017, 0.0005);
  const double ratio =
      std::pow(model.CalculateDistanceFromSun(186) / model.CalculateDistanceFromSun(4), 2.0);
  EXPECT_NEAR(ratio, 1.07, 0.005);
  const QString orbit = Answer(kYearlyTrendsTab, 2, 6);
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
  ExpectSays(Answer(kYearlyTrendsTab, 1),
             "the southern summers get more of it and the southern winters less");

  // The poles get the most energy of any latitude at their summer solstice.
  for (double latitude = -89.5; latitude <= 89.5; latitude += 0.5) {
    EXPECT_LT(model.CalculateTotalDailySolarEnergy(latitude, Dec(kJun21),
                                                   model.CalculateDistanceFromSun(kJun21)),
              north)
        << latitude;
  }

  EXPECT_NEAR(model.CalculatePeakSolarEnergy(0.0, 23.5), 91.7, 0.05);
  ExpectSays(Answer(kYearlyTrendsTab, 2, 3), "66.5° (90° - 23.5°)");
  ExpectSays(Answer(kYearlyTrendsTab, 2, 3), "91.7% of the radiation");
  EXPECT_NEAR(model.CalculatePeakSolarEnergy(90.0, 23.5), 40.0, 0.2);
  ExpectSays(Answer(kYearlyTrendsTab, 2, 4), "at most 40% of the sunlight");
  EXPECT_NEAR(std::sqrt(1.0 - model.Eccentricity * model.Eccentricity), 0.99986, 0.000005);
  ExpectSays(TeachingTexts(kEarthOrbitTab).BigIdeas[4], "99.986%");
  ExpectSays(TeachingTexts(kEarthOrbitTab).BigIdeas[4], "(this simulation uses 0.017)");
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
  ExpectSays(Answer(kDailyTrendsTab, 4), "90° - 30° + 23.5° = 83.5°");
  ExpectSays(Answer(kDailyTrendsTab, 4), "90° - 30° - 23.5° = 36.5°");
  ExpectSays(Answer(kDailyTrendsTab, 3), "60° above the horizon at 30°S");
  ExpectSays(Answer(kDailyTrendsTab, 3), "the local noon Sun angle is 90° - abs(latitude)");
  ExpectSays(Answer(kEarthViewTab, 7), "60° above the horizon at 30°N");

  // The Sun never passes south of the zenith at the Tropic of Capricorn.
  for (std::int64_t day = 1; day <= 365; ++day) {
    EXPECT_GE(Dec(day), -23.5) << day;
    EXPECT_LE(model.CalculateLocalNoonSunAngle(-23.5, Dec(day)), 90.0) << day;
  }
  EXPECT_NEAR(model.CalculateLocalNoonSunAngle(-23.5, Dec(kDec21)), 90.0, 1e-4);
  ExpectSays(Answer(kDailyTrendsTab, 12),
             "at the Tropic itself the noon Sun only reaches the zenith");

  double equator = 0.0, southPole = 0.0;
  for (std::int64_t day = 1; day <= 365; ++day) {
    equator += Hours(0.0, day) / 365.0;
    southPole += Hours(-90.0, day) / 365.0;
  }
  EXPECT_NEAR(equator, 12.0, 1e-6);
  EXPECT_NEAR(southPole, 12.0, 0.15);
  ExpectSays(Answer(kDailyTrendsTab, 9), "an average of about 12 hours");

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
  ExpectSays(Answer(kDailyTrendsTab, 13), "about 0.4° a day, at the equinoxes");
  // The graph's labels name both hemispheres' seasons, and so does the
  // answer: the March equinox begins the northern spring and the southern
  // fall, the September one the reverse.
  model.CalculateDate(model.DaySpringEquinox);
  EXPECT_TRUE(model.DateOut.starts_with("Mar"));
  model.CalculateDate(model.DayFallEquinox);
  EXPECT_TRUE(model.DateOut.starts_with("Sep"));
  EXPECT_LT(Dec(model.DaySpringEquinox - 5), 0.0);
  EXPECT_GT(Dec(model.DaySpringEquinox + 5), 0.0);
  ExpectSays(Answer(kDailyTrendsTab, 13),
             "In March spring begins in the Northern Hemisphere and fall in the Southern; in "
             "September fall begins in the north and spring in the south.");
}

}  // namespace
}  // namespace corvanel
