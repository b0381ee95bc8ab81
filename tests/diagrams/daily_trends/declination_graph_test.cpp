// The Daily Solar Declination graph: the frame and months, the axis, the
// seasons, the year's curve and the cross-hair at the chosen day.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "daily_trends_test_support.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

// The graph box in pixels. x runs from 70 to 665 across days 0 to 364. y runs from 68.5 at +25°
// down to 582.25 at -25°.
constexpr double kX0 = 70, kX1 = 665, kY0 = 68.5, kY1 = 582.25;
// 595 / 364 gives about 1.635 pixels per day.
constexpr double kXs = (kX1 - kX0) / 364;

// For example, DayX(172) = 70 + 172 * 1.635, about 351.2.
double DayX(double day) { return kX0 + day * kXs; }
// Each degree is 513.75 / 50 = 10.275 pixels. 0° maps to 582.25 - 25 * 10.275 = 325.375.
double DeclinationY(double v) { return kY1 - (v + 25) * (kY1 - kY0) / 50; }

TEST(DeclinationGraph, TitleAxisAndCaption) {
  const std::vector<DrawCall> rec = Record(Inputs(kDeclinationGraph));
  const DrawCall* title = FindText(rec, "Daily Solar Declination");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Coords, (std::vector<double>{250, 38.5}));
  EXPECT_EQ(title->TextSize, 24);
  EXPECT_EQ(title->Color, kBlack);

  const struct {
    const char* Text;
    double y;
  } axis[] = {{"-25", 582}, {"-20", 530}, {"0", 325}, {"20", 119}, {"25", 68}};
  for (const auto& a : axis) {
    const DrawCall* number = FindText(rec, a.Text);
    ASSERT_NE(number, nullptr) << a.Text;
    // Each number sits at x 45, five pixels below its truncated height.
    EXPECT_EQ(number->Coords, (std::vector<double>{45, a.y + 5})) << a.Text;
    EXPECT_EQ(number->TextSize, 14);
  }
  // The zero line across the box.
  bool zeroLine = false;
  for (const DrawCall* line : Calls(rec, DrawOp::DrawLine, kBlack)) {
    zeroLine |= line->Coords == std::vector<double>{70, 325, 665, 325};
  }
  EXPECT_TRUE(zeroLine);

  const DrawCall* caption =
      FindText(rec, "Days from Beginning of Year (Months Shown by Color Blocks)");
  ASSERT_NE(caption, nullptr);
  EXPECT_DOUBLE_EQ(caption->Coords[0], 147.5);
  // 1.11 * 582.25 is about 646.3, below the box's bottom edge.
  EXPECT_DOUBLE_EQ(caption->Coords[1], 1.11 * kY1);
}

TEST(DeclinationGraph, SeasonLabelsLengthsAndTheGreenVerticalCaption) {
  const std::vector<DrawCall> rec = Record(Inputs(kDeclinationGraph));
  // The box's vertical middle: (68.5 + 582.25) / 2 = 325.375.
  const double ym = (kY0 + kY1) / 2;
  const struct {
    const char* Name;
    const char* Length;
    double Day;
  } seasons[] = {{"NH Fall / SH Spring", "90 Days", 310},
                 {"NH Spring / SH Fall", "92 Days", 126},
                 {"NH Summer / SH Winter", "93 Days", 218},
                 {"NH Winter / SH Summer", "90 Days", 40}};
  for (const auto& s : seasons) {
    const DrawCall* name = FindTextShape(rec, s.Name);
    ASSERT_NE(name, nullptr) << s.Name;
    EXPECT_NEAR(name->Coords[0], DayX(s.Day) - 20, 1e-9);
    EXPECT_NEAR(name->Coords[1], ym, 1e-9);
    EXPECT_EQ(name->Coords[2], -1.57);
    EXPECT_EQ(name->TextSize, 30);
    EXPECT_EQ(name->Color, kSeasonGreen);
  }
  // Fall and winter both read "90 Days". The x check shows the first match is the fall label, at
  // day 310.
  const DrawCall* fall = FindTextShape(rec, "90 Days");
  ASSERT_NE(fall, nullptr);
  EXPECT_NEAR(fall->Coords[0], DayX(310) + 20, 1e-9);
  EXPECT_NE(FindTextShape(rec, "92 Days"), nullptr);
  EXPECT_NE(FindTextShape(rec, "93 Days"), nullptr);

  const DrawCall* vertical = FindTextShape(rec, "Declination (Degrees)");
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->Coords, (std::vector<double>{35, ym, -1.57}));
  EXPECT_EQ(vertical->TextSize, 16);
  EXPECT_EQ(vertical->TextFont, "Helvetica");
  EXPECT_EQ(vertical->Color, kSeasonGreen);

  // Season lines at the solstices and equinoxes, pen 2.
  const auto lines = Calls(rec, DrawOp::DrawLine, kSeasonGreen);
  ASSERT_EQ(lines.size(), 4U);
  // The lines come in drawing order: the first at day 355 and the third at day 172.
  EXPECT_NEAR(lines[0]->Coords[0], DayX(355), 1e-9);
  EXPECT_NEAR(lines[2]->Coords[0], DayX(172), 1e-9);
  EXPECT_EQ(lines[0]->PenWidth, 2);
}

