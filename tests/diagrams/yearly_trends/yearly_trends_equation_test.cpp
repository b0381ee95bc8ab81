// The equation of time over the year: its axis from -20 to +20 minutes,
// the model's curve, its turning points where the model puts them, and
// what a screen reader hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/number_format.h"
#include "model/solar_time.h"
#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

constexpr Rgb kDarkGrey{100, 100, 100};
const double kYScale = (kBottom - kTop) / 40.0;

double YOf(double minutes) { return kBottom - (minutes + 20) * kYScale; }
double XOf(std::int64_t day) {
  return kLeft + static_cast<double>(day - 1) * (kRight - kLeft) / 364;
}

std::vector<double> Year() {
  SolarModelState m;
  std::vector<double> minutes(366);
  for (std::int64_t day = 1; day <= 365; ++day) {
    minutes[static_cast<std::size_t>(day)] = EquationOfTime(m, day);
  }
  return minutes;
}

TEST(YearlyTrendsEquationOfTime, TitleFrameAxisAndCaptions) {
  const auto rec = Record(Inputs(kEquationOfTimeRow));
  const DrawCall* title = FindText(rec, "Equation of Time");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->TextSize, 24);
  // The year-graph frame of the distance row: month blocks, seasons, the
  // day numbers and the caption.
  EXPECT_EQ(Calls(rec, DrawOp::FillRect, kMonthBlock).size(), 6u);
  EXPECT_EQ(Calls(rec, DrawOp::DrawTextShape, kSeasonGreen).size(), 8u);
  ExpectTextAt(rec, "182", 364, 1.05 * kBottom, kBlack, 14);
  ExpectTextAt(rec, "Days from Beginning of Year (Months Shown by Color Blocks)", 147.5,
               1.11 * kBottom, kBlack, 16);

  // Nine labelled ticks from -20 at the floor to +20 at the top, and the
  // zero line across the box halfway.
  const auto black = Lines(rec, kBlack, 1);
  for (int v = -20; v <= 20; v += 5) {
    SCOPED_TRACE(v);
    const double y = std::trunc(YOf(v));
    const DrawCall* label = FindText(rec, PlainNumberText(v));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Coords[1], y + 5);
    EXPECT_LT(label->Coords[0], kLeft - 8);
    const auto tick = std::find_if(black.begin(), black.end(), [&](const DrawCall* line) {
      return line->Coords == std::vector<double>{kLeft, y, kLeft - 5, y};
    });
    EXPECT_NE(tick, black.end());
  }
  EXPECT_EQ(std::trunc(YOf(-20)), std::trunc(kBottom));
  const double zero = std::trunc(YOf(0));
  EXPECT_NEAR(zero, (kTop + kBottom) / 2, 1);
  EXPECT_TRUE(std::any_of(black.begin(), black.end(), [&](const DrawCall* line) {
    return line->Coords == std::vector<double>{kLeft, zero, kRight, zero};
  }));
  const DrawCall* caption = FindTextShape(rec, "Sundial Time minus Mean Time [minutes]");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Coords, (std::vector<double>{17.5, (kTop + kBottom) / 2, -1.57}));
  EXPECT_NE(FindText(rec, "Sundial ahead of a clock on local mean time"), nullptr);
  EXPECT_NE(FindText(rec, "Sundial behind a clock on local mean time"), nullptr);
}

// Day 1 on the box's left edge, day 365 on its right one, each at the
// model's equation of time; the highest and lowest points, and the labels
// of the four turning points, stand where the model puts them.
TEST(YearlyTrendsEquationOfTime, CurveAndTurningPointsOfTheModel) {
  const std::vector<double> year = Year();
  const auto rec = Record(Inputs(kEquationOfTimeRow));
  const auto lines = Lines(rec, kMagenta, 2);
  ASSERT_EQ(lines.size(), 364u);
  const auto points = Points(lines);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto day = static_cast<std::int64_t>(i + 1);
    ASSERT_DOUBLE_EQ(points[i].first, XOf(day)) << day;
    ASSERT_DOUBLE_EQ(points[i].second, YOf(year[static_cast<std::size_t>(day)])) << day;
  }
  const auto highest = std::max_element(year.begin() + 1, year.end()) - year.begin();
  const auto lowest = std::min_element(year.begin() + 1, year.end()) - year.begin();
  const auto top = std::min_element(points.begin(), points.end(),
                                    [](auto a, auto b) { return a.second < b.second; });
  const auto bottom = std::max_element(points.begin(), points.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
  EXPECT_EQ(top - points.begin() + 1, highest);
  EXPECT_EQ(bottom - points.begin() + 1, lowest);
  // Early November high, mid-February low, as the almanacs have them.
  EXPECT_NEAR(static_cast<double>(highest), 307, 3);
  EXPECT_NEAR(static_cast<double>(lowest), 42, 3);

  // Each day that is higher (or lower) than both neighbours has its value
  // written above (or below) it.
  int labels = 0;
  for (std::int64_t day = 1; day <= 365; ++day) {
    const double v = year[static_cast<std::size_t>(day)];
    const double before = year[static_cast<std::size_t>(day == 1 ? 365 : day - 1)];
    const double after = year[static_cast<std::size_t>(day == 365 ? 1 : day + 1)];
    const bool high = v > before && v >= after;
    const bool low = v < before && v <= after;
    if (!high && !low) continue;
    ++labels;
    const std::string text = (v > 0 ? "+" : "") + FormatNumber(v, "#0.0") + " min";
    SCOPED_TRACE(text);
    const DrawCall* label = FindText(rec, text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Color, kDarkGrey);
    EXPECT_DOUBLE_EQ(label->Coords[1], YOf(v) + (high ? -8 : 20));
    EXPECT_LT(label->Coords[0], XOf(day));
    EXPECT_GT(label->Coords[0], XOf(day) - 60);
  }
  EXPECT_EQ(labels, 4);
  EXPECT_NE(FindText(rec, "+16.7 min"), nullptr);
  EXPECT_NE(FindText(rec, "-14.3 min"), nullptr);
}

TEST(YearlyTrendsEquationOfTime, DescriptionNamesTheExtremesAndTheirDates) {
  SolarModelState m;
  const std::string text = DescribeYearlyTrends(m, Inputs(kEquationOfTimeRow));
  const std::vector<double> year = Year();
  const auto date = [&](std::int64_t day) {
    m.CalculateDate(day);
    return m.DateOut;
  };
  const auto minutes = [&](std::int64_t day) {
    const double v = year[static_cast<std::size_t>(day)];
    return (v > 0 ? "+" : "") + FormatNumber(v, "#0.0") + " minutes";
  };
  const std::int64_t lowest = std::min_element(year.begin() + 1, year.end()) - year.begin();
  const std::int64_t highest = std::max_element(year.begin() + 1, year.end()) - year.begin();
  EXPECT_EQ(date(lowest), "Feb 12");
  EXPECT_EQ(date(highest), "Nov 2");
  EXPECT_EQ(text,
            "Yearly Trends, Equation of Time during the year, sundial time minus mean time. The "
            "sundial is furthest behind mean time on Feb 12, " +
                minutes(lowest) + ", and furthest ahead on Nov 2, " + minutes(highest) +
                ". It also turns at " + minutes(134) + " on May 14 and " + minutes(206) +
                " on Jul 25, and agrees with mean time on Apr 17, Jun 12, Aug 31 and Dec 25.");
}

}  // namespace
}  // namespace corvanel
