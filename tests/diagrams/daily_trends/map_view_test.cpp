// The map view from the zenith: the green disc, its letters and grid, the
// projected path and the hourly Suns coloured by the model's day/night
// table, the day Suns over the night Suns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "daily_trends_test_support.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

const double kR = 685 * 300.0 / 687;

std::vector<std::string> Letters(const std::vector<DrawCall>& rec) {
  std::vector<std::string> found;
  for (const std::string& t : Texts(rec)) {
    if (t == "N" || t == "S" || t == "E" || t == "W" || t == "Z") found.push_back(t);
  }
  return found;
}

TEST(MapView, CaptionsDiscCrossAndLetters) {
  const std::vector<DrawCall> rec = Record(Inputs(kMapView));
  const DrawCall* down = FindText(rec, "Looking down from zenith.");
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->Coords, (std::vector<double>{480, 30}));
  EXPECT_EQ(down->Color, kBlack);
  EXPECT_EQ(FindText(rec, "Use to navigate by sun and shadow.")->Coords,
            (std::vector<double>{440, 50}));

  const auto discs = Calls(rec, DrawOp::DrawArcShape, kDisc);
  ASSERT_EQ(discs.size(), 1U);
  EXPECT_EQ(discs[0]->Coords[0], 350);
  EXPECT_EQ(discs[0]->Coords[1], 342.5);
  EXPECT_DOUBLE_EQ(discs[0]->Coords[2], 2 * kR);
  EXPECT_EQ(discs[0]->Coords[5], 6.283);

  EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kWhite).size(), 2U);
  EXPECT_EQ(Letters(rec), (std::vector<std::string>{"N", "E", "S", "W"}));
  EXPECT_EQ(FindText(rec, "N")->Coords[0], 344);
  EXPECT_DOUBLE_EQ(FindText(rec, "N")->Coords[1], 342 - kR - 12);
}

TEST(MapView, PoleLettersFollowTheLatitudeExactly) {
  EXPECT_EQ(Letters(Record(Inputs(kMapView, 1, 90.0), {.Latitude = 90.0})),
            (std::vector<std::string>{"S", "S", "S", "S"}));
  EXPECT_EQ(Letters(Record(Inputs(kMapView, 1, -90.0), {.Latitude = -90.0})),
            (std::vector<std::string>{"N", "N", "N", "N"}));
  EXPECT_EQ(Letters(Record(Inputs(kMapView, 1, 89.99), {.Latitude = 89.99})),
            (std::vector<std::string>{"N", "E", "S", "W"}));
}

TEST(MapView, GridOfAltitudeCirclesAndDirectionLines) {
  const std::vector<DrawCall> rec = Record(Inputs(kMapView, 1, 45.0, 10, false, true));
  const auto white = Calls(rec, DrawOp::DrawLine, kWhite);
  // Two cross lines, eight circles of 360 segments, seventeen diameters.
  ASSERT_EQ(white.size(), 2U + 8 * 360 + 17);
  // The circle of altitude 80 has radius r sin 10, truncated: 51.
  EXPECT_EQ(white[2]->Coords[0], 350 + 51);
  EXPECT_EQ(white[2]->Coords[1], 342);
}

// The map view draws its night Suns first and its day Suns over them; its
// Suns in step order (step a at a/15), told by their hour labels: step k is
// clock hour 6 + k north of the equator and on it, 6 - k south of it.
std::vector<const DrawCall*> SunsByStep(const std::vector<DrawCall>& rec, double latitude) {
  std::vector<const DrawCall*> byStep(24, nullptr);
  for (const LabelledSun& sun : LabelledSuns(rec)) {
    EXPECT_EQ(sun.Hours.size(), 1U);
    const int hour = sun.Hours.at(0);
    const int step = latitude >= 0 ? (hour - 6 + 24) % 24 : (6 - hour + 24) % 24;
    EXPECT_EQ(byStep[static_cast<std::size_t>(step)], nullptr) << step;
    byStep[static_cast<std::size_t>(step)] = sun.Sun;
  }
  for (const DrawCall* sun : byStep) EXPECT_NE(sun, nullptr);
  return byStep;
}

