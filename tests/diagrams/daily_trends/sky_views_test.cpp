// The North/South and East/West views: the horizon scene they share, the
// Sun's path, the hourly Suns and their labels.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "daily_trends_test_support.h"
#include "model/sun_altitude.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

using Point = std::pair<double, double>;

std::vector<Point> SunPoints(const std::vector<DrawCall>& rec) {
  std::vector<Point> points;
  for (const DrawCall* sun : Suns(rec)) points.push_back(SunPoint(*sun));
  return points;
}

// ---- Horizon scene ---------------------------------------------------------

TEST(HorizonScene, SkyAboveGroundBelowAndTheGreenHorizon) {
  for (std::int64_t view : {kNorthSouthView, kEastWestView}) {
    SCOPED_TRACE(view);
    const QImage image = Paint(Inputs(view, 1, 45.0, 0));
    EXPECT_EQ(Pixel(image, 250, 200), kSky);
    EXPECT_EQ(Pixel(image, 200, 300), kSky);
    EXPECT_EQ(Pixel(image, 250, 500), kGround);
    EXPECT_EQ(Pixel(image, 450, 600), kGround);
    EXPECT_EQ(Pixel(image, 150, 342), kHorizon);
    // Outside the dial the canvas stays white.
    EXPECT_EQ(Pixel(image, 20, 600), kWhite);
    EXPECT_EQ(Pixel(image, 680, 150), kWhite);
  }
}

TEST(HorizonScene, GridOfChordsOnlyWhenAsked) {
  const std::vector<DrawCall> plain = Record(Inputs(kNorthSouthView));
  const std::vector<DrawCall> grid = Record(Inputs(kNorthSouthView, 1, 45.0, 10, false, true));
  // The zenith line alone, then 17 + 8 + 8 chords.
  EXPECT_EQ(Calls(plain, DrawOp::DrawLine, kGrid).size(), 1U);
  const auto lines = Calls(grid, DrawOp::DrawLine, kGrid);
  ASSERT_EQ(lines.size(), 34U);
  // The ninth horizontal chord lies on the horizon, over the green line.
  const auto* ninth = lines[9];
  EXPECT_NEAR(ninth->Coords[1], 342, 1e-6);
  EXPECT_NEAR(ninth->Coords[3], 342, 1e-6);
  EXPECT_EQ(ninth->PenWidth, 1);
  const auto horizon = Calls(grid, DrawOp::DrawLine, kHorizon);
  ASSERT_EQ(horizon.size(), 1U);
  EXPECT_EQ(horizon[0]->PenWidth, 2);
  EXPECT_LT(horizon[0], ninth);
  // Grid and no grid draw the same day and path.
  EXPECT_EQ(Suns(plain).size(), Suns(grid).size());
}

TEST(HorizonScene, DegreeDotsAroundTheRim) {
  const std::vector<DrawCall> rec = Record(Inputs(kEastWestView, 1, 45.0, 0));
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlue).size(), 360U);
  const auto red = Calls(rec, DrawOp::FillOval, kRed);
  ASSERT_EQ(red.size(), 72U + 36U);
  // The large dot at the zenith: the rim point (350, 42.87...) truncated.
  EXPECT_EQ(red[72]->Coords, (std::vector<double>{348, 40, 4, 4}));
  EXPECT_EQ(red[0]->Coords, (std::vector<double>{349, 41, 2, 2}));
}

TEST(HorizonScene, SameSceneForEveryDayAndLatitude) {
  const auto scene = [](const std::vector<DrawCall>& rec) {
    std::vector<std::vector<double>> lines;
    for (const DrawCall* call : Calls(rec, DrawOp::DrawLine, kGrid)) lines.push_back(call->Coords);
    lines.push_back(Calls(rec, DrawOp::DrawLine, kHorizon).at(0)->Coords);
    return lines;
  };
  const auto reference = scene(Record(Inputs(kEastWestView, 1, 45.0, 10, false, true)));
  for (const auto& [day, latitude] : {std::pair{172, 90.0}, {80, -90.0}, {355, 0.0}}) {
    EXPECT_EQ(scene(Record(Inputs(kEastWestView, day, latitude, 10, false, true),
                           {.Latitude = latitude})),
              reference);
  }
}

// ---- North/South view --------------------------------------------------------

