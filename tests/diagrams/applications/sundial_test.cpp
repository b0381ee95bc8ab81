// "Sundials": the head, the stick's shadow and its label, the Sun, the
// day's trace, and the dial at the poles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "applications_test_support.h"

namespace corvanel {
namespace {

using namespace applications_test;

constexpr double kDtR = SolarModelState::kPi / 180.0;

std::vector<const DrawCall*> ShadowLines(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::DrawLine, kBlack);
}

std::vector<const DrawCall*> TraceDots(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::FillOval, kTraceBlue);
}

const DrawCall* Disc(const std::vector<DrawCall>& rec) {
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawArcShape) return &call;
  }
  return nullptr;
}

TEST(Sundial, HeadTextsAndLetters) {
  ApplicationsInputs in = Dial(kSundials, 45, 1, 180);
  in.DateText = "Jan 1";
  std::vector<DrawCall> rec = Record(in);
  const struct {
    const char* Text;
    double x, y;
  } texts[] = {
      {"Sundial is 40 units tall.", 470, 645},
      {"Green circle’s radius is 300 units.", 430, 665},
      {"Jan 1  12:00", 20, 30},
      {"45.0°N", 50, 50},
  };
  for (const auto& t : texts) {
    const DrawCall* call = FindText(rec, t.Text);
    ASSERT_NE(call, nullptr) << t.Text;
    EXPECT_EQ(call->Coords, (std::vector<double>{t.x, t.y})) << t.Text;
    EXPECT_EQ(call->Color, kBlack);
    EXPECT_EQ(call->TextSize, 18);
  }
  EXPECT_EQ(CompassLetters(rec), (std::vector<std::string>{"N", "E", "S", "W"}));
  EXPECT_EQ(FindText(rec, "N")->Coords, (std::vector<double>{344, 30}));
  EXPECT_EQ(CompassLetters(Record(Dial(kSundials, 89.5, 1, 180))),
            (std::vector<std::string>{"N", "E", "S", "W"}));
  EXPECT_EQ(CompassLetters(Record(Dial(kSundials, 90, 1, 180))),
            (std::vector<std::string>{"S", "S", "S", "S"}));
  EXPECT_EQ(CompassLetters(Record(Dial(kSundials, -90, 1, 180))),
            (std::vector<std::string>{"N", "N", "N", "N"}));
}

TEST(Sundial, NoonShadowPointsNorthWithItsAxisLine) {
  // 45 north, declination 0: the noon Sun stands 45 degrees high.
  const std::vector<DrawCall> rec = RecordFace(false, DialAt(45, 0, 180));
  EXPECT_EQ(Disc(rec)->Color, kDayGreen);
  const auto lines = ShadowLines(rec);
  // The quadrant line (the Sun a hair west of south) and the axis line.
  ASSERT_EQ(lines.size(), 2u);
  for (const DrawCall* line : lines) {
    EXPECT_EQ(line->Coords[0], 350);
    EXPECT_EQ(line->Coords[1], 342);
    EXPECT_NEAR(line->Coords[2], 350, 1e-6);
    EXPECT_NEAR(line->Coords[3], 302, 1e-6);
  }
  const auto labels = ShadowLabels(rec);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text, "1.0X");
  EXPECT_EQ(labels[0]->Coords, (std::vector<double>{310, 382}));
  EXPECT_EQ(labels[0]->TextSize, 20);
  const auto sun = Calls(rec, DrawOp::FillOval, kSunGold);
  ASSERT_EQ(sun.size(), 1u);
  EXPECT_NEAR(sun[0]->Coords[1] + 4 - 342, 300 * std::cos(45 * kDtR), 1e-6);

  // Without the check box: the same shadow, no label.
  const std::vector<DrawCall> plain = RecordFace(false, DialAt(45, 0, 180), false);
  EXPECT_EQ(ShadowLines(plain).size(), 2u);
  EXPECT_TRUE(ShadowLabels(plain).empty());
}

TEST(Sundial, TheSunBelowTheHorizon) {
  const std::vector<DrawCall> rec = RecordFace(false, DialAt(45, 0, 0));
  EXPECT_EQ(Disc(rec)->Color, kNightGreen);
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlack).size(), 1u);
  EXPECT_TRUE(ShadowLines(rec).empty());
  EXPECT_TRUE(ShadowLabels(rec).empty());
  // The trace still shows the day's shadows on the dial.
  EXPECT_FALSE(TraceDots(rec).empty());
}

