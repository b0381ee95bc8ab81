// The frame every view shares: white ground, the dial's size and centre,
// the day's declination and date, and the day information block of the
// three sky views.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "daily_trends_test_support.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

TEST(DailyTrendsFrame, SkyViewsShowTheDayInformationBlockInGrey) {
  for (std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
    SCOPED_TRACE(view);
    const std::vector<DrawCall> rec = Record(Inputs(view, 1));
    ASSERT_EQ(rec.front().Op, DrawOp::FillRect);
    EXPECT_EQ(rec.front().Color, kWhite);
    EXPECT_EQ(rec.front().Coords, (std::vector<double>{0, 0, kW, kH}));
    const struct {
      const char* Text;
      double y;
    } lines[] = {
        {"Day = Jan 1", 30}, {"Dec = -23.07°", 50}, {"Lat = 45.0°N", 70}, {"Dis = .983 AU", 90}};
    for (const auto& line : lines) {
      const DrawCall* text = FindText(rec, line.Text);
      ASSERT_NE(text, nullptr) << line.Text;
      EXPECT_EQ(text->Coords, (std::vector<double>{10, line.y}));
      EXPECT_EQ(text->Color, kGrey);
      EXPECT_EQ(text->TextFont, "Helvetica");
      EXPECT_EQ(text->TextSize, 16);
    }
  }
}

TEST(DailyTrendsFrame, DistanceAndLatitudeLinesFollowTheDayAndTheTabsLatitude) {
  EXPECT_NE(FindText(Record(Inputs(kNorthSouthView, 4)), "Dis = .983 AU"), nullptr);
  EXPECT_NE(FindText(Record(Inputs(kNorthSouthView, 186)), "Dis = 1.017 AU"), nullptr);
  // Days 1 to 3 fall before perihelion: the same as the end of the year.
  EXPECT_NE(FindText(Record(Inputs(kEastWestView, 2)), "Dec = -22.99°"), nullptr);
  EXPECT_NE(FindText(Record(Inputs(kMapView, 1, 90), {.Latitude = 90}), "Lat = 90.0°N"), nullptr);
  EXPECT_NE(FindText(Record(Inputs(kMapView, 1, -90), {.Latitude = -90}), "Lat = 90.0°S"), nullptr);
  EXPECT_NE(FindText(Record(Inputs(kMapView, 1, 0), {.Latitude = 0}), "Lat = 0°"), nullptr);
}

TEST(DailyTrendsFrame, GraphAndTemplatesDrawNoInformationBlock) {
  for (std::int64_t view :
       {kDeclinationGraph, kNorthSouthTemplate, kEastWestTemplate, kMapTemplate}) {
    SCOPED_TRACE(view);
    const std::vector<DrawCall> rec = Record(Inputs(view, 1));
    EXPECT_EQ(FindText(rec, "Lat = 45.0°N"), nullptr);
    EXPECT_EQ(FindText(rec, "Dis = .983 AU"), nullptr);
  }
}

// The dial is 300 at 700 x 687: bound by the height on the 685-high canvas,
// by the width on a narrower one; its centre the truncated middle.
TEST(DailyTrendsFrame, DialFollowsTheSurface) {
  const struct {
    int w, h;
    double r;
    double cx, cy;
  } cases[] = {
      {700, 685, 685 * 300.0 / 687, 350, 342},
      {600, 685, 600 * 300.0 / 700, 300, 342},
      {701, 685, 685 * 300.0 / 687, 350, 342},
      {800, 700, 700 * 300.0 / 687, 400, 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const std::vector<DrawCall> rec =
        Record(Inputs(kNorthSouthView), {.Latitude = 45.0, .Width = c.w, .Height = c.h});
    // The horizon is the dial's horizontal diameter.
    const auto horizon = Calls(rec, DrawOp::DrawLine, kHorizon);
    ASSERT_EQ(horizon.size(), 1U);
    EXPECT_DOUBLE_EQ(horizon[0]->Coords[0], c.cx - c.r);
    EXPECT_DOUBLE_EQ(horizon[0]->Coords[1], c.cy);
    EXPECT_DOUBLE_EQ(horizon[0]->Coords[2], c.cx + c.r);
    // The half discs stand at the surface's real middle.
    const auto discs = Calls(rec, DrawOp::DrawArcShape);
    ASSERT_EQ(discs.size(), 2U);
    EXPECT_DOUBLE_EQ(discs[0]->Coords[0], c.w / 2.0);
    EXPECT_DOUBLE_EQ(discs[0]->Coords[1], c.h / 2.0);
    EXPECT_DOUBLE_EQ(discs[0]->Coords[2], 2 * c.r);
  }
}

TEST(DailyTrendsFrame, LeavesTheModelsDayFields) {
  SolarModelState m = OpenedModel();
  RecordCalls(kW, kH, [&](Graphics& g) { DrawDailyTrends(g, m, Inputs(kMapTemplate, 172)); });
  EXPECT_EQ(m.DateOut, "Jun 21");
  EXPECT_NEAR(m.Declination, 23.5, 0.01);
  EXPECT_EQ(m.MajorEllipticalAxis, 1000.0);
}

}  // namespace
}  // namespace corvanel
