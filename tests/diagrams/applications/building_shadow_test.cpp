// "Impact of Shadows": the building, its shadow outline or axis rectangle,
// the label and the Sun, away from the poles and at them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "applications_test_support.h"

namespace corvanel {
namespace {

using namespace applications_test;

constexpr Rgb kBuildingAtNight{0, 0, 200};
constexpr Rgb kBuildingInPolarNight{0, 0, 155};

const DrawCall* Building(const std::vector<DrawCall>& rec) {
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::FillRect && call.Coords == std::vector<double>{330, 322, 40, 40}) {
      return &call;
    }
  }
  return nullptr;
}

std::vector<const DrawCall*> ShadowRects(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::FillRect, kBlack);
}

std::vector<const DrawCall*> Outlines(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::FillPolygon, kBlack);
}

TEST(BuildingShadow, OutlineInTheMorning) {
  // 45 north, declination 23.5, 09:00: the Sun south-east, the shadow
  // north-west, truncated toward zero.
  const std::vector<DrawCall> rec = RecordFace(true, DialAt(45, 23.5, 135));
  ASSERT_NE(Building(rec), nullptr);
  EXPECT_EQ(Building(rec)->Color, kBuildingBlue);
  const auto outline = Outlines(rec);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->Coords,
            (std::vector<double>{330, 362, 330, 322, 370, 322, 335, 313, 295, 313, 295, 352}));
  ASSERT_EQ(ShadowLabels(rec).size(), 1u);
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{375, 372}));
  EXPECT_EQ(ShadowLabels(rec)[0]->Color, kBlack);
  EXPECT_EQ(ShadowLabels(rec)[0]->TextSize, 20);
  const auto sun = Calls(rec, DrawOp::FillOval, kSunGold);
  ASSERT_EQ(sun.size(), 1u);
  EXPECT_NEAR(sun[0]->Coords[0], 540.54, 0.01);
  EXPECT_NEAR(sun[0]->Coords[1], 390.97, 0.01);
  EXPECT_TRUE(ShadowRects(rec).empty());
  // Without the check box: the same shadow, no label.
  const std::vector<DrawCall> plain = RecordFace(true, DialAt(45, 23.5, 135), false);
  EXPECT_EQ(Outlines(plain)[0]->Coords, outline[0]->Coords);
  EXPECT_TRUE(ShadowLabels(plain).empty());
}

TEST(BuildingShadow, RectanglesAlongTheAxisAtNoon) {
  // North: the Sun due south, the shadow a rectangle north of the building.
  std::vector<DrawCall> rec = RecordFace(true, DialAt(45, 23.5, 180));
  auto rects = ShadowRects(rec);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->Coords[0], 330);
  EXPECT_NEAR(rects[0]->Coords[1], 307.24, 0.01);
  EXPECT_EQ(rects[0]->Coords[2], 40);
  EXPECT_NEAR(rects[0]->Coords[3], 15.76, 0.01);
  EXPECT_TRUE(Outlines(rec).empty());
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{310, 382}));
  // South: the Sun due north, the rectangle south of the building.
  rec = RecordFace(true, DialAt(-45, 23.5, 180));
  rects = ShadowRects(rec);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->Coords[1], 362);
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{375, 317}));
}

TEST(BuildingShadow, NoonSunNorthOfTheZenith) {
  const std::vector<DrawCall> rec = RecordFace(true, DialAt(20, 23.5, 180));
  const auto outline = Outlines(rec);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->Coords,
            (std::vector<double>{370, 322, 370, 362, 330, 362, 331, 364, 370, 364, 370, 325}));
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{314, 312}));
}

// The pole letters are the sundial's (the table of mended pictures).
TEST(BuildingShadow, HeadTextsAndLetters) {
  std::vector<DrawCall> rec = Record(Dial(kImpactOfShadows, 90, 172, 180));
  EXPECT_NE(FindText(rec, "Blue building is 40 unit cube."), nullptr);
  EXPECT_EQ(FindText(rec, "Blue building is 40 unit cube.")->Coords,
            (std::vector<double>{470, 645}));
  EXPECT_NE(FindText(rec, "Green circle’s radius is 300 units."), nullptr);
  rec = Record(Dial(kImpactOfShadows, 45, 172, 180));
  EXPECT_EQ(CompassLetters(rec), (std::vector<std::string>{"N", "E", "S", "W"}));
}

TEST(BuildingShadow, AtNightNoShadow) {
  const std::vector<DrawCall> rec = RecordFace(true, DialAt(45, 23.5, 0));
  ASSERT_NE(Building(rec), nullptr);
  EXPECT_EQ(Building(rec)->Color, kBuildingAtNight);
  EXPECT_TRUE(ShadowRects(rec).empty());
  EXPECT_TRUE(Outlines(rec).empty());
  EXPECT_TRUE(ShadowLabels(rec).empty());
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlack).size(), 1u);
}

// Mended: with the Sun exactly on the horizon the polygon's far points were
// infinite and were truncated to integers.
TEST(BuildingShadow, SunOnTheHorizonCastsNoShadow) {
  for (const std::int64_t step : {90, 270}) {
    const std::vector<DrawCall> rec = Record(Dial(kImpactOfShadows, 0, 172, step));
    ASSERT_NE(Building(rec), nullptr);
    EXPECT_EQ(Building(rec)->Color, kBuildingBlue) << step;
    EXPECT_TRUE(ShadowRects(rec).empty()) << step;
    EXPECT_TRUE(Outlines(rec).empty()) << step;
    EXPECT_TRUE(ShadowLabels(rec).empty()) << step;
  }
}