TEST(NorthSouthView, CaptionsLettersAndChord) {
  const std::vector<DrawCall> rec = Record(Inputs(kNorthSouthView));
  const DrawCall* east = FindText(rec, "Looking into diagram is East,");
  ASSERT_NE(east, nullptr);
  EXPECT_EQ(east->Coords, (std::vector<double>{480, 30}));
  EXPECT_EQ(east->Color, kGrey);
  EXPECT_EQ(FindText(rec, "out of diagram is West.")->Coords, (std::vector<double>{500, 50}));
  EXPECT_EQ(FindText(rec,
                     "Green is the horizon, light blue is sky above horizon, and brown is below "
                     "horizon.")
                ->Coords,
            (std::vector<double>{20, 670}));
  const DrawCall* n = FindText(rec, "N");
  ASSERT_NE(n, nullptr);
  EXPECT_NEAR(n->Coords[0], 350 - 685 * 300.0 / 687 - 18, 1e-9);
  EXPECT_EQ(n->Coords[1], 348);
  EXPECT_NE(FindText(rec, "S"), nullptr);
  EXPECT_NE(FindText(rec, "Z"), nullptr);
  // The chord from the noon point to the midnight point, in whole pixels.
  const auto black = Calls(rec, DrawOp::DrawLine, kBlack);
  ASSERT_EQ(black.size(), 1U);
  EXPECT_EQ(black[0]->Coords, (std::vector<double>{627, 230, 238, 619}));
}

TEST(NorthSouthView, StartStateSunsOnTheChord) {
  const std::vector<DrawCall> rec = Record(Inputs(kNorthSouthView));
  const std::vector<Point> expected{{432, 424}, {432, 424}, {482, 374}, {382, 474}, {529, 327},
                                    {335, 521}, {570, 286}, {294, 562}, {600, 256}, {264, 592},
                                    {620, 236}, {244, 612}, {627, 230}, {238, 619}};
  EXPECT_EQ(SunPoints(rec), expected);
  const auto suns = Suns(rec);
  for (std::size_t k = 0; k < suns.size(); ++k) {
    // P(2) to P(6), the hours 8 to 16, stand above the horizon.
    const bool noonHalf = k % 2 == 0;
    const bool above = noonHalf && k >= 4;
    EXPECT_EQ(suns[k]->Color, above ? kSunAbove : kSunBelowNorthSouth) << k;
    EXPECT_EQ(suns[k]->Coords[2], 10);
  }
}

TEST(NorthSouthView, SunColoursInThePicture) {
  const QImage image = Paint(Inputs(kNorthSouthView));
  // The Suns' centres are one pixel right of and below their points.
  EXPECT_EQ(Pixel(image, 571, 287), kSunAbove);            // P(3)
  EXPECT_EQ(Pixel(image, 628, 231), kSunAbove);            // noon
  EXPECT_EQ(Pixel(image, 295, 563), kSunBelowNorthSouth);  // Q(3)
  EXPECT_EQ(Pixel(image, 433, 425), kSunBelowNorthSouth);  // 6 and 18 o'clock
}

TEST(NorthSouthView, HourLabelsAroundTheirPoints) {
  const std::vector<DrawCall> rec = Record(Inputs(kNorthSouthView, 1, 45.0, 10, true));
  const struct {
    const char* Text;
    double x, y;
  } labels[] = {{"18", 423, 417.25}, {"6", 441, 437.5}, {"12", 636, 221},    {"0", 229, 632.5},
                {"17", 473, 367.25}, {"7", 491, 387.5}, {"19", 373, 467.25}, {"5", 391, 487.5}};
  for (const auto& l : labels) {
    const DrawCall* text = FindText(rec, l.Text);
    ASSERT_NE(text, nullptr) << l.Text;
    EXPECT_EQ(text->Coords, (std::vector<double>{l.x, l.y})) << l.Text;
    EXPECT_EQ(text->Color, kBlack);
  }
  std::vector<std::string> hours;
  for (const std::string& t : Texts(rec)) {
    if (!t.empty() && t.size() <= 2 && std::isdigit(static_cast<unsigned char>(t[0]))) {
      hours.push_back(t);
    }
  }
  EXPECT_EQ(hours.size(), 24U);
  // No labels without the check box.
  EXPECT_EQ(FindText(Record(Inputs(kNorthSouthView)), "18"), nullptr);
}

