// The blank dials for printing: the side dial of the North/South and
// East/West views and the map from the zenith, lettered for the poles by
// the latitude bar's ends.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "daily_trends_test_support.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

// Keeps the compass letters in drawing order and keeps repeats, so a pole whose two horizon ends
// both read "S" yields {"S", "S", "Z"}.
std::vector<std::string> Letters(const std::vector<DrawCall>& rec) {
  std::vector<std::string> found;
  for (const std::string& t : Texts(rec)) {
    if (t == "N" || t == "S" || t == "E" || t == "W" || t == "Z") found.push_back(t);
  }
  return found;
}

// What a recording drew, comparable between two paints.
std::vector<std::tuple<int, std::vector<double>, std::string, int, int, int>> Drawn(
    const std::vector<DrawCall>& rec) {
  // Op, coordinates, text and RGB only: pen width and alpha are left out, so two paints that
  // differ only in those compare equal.
  std::vector<std::tuple<int, std::vector<double>, std::string, int, int, int>> drawn;
  for (const DrawCall& c : rec) {
    drawn.emplace_back(static_cast<int>(c.Op), c.Coords, c.Text, c.Color.r, c.Color.g, c.Color.b);
  }
  return drawn;
}

// A template has no sky or ground fill and no Suns: above and below the horizon the canvas stays
// white. The 108 red dots are 72 small and 36 large.
TEST(SkyTemplates, BlankDialOnWhiteWithBlackDegreeDots) {
  const std::vector<DrawCall> rec = Record(Inputs(kNorthSouthTemplate));
  EXPECT_TRUE(Calls(rec, DrawOp::DrawArcShape).empty());
  EXPECT_TRUE(Suns(rec).empty());
  EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kHorizon).size(), 1U);
  EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kGrid).size(), 1U);
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlack).size(), 360U);
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kRed).size(), 108U);
  EXPECT_TRUE(Calls(rec, DrawOp::FillOval, kBlue).empty());
  EXPECT_EQ(Texts(rec), (std::vector<std::string>{"N", "S", "Z"}));

  const QImage image = Paint(Inputs(kNorthSouthTemplate));
  EXPECT_EQ(Pixel(image, 250, 200), kWhite);
  EXPECT_EQ(Pixel(image, 250, 500), kWhite);
  EXPECT_EQ(Pixel(image, 150, 342), kHorizon);
}

TEST(SkyTemplates, GridLettersAndPoles) {
  // Thirty-four grid lines: the zenith line plus 17 + 8 + 8 chords.
  EXPECT_EQ(
      Calls(Record(Inputs(kEastWestTemplate, 1, 45.0, 10, false, true)), DrawOp::DrawLine, kGrid)
          .size(),
      34U);
  // Both ends flip to one pole letter only at exactly ±90°; at 89.5° either way the usual letters
  // stay.
  const struct {
    std::int64_t View;
    double Latitude;
    std::vector<std::string> Letters;
  } cases[] = {
      {kNorthSouthTemplate, 45.0, {"N", "S", "Z"}}, {kEastWestTemplate, 45.0, {"W", "E", "Z"}},
      {kNorthSouthTemplate, 90.0, {"S", "S", "Z"}}, {kEastWestTemplate, -90.0, {"N", "N", "Z"}},
      {kEastWestTemplate, 89.5, {"W", "E", "Z"}},   {kMapTemplate, 45.0, {"N", "E", "S", "W"}},
      {kMapTemplate, 90.0, {"S", "S", "S", "S"}},   {kMapTemplate, -90.0, {"N", "N", "N", "N"}},
      {kMapTemplate, -89.5, {"N", "E", "S", "W"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Letters(Record(Inputs(c.View, 1, c.Latitude), {.Latitude = c.Latitude})), c.Letters)
        << c.View << " at " << c.Latitude;
  }
}

TEST(SkyTemplates, DayAndSunSizeChangeNothing) {
  // Day, Sun size, hour-label box and latitude 20° must leave every draw call the same as the
  // reference with the grid on.
  for (std::int64_t view : {kNorthSouthTemplate, kEastWestTemplate, kMapTemplate}) {
    SCOPED_TRACE(view);
    const auto reference = Drawn(Record(Inputs(view, 1, 45.0, 10, false, true)));
    EXPECT_EQ(Drawn(Record(Inputs(view, 172, 45.0, 0, true, true))), reference);
    EXPECT_EQ(Drawn(Record(Inputs(view, 355, 20.0, 16, false, true), {.Latitude = 20.0})),
              reference);
  }
}

TEST(MapTemplate, CrossLinesAndOptionalGridWithRim) {
  const std::vector<DrawCall> plain = Record(Inputs(kMapTemplate));
  const auto cross = Calls(plain, DrawOp::DrawLine, kTemplateGrey);
  ASSERT_EQ(cross.size(), 2U);
  EXPECT_EQ(cross[0]->PenWidth, 1);
  // Without the grid no disc arc is drawn, unlike the map view's green disc.
  EXPECT_TRUE(Calls(plain, DrawOp::DrawArcShape).empty());

  const std::vector<DrawCall> grid = Record(Inputs(kMapTemplate, 1, 45.0, 10, false, true));
  const auto lines = Calls(grid, DrawOp::DrawLine, kTemplateGrey);
  // Nine circles of 360 segments, the last the rim, and nineteen diameters.
  ASSERT_EQ(lines.size(), 2U + 9 * 360 + 19);
  // The first 2 + 8 × 360 lines are the cross and eight altitude circles, so this is the rim's
  // first segment, starting due east at radius 299.
  const DrawCall* rimStart = lines[2 + 8 * 360];
  EXPECT_EQ(rimStart->Coords[0], 350 + 299);
  EXPECT_EQ(rimStart->Coords[1], 342);

  const QImage image = Paint(Inputs(kMapTemplate, 1, 45.0, 10, false, true));
  // Even with the grid and rim the map template stays white inside.
  EXPECT_EQ(Pixel(image, 250, 200), kWhite);
}

}  // namespace
}  // namespace corvanel
