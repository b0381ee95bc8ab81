// "Test Awning": the year of noon shading over the month blocks and the
// fixed season markers, with its legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "applications_test_support.h"

namespace corvanel {
namespace {

using namespace applications_test;

constexpr Rgb kSeasonGreen{160, 255, 160};
constexpr Rgb kLegendGrey{100, 100, 100};

std::vector<std::string> SeasonWords(const std::vector<DrawCall>& rec) {
  std::vector<std::string> words;
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawTextShape && call.Color == kSeasonGreen) words.push_back(call.Text);
  }
  return words;
}

TEST(TestAwning, FrameTitleCaptionsAndSeasonLinesOnTheDesignCanvas) {
  SolarModelState m = Opened();
  const std::vector<DrawCall> rec = Record(m, Topic(kTestAwning));
  const auto lines = Calls(rec, DrawOp::DrawLine, kSeasonGreen);
  ASSERT_EQ(lines.size(), 4u);
  const double expected[] = {202.4, 351.2, 501.5, 650.3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(lines[i]->Coords[0], expected[i], 0.05);
    EXPECT_EQ(lines[i]->PenWidth, 1);
  }
  ASSERT_NE(FindText(rec, "Seasonal Benefits of Awning Design"), nullptr);
  EXPECT_EQ(FindText(rec, "Seasonal Benefits of Awning Design")->Coords,
            (std::vector<double>{170, 50}));
  EXPECT_EQ(FindText(rec, "Seasonal Benefits of Awning Design")->TextSize, 24);
  const DrawCall* caption = FindText(rec, "Day of the Year (Months Shown by Color Blocks)");
  ASSERT_NE(caption, nullptr);
  EXPECT_NEAR(caption->Coords[0], 221.67, 0.01);
  EXPECT_NEAR(caption->Coords[1], 646.3, 0.01);
  EXPECT_NEAR(FindText(rec, "152")->Coords[1], 611.36, 0.01);
  const DrawCall* vertical = FindTextShape(rec, "Percent of Window Shaded at Local Noon");
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->Coords, (std::vector<double>{35, 345.375, -1.57}));
  EXPECT_EQ(vertical->TextSize, 16);
  EXPECT_EQ(vertical->Color, kBlack);
  // Percent axis: 0 to 100 by tens, the full-width line at 0.
  ASSERT_NE(FindText(rec, "100"), nullptr);
  EXPECT_EQ(FindText(rec, "100")->Coords, (std::vector<double>{45, 73}));
  EXPECT_EQ(FindText(rec, "0")->Coords, (std::vector<double>{45, 587}));
  // The last day stands one step right of the box.
  const auto curve = Calls(rec, DrawOp::DrawLine, kCurveBlue);
  ASSERT_EQ(curve.size(), 364u);
  EXPECT_NEAR(curve.back()->Coords[2], 666.63, 0.01);
  // Day 365's declination stays in the model.
  SolarModelState last;
  last.CalculateDeclinationForDay(365, 1000);
  EXPECT_EQ(m.Declination, last.Declination);
}

TEST(TestAwning, WordsAndLegendFollowTheHemisphere) {
  const struct {
    double Latitude;
    std::vector<std::string> Words;
    double LegendY;
  } cases[] = {
      {45, {"Winter", "Spring", "Summer", "Fall"}, 88.5},
      {-45, {"Summer", "Fall", "Winter", "Spring"}, 502.25},
      // The equator takes the northern words, as "Design Awning" faces its
      // window south there; the curve runs along the top right here: the
      // legend stands clear of it.
      {0, {"Winter", "Spring", "Summer", "Fall"}, 502.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Latitude);
    const std::vector<DrawCall> rec = Record(Topic(kTestAwning, c.Latitude));
    EXPECT_EQ(SeasonWords(rec), c.Words);
    const DrawCall* latitude =
        FindText(rec, "Latitude = " + SolarModelState::FormatLatitude(c.Latitude));
    ASSERT_NE(latitude, nullptr);
    EXPECT_EQ(latitude->Coords, (std::vector<double>{525, c.LegendY}));
    EXPECT_EQ(latitude->Color, kLegendGrey);
    EXPECT_EQ(FindText(rec, "Awning Height = 0.0")->Coords,
              (std::vector<double>{475, c.LegendY + 60}));
  }
}

TEST(TestAwning, TheYearOfShading) {
  // 45 north: most shade in June, least in December.
  std::vector<double> percent = TestAwningPercents(Record(Topic(kTestAwning)));
  ASSERT_EQ(percent.size(), 365u);
  const auto most = std::max_element(percent.begin(), percent.end()) - percent.begin() + 1;
  const auto least = std::min_element(percent.begin(), percent.end()) - percent.begin() + 1;
  EXPECT_NEAR(most, 172, 3);
  EXPECT_NEAR(least, 355, 3);

  // The pole: (almost) nothing in the polar night, little in the polar day.
  percent = TestAwningPercents(Record(Topic(kTestAwning, 90)));
  SolarModelState m;
  for (std::int64_t day = 1; day <= 365; ++day) {
    m.CalculateDeclinationForDay(day, 1000);
    if (m.Declination < 0) {
      // At most what the truncated window bottom leaves: 0.2 of a pixel row.
      EXPECT_LT(percent[static_cast<std::size_t>(day - 1)], 0.2) << day;
    } else {
      EXPECT_LE(percent[static_cast<std::size_t>(day - 1)], 11.5) << day;
    }
  }

  // A long awning shades every day: the curve runs along the box's top.
  ApplicationsInputs in = Topic(kTestAwning);
  in.AwningLength = 150;
  for (const double p : TestAwningPercents(Record(in))) EXPECT_NEAR(p, 100, 1e-9);
}

TEST(TestAwning, PixelsOfTheBlocksAndTheCurve) {
  ApplicationsInputs in = Topic(kTestAwning);
  in.AwningLength = 150;
  const QImage image = Paint(in);
  // January's block, away from its lines and texts; February has none.
  EXPECT_EQ(Pixel(image, 100, 300), (Rgb{240, 255, 240}));
  EXPECT_EQ(Pixel(image, 150, 300), kWhite);
  // Outside the box.
  EXPECT_EQ(Pixel(image, 690, 300), kWhite);
}

// One rule for the equator in both awning views: "Design Awning" faces the
// window south there, as north of it, so its "Summer Solstice" is June's;
// "Test Awning" writes "Summer" over June and July there too, and its
// curve on the June solstice shows the shade "Design Awning" shows.
TEST(AwningViews, TheEquatorTakesTheNorthernSeasonsInBoth) {
  for (const double latitude : {0.0, 0.5, -0.5}) {
    SCOPED_TRACE(latitude);
    const bool north = latitude >= 0;
    const std::vector<DrawCall> design = Record(Awning(kSummerSolstice, latitude));
    ASSERT_NE(FindText(design, "Summer Solstice"), nullptr);
    const std::vector<DrawCall> year = Record(Topic(kTestAwning, latitude));
    const std::vector<std::string> words = SeasonWords(year);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[2], north ? "Summer" : "Winter");  // over day 218, in August
    const std::string shown = PercentText(design);
    const double percent = std::stod(shown.substr(0, shown.size() - 1));
    const std::size_t summerSolstice = north ? 172 : 355;
    EXPECT_NEAR(TestAwningPercents(year).at(summerSolstice - 1), percent, 1);
  }
}

}  // namespace
}  // namespace corvanel
