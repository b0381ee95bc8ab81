// The four range graphs: the yearly range of a quantity against latitude,
// its frame and axis, the values a hand can check, and a scan that gives
// exactly the numbers of the model's own operations on every paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

// Pixels per degree of latitude. At the design width the box runs from 70 to 665, so 10 degrees is
// about 33.06 pixels; the tick table below holds those places truncated: 70, 103, 136 and so on.
constexpr double kXScale = (kRight - kLeft) / 180;

// The value at the top of the y axis for each range row. Any row not named, the total-energy row
// among them, gets 14, so the total-energy ranges checked below must stay under 14.
double AxisTop(std::int64_t row) {
  switch (row) {
    case kRangeOfHoursRow:
      return 24;
    case kRangeOfNoonSunAngleRow:
      return 90;
    case kRangeOfPeakEnergyRow:
      return 100;
    default:
      return 14;
  }
}

// The range at latitude index i (latitude i - 90), read back from the
// curve's y.
std::vector<double> Ranges(const std::vector<DrawCall>& rec, std::int64_t row) {
  // Inverts the diagram's y = kBottom - value * yScale. On the hours row, a point at kTop reads
  // back as 24 and one at kBottom as 0.
  const double yScale = (kBottom - kTop) / AxisTop(row);
  std::vector<double> ranges;
  // The 180 segments give 181 points, the first segment's start and then each end, one per
  // latitude from -90 to 90.
  for (const auto& point : Points(Lines(rec, kRangeGreen, 2))) {
    ranges.push_back((kBottom - point.second) / yScale);
  }
  return ranges;
}

// Each latitude's range straight from the model's operations on degrees,
// day after day: what every paint must draw, bit for bit.
std::array<double, 181> ReferenceRanges(SolarModelState m, std::int64_t row) {
  // m is a by-value copy, so filling its year of declinations here leaves the caller's state
  // unchanged. yDec below reads that year.
  m.CalculateYearOfDeclinations();
  std::array<double, 181> highest;
  std::array<double, 181> lowest;
  // Sentinels far outside any plotted value, so the first day's value replaces both.
  highest.fill(-99999);
  lowest.fill(99999);
  for (std::int64_t d = 1; d <= 365; ++d) {
    const double dec = m.yDec(d);
    for (int i = 0; i <= 180; ++i) {
      // Index 0 is the south pole, 90 the equator and 180 the north pole.
      const double lat = i - 90;
      double value = 0;
      if (row == kRangeOfHoursRow) {
        value = m.CalculateHoursOfDaylight(lat, dec);
      } else if (row == kRangeOfNoonSunAngleRow) {
        // A noon sun below the horizon counts as 0. That is why the poles show a 23.5-degree range
        // rather than 47.
        value = std::max(0.0, m.CalculateLocalNoonSunAngle(lat, dec));
      } else if (row == kRangeOfPeakEnergyRow) {
        value = m.CalculatePeakSolarEnergy(lat, dec);
      } else {
        // Divided by 1000 to match the axis in kWh/m^2. The day's distance from the sun enters
        // here, so eccentricity changes only this row.
        value = m.CalculateTotalDailySolarEnergy(lat, dec, m.CalculateDistanceFromSun(d)) / 1000;
      }
      highest[static_cast<std::size_t>(i)] = std::max(highest[static_cast<std::size_t>(i)], value);
      lowest[static_cast<std::size_t>(i)] = std::min(lowest[static_cast<std::size_t>(i)], value);
    }
  }
  std::array<double, 181> ranges;
  // The yearly range is the day-by-day maximum minus the minimum at each latitude.
  for (std::size_t i = 0; i <= 180; ++i) ranges[i] = highest[i] - lowest[i];
  return ranges;
}

// Compares coordinates exactly, with no tolerance. Segment i joins latitude i - 90 to latitude i -
// 89, using the same x and y scales the diagram must use.
void ExpectCurveOf(const std::vector<DrawCall>& rec, std::int64_t row,
                   const std::array<double, 181>& ranges) {
  const double yScale = (kBottom - kTop) / AxisTop(row);
  const auto lines = Lines(rec, kRangeGreen, 2);
  ASSERT_EQ(lines.size(), 180u);
  for (std::size_t i = 0; i < 180; ++i) {
    const std::vector<double> expected{
        static_cast<double>(i) * kXScale + kLeft, kBottom - ranges[i] * yScale,
        static_cast<double>(i + 1) * kXScale + kLeft, kBottom - ranges[i + 1] * yScale};
    // ASSERT stops at the first latitude that differs instead of reporting all 180.
    ASSERT_EQ(lines[i]->Coords, expected) << "latitude " << static_cast<int>(i) - 90;
  }
}

