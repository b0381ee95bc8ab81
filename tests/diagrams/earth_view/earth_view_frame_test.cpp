// The frame of every Earth View paint: the globe's size and centre, the day
// information block, the titles of both views, the drawing order, and a
// surface without room for a globe.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "earth_view_test_support.h"
#include "model/tab_numbers.h"

namespace corvanel {
namespace {

using namespace view_test;

// The globe's black outline, one pixel wider than the disc, about W/2, H/2.
const DrawCall& Outline(const std::vector<DrawCall>& calls) {
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawOval && call.Color == kBlack) return call;
  }
  throw std::runtime_error("no outline");
}

TEST(EarthViewFrame, GlobeTakesItsSizeFromTheSurfaceAndTheHeight687) {
  struct Case {
    int w;
    int h;
    double R;
  };
  const Case cases[] = {
      {700, 685, kR},  // limited by the height
      {800, 685, kR},
      {700, 800, 215.0},
      {701, 685, kR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const std::vector<DrawCall> calls =
        Record(Inputs(172, k45N, kHoursDaylight), {.Width = c.w, .Height = c.h});
    const DrawCall& outline = Outline(calls);
    EXPECT_NEAR(outline.Coords[0], c.w / 2.0 - c.R, 1e-9);
    EXPECT_NEAR(outline.Coords[1], c.h / 2.0 - c.R, 1e-9);
    EXPECT_NEAR(outline.Coords[2], 2 * c.R + 1, 1e-9);
    EXPECT_EQ(outline.PenWidth, 2);
    // The chords take the pen width 3R/300; the axis the truncated centre.
    const auto chords = Calls(calls, DrawOp::DrawLine);
    ASSERT_GE(chords.size(), 361u);
    EXPECT_NEAR(chords[0]->PenWidth, 3 * c.R / 300, 1e-12);
    const auto axis = Calls(calls, DrawOp::DrawLine, kRed);
    ASSERT_EQ(axis.size(), 2u);
    EXPECT_EQ(axis[0]->Coords[0], c.w / 2);
    EXPECT_NEAR(axis[0]->Coords[1], c.h / 2 + c.R, 1e-9);
    // The title stands at the untruncated half width.
    EXPECT_EQ(TextCall(calls, "Hours of Daylight").Coords[0], c.w / 2.0 - 80);
  }
}

TEST(EarthViewFrame, DayInformationBlockTellsTheDay) {
  struct Case {
    std::int64_t day;
    std::int64_t v;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {172, k45N, {"Day = Jun 21", "Dec = 23.50°", "Lat = 45.0°N", "Dis = 1.016 AU"}},
      {1, k45S, {"Day = Jan 1", "Dec = -23.07°", "Lat = 45.0°S", "Dis = .983 AU"}},
      {4, kEquator, {"Day = Jan 4", "Dec = -22.80°", "Lat = 0°", "Dis = .983 AU"}},
      {186, 1, {"Day = Jul 5", "Dec = 22.85°", "Lat = 89.5°S", "Dis = 1.017 AU"}},
  };
  for (const Case& c : cases) {
    for (const std::int64_t view : {kViewFromEquator, kViewFromPole}) {
      SCOPED_TRACE(testing::Message() << c.lines[0] << " view " << view);
      const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, kIlluminationAtNoon, view));
      for (std::size_t k = 0; k < c.lines.size(); ++k) {
        const DrawCall& line = TextCall(calls, c.lines[k]);
        EXPECT_EQ(line.Coords, (std::vector<double>{10, 30.0 + 20 * k}));
        EXPECT_EQ(line.Color, kGrey);
        EXPECT_EQ(line.TextSize, 16);
        EXPECT_EQ(line.TextFont, "Helvetica");
      }
    }
  }
}

// The paint writes the tab's latitude slot and the day's fields.
TEST(EarthViewFrame, PaintLeavesTheTabsLatitudeAndTheDayInTheModel) {
  SolarModelState m = OpenedModel();
  RecordCalls(kW, kH, [&](Graphics& g) { DrawEarthView(g, m, Inputs(355, 91, kHoursDaylight)); });
  EXPECT_EQ(m.Latitude(kEarthViewTab), -44.5);
  EXPECT_EQ(m.LatitudeOut(kEarthViewTab), "44.5°S");
  EXPECT_EQ(m.Latitude(kEarthOrbitTab), 45.0);
  EXPECT_EQ(m.DateOut, "Dec 21");
  EXPECT_NEAR(m.Declination, -23.49999, 1e-5);
  EXPECT_EQ(m.MajorEllipticalAxis, 1000);
}

