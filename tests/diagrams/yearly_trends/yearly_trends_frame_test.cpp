// What every Yearly Trends paint does, and the day-of-year frame of the
// four year-long graphs: month blocks, season lines and labels under the
// box, month ticks, caption and the legend of the two latitudes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

TEST(YearlyTrendsPaint, EveryRowStartsWithTheYearAndAWhiteCanvas) {
  for (std::int64_t row = -1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    SolarModelState m;  // no year computed yet
    const auto rec = RecordCalls(kW, kH, [&](Graphics& g) { DrawYearlyTrends(g, m, Inputs(row)); });
    EXPECT_EQ(m.DaySummerSolstice, 172);
    EXPECT_EQ(m.DayWinterSolstice, 355);
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec[0].Op, DrawOp::FillRect);
    EXPECT_EQ(rec[0].Color, kWhite);
    EXPECT_EQ(rec[0].Coords, (std::vector<double>{0, 0, kW, kH}));
    // No row chosen, or a row past the menu's, draws nothing more.
    EXPECT_EQ(rec.size() == 1, row < 0 || row > 9);
  }
}

TEST(YearlyTrendsPaint, LatitudeControlsShowForTheYearLongGraphsOnly) {
  EXPECT_EQ(LatitudeControlsShown(-1), std::nullopt);
  for (std::int64_t row = 0; row <= 3; ++row) EXPECT_EQ(LatitudeControlsShown(row), true) << row;
  for (std::int64_t row = 4; row <= 9; ++row) EXPECT_EQ(LatitudeControlsShown(row), false) << row;
  EXPECT_EQ(LatitudeControlsShown(10), std::nullopt);
}

TEST(YearlyTrendsDayFrame, BlocksTicksCaptionAndLegendAtTheDesignSize) {
  const auto rec = Record(Inputs(kHoursDaylightRow));
  const double xs = 595.0 / 364.0;

  // January's block runs from int(71.63) to int(122.31); December has none.
  const auto blocks = Calls(rec, DrawOp::FillRect, kMonthBlock);
  ASSERT_EQ(blocks.size(), 6u);
  EXPECT_EQ(blocks[0]->Coords, (std::vector<double>{71, kTop, 51, kBottom - kTop}));
  EXPECT_EQ(blocks[5]->Coords[0], 568);  // November

  const auto box = Lines(rec, kBlack, 1);
  ASSERT_GE(box.size(), 4u);
  EXPECT_EQ(box[0]->Coords, (std::vector<double>{kLeft, kBottom, kRight, kBottom}));
  EXPECT_EQ(box[1]->Coords, (std::vector<double>{kLeft, kTop, kLeft, kBottom}));
  EXPECT_EQ(box[2]->Coords, (std::vector<double>{kLeft, kTop, kRight, kTop}));
  EXPECT_EQ(box[3]->Coords, (std::vector<double>{kRight, kTop, kRight, kBottom}));

  ExpectTextAt(rec, "1", 68, 1.05 * kBottom, kBlack, 14);
  ExpectTextAt(rec, "182", 364, 1.05 * kBottom, kBlack, 14);
  ExpectTextAt(rec, "335", 614, 1.05 * kBottom, kBlack, 14);
  ExpectTextAt(rec, "Days from Beginning of Year (Months Shown by Color Blocks)", 147.5,
               1.11 * kBottom, kBlack, 16);
  ExpectTextAt(rec, "45.0°N", 580, kTop + 20, kRed, 16);
  ExpectTextAt(rec, "45.0°S", 580, kTop + 40, kBlue, 16);

  // The season lines at the model's event days, wide and not truncated.
  const auto seasons = Lines(rec, kSeasonGreen, 2);
  ASSERT_EQ(seasons.size(), 4u);
  const double days[] = {355, 80, 172, 265};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(seasons[i]->Coords,
              (std::vector<double>{kLeft + days[i] * xs, kTop, kLeft + days[i] * xs, kBottom}));
  }
}

TEST(YearlyTrendsDayFrame, SeasonLabelsNameEachSeasonAndItsLengthAboutItsMiddleDay) {
  const auto rec = Record(Inputs(kNoonSunAngleRow));
  const double xs = 595.0 / 364.0;
  const double middle = (kTop + kBottom) / 2;
  struct Label {
    const char* name;
    const char* length;
    double day;
  };
  // The winter label stands after New Year: 365 - 355 <= 80.
  const Label labels[] = {{"NH Fall / SH Spring", "90 Days", 310},
                          {"NH Spring / SH Fall", "92 Days", 126},
                          {"NH Summer / SH Winter", "93 Days", 218},
                          {"NH Winter / SH Summer", "90 Days", 40}};
  std::vector<const DrawCall*> shapes = Calls(rec, DrawOp::DrawTextShape, kSeasonGreen);
  ASSERT_EQ(shapes.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(labels[i].name);
    const DrawCall& name = *shapes[2 * i];
    const DrawCall& length = *shapes[2 * i + 1];
    EXPECT_EQ(name.Text, labels[i].name);
    EXPECT_EQ(length.Text, labels[i].length);
    const double x = kLeft + labels[i].day * xs;
    EXPECT_EQ(name.Coords, (std::vector<double>{x - 20, middle, -1.57}));
    EXPECT_EQ(length.Coords, (std::vector<double>{x + 20, middle, -1.57}));
    EXPECT_EQ(name.TextSize, 30);
    EXPECT_EQ(name.TextFont, "Helvetica");
  }
}