TEST(YearlyTrendsRanges, LatitudeFrameTitleAxisAndCaption) {
  struct Case {
    std::int64_t row;
    const char* title;
    double titleX;
    const char* caption;
    // The number of value ticks on this row's y axis.
    std::size_t labels;
  };
  const Case cases[] = {
      {kRangeOfHoursRow, "Range of Hours of Daylight During Year", 150,
       "Range of Hours of Daylight", 5},
      {kRangeOfNoonSunAngleRow, "Range of Local Noon Sun Angle During Year", 135,
       "Range of Local Noon Sun Angle", 10},
      {kRangeOfPeakEnergyRow, "Range of Local Noon Solar Energy During Year", 125,
       "Range of Percent of Peak Solar Energy", 11},
      {kRangeOfTotalEnergyRow, "Range of Total Daily Solar Energy During Year", 130,
       "Range of Total Daily Solar Energy [kWh/m^2]", 8},
  };
  const double ticks[] = {70,  103, 136, 169, 202, 235, 268, 301, 334, 367,
                          400, 433, 466, 499, 532, 565, 598, 631, 665};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto rec = Record(Inputs(c.row));
    // No month blocks, season lines or legend: only the white canvas is filled.
    EXPECT_EQ(Calls(rec, DrawOp::FillRect).size(), 1u);
    EXPECT_TRUE(Calls(rec, DrawOp::DrawTextShape, kSeasonGreen).empty());
    EXPECT_TRUE(Calls(rec, DrawOp::DrawText, kRed).empty());

    const auto black = Lines(rec, kBlack, 1);
    // The four box sides, 19 latitude ticks, the row's y-axis ticks and one line across the box at
    // zero.
    ASSERT_EQ(black.size(), 4 + 19 + c.labels + 1);
    EXPECT_EQ(black[0]->Coords, (std::vector<double>{kLeft, kBottom, kRight, kBottom}));
    EXPECT_EQ(black[3]->Coords, (std::vector<double>{kRight, kTop, kRight, kBottom}));
    for (int i = 0; i < 19; ++i) {
      // Latitude labels run from -90 to 90 in steps of 10.
      const std::string label = std::to_string(10 * i - 90);
      SCOPED_TRACE(label);
      EXPECT_EQ(black[4 + static_cast<std::size_t>(i)]->Coords,
                (std::vector<double>{ticks[i], kBottom, ticks[i], kBottom + 5}));
      const DrawCall* text = FindText(rec, label);
      ASSERT_NE(text, nullptr);
      // Each label sits 3 pixels left of its tick, just below the box.
      EXPECT_EQ(text->Coords, (std::vector<double>{ticks[i] - 3, 1.05 * kBottom}));
      EXPECT_EQ(text->TextSize, 14);
    }
    const DrawCall* latitude = FindText(rec, "Latitude");
    ASSERT_NE(latitude, nullptr);
    EXPECT_EQ(latitude->Coords, (std::vector<double>{kRight / 2.05, 1.11 * kBottom}));
    EXPECT_EQ(latitude->TextSize, 16);

    const DrawCall* title = FindText(rec, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Coords, (std::vector<double>{c.titleX, 40}));
    EXPECT_EQ(title->TextSize, 24);
    // Compares positions within rec: the title is recorded after the Latitude label.
    EXPECT_GT(title, latitude);
    // The first y-axis tick runs 5 pixels left of the box at zero height. The line across the box
    // at that height comes right after it.
    EXPECT_EQ(black[4 + 19]->Coords, (std::vector<double>{70, 583, 65, 583}));
    EXPECT_EQ(black[4 + 19 + 1]->Coords, (std::vector<double>{70, 583, 665, 583}));  // zero
    const DrawCall* caption = FindTextShape(rec, c.caption);
    ASSERT_NE(caption, nullptr);
    // Rotated by -1.57 radians to read upward, centred on the box's height at x 35.
    EXPECT_EQ(caption->Coords, (std::vector<double>{35, (kTop + kBottom) / 2, -1.57}));
    // The curve is drawn last, over everything.
    EXPECT_EQ(rec.back().Color, kRangeGreen);
  }
}

TEST(YearlyTrendsRanges, HoursOfDaylightRange) {
  const auto ranges = Ranges(Record(Inputs(kRangeOfHoursRow)), kRangeOfHoursRow);
  ASSERT_EQ(ranges.size(), 181u);
  EXPECT_EQ(ranges[90], 0);  // the equator's day is the same all year
  for (std::size_t i = 0; i <= 23; ++i) {
    SCOPED_TRACE(i);
    // Poleward of 67 degrees the year holds a polar day and a polar night.
    EXPECT_NEAR(ranges[i], 24, 1e-9);
    EXPECT_NEAR(ranges[180 - i], 24, 1e-9);
  }
  // North and south must mirror each other to within 1e-6.
  for (std::size_t i = 0; i <= 180; ++i) EXPECT_NEAR(ranges[i], ranges[180 - i], 1e-6) << i;
  EXPECT_LT(ranges[24], 24);  // 66 degrees south
}