// Mended: a Sun just above the horizon sent the polygon's far points tens
// of thousands of pixels out.
TEST(BuildingShadow, VeryLongShadowsStopOffTheCanvas) {
  // 60 north at the equinox, a minute's worth after sunrise.
  const std::vector<DrawCall> rec = RecordFace(true, DialAt(60, 0, 91));
  const auto outline = Outlines(rec);
  ASSERT_EQ(outline.size(), 1u);
  for (std::size_t i = 0; i < outline[0]->Coords.size(); i += 2) {
    EXPECT_LE(std::hypot(outline[0]->Coords[i] - 350, outline[0]->Coords[i + 1] - 342), 2800 + 30);
  }
  // The label gives no figure for a shadow that long.
  ASSERT_EQ(ShadowLabels(rec).size(), 1u);
  EXPECT_EQ(ShadowLabels(rec)[0]->Text, ">99X");
}

TEST(BuildingShadow, PixelsOfTheGroundTheBuildingAndTheShadow) {
  const QImage image = Paint(Dial(kImpactOfShadows, 45, 172, 150));
  EXPECT_EQ(Pixel(image, 350, 342), kBuildingBlue);
  EXPECT_EQ(Pixel(image, 500, 500), kDayGreen);
  // 10:00 in June at 45 north: the shadow lies north-west of the building.
  EXPECT_EQ(Pixel(image, 325, 315), kBlack);
}

TEST(BuildingShadowAtPole, NoonInThePolarDay) {
  for (const double pole : {90.0, -90.0}) {
    SCOPED_TRACE(pole);
    const std::vector<DrawCall> rec = RecordFace(true, DialAt(pole, pole > 0 ? 23.5 : -23.5, 180));
    EXPECT_EQ(Building(rec)->Color, kBuildingBlue);
    const auto rects = ShadowRects(rec);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->Coords[0], 330);
    EXPECT_NEAR(rects[0]->Coords[1], pole > 0 ? 231.006 : 362, 0.001);
    EXPECT_NEAR(rects[0]->Coords[3], 91.99, 0.01);
    ASSERT_EQ(ShadowLabels(rec).size(), 1u);
    EXPECT_EQ(ShadowLabels(rec)[0]->Text, "2.3X");
    EXPECT_EQ(ShadowLabels(rec)[0]->Color, kBlack);
    EXPECT_EQ(ShadowLabels(rec)[0]->TextSize, 18);
    EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{330, pole > 0 ? 382.0 : 302.0}));
    const auto sun = Calls(rec, DrawOp::FillOval, kSunGold);
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0]->Coords[0], pole > 0 ? 346 : 345);
    EXPECT_EQ(sun[0]->Coords[1], pole > 0 ? 613 : 62);
    // No trace around a building.
    EXPECT_TRUE(Calls(rec, DrawOp::FillOval, kTraceBlue).empty());
  }
}

TEST(BuildingShadowAtPole, OutlineInAQuarterWithABlueLabel) {
  const std::vector<DrawCall> rec = RecordFace(true, DialAt(90, 23.5, 45));
  const auto outline = Outlines(rec);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->Coords,
            (std::vector<double>{370, 362, 330, 362, 330, 322, 265, 387, 265, 427, 305, 427}));
  ASSERT_EQ(ShadowLabels(rec).size(), 1u);
  EXPECT_EQ(ShadowLabels(rec)[0]->Coords, (std::vector<double>{375, 317}));
  EXPECT_EQ(ShadowLabels(rec)[0]->Color, kBuildingBlue);
  EXPECT_EQ(Calls(rec, DrawOp::FillOval, kSunGold)[0]->Coords,
            (std::vector<double>{540, 143, 8, 8}));
  // 18:00: the label stands right of the building, above the shadow.
  const std::vector<DrawCall> evening = RecordFace(true, DialAt(90, 23.5, 270));
  EXPECT_EQ(ShadowRects(evening)[0]->Coords[0], 370);
  EXPECT_EQ(ShadowLabels(evening)[0]->Coords, (std::vector<double>{400, 322}));
}

TEST(BuildingShadowAtPole, PolarNight) {
  for (const auto& [pole, delta] : {std::pair{90.0, 0.0}, std::pair{90.0, -12.0},
                                    std::pair{-90.0, 0.0}, std::pair{-90.0, 12.0}}) {
    SCOPED_TRACE(testing::Message() << pole << " " << delta);
    const std::vector<DrawCall> rec = RecordFace(true, DialAt(pole, delta, 180));
    EXPECT_EQ(Building(rec)->Color, kBuildingInPolarNight);
    EXPECT_TRUE(ShadowRects(rec).empty());
    EXPECT_TRUE(Outlines(rec).empty());
    EXPECT_TRUE(ShadowLabels(rec).empty());
    EXPECT_EQ(Calls(rec, DrawOp::FillOval, kBlack).size(), 1u);
  }
}

}  // namespace
}  // namespace corvanel