TEST(NorthSouthView, SouthernLatitudeMovesNoonAndMidnightLabelsOnly) {
  const std::vector<DrawCall> rec =
      Record(Inputs(kNorthSouthView, 1, -45.0, 10, true), {.Latitude = -45.0});
  const auto suns = Suns(rec);
  const Point noon = SunPoint(*suns[12]);
  const Point midnight = SunPoint(*suns[13]);
  EXPECT_EQ(FindText(rec, "12")->Coords, (std::vector<double>{noon.first - 9, noon.second - 9}));
  EXPECT_EQ(FindText(rec, "0")->Coords,
            (std::vector<double>{midnight.first + 9, midnight.second + 13.5}));
  const Point p0 = SunPoint(*suns[0]);
  EXPECT_EQ(FindText(rec, "18")->Coords, (std::vector<double>{p0.first - 9, p0.second - 6.75}));
}

TEST(NorthSouthView, EquatorOnTheJuneSolstice) {
  const std::vector<DrawCall> rec =
      Record(Inputs(kNorthSouthView, 172, 0.0, 10, true), {.Latitude = 0.0});
  EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kBlack).at(0)->Coords,
            (std::vector<double>{230, 67, 230, 616}));
  const auto suns = Suns(rec);
  EXPECT_EQ(SunPoint(*suns[1]), (Point{230, 341}));
  EXPECT_EQ(suns[1]->Color, kSunAbove);
  // u = 18, v = 0: noon 18 above N, midnight 27 below M.
  EXPECT_EQ(FindText(rec, "12")->Coords, (std::vector<double>{230, 49}));
  EXPECT_EQ(FindText(rec, "0")->Coords, (std::vector<double>{230, 643}));
}

TEST(NorthSouthView, PolesAtTheEquinoxOnTheHorizonRow) {
  // Day 80 (declination -0.04°) at the north pole: the chord truncates
  // onto the horizon row, and the Sun circles just below the horizon all
  // day, so every Sun is grey; at the south pole just above it, yellow.
  const std::vector<DrawCall> rec =
      Record(Inputs(kNorthSouthView, 80, 90.0, 10, true), {.Latitude = 90.0});
  EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kBlack).at(0)->Coords,
            (std::vector<double>{649, 342, 50, 342}));
  const auto suns = Suns(rec);
  ASSERT_EQ(suns.size(), 14U);
  for (std::size_t k = 0; k < suns.size(); ++k) {
    EXPECT_EQ(suns[k]->Color, kSunBelowNorthSouth) << k;
  }
  const std::vector<DrawCall> south =
      Record(Inputs(kNorthSouthView, 80, -90.0), {.Latitude = -90.0});
  for (const DrawCall* sun : Suns(south)) EXPECT_EQ(sun->Color, kSunAbove);
  EXPECT_EQ(FindText(rec, "12")->Coords, (std::vector<double>{667, 342}));
  // Midnight's place (32, 342) is the left "S"'s: the label steps above or
  // below it, off its Sun.
  const DrawCall* midnight = FindText(rec, "0");
  EXPECT_EQ(midnight->Coords[0], 32);
  EXPECT_NEAR(midnight->Coords[1], 342, 25);
  EXPECT_FALSE(Overlap(BoundsOf(*midnight), BoundsOf(*FindText(rec, "S"))));
  // Both ends of the horizon read "S" at the north pole, "N" at the south.
  const auto letters = [](const std::vector<DrawCall>& calls) {
    std::vector<std::string> found;
    for (const std::string& t : Texts(calls)) {
      if (t == "N" || t == "S" || t == "E" || t == "W" || t == "Z") found.push_back(t);
    }
    return found;
  };
  EXPECT_EQ(letters(rec), (std::vector<std::string>{"S", "S", "Z"}));
  EXPECT_EQ(letters(Record(Inputs(kNorthSouthView, 80, -90.0), {.Latitude = -90.0})),
            (std::vector<std::string>{"N", "N", "Z"}));
  EXPECT_EQ(letters(Record(Inputs(kEastWestView, 80, 89.5), {.Latitude = 89.5})),
            (std::vector<std::string>{"W", "E", "Z"}));
}

// ---- East/West view ----------------------------------------------------------