// Blocks, lines and labels lie under the box and the texts; the curves
// over them, and the legend on its white backing over the curves.
TEST(YearlyTrendsDayFrame, DrawingOrder) {
  for (std::int64_t row = 0; row <= 3; ++row) {
    SCOPED_TRACE(row);
    const auto rec = Record(Inputs(row));
    const int blocks = IndexOf(rec, DrawOp::FillRect, kMonthBlock);
    const int seasonLines = IndexOf(rec, DrawOp::DrawLine, kSeasonGreen);
    const int seasonLabels = IndexOf(rec, DrawOp::DrawTextShape, kSeasonGreen);
    const int box = IndexOf(rec, DrawOp::DrawLine, kBlack);
    const int months = IndexOf(rec, DrawOp::DrawText, kBlack);
    const int legend = IndexOf(rec, DrawOp::DrawText, kRed);
    const int caption = IndexOf(rec, DrawOp::DrawTextShape, kBlack);
    const int red = IndexOf(rec, DrawOp::DrawLine, kRed);
    const int blue = IndexOf(rec, DrawOp::DrawLine, kBlue);
    EXPECT_LT(0, blocks);
    EXPECT_LT(blocks, seasonLines);
    EXPECT_LT(seasonLines, seasonLabels);
    EXPECT_LT(seasonLabels, box);
    EXPECT_LT(box, months);
    // The white fills: the background, then the legend's backing.
    const auto whites = Calls(rec, DrawOp::FillRect, kWhite);
    ASSERT_EQ(whites.size(), 2u);
    const auto backing = static_cast<int>(whites[1] - rec.data());
    EXPECT_EQ(rec[static_cast<std::size_t>(months)].Text, "1");
    EXPECT_LT(months, caption);
    EXPECT_LT(caption, red);
    EXPECT_LT(red, blue);
    // Nothing but the backing's edge and the legend's two texts after it.
    EXPECT_LT(blue, backing);
    EXPECT_EQ(rec[static_cast<std::size_t>(backing) + 1].Op, DrawOp::DrawRect);
    EXPECT_EQ(backing + 2, legend);
    ASSERT_EQ(rec.size(), static_cast<std::size_t>(backing) + 4);
    EXPECT_EQ(rec.back().Op, DrawOp::DrawText);
    EXPECT_EQ(rec.back().Color, kBlue);
  }
}

// The legend shows the labels' texts as they stand, whatever the bars say.
TEST(YearlyTrendsDayFrame, LegendShowsTheLabelTextsAsTheyStand) {
  const auto rec = Record(Inputs(kPeakSolarEnergyRow, 0, 360, "anything", "45.0°S"));
  ExpectTextAt(rec, "anything", 580, kTop + 20, kRed, 16);
  ExpectTextAt(rec, "45.0°S", 580, kTop + 40, kBlue, 16);
}

TEST(YearlyTrendsDayFrame, SizesFollowTheSurfaceWhileTextsKeepTheirOffsets) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{800, 700}, Case{700, 631}, Case{1200, 900}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const auto rec = Record(Inputs(kTotalDailyEnergyRow), {.Width = c.w, .Height = c.h});
    const double left = 0.1 * c.w;
    const double right = 0.95 * c.w;
    const double bottom = 0.85 * c.h;
    ExpectTextAt(rec, "45.0°N", c.w - 120, 0.1 * c.h + 20, kRed, 16);
    ExpectTextAt(rec, "Days from Beginning of Year (Months Shown by Color Blocks)",
                 (left + right) / 2 - 220, 1.11 * bottom, kBlack, 16);
    ExpectTextAt(rec, "Total Daily Solar Energy During Year", c.w / 2.0 - 155, 40, kBlack, 24);
    const auto box = Lines(rec, kBlack, 1);
    EXPECT_EQ(box[0]->Coords, (std::vector<double>{left, bottom, right, bottom}));
  }
}

// Pixels well inside the frame's shapes.
TEST(YearlyTrendsDayFrame, PaintsMonthBlocksOnWhite) {
  const QImage image = Paint(Inputs(kHoursDaylightRow));
  EXPECT_EQ(Pixel(image, 100, 80), kMonthBlock);  // January
  EXPECT_EQ(Pixel(image, 145, 80), kWhite);       // February
  EXPECT_EQ(Pixel(image, 380, 80), kMonthBlock);  // July
  EXPECT_EQ(Pixel(image, 640, 80), kWhite);       // December
  EXPECT_EQ(Pixel(image, 5, 5), kWhite);
  EXPECT_EQ(Pixel(image, 690, 680), kWhite);
}

}  // namespace
}  // namespace corvanel