// Trace steps, every four minutes from `first` to `last`, whose Sun stands
// high enough for the shadow to stay on a dial of radius 300.
int StepsOnTheDial(double phi, double delta, int first, int last) {
  int count = 0;
  for (int minute = first; minute <= last; minute += 4) {
    const double t = minute / 60.0;
    const double altitude =
        std::asin(std::sin(phi * kDtR) * std::sin(delta * kDtR) +
                  std::cos(phi * kDtR) * std::cos(delta * kDtR) * std::cos(15 * (t - 12) * kDtR)) /
        kDtR;
    if (altitude > 0 && 40 / std::tan(altitude * kDtR) <= 300) ++count;
  }
  return count;
}

TEST(Sundial, TraceDotsWhereTheShadowStaysOnTheDial) {
  // The midnight Sun at 80 north in June: all 361 steps of the day.
  EXPECT_EQ(StepsOnTheDial(80, 23.5, 0, 1440), 361);
  const std::vector<DrawCall> rec = RecordFace(false, DialAt(80, 23.5, 180));
  const auto dots = TraceDots(rec);
  EXPECT_EQ(dots.size(), 361u);
  for (const DrawCall* dot : dots) {
    EXPECT_LE(std::hypot(dot->Coords[0] + 2 - 350, dot->Coords[1] + 2 - 342), 300 + 1e-6);
    EXPECT_EQ(dot->Coords[2], 4);
  }
  // 45 north at the equinox: 06:00 to 18:00, less the low Sun's steps.
  const int expected = StepsOnTheDial(45, 0, 360, 1080);
  EXPECT_LT(expected, 181);
  EXPECT_EQ(static_cast<int>(TraceDots(RecordFace(false, DialAt(45, 0, 180))).size()), expected);
}

// Mended: in a polar night the sunrise arcsine had an argument far above 1;
// the hour came out NaN and was truncated to an integer.
TEST(Sundial, PolarNightDrawsNoSunriseAndNoTrace) {
  for (const std::int64_t step : {0, 90, 180, 270, 360}) {
    const std::vector<DrawCall> rec = RecordFace(false, DialAt(80, -23.5, step));
    EXPECT_EQ(Disc(rec)->Color, kNightGreen) << step;
    EXPECT_TRUE(TraceDots(rec).empty()) << step;
    EXPECT_TRUE(ShadowLines(rec).empty()) << step;
  }
  // Through the whole diagram, on the December solstice.
  EXPECT_TRUE(TraceDots(Record(Dial(kSundials, 80, 355, 180))).empty());
  EXPECT_TRUE(TraceDots(Record(Dial(kSundials, -80, 172, 180))).empty());
}

// Mended: on the equator at 06:00 and 18:00 the Sun stands exactly on the
// horizon and the shadow was infinitely long.
TEST(Sundial, SunOnTheHorizonCastsNoShadow) {
  for (const std::int64_t day : {1, 80, 172, 355}) {
    for (const std::int64_t step : {90, 270}) {
      SCOPED_TRACE(testing::Message() << day << " " << step);
      const std::vector<DrawCall> rec = Record(Dial(kSundials, 0, day, step));
      EXPECT_EQ(Disc(rec)->Color, kDayGreen);
      EXPECT_TRUE(ShadowLines(rec).empty());
      EXPECT_TRUE(ShadowLabels(rec).empty());
      EXPECT_EQ(Calls(rec, DrawOp::FillOval, kSunGold).size(), 1u);
    }
  }
}

// Mended: a Sun just above the horizon drew its shadow tens of thousands of
// pixels long; the line now stops a few canvas sizes out, the label keeps
// the true length.
TEST(Sundial, VeryLongShadowsStopOffTheCanvas) {
  // 89.5 north, declination 0.2: the noon Sun is 0.7 degrees high.
  const std::vector<DrawCall> rec = RecordFace(false, DialAt(89.5, 0.2, 180));
  const auto lines = ShadowLines(rec);
  ASSERT_FALSE(lines.empty());
  for (const DrawCall* line : lines) {
    const double length = std::hypot(line->Coords[2] - 350, line->Coords[3] - 342);
    EXPECT_NEAR(length, 2800, 1e-6);
    EXPECT_LT(line->Coords[3], 342);  // still pointing north
  }
  ASSERT_EQ(ShadowLabels(rec).size(), 1u);
  EXPECT_EQ(ShadowLabels(rec)[0]->Text, "81.8X");
}