TEST(EastWestView, StartStatePathSunsAndLabels) {
  const std::vector<DrawCall> rec = Record(Inputs(kEastWestView, 1, 45.0, 10, true));
  EXPECT_NE(FindText(rec, "Looking into diagram is North,"), nullptr);
  EXPECT_EQ(FindText(rec, "out of diagram is South.")->Coords, (std::vector<double>{500, 50}));
  const auto outline = Calls(rec, DrawOp::DrawLine, kBlack);
  ASSERT_EQ(outline.size(), 360U);
  EXPECT_EQ(outline.front()->Coords[0], 625);
  EXPECT_EQ(outline.front()->Coords[1], 424);
  EXPECT_EQ(outline.back()->Coords[2], 625);  // the ellipse closes
  EXPECT_EQ(outline.back()->Coords[3], 424);

  const auto suns = Suns(rec);
  ASSERT_EQ(suns.size(), 24U);
  EXPECT_EQ(SunPoint(*suns[0]), (Point{625, 424}));
  EXPECT_EQ(SunPoint(*suns[6]), (Point{349, 619}));
  EXPECT_EQ(SunPoint(*suns[12]), (Point{74, 424}));
  EXPECT_EQ(SunPoint(*suns[18]), (Point{350, 230}));
  for (std::size_t k = 0; k < suns.size(); ++k) {
    // Steps 210 to 330, the hours 8 to 16, are yellow.
    EXPECT_EQ(suns[k]->Color, k >= 14 && k <= 22 ? kSunAbove : kSunBelow) << k;
  }
  EXPECT_EQ(FindText(rec, "6")->Coords, (std::vector<double>{637, 430}));
  EXPECT_EQ(FindText(rec, "0")->Coords, (std::vector<double>{346, 641}));
  EXPECT_EQ(FindText(rec, "18")->Coords, (std::vector<double>{59, 430}));
  EXPECT_EQ(FindText(rec, "12")->Coords, (std::vector<double>{344, 220}));
}

TEST(EastWestView, SunColoursInThePicture) {
  const QImage image = Paint(Inputs(kEastWestView));
  EXPECT_EQ(Pixel(image, 351, 231), kSunAbove);  // noon
  EXPECT_EQ(Pixel(image, 350, 620), kSunBelow);  // midnight
}

TEST(EastWestView, HemispheresAndPoles) {
  const struct {
    double Latitude;
    std::int64_t Day;
    int Yellow;
  } cases[] = {
      {-45.0, 1, 15},   // hours 5 to 19
      {90.0, 80, 0},    // on the horizon row, the Sun 0.04° below it
      {-90.0, 80, 24},  // and 0.04° above it
      {90.0, 1, 0},    {90.0, 172, 24}, {0.0, 172, 13},  // hours 6 to 18
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Latitude << " day " << c.Day);
    const auto rec = Record(Inputs(kEastWestView, c.Day, c.Latitude), {.Latitude = c.Latitude});
    const auto suns = Suns(rec);
    ASSERT_EQ(suns.size(), 24U);
    int yellow = 0;
    for (const DrawCall* sun : suns) yellow += sun->Color == kSunAbove ? 1 : 0;
    EXPECT_EQ(yellow, c.Yellow);
  }
  // At the pole every Sun stands on one row.
  const std::vector<DrawCall> pole = Record(Inputs(kEastWestView, 1, 90.0), {.Latitude = 90.0});
  for (const DrawCall* sun : Suns(pole)) EXPECT_EQ(SunPoint(*sun).second, 459);
}

// ---- Sun size -----------------------------------------------------------------

TEST(SkyViews, NoSunsOrLabelsAtSizeZeroAndCornersBySize) {
  for (std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
    SCOPED_TRACE(view);
    const auto none = Record(Inputs(view, 172, 45.0, 0, true));
    EXPECT_TRUE(Suns(none).empty());
    EXPECT_EQ(FindText(none, "12"), nullptr);
    EXPECT_FALSE(Calls(none, DrawOp::DrawLine, kBlack).empty());  // the path stays

    // A Sun of size 10 has its corner 4 pixels up and left of its point.
    const std::vector<DrawCall> reference = Record(Inputs(view, 172, 45.0, 10));
    const double x = Suns(reference).at(0)->Coords[0] + 4;
    for (const auto& [size, offset] : {std::pair{1, 0.5}, {16, -7.0}}) {
      const std::vector<DrawCall> rec = Record(Inputs(view, 172, 45.0, size));
      const auto suns = Suns(rec);
      ASSERT_FALSE(suns.empty());
      EXPECT_EQ(suns[0]->Coords[0], x + offset) << size;
      EXPECT_EQ(suns[0]->Coords[2], size);
    }
  }
}