TEST(MapView, DiscAndSunsInThePicture) {
  const DailyTrendsInputs in = Inputs(kMapView, 172, 45.0, 10, true);
  const QImage image = Paint(in);
  EXPECT_EQ(Pixel(image, 200, 300), kDisc);
  EXPECT_EQ(Pixel(image, 500, 500), kDisc);
  EXPECT_EQ(Pixel(image, 20, 600), kWhite);

  const std::vector<DrawCall> rec = Record(in);
  const auto suns = SunsByStep(rec, 45.0);
  // Step 90 is local noon north of the equator, step 270 midnight; the
  // Suns' centres are one pixel right of and below their points.
  const auto [noonX, noonY] = SunPoint(*suns[6]);
  const auto [nightX, nightY] = SunPoint(*suns[18]);
  EXPECT_EQ(Pixel(image, static_cast<int>(noonX) + 1, static_cast<int>(noonY) + 1), kSunAbove);
  EXPECT_EQ(Pixel(image, static_cast<int>(nightX) + 1, static_cast<int>(nightY) + 1), kSunBelow);
}

TEST(MapView, SunColoursComeFromTheDayNightTable) {
  SolarModelState m = OpenedModel();
  const std::vector<DrawCall> rec = RecordCalls(
      kW, kH, [&](Graphics& g) { DrawDailyTrends(g, m, Inputs(kMapView, 172, 45.0, 10, true)); });
  const auto suns = SunsByStep(rec, 45.0);
  int yellow = 0;
  for (std::int64_t k = 0; k < 24; ++k) {
    EXPECT_EQ(suns[static_cast<std::size_t>(k)]->Color,
              m.SunDayNight(k) == 1 ? kSunAbove : kSunBelow)
        << k;
    yellow += m.SunDayNight(k) == 1 ? 1 : 0;
  }
  // 45°N at the June solstice: the hours 5 to 19.
  EXPECT_EQ(yellow, 15);
}

TEST(MapView, NoDayNightTableWithoutSuns) {
  SolarModelState m = OpenedModel();
  for (std::int64_t k = 0; k < 24; ++k) m.SunDayNight(k) = 7;
  RecordCalls(kW, kH, [&](Graphics& g) { DrawDailyTrends(g, m, Inputs(kMapView, 172, 45.0, 0)); });
  EXPECT_EQ(m.SunDayNight(0), 7);
  RecordCalls(kW, kH, [&](Graphics& g) { DrawDailyTrends(g, m, Inputs(kMapView, 172, 45.0, 1)); });
  EXPECT_EQ(m.SunDayNight(0), 1);
}

// The equator has night like every other latitude; where a morning and an
// evening Sun share a point of the path, the day Sun is drawn over the
// night one.
TEST(MapView, EquatorNightSunsUnderTheDaySuns) {
  for (const double latitude : {0.0, 0.5, -0.5}) {
    SCOPED_TRACE(latitude);
    const std::vector<DrawCall> rec =
        Record(Inputs(kMapView, 172, latitude, 10, true), {.Latitude = latitude});
    int yellow = 0;
    for (const DrawCall* sun : Suns(rec)) yellow += sun->Color == kSunAbove ? 1 : 0;
    // The hours 6 to 18 north of the equator and on it; 7 to 17 at 0.5°S.
    EXPECT_EQ(yellow, latitude < 0 ? 11 : 13);
    const auto suns = SunsByStep(rec, latitude);
    std::size_t lastNight = 0;
    std::size_t firstDay = rec.size();
    for (const DrawCall* sun : suns) {
      const auto at = static_cast<std::size_t>(sun - rec.data());
      if (sun->Color == kSunAbove) firstDay = std::min(firstDay, at);
      if (sun->Color != kSunAbove) lastNight = std::max(lastNight, at);
    }
    EXPECT_LT(lastNight, firstDay);
  }
  // On the equator the path is a segment: steps k and 24 - k coincide, 7
  // and 5 o'clock at step 1 and 23; the day Sun shows there.
  const DailyTrendsInputs in = Inputs(kMapView, 172, 0.0, 10, true);
  const std::vector<DrawCall> equator = Record(in, {.Latitude = 0.0});
  const auto suns = SunsByStep(equator, 0.0);
  EXPECT_EQ(SunPoint(*suns[1]), SunPoint(*suns[23]));
  EXPECT_EQ(suns[1]->Color, kSunAbove);
  EXPECT_EQ(suns[23]->Color, kSunBelow);
  const auto [x, y] = SunPoint(*suns[23]);
  EXPECT_EQ(Pixel(Paint(in, {.Latitude = 0.0}), static_cast<int>(x) + 1, static_cast<int>(y) + 1),
            kSunAbove);
}