TEST(DeclinationGraph, CurveDotsEveryTenthDayRed) {
  const std::vector<DrawCall> rec = Record(Inputs(kDeclinationGraph, 365));
  const auto red = Calls(rec, DrawOp::FillOval, kRed);
  const auto blue = Calls(rec, DrawOp::FillOval, kBlue);
  // Of 365 days, 36 are multiples of ten (10 to 360) and red. The other 329 are blue.
  ASSERT_EQ(red.size(), 36U);
  ASSERT_EQ(blue.size(), 329U);
  // A red dot is 4 wide, so its corner plus 2 is its centre at day 360.
  EXPECT_NEAR(red.back()->Coords[0] + 2, DayX(360), 1e-9);
  EXPECT_EQ(red.back()->Coords[2], 4);
  // Day 365 lies a step right of the right edge, in blue.
  EXPECT_NEAR(blue.back()->Coords[0] + 1, DayX(365), 1e-9);
  // DayX(365) is about 666.6, just past 665.
  EXPECT_GT(blue.back()->Coords[0] + 1, kX1);
  for (const DrawCall* dot : blue) {
    EXPECT_GT(dot->Coords[1], kY0);
    EXPECT_LT(dot->Coords[1], kY1);
  }
}

TEST(DeclinationGraph, CrossHairAndDayTextsOfTheChosenDay) {
  const std::vector<DrawCall> rec = Record(Inputs(kDeclinationGraph, 172));
  // The vertical hair rises from the box's bottom. The horizontal one runs from the left edge, and
  // both meet at the chosen day's point.
  const auto hair = Calls(rec, DrawOp::DrawLine, kMagenta);
  ASSERT_EQ(hair.size(), 2U);
  const double xd = DayX(172);
  // The meeting height is read from the drawing rather than recomputed. DeclinationY(23.5) =
  // 582.25 - 48.5 * 10.275, about 83.9.
  const double yd = hair[0]->Coords[3];
  EXPECT_NEAR(yd, DeclinationY(23.5), 0.01);
  EXPECT_NEAR(hair[0]->Coords[0], xd, 1e-9);
  EXPECT_EQ(hair[0]->Coords[1], kY1);
  EXPECT_EQ(hair[1]->Coords, (std::vector<double>{kX0, yd, xd, yd}));

  const DrawCall* day = FindText(rec, "Day = Jun 21");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->Coords, (std::vector<double>{560, 98.5}));
  EXPECT_EQ(day->Color, kGrey);
  const DrawCall* dec = FindText(rec, "Dec = 23.50°");
  ASSERT_NE(dec, nullptr);
  // The declination line sits 20 pixels below the day line.
  EXPECT_EQ(dec->Coords, (std::vector<double>{560, 118.5}));
}

TEST(DeclinationGraph, PictureShowsMonthsDotsAndCrossHair) {
  const QImage image = Paint(Inputs(kDeclinationGraph, 172));
  // At y 100, x 80 falls near day 6, x 145 near day 46 and x 390 near day 196.
  EXPECT_EQ(Pixel(image, 80, 100), kMonthBlock);   // January
  EXPECT_EQ(Pixel(image, 145, 100), kWhite);       // February
  EXPECT_EQ(Pixel(image, 390, 100), kMonthBlock);  // July

  // A red dot covers the whole pixel at its centre.
  const std::vector<DrawCall> rec = Record(Inputs(kDeclinationGraph, 172));
  // The tenth red dot, index 9, is day 100.
  const DrawCall* day100 = Calls(rec, DrawOp::FillOval, kRed).at(9);
  EXPECT_EQ(Pixel(image, static_cast<int>(day100->Coords[0] + 2),
                  static_cast<int>(day100->Coords[1] + 2)),
            kRed);

  // The cross-hair's lines are one pixel wide: look along them.
  const auto magentaNear = [&](int x, int y, bool alongX) {
    for (int d = -1; d <= 1; ++d) {
      if (Pixel(image, alongX ? x : x + d, alongX ? y + d : y) == kMagenta) return true;
    }
    return false;
  };
  // These truncate to about x 351 and y 83.
  const int xd = static_cast<int>(DayX(172));
  const int yd = static_cast<int>(DeclinationY(23.5));
  EXPECT_TRUE(magentaNear(xd, 450, false));
  EXPECT_TRUE(magentaNear(150, yd, true));
}

}  // namespace
}  // namespace corvanel