// No hour label lies on a compass letter, in any sky view, at the latitudes
// and days where the path runs along the rim (among them the map view at
// 90°N on day 80 and at 66.5°N on Dec 21), on the design canvas, the
// window's smallest and the saved picture.
TEST(SkyViews, HourLabelsStandClearOfTheCompassLetters) {
  const double latitudes[] = {90.0, 89.5, 66.5, 45.0, 23.5, 0.0, -23.5, -45.0, -66.5, -90.0};
  const std::int64_t days[] = {1, 80, 172, 265, 355};
  const std::pair<int, int> sizes[] = {{kW, kH}, {700, 629}, {800, 700}};
  const auto isLetter = [](const DrawCall& call) {
    return call.Op == DrawOp::DrawText && call.Color == kGrey && call.Text.size() == 1 &&
           std::string("NESWZ").find(call.Text) != std::string::npos;
  };
  const auto isHour = [](const DrawCall& call) {
    return call.Op == DrawOp::DrawText && call.Color == kBlack && !call.Text.empty() &&
           std::isdigit(static_cast<unsigned char>(call.Text.front()));
  };
  int met = 0;
  for (const std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
    for (const double latitude : latitudes) {
      for (const std::int64_t day : days) {
        for (const auto& [w, h] : sizes) {
          const std::vector<DrawCall> rec = Record(Inputs(view, day, latitude, 10, true),
                                                   {.Latitude = latitude, .Width = w, .Height = h});
          for (const DrawCall& letter : rec) {
            if (!isLetter(letter)) continue;
            for (const DrawCall& label : rec) {
              if (!isHour(label)) continue;
              ++met;
              EXPECT_FALSE(Overlap(BoundsOf(label), BoundsOf(letter)))
                  << "view " << view << " at " << latitude << " day " << day << " " << w << " x "
                  << h << ": \"" << label.Text << "\" on \"" << letter.Text << '"';
            }
          }
        }
      }
    }
  }
  EXPECT_GT(met, 0);
}

// ---- One altitude test -----------------------------------------------------

// Each Sun takes the day colour exactly when the Sun stands on or above the
// horizon at its hours, from the latitude, the declination and the hour
// alone: the three views agree at every latitude and on every canvas,
// also where the Sun runs along the horizon. On a day that only touches
// the horizon the Suns are as the day's words say: touching at midnight
// up all day, touching at noon down all day.
TEST(SkyViews, ThreeViewsColourEveryHourByTheSunsAltitude) {
  const struct {
    double Latitude;
    std::int64_t Day;
  } cases[] = {
      {90.0, 80},
      {-90.0, 80},
      {89.5, 80},
      {0.0, 172},
      {0.0, 80},
      {0.5, 172},
      {-0.5, 355},
      {45.0, 1},
      {-45.0, 1},
      {66.5, 172},
      {-66.5, 172},
      {90.0, 1},
      {23.5, 265},
      // 66.5°N touches the horizon at midnight on day 172, and at noon on 355.
      {66.5, 355},
  };
  const std::pair<int, int> sizes[] = {{kW, kH}, {700, 629}, {800, 700}};
  for (const auto& c : cases) {
    SolarModelState m = OpenedModel(c.Latitude);
    m.CalculateDeclinationForDay(c.Day, 1000);
    const HorizonTouch touch =
        SunTouchesHorizon(m.CalculateHoursOfDaylight(c.Latitude, m.Declination));
    for (const auto& [w, h] : sizes) {
      std::vector<std::map<int, bool>> views;
      for (const std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
        SCOPED_TRACE(testing::Message() << c.Latitude << " day " << c.Day << " view " << view << " "
                                        << w << " x " << h);
        const std::vector<DrawCall> rec = Record(Inputs(view, c.Day, c.Latitude, 10, true),
                                                 {.Latitude = c.Latitude, .Width = w, .Height = h});
        std::map<int, bool> yellow;
        for (const LabelledSun& sun : LabelledSuns(rec)) {
          for (const int hour : sun.Hours) {
            const double altitude = m.CalculateSunAltitude(c.Latitude, m.Declination, hour);
            // Touching at midnight it does not set; at noon it does not rise.
            const bool up = touch == HorizonTouch::AtMidnight ||
                            (touch != HorizonTouch::AtNoon && altitude > -1e-6);
            EXPECT_EQ(sun.Yellow(), up) << hour << " o'clock, " << altitude << "°";
            yellow[hour] = sun.Yellow();
          }
        }
        EXPECT_EQ(yellow.size(), 24U);
        views.push_back(yellow);
      }
      EXPECT_EQ(views[0], views[1]) << c.Latitude << " day " << c.Day;
      EXPECT_EQ(views[0], views[2]) << c.Latitude << " day " << c.Day;
    }
  }
}

}  // namespace
}  // namespace corvanel
