// The day information block as the Earth View and Daily Trends diagrams
// draw it: their own place, colours, tab and orbit scale.
#include "diagrams/shared/day_info_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tab_numbers.h"
#include "support/diagram_test_support.h"

namespace corvanel {
namespace {

// Used as both the block colour and the declination colour where a test needs no contrast.
constexpr Rgb kGrey{100, 100, 100};

// Sets the orbit scale and the Earth offset for the day, then the date, before drawing. Starting
// with the block colour on the pen, it checks that the pen comes back unchanged.
std::vector<DrawCall> DrawBlock(SolarModelState& m, std::int64_t day, double a,
                                DayInfoBlock block) {
  block.SemiMajorAxis = a;
  block.EarthOffset = m.CalculateDeclinationForDay(day, a);
  m.CalculateDate(day);
  Graphics g(nullptr, 700, 685);
  g.StartRecording();
  g.SetForeColor(block.BlockColor);
  DrawDayInfoBlock(g, m, block);
  EXPECT_EQ(g.ForeColor(), block.BlockColor);
  return g.TakeRecording();
}

// Day 186 reads 1.017 AU for a = 1, 210 and 1000. The distance does not scale with the semi-major
// axis.
TEST(DayInfoBlock, DistanceIsTheSameWhateverTheOrbitScale) {
  for (const double a : {1.0, 210.0, 1000.0}) {
    SCOPED_TRACE(a);
    SolarModelState m = diagram_test::OpenedModelAt();
    DayInfoBlock block;
    block.Left = 10;
    block.BlockColor = kGrey;
    block.DeclinationColor = kGrey;
    block.Tab = kEarthViewTab;
    const auto rec = DrawBlock(m, 186, a, block);
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[3].Text, "Dis = 1.017 AU");
    EXPECT_EQ(rec[3].Coords, (std::vector<double>{10, 90}));
  }
}

// With AllLines off, only the day and declination lines are drawn. With Top 400 they stand at 430
// and 450: Top + 30, then 20 below.
TEST(DayInfoBlock, TwoLinesAtTheCallersPlaceWithItsOwnDeclinationColour) {
  SolarModelState m = diagram_test::OpenedModelAt();
  DayInfoBlock block;
  block.Left = 55;
  block.Top = 400;
  block.BlockColor = kGrey;
  block.DeclinationColor = Rgb{255, 0, 255};
  block.AllLines = false;
  block.Tab = kDailyTrendsTab;
  const auto rec = DrawBlock(m, 4, 1000, block);
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].Text, "Day = Jan 4");
  EXPECT_EQ(rec[0].Coords, (std::vector<double>{55, 430}));
  EXPECT_EQ(rec[0].Color, kGrey);
  EXPECT_EQ(rec[1].Text, "Dec = -22.80°");
  EXPECT_EQ(rec[1].Coords, (std::vector<double>{55, 450}));
  // Only the declination line takes the DeclinationColor.
  EXPECT_EQ(rec[1].Color, (Rgb{255, 0, 255}));
}

TEST(DayInfoBlock, LatitudeLineReadsTheCallersTab) {
  SolarModelState m = diagram_test::OpenedModelAt();
  // The latitude line prints LatitudeOut for the block's tab.
  m.Latitude(kEarthViewTab) = 0.0;
  m.LatitudeOut(kEarthViewTab) = "0°";
  DayInfoBlock block;
  block.BlockColor = kGrey;
  block.DeclinationColor = Rgb{255, 0, 255};
  block.Tab = kEarthViewTab;
  const auto rec = DrawBlock(m, 1, 1000, block);
  ASSERT_EQ(rec.size(), 4u);
  EXPECT_EQ(rec[2].Text, "Lat = 0°");
  // The declination colour ends with its line.
  EXPECT_EQ(rec[2].Color, kGrey);
  EXPECT_EQ(rec[3].Color, kGrey);
}

}  // namespace
}  // namespace corvanel