TEST(YearlyTrendsRanges, NoonSunAngleAndPeakEnergyRanges) {
  const auto angles = Ranges(Record(Inputs(kRangeOfNoonSunAngleRow)), kRangeOfNoonSunAngleRow);
  ASSERT_EQ(angles.size(), 181u);
  EXPECT_NEAR(angles[0], 23.5, 0.01);  // clamped to 0 in the winter half
  EXPECT_NEAR(angles[180], 23.5, 0.01);
  // Latitudes 24, 45 and 66 degrees on either side of the equator. The noon sun there never sets,
  // so the range is the full 2 x 23.5 = 47.
  for (std::size_t i : {24, 45, 66, 114, 135, 156}) EXPECT_NEAR(angles[i], 47, 0.01) << i;

  const auto peaks = Ranges(Record(Inputs(kRangeOfPeakEnergyRow)), kRangeOfPeakEnergyRow);
  ASSERT_EQ(peaks.size(), 181u);
  EXPECT_NEAR(peaks[0], 39.9, 0.05);
  EXPECT_NEAR(peaks[180], 39.9, 0.05);
  EXPECT_NEAR(peaks[90], 8.3, 0.05);
  EXPECT_NEAR(peaks[24], 72.9, 0.05);
  EXPECT_NEAR(peaks[156], 72.9, 0.05);
  // The largest southern range falls at index 24, latitude -66.
  EXPECT_EQ(std::max_element(peaks.begin(), peaks.begin() + 90) - peaks.begin(), 24);
}

TEST(YearlyTrendsRanges, TotalEnergyRangeIsLargerInTheSouthNearPerihelion) {
  const auto ranges = Ranges(Record(Inputs(kRangeOfTotalEnergyRow)), kRangeOfTotalEnergyRow);
  ASSERT_EQ(ranges.size(), 181u);
  // The south pole's range, 13.5, exceeds the north pole's 12.7.
  EXPECT_NEAR(ranges[0], 13.5, 0.05);
  EXPECT_NEAR(ranges[180], 12.7, 0.05);
  for (const double r : ranges) EXPECT_LT(r, 14);
}

TEST(YearlyTrendsRanges, EveryPaintDrawsExactlyTheModelsValues) {
  for (std::int64_t row = kRangeOfHoursRow; row <= kRangeOfTotalEnergyRow; ++row) {
    SCOPED_TRACE(row);
    // Computed once per row from a fresh opened model, then compared against two separate paints.
    const auto expected = ReferenceRanges(OpenedModelAt(), row);
    // Twice: nothing of one paint may change the next.
    ExpectCurveOf(Record(Inputs(row)), row, expected);
    ExpectCurveOf(Record(Inputs(row)), row, expected);
  }
}

// A year with other constants draws its own ranges, and the first year's
// come back with the first constants.
TEST(YearlyTrendsRanges, AnotherYearDrawsItsOwnRanges) {
  SolarModelState usual = OpenedModelAt();
  SolarModelState circular = usual;
  // Zero eccentricity removes the change in distance from the sun over the year; obliquity 10
  // narrows the declination swing.
  circular.Eccentricity = 0;
  SolarModelState tilted = usual;
  tilted.Obliquity = 10;
  for (std::int64_t row = kRangeOfHoursRow; row <= kRangeOfTotalEnergyRow; ++row) {
    SCOPED_TRACE(row);
    // The usual model comes last again, so a range kept from the circular or tilted paints would
    // show up as a mismatch.
    for (SolarModelState* m : {&usual, &circular, &tilted, &usual}) {
      const auto rec =
          RecordCalls(kW, kH, [&](Graphics& g) { DrawYearlyTrends(g, *m, Inputs(row)); });
      ExpectCurveOf(rec, row, ReferenceRanges(*m, row));
    }
  }
  const auto circularEnergy = Ranges(
      RecordCalls(
          kW, kH,
          [&](Graphics& g) { DrawYearlyTrends(g, circular, Inputs(kRangeOfTotalEnergyRow)); }),
      kRangeOfTotalEnergyRow);
  EXPECT_NEAR(circularEnergy[0], circularEnergy[180], 0.01);  // no perihelion to favour the south
}

TEST(YearlyTrendsRanges, PaintsNoBlocksInTheBox) {
  const QImage image = Paint(Inputs(kRangeOfHoursRow));
  // Points inside the box stay white: the range graphs draw no month blocks.
  EXPECT_EQ(Pixel(image, 100, 200), kWhite);
  EXPECT_EQ(Pixel(image, 400, 200), kWhite);
}

}  // namespace
}  // namespace corvanel