TEST(MapView, HourLabelsByHemisphere) {
  const struct {
    double Latitude;
    const char* Noon;      // at step 90, the lowest point
    const char* Midnight;  // at step 270, the highest point
    const char* Step15;
  } cases[] = {{45.0, "12", "0", "7"}, {0.0, "12", "0", "7"}, {-45.0, "00", "12", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Latitude);
    const std::vector<DrawCall> rec =
        Record(Inputs(kMapView, 80, c.Latitude, 10, true), {.Latitude = c.Latitude});
    const auto suns = SunsByStep(rec, c.Latitude);
    const auto at = [&](std::size_t step, double dx, double dy) {
      const auto [x, y] = SunPoint(*suns[step]);
      return std::vector<double>{x + dx, y + dy};
    };
    EXPECT_EQ(FindText(rec, c.Noon)->Coords, at(6, -8, 18));
    EXPECT_EQ(FindText(rec, c.Midnight)->Coords, at(18, -4, -12));
    EXPECT_EQ(FindText(rec, c.Step15)->Coords, at(1, -4, 18));
    // On the equinox the Sun rises due east and sets due west: 6 and 18
    // would stand on "E" and "W", and step above or below them instead.
    for (const auto& [hour, letter, designed] :
         {std::tuple{"6", "E", at(0, 8, 8)}, std::tuple{"18", "W", at(12, -18, 8)}}) {
      const DrawCall* label = FindText(rec, hour);
      EXPECT_FALSE(Overlap(BoundsOf(*label), BoundsOf(*FindText(rec, letter)))) << hour;
      EXPECT_EQ(label->Coords[0], designed[0]) << hour;
      EXPECT_NEAR(label->Coords[1], designed[1], 25) << hour;
    }
  }
}

// On the equinox the Sun rises due east and sets due west: its path is one
// closed curve through the horizon's east and west points on the rim. At
// the pole the Sun circles at one height all day.
TEST(MapView, EquinoxPathReachesTheRimAndPolePathIsACircle) {
  const std::vector<DrawCall> equinox = Record(Inputs(kMapView, 80));
  const auto outline = Calls(equinox, DrawOp::DrawLine, kBlack);
  ASSERT_GT(outline.size(), 2U);
  bool east = false;
  bool west = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::vector<double>& line = outline[i]->Coords;
    const std::vector<double>& next = outline[(i + 1) % outline.size()]->Coords;
    EXPECT_EQ((std::vector<double>{line[2], line[3]}), (std::vector<double>{next[0], next[1]}))
        << "a gap after line " << i;
    east = east || std::hypot(line[2] - (350 + kR), line[3] - 342) <= 1.5;
    west = west || std::hypot(line[2] - (350 - kR), line[3] - 342) <= 1.5;
  }
  EXPECT_TRUE(east);
  EXPECT_TRUE(west);

  // At the pole every step lies r cos(declination) from the centre.
  const std::vector<DrawCall> pole = Record(Inputs(kMapView, 172, 90.0), {.Latitude = 90.0});
  for (const DrawCall* sun : Suns(pole)) {
    const auto [x, y] = SunPoint(*sun);
    EXPECT_NEAR(std::hypot(x - 350, y - 342), kR * std::cos(23.5 * 3.14159265 / 180), 2.0);
    EXPECT_EQ(sun->Color, kSunAbove);
  }
}

}  // namespace
}  // namespace corvanel