TEST(Sundial, PixelsOfTheDialAndTheSun) {
  // 45 north, June solstice at noon: light disc, gold Sun below the centre.
  const QImage image = Paint(Dial(kSundials, 45, 172, 180));
  EXPECT_EQ(Pixel(image, 500, 192), kDayGreen);
  EXPECT_EQ(Pixel(image, 350, 342 + 110), kSunGold);
  EXPECT_EQ(Pixel(image, 30, 300), kWhite);
  const QImage night = Paint(Dial(kSundials, 45, 172, 0));
  EXPECT_EQ(Pixel(night, 500, 192), kNightGreen);
}

TEST(SundialAtPole, NoonInThePolarDay) {
  for (const double pole : {90.0, -90.0}) {
    SCOPED_TRACE(pole);
    const double delta = pole > 0 ? 23.5 : -23.5;
    const std::vector<DrawCall> rec = RecordFace(false, DialAt(pole, delta, 180));
    EXPECT_EQ(Disc(rec)->Color, kDayGreen);
    const auto lines = ShadowLines(rec);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Coords[2], 350);
    EXPECT_NEAR(lines[0]->Coords[3], pole > 0 ? 342 - 91.99 : 342 + 91.99, 0.01);
    ASSERT_EQ(ShadowLabels(rec).size(), 1u);
    EXPECT_EQ(ShadowLabels(rec)[0]->Text, "2.3X");
    EXPECT_EQ(ShadowLabels(rec)[0]->TextSize, 18);
    EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{330, pole > 0 ? 382.0 : 302.0}));
    const auto sun = Calls(rec, DrawOp::FillOval, kSunGold);
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0]->Coords[0], pole > 0 ? 346 : 345);
    EXPECT_EQ(sun[0]->Coords[1], pole > 0 ? 613 : 62);
    // The trace: a circle of 360 dots around the stick.
    const auto dots = TraceDots(rec);
    ASSERT_EQ(dots.size(), 360u);
    for (const DrawCall* dot : dots) {
      EXPECT_NEAR(std::hypot(dot->Coords[0] + 2 - 350, dot->Coords[1] + 2 - 342), 91.99, 0.01);
    }
  }
}

TEST(SundialAtPole, QuartersAndInstants) {
  // 03:00 at the north pole: down and to the left, the label up and right.
  std::vector<DrawCall> rec = RecordFace(false, DialAt(90, 23.5, 45));
  const double L = 40 / std::tan(23.5 * kDtR);
  ASSERT_EQ(ShadowLines(rec).size(), 1u);
  EXPECT_NEAR(ShadowLines(rec)[0]->Coords[2], 350 - 0.7071 * L, 0.01);
  EXPECT_NEAR(ShadowLines(rec)[0]->Coords[3], 342 + 0.7071 * L, 0.01);
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{375, 317}));
  // 18:00: the label stands right of the centre at both poles.
  for (const double pole : {90.0, -90.0}) {
    rec = RecordFace(false, DialAt(pole, pole > 0 ? 23.5 : -23.5, 270));
    EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{400, 322})) << pole;
  }
  // Midnight at both ends of the day: the same shadow and label.
  const auto start = RecordFace(false, DialAt(90, 23.5, 0));
  const auto end = RecordFace(false, DialAt(90, 23.5, 360));
  EXPECT_EQ(ShadowLines(start)[0]->Coords, ShadowLines(end)[0]->Coords);
  EXPECT_EQ(ShadowLabels(start)[0]->Coords, ShadowLabels(end)[0]->Coords);
  // No label without the check box.
  EXPECT_TRUE(ShadowLabels(RecordFace(false, DialAt(90, 23.5, 45), false)).empty());
}

TEST(SundialAtPole, PolarNightAndAShallowSun) {
  for (const auto& [pole, delta] : {std::pair{90.0, 0.0}, std::pair{90.0, -10.0},
                                    std::pair{-90.0, 0.0}, std::pair{-90.0, 10.0}}) {
    SCOPED_TRACE(testing::Message() << pole << " " << delta);
    const std::vector<DrawCall> rec = RecordFace(false, DialAt(pole, delta, 180));
    EXPECT_EQ(Disc(rec)->Color, kNightGreen);
    EXPECT_TRUE(ShadowLines(rec).empty());
    EXPECT_TRUE(ShadowLabels(rec).empty());
    EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlack).size(), 1u);
    // No shadow, so no trace either.
    EXPECT_TRUE(TraceDots(rec).empty());
  }
  // One degree up: a shadow longer than the dial, so no trace.
  const std::vector<DrawCall> low = RecordFace(false, DialAt(90, 1, 180));
  EXPECT_EQ(ShadowLabels(low)[0]->Text, "57.3X");
  EXPECT_TRUE(TraceDots(low).empty());
}

}  // namespace
}  // namespace corvanel
