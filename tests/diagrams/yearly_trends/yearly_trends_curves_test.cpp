// The four year-long graphs: each row's title, value axis and caption, and
// the two latitudes' curves at days and latitudes where the value can be
// worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "yearly_trends_test_support.h"

namespace corvanel {
namespace {

using namespace yearly_test;

struct AxisCase {
  std::int64_t row;
  const char* title;
  double titleX;
  const char* caption;
  std::vector<std::string> labels;
  std::vector<double> ticks;
};

// The title, the labelled ticks left of the box, the zero line and the
// rotated caption of each row, at the design size.
TEST(YearlyTrendsCurves, EachRowHasItsTitleAxisAndCaption) {
  const AxisCase cases[] = {
      {kHoursDaylightRow,
       "Hours of Daylight During Year",
       210,
       "Hours of Daylight",
       {"0", "6", "12", "18", "24"},
       {583, 455, 326, 197, 68}},
      {kNoonSunAngleRow,
       "Local Noon Sun Angle During Year",
       195,
       "Local Noon Sun Angle",
       {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"},
       {583, 526, 469, 412, 354, 297, 240, 183, 125, 68}},
      {kPeakSolarEnergyRow,
       "Local Noon Solar Energy During Year",
       195,
       "Percent of Peak Solar Energy",
       {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
       {583, 532, 480, 429, 377, 326, 274, 223, 171, 120, 68}},
      {kTotalDailyEnergyRow,
       "Total Daily Solar Energy During Year",
       195,
       "Total Daily Solar Energy [kWh/m^2]",
       {"0", "2", "4", "6", "8", "10", "12", "14"},
       {583, 510, 436, 363, 289, 215, 142, 68}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.title);
    const auto rec = Record(Inputs(c.row));
    const DrawCall* title = FindText(rec, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Coords, (std::vector<double>{c.titleX, 40}));
    EXPECT_EQ(title->TextSize, 24);
    EXPECT_EQ(title->Color, kBlack);

    // The y labels follow the title, each 5 below its tick (the legend,
    // in the curves' colours, comes last).
    std::vector<const DrawCall*> labels;
    for (std::size_t i = static_cast<std::size_t>(title - rec.data()) + 1; i < rec.size(); ++i) {
      if (rec[i].Op == DrawOp::DrawText && rec[i].Color == kBlack) labels.push_back(&rec[i]);
    }
    ASSERT_EQ(labels.size(), c.labels.size());
    const auto lines = Lines(rec, kBlack, 1);
    // Box (4) and month ticks (12) come first; then a tick per label, and
    // the zero line after the first.
    ASSERT_EQ(lines.size(), 16 + c.labels.size() + 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i]->Text, c.labels[i]);
      EXPECT_EQ(labels[i]->Coords, (std::vector<double>{45, c.ticks[i] + 5}));
      EXPECT_EQ(labels[i]->TextSize, 14);
      const DrawCall* tick = lines[16 + i + (i > 0 ? 1 : 0)];
      EXPECT_EQ(tick->Coords, (std::vector<double>{70, c.ticks[i], 65, c.ticks[i]}));
    }
    EXPECT_EQ(lines[17]->Coords, (std::vector<double>{70, 583, 665, 583}));  // zero line

    const DrawCall* caption = FindTextShape(rec, c.caption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Coords, (std::vector<double>{35, (kTop + kBottom) / 2, -1.57}));
    EXPECT_EQ(caption->Color, kBlack);
    EXPECT_EQ(caption->TextFont, "Helvetica");
    EXPECT_EQ(caption->TextSize, 16);
  }
}

// Day d of a curve stands one pixel left of its tick, in whole pixels:
// day 1 at x 70, day 182 at x 366, day 365 at x 665.
TEST(YearlyTrendsCurves, TwoCurvesOfWholePixelsOneDayPerPoint) {
  for (std::int64_t row = 0; row <= 3; ++row) {
    SCOPED_TRACE(row);
    const auto rec = Record(Inputs(row));
    for (const Rgb color : {kRed, kBlue}) {
      const auto lines = Lines(rec, color, 2);
      ASSERT_EQ(lines.size(), 364u);
      const auto points = Points(lines);
      EXPECT_EQ(points[0].first, 70);
      EXPECT_EQ(points[181].first, 366);
      EXPECT_EQ(points[364].first, 665);
      for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i]->Coords[0], lines[i - 1]->Coords[2]);  // joined
        ASSERT_EQ(lines[i]->Coords[1], lines[i - 1]->Coords[3]);
      }
      for (const auto& [x, y] : points) {
        ASSERT_EQ(x, std::trunc(x));
        ASSERT_EQ(y, std::trunc(y));
        ASSERT_GE(y, 68);  // inside the box
        ASSERT_LE(y, 583);
      }
    }
  }
}

// The y of each day on the curve of `color`.
std::vector<double> CurveYs(const std::vector<DrawCall>& rec, Rgb color) {
  std::vector<double> ys{0};  // index = day
  for (const auto& point : Points(Lines(rec, color, 2))) ys.push_back(point.second);
  return ys;
}