TEST(EarthViewFrame, TitlesByRowViewAndHemisphere) {
  struct Case {
    std::int64_t quantity;
    std::int64_t view;
    std::int64_t v;
    const char* title;
    double x;  // from W/2
    double y;
  };
  const Case cases[] = {
      {0, kViewFromEquator, k45N, "Illuminated Earth at Local Noon", -110, 30},
      {1, kViewFromEquator, k45N, "Illuminated Earth at Sunrise", -95, 30},
      {2, kViewFromEquator, k45S, "Illuminated Earth at Sunset", -95, 30},
      {3, kViewFromEquator, k45S, "Hours of Daylight", -80, 30},
      {4, kViewFromEquator, k45N, "Local Noon Sun Angle", -100, 30},
      {5, kViewFromEquator, k45N, "Solar Energy at Local Noon", -120, 30},
      {6, kViewFromEquator, k45N, "Total Daily Solar Energy", -110, 30},
      {0, kViewFromPole, k45S, "Illuminated Earth at Local Noon", -110, 30},
      {1, kViewFromPole, k45N, "Illuminated Earth at Sunrise", -95, 30},
      {2, kViewFromPole, k45N, "Illuminated Earth at Sunset", -95, 30},
      {3, kViewFromPole, k45N, "Hours of Daylight in Northern Hemisphere", -200, 60},
      {3, kViewFromPole, 179, "Hours of Daylight in Southern Hemisphere", -200, 60},
      {4, kViewFromPole, kEquator, "Local Noon Sun Angle in Northern Hemisphere", -200, 60},
      {4, kViewFromPole, k45S, "Local Noon Sun Angle in Southern Hemisphere", -200, 60},
      {5, kViewFromPole, k45N, "Local Noon Solar Energy in Northern Hemisphere", -200, 60},
      {5, kViewFromPole, k45S, "Local Noon Solar Energy in Southern Hemisphere", -200, 60},
      {6, kViewFromPole, k45N, "Total Solar Energy in Northern Hemisphere", -200, 60},
      {6, kViewFromPole, k45S, "Total Solar Energy in Southern Hemisphere", -200, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<DrawCall> calls = Record(Inputs(172, c.v, c.quantity, c.view));
    // The title is drawn last, over everything else.
    const DrawCall& title = calls.back();
    EXPECT_EQ(title.Text, c.title);
    EXPECT_EQ(title.Coords, (std::vector<double>{kW / 2.0 + c.x, c.y}));
    EXPECT_EQ(title.Color, kBlack);
    EXPECT_EQ(title.TextSize, 20);
    // Rows 3 to 6 of the pole view have their title at y 60 and nothing
    // at y 30; rows 0 to 2 there add the pole's heading at y 60.
    int at30 = 0;
    int at60 = 0;
    for (const DrawCall& call : calls) {
      if (call.Op != DrawOp::DrawText || call.TextSize != 20) continue;
      at30 += call.Coords[1] == 30;
      at60 += call.Coords[1] == 60;
    }
    EXPECT_EQ(at30, c.y == 30 ? 1 : 0);
    EXPECT_EQ(at60, c.view == kViewFromPole ? 1 : 0);
  }
}

// The view first, then the block over it, so no sunbeam hides the block,
// and the title last.
TEST(EarthViewFrame, ViewThenBlockThenTitle) {
  for (const std::int64_t view : {kViewFromEquator, kViewFromPole}) {
    SCOPED_TRACE(view);
    const std::vector<DrawCall> calls = Record(Inputs(172, k45N, kIlluminationAtSunset, view));
    const std::size_t n = calls.size();
    ASSERT_GT(n, 6u);
    EXPECT_EQ(calls[0].Op, DrawOp::FillRect);
    EXPECT_EQ(calls[0].Coords, (std::vector<double>{0, 0, kW, kH}));
    EXPECT_EQ(calls[0].Color, kWhite);
    EXPECT_EQ(calls[1].Op, view == kViewFromEquator ? DrawOp::DrawArcShape : DrawOp::FillOval);
    EXPECT_EQ(calls[n - 5].Text, "Day = Jun 21");
    EXPECT_EQ(calls[n - 2].Text, "Dis = 1.016 AU");
    EXPECT_EQ(calls[n - 1].Text, "Illuminated Earth at Sunset");
  }
}

// At 45°N in June the sunset beam runs up to the left across the block's
// place; the block is drawn over it.
TEST(EarthViewFrame, SunsetBeamLeavesTheBlockReadable) {
  const std::vector<DrawCall> calls = Record(Inputs(172, k45N, kIlluminationAtSunset));
  const auto beams = Calls(calls, DrawOp::DrawLine, kYellow);
  ASSERT_EQ(beams.size(), 1u);
  // The beam passes x = 40 between the baselines of "Day =" and "Dec =".
  const std::vector<double>& b = beams[0]->Coords;
  const double yAt40 = b[1] + (40 - b[0]) * (b[3] - b[1]) / (b[2] - b[0]);
  EXPECT_GT(yAt40, 20);
  EXPECT_LT(yAt40, 60);
  EXPECT_LT(beams[0], FindText(calls, "Day = Jun 21"));
  EXPECT_LT(beams[0], FindText(calls, "Dec = 23.50°"));
}

TEST(EarthViewFrame, NarrowCanvasStillDrawsThePoleTitle) {
  const std::vector<DrawCall> calls =
      Record(Inputs(172, k45N, 6, kViewFromPole), {.Width = 300, .Height = 685});
  EXPECT_EQ(TextCall(calls, "Total Solar Energy in Northern Hemisphere").Coords[0], -50);
}

// Without a row chosen the paint shows the day and no globe.
TEST(EarthViewFrame, NoQuantityRowDrawsOnlyTheBlock) {
  for (const std::int64_t view : {kViewFromEquator, kViewFromPole}) {
    const std::vector<DrawCall> calls = Record(Inputs(172, k45N, -1, view));
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[4].Text, "Dis = 1.016 AU");
  }
}

// A surface without width or height has no globe: the radius would be 0,
// and no step may divide by it. Only the background is drawn.
TEST(EarthViewFrame, EmptySurfaceDrawsOnlyTheBackground) {
  const QSize sizes[] = {{0, 685}, {700, 0}, {0, 0}};
  for (const QSize size : sizes) {
    for (std::int64_t quantity = 0; quantity <= 6; ++quantity) {
      for (const std::int64_t view : {kViewFromEquator, kViewFromPole}) {
        for (const std::int64_t v : {0, 1, 180, 359, 360}) {
          SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << " row "
                                          << quantity << " view " << view << " v " << v);
          std::vector<DrawCall> calls;
          ASSERT_NO_THROW(calls = Record(Inputs(172, v, quantity, view, true, true),
                                         {.Width = size.width(), .Height = size.height()}));
          ASSERT_EQ(calls.size(), 1u);
          EXPECT_EQ(calls[0].Op, DrawOp::FillRect);
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
