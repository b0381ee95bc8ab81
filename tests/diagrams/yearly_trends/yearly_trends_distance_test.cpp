// The Earth-Sun distance over the year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

TEST(YearlyTrendsDistance, TitleFrameAxisAndCaptions) {
  const auto rec = Record(Inputs(kDistanceFromSunRow));
  const DrawCall* title = FindText(rec, "Distance to Sun");
  ASSERT_NE(title, nullptr);
  // The title sits at (270, 40) in the 24-point size of the other rows' titles.
  EXPECT_EQ(title->Coords, (std::vector<double>{270, 40}));
  EXPECT_EQ(title->TextSize, 24);
  EXPECT_EQ(title->Color, kBlack);
  // The title comes first, before the month blocks.
  EXPECT_LT(title - rec.data(), IndexOf(rec, DrawOp::FillRect, kMonthBlock));
  EXPECT_EQ(Calls(rec, DrawOp::FillRect, kMonthBlock).size(), 6u);
  // Eight green shapes: four season labels and their four lengths.
  EXPECT_EQ(Calls(rec, DrawOp::DrawTextShape, kSeasonGreen).size(), 8u);
  EXPECT_TRUE(Calls(rec, DrawOp::DrawText, kRed).empty());  // no legend

  const DrawCall* caption =
      FindText(rec, "Days from Beginning of Year (Earth’s Months Shown by Color Blocks)");
  ASSERT_NE(caption, nullptr);
  // 117.5 is 30 px left of the 147.5 the other year graphs give their caption.
  EXPECT_EQ(caption->Coords, (std::vector<double>{117.5, 1.11 * kBottom}));
  EXPECT_EQ(caption->TextSize, 16);

  const char* labels[] = {".98", ".99", "1.00", "1.01", "1.02"};
  const double ticks[] = {583, 455, 326, 197, 68};
  const auto black = Lines(rec, kBlack, 1);
  // 21 lines: the box's 4, the 12 month ticks and one tick per distance label, with no zero line.
  ASSERT_EQ(black.size(), 4u + 12u + 5u);  // box, month ticks, distance ticks
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(labels[i]);
    const DrawCall* label = FindText(rec, labels[i]);
    ASSERT_NE(label, nullptr);
    // Labels stand at x 35, 5 px below their tick.
    EXPECT_EQ(label->Coords, (std::vector<double>{35, ticks[i] + 5}));
    EXPECT_EQ(label->TextSize, 14);
    EXPECT_EQ(black[16 + static_cast<std::size_t>(i)]->Coords,
              (std::vector<double>{70, ticks[i], 65, ticks[i]}));
  }

  const DrawCall* yCaption = FindTextShape(rec, "Distance to Sun [AU = Astronomical Units]");
  ASSERT_NE(yCaption, nullptr);
  // Rotated by -1.57 radians at x 17.5, centred on the box's height.
  EXPECT_EQ(yCaption->Coords, (std::vector<double>{17.5, (kTop + kBottom) / 2, -1.57}));
  EXPECT_EQ(yCaption->Color, kBlack);
  EXPECT_EQ(yCaption->TextSize, 16);
}

// Day 1 on the box's left edge, day 365 on its right one; perihelion
// (day 4) lowest on the axis, so nearest the bottom.
TEST(YearlyTrendsDistance, CurveOfTheModelsDistances) {
  SolarModelState year;
  year.CalculateYearOfDeclinations();
  const auto rec = Record(Inputs(kDistanceFromSunRow));
  const auto lines = Lines(rec, kMagenta, 2);
  ASSERT_EQ(lines.size(), 364u);
  // The curve's last segment is the last call in the record.
  EXPECT_EQ(&rec.back(), lines.back());
  const auto points = Points(lines);
  // Day d sits at kLeft + (d - 1) * xs, so day 365 lands on kRight; this is one day step left of
  // YearGraphBox::X.
  const double xs = (kRight - kLeft) / 364;
  // 0.98 AU maps to kBottom and 1.02 AU to kTop, with 1.00 AU halfway between.
  const double yScale = (kBottom - kTop) / (1.02 - 0.98);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto day = static_cast<std::int64_t>(i + 1);
    ASSERT_EQ(points[i].first, kLeft + static_cast<double>(i) * xs) << day;
    ASSERT_EQ(points[i].second, kBottom - (year.rDistance(day) - 0.98) * yScale) << day;
    // Strict bounds: every modelled distance lies strictly between 0.98 and 1.02 AU.
    ASSERT_GT(points[i].second, kTop);
    ASSERT_LT(points[i].second, kBottom);
  }
  EXPECT_EQ(points.front().first, kLeft);
  // DOUBLE_EQ because kLeft + 364 * xs can miss kRight by a rounding step.
  EXPECT_DOUBLE_EQ(points.back().first, kRight);
  // The largest y is the shortest distance, i.e. perihelion.
  const auto lowest = std::max_element(points.begin(), points.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
  EXPECT_EQ(lowest - points.begin(), 3);  // day 4, at the frame's x of day 3
}

}  // namespace
}  // namespace corvanel