TEST(YearlyTrendsCurves, EquatorHasTwelveHoursOnEveryDay) {
  // 11.999999998 hours, as Pi is 3.141592654: y = int(583.95 - 257.625).
  const auto rec = Record(Inputs(kHoursDaylightRow, 180, 180));
  for (const Rgb color : {kRed, kBlue}) {
    const auto ys = CurveYs(rec, color);
    for (std::size_t d = 1; d <= 365; ++d) ASSERT_EQ(ys[d], 326) << "day " << d;
  }
}

// At the poles: daylight 24 or 0 hours, a noon Sun at the declination's
// height or not up at all, nothing at all on the days of the dark half.
TEST(YearlyTrendsCurves, PolesHaveDaylightOrNightAllDay) {
  SolarModelState year;
  year.CalculateYearOfDeclinations();
  const double noonScale = (kBottom - kTop) / 90;
  // Latitude 1 at the north pole (red), latitude 2 at the south pole (blue).
  const auto hours = Record(Inputs(kHoursDaylightRow, 360, 0));
  const auto noon = Record(Inputs(kNoonSunAngleRow, 360, 0));
  const auto energy = Record(Inputs(kTotalDailyEnergyRow, 360, 0));
  const auto north = CurveYs(hours, kRed);
  const auto south = CurveYs(hours, kBlue);
  const auto northNoon = CurveYs(noon, kRed);
  const auto southNoon = CurveYs(noon, kBlue);
  const auto northEnergy = CurveYs(energy, kRed);
  const auto southEnergy = CurveYs(energy, kBlue);
  for (std::int64_t d = 1; d <= 365; ++d) {
    SCOPED_TRACE(d);
    const double dec = year.yDec(d);
    const auto i = static_cast<std::size_t>(d);
    ASSERT_EQ(north[i], dec > 0 ? 68 : 583);
    ASSERT_EQ(south[i], dec < 0 ? 68 : 583);
    ASSERT_EQ(northNoon[i], std::trunc(kBottom - std::max(dec, 0.0) * noonScale));
    ASSERT_EQ(southNoon[i], std::trunc(kBottom - std::max(-dec, 0.0) * noonScale));
    // No energy in the dark half; a day near the equinox gives a hair.
    if (dec <= 0) {
      ASSERT_EQ(northEnergy[i], 583);
    }
    if (dec >= 0) {
      ASSERT_EQ(southEnergy[i], 583);
    }
    if (dec > 1) {
      ASSERT_LT(northEnergy[i], 583);
    }
    if (dec < -1) {
      ASSERT_LT(southEnergy[i], 583);
    }
  }
}

// At 45 degrees north (red) and south (blue), on the solstices: 15.44 and
// 8.56 hours, a noon Sun of 68.5 and 21.5 degrees (93.04 and 36.65 percent),
// 11.66 kWh/m² on day 172 (distance 1.0165) and 2.89 on day 355 (0.9835).
TEST(YearlyTrendsCurves, SolsticesAtFortyFiveDegrees) {
  struct Case {
    std::int64_t row;
    double summerY;  // the summer solstice's y at 45 N
    double winterY;  // the winter solstice's y at 45 N
  };
  const Case cases[] = {
      {kHoursDaylightRow, 252, 400},     // 583.95 - 15.44 * 21.47, 583.95 - 8.56 * 21.47
      {kNoonSunAngleRow, 191, 460},      // 583.95 - 68.5 * 5.725, 583.95 - 21.5 * 5.725
      {kPeakSolarEnergyRow, 104, 395},   // 583.95 - 93.04 * 5.1525, - 36.65 * 5.1525
      {kTotalDailyEnergyRow, 154, 477},  // 583.95 - 11.66 * 36.80, - 2.89 * 36.80
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto rec = Record(Inputs(c.row));
    const auto north = CurveYs(rec, kRed);
    const auto south = CurveYs(rec, kBlue);
    EXPECT_EQ(north[172], c.summerY);
    EXPECT_EQ(north[355], c.winterY);
    if (c.row != kTotalDailyEnergyRow) {  // the distance breaks the symmetry
      EXPECT_EQ(south[172], c.winterY);
      EXPECT_EQ(south[355], c.summerY);
    }
  }
}

TEST(YearlyTrendsCurves, SameLatitudesDrawTheBlueCurveOverTheRedOne) {
  const auto rec = Record(Inputs(kPeakSolarEnergyRow, 200, 200));
  EXPECT_EQ(CurveYs(rec, kRed), CurveYs(rec, kBlue));
}

// Every latitude the bars reach, against every row, at the sizes a user
// or Save Diagram paints: strict checks throw on a non-finite coordinate.
TEST(YearlyTrendsCurves, EveryLatitudePaintsInsideTheBox) {
  for (std::int64_t row = 0; row <= 3; ++row) {
    for (std::int64_t scroll = 0; scroll <= 360; ++scroll) {
      SCOPED_TRACE(testing::Message() << "row " << row << " scroll " << scroll);
      std::vector<DrawCall> rec;
      ASSERT_NO_THROW(rec = Record(Inputs(row, scroll, 360 - scroll)));
      for (const Rgb color : {kRed, kBlue}) {
        for (const auto& [x, y] : Points(Lines(rec, color, 2))) {
          ASSERT_GE(y, 68);
          ASSERT_LE(y, 583);
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
