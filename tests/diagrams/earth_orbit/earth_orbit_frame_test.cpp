// The frame of the Earth's Orbit diagram: header, season labels, footer,
// sizes that follow the canvas, and paints that must never draw garbage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "earth_orbit_test_support.h"
#include "model/tab_numbers.h"

namespace corvanel {
namespace {

using namespace orbit_test;

// Every header, footer and season line in this file is checked at text size 16, so this wrapper
// fixes that size for ExpectTextAt.
void ExpectText(const std::vector<DrawCall>& rec, const std::string& text, double x, double y,
                Rgb color) {
  ExpectTextAt(rec, text, x, y, color, 16);
}

// The header is four white lines at x 20, 20 px apart from y 30 to 90. Values below 1 print
// without a leading zero, as ".983 AU" and "-.04°".
TEST(EarthOrbitHeader, FourLinesForTheDay) {
  struct Case {
    std::int64_t day;
    const char* date;
    const char* declination;
    const char* distance;
  };
  const Case cases[] = {
      {1, "Day = Jan 1", "Dec = -23.07°", "Dis = .983 AU"},
      {4, "Day = Jan 4", "Dec = -22.80°", "Dis = .983 AU"},
      {80, "Day = Mar 21", "Dec = -.04°", "Dis = .996 AU"},
      {172, "Day = Jun 21", "Dec = 23.50°", "Dis = 1.016 AU"},
      {186, "Day = Jul 5", "Dec = 22.85°", "Dis = 1.017 AU"},
      {355, "Day = Dec 21", "Dec = -23.50°", "Dis = .983 AU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // A fresh model for each case, so no case sees what an earlier paint left behind.
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(c.day, kViewFromAbove));
    ExpectText(rec, c.date, 20, 30, kWhite);
    ExpectText(rec, c.declination, 20, 50, kWhite);
    // OpenedModel's default latitude of 45.0 gives this fixed line in every case.
    ExpectText(rec, "Lat = 45.0°N", 20, 70, kWhite);
    ExpectText(rec, c.distance, 20, 90, kWhite);
  }
}

TEST(EarthOrbitHeader, LatitudeIsTheOrbitTabsWhateverTheOtherTabsHold) {
  // The orbit tab gets -30.5 and the other tabs get different values. Only the orbit tab's value
  // may appear, shown unsigned with "S", as "30.5°S".
  SolarModelState m = OpenedModel(-30.5);
  m.Latitude(kEarthViewTab) = 10.0;
  m.LatitudeOut(kEarthViewTab) = "10.0°N";
  m.Latitude(kDailyTrendsTab) = 80.0;
  m.LatitudeOut(kDailyTrendsTab) = "80.0°N";
  const auto rec = Record(m, Inputs(1, kViewFromSide));
  ExpectText(rec, "Lat = 30.5°S", 20, 70, kWhite);
  EXPECT_EQ(FindText(rec, "Lat = 10.0°N"), nullptr);
  EXPECT_EQ(FindText(rec, "Lat = 80.0°N"), nullptr);
}

// View -1 means no view is selected. Magenta needs both the side view and the special-latitudes
// box; every other pair stays white, and the other three lines are always white.
TEST(EarthOrbitHeader, DeclinationLineIsMagentaOnlyInTheSideViewWithSpecialLatitudes) {
  for (const std::int64_t view :
       {std::int64_t{-1}, kViewFromAbove, kViewFromSide, kViewFromBelow}) {
    for (const bool special : {false, true}) {
      SCOPED_TRACE(testing::Message() << "view " << view << " special " << special);
      SolarModelState m = OpenedModel();
      const auto rec = Record(m, Inputs(1, view, special));
      const Rgb expected = special && view == kViewFromSide ? kMagenta : kWhite;
      ExpectText(rec, "Dec = -23.07°", 20, 50, expected);
      ExpectText(rec, "Lat = 45.0°N", 20, 70, kWhite);
      ExpectText(rec, "Dis = .983 AU", 20, 90, kWhite);
    }
  }
}

// One sweep over the year: the season pair only on the four event days,
// the perihelion and aphelion line only on days 4 and 186.
TEST(EarthOrbitFrame, SeasonLabelsAndOrbitFooterOnlyOnTheirDays) {
  // All eight season texts are counted, so a wrong or extra label is caught as well as a missing
  // one.
  const std::vector<std::string> seasonTexts = {
      "N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solstice",
      "N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solstice",
      "N. Hemisphere Spring Equinox",  "S. Hemisphere Fall Equinox",
      "N. Hemisphere Fall Equinox",    "S. Hemisphere Spring Equinox",
  };
  struct Event {
    std::int64_t day;
    const char* north;
    const char* south;
  };
  const Event events[] = {
      {172, "N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solstice"},
      {355, "N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solstice"},
      {80, "N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"},
      {265, "N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"},
  };
  SolarModelState m = OpenedModel();
  // One model serves all 365 days, so a paint that depends on state left by an earlier day fails
  // on a later one.
  for (std::int64_t day = 1; day <= 365; ++day) {
    SCOPED_TRACE(day);
    // day % 3 cycles the view value through 0, 1 and 2, so the sweep covers several views.
    const auto rec = Record(m, Inputs(day, day % 3));
    const Event* event = nullptr;
    for (const Event& e : events) {
      if (e.day == day) event = &e;
    }
    int seasonCount = 0;
    for (const std::string& text : seasonTexts) {
      seasonCount += FindText(rec, text) != nullptr ? 1 : 0;
    }
    if (event != nullptr) {
      EXPECT_EQ(seasonCount, 2);
      // The pair stands 240 px in from the right edge, north at y 30 and south at y 50.
      ExpectText(rec, event->north, kW - 240, 30, kSeasonYellow);
      ExpectText(rec, event->south, kW - 240, 50, kSeasonYellow);
    } else {
      EXPECT_EQ(seasonCount, 0);
    }

    const DrawCall* perihelion = FindText(rec, "At perihelion (closest to Sun).");
    const DrawCall* aphelion = FindText(rec, "At aphelion (farthest from Sun).");
    // Each orbit note must appear on its own day and on no other. Both sit at kH - 120, above the
    // footer lines.
    EXPECT_EQ(perihelion != nullptr, day == 4);
    EXPECT_EQ(aphelion != nullptr, day == 186);
    if (day == 4) ExpectText(rec, "At perihelion (closest to Sun).", 20, kH - 120, kFooterGreen);
    if (day == 186) ExpectText(rec, "At aphelion (farthest from Sun).", 20, kH - 120, kFooterGreen);
  }
}

// The four footer lines sit from kH - 100 to kH - 40. The perpendicular note takes kH - 20 only
// when that box is on.
TEST(EarthOrbitFrame, FooterLinesAndThePerpendicularNote) {
  const std::string sideNote = "Cyan line is Earth-centered perpendicular line to Earth’s orbit.";
  const std::string crossNote =
      "Cyan “X” located over Earth-centered perpendicular line to Earth’s orbit.";
  for (const std::int64_t view :
       {std::int64_t{-1}, kViewFromAbove, kViewFromSide, kViewFromBelow}) {
    for (const bool perpendicular : {false, true}) {
      SCOPED_TRACE(testing::Message() << "view " << view << " perpendicular " << perpendicular);
      SolarModelState m = OpenedModel();
      // The face-on legends leave size 18 behind; the footer is 16 again.
      const auto rec = Record(m, Inputs(10, view, true, perpendicular));
      ExpectText(rec, "Sizes and distances not to scale.", 20, kH - 100, kWhite);
      ExpectText(rec, "Blue dot is the North Pole (90°N).", 20, kH - 80, kWhite);
      ExpectText(rec, "Red line is Earth’s axis of rotation.", 20, kH - 60, kWhite);
      ExpectText(rec, "Orange circle is the selected latitude.", 20, kH - 40, kWhite);
      // Only the side view gets the "line" note. Every other view, -1 included, gets the "X" note.
      const bool side = view == kViewFromSide;
      EXPECT_EQ(FindText(rec, sideNote) != nullptr, perpendicular && side);
      EXPECT_EQ(FindText(rec, crossNote) != nullptr, perpendicular && !side);
      if (perpendicular) ExpectText(rec, side ? sideNote : crossNote, 20, kH - 20, kWhite);
    }
  }
}

TEST(EarthOrbitFrame, NoRowSelectedDrawsNoView) {
  SolarModelState m = OpenedModel();
  // With no view selected, only the background fill and texts may be drawn, even with both boxes
  // checked.
  const auto rec = Record(m, Inputs(100, -1, true, true));
  for (const DrawCall& call : rec) {
    EXPECT_TRUE(call.Op == DrawOp::FillRect || call.Op == DrawOp::DrawText)
        << "unexpected drawing op " << static_cast<int>(call.Op);
  }
}

// Sizes follow the canvas: the orbit's centre, the Earth's radius and the
// season labels' distance from the right edge.
TEST(EarthOrbitFrame, SizesFollowTheCanvas) {
  // The expected centres fit w / 2 and h / 2 - 50 in integer division. For example, 801 gives 400,
  // 685 gives 342 - 50 = 292, and 629 gives 314 - 50 = 264. The radius stays 75 except on the two
  // smallest heights.
  struct Case {
    int w;
    int h;
    double cx;
    double cy;
    double earthRadius;
  };
  const Case cases[] = {
      {800, 685, 400, 292, 75.0}, {1000, 685, 500, 292, 75.0},
      {800, 800, 400, 350, 75.0}, {800, 629, 400, 264, 68.8686},  // the window's minimum height
      {800, 700, 400, 300, 75.0},                                 // the saved picture
      {801, 685, 400, 292, 75.0}, {640, 480, 320, 190, 52.5547},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(172, kViewFromAbove), {.Width = c.w, .Height = c.h});

    // The orbit is the one pale green oval. Its centre is its left edge plus half its width, and
    // likewise for the top.
    const auto orbit = Calls(rec, DrawOp::DrawOval, Rgb{150, 255, 150});
    ASSERT_EQ(orbit.size(), 1u);
    EXPECT_NEAR(orbit[0]->Coords[0] + orbit[0]->Coords[2] / 2, c.cx, 1e-9);
    EXPECT_NEAR(orbit[0]->Coords[1] + orbit[0]->Coords[3] / 2, c.cy, 1e-9);

    // The Earth's outline is the one black oval, and its width is the diameter. The 2e-4 tolerance
    // covers radii given to four decimals.
    const auto outline = Calls(rec, DrawOp::DrawOval, kBlack);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_NEAR(outline[0]->Coords[2], 2 * c.earthRadius, 2e-4);

    ExpectText(rec, "N. Hemisphere Summer Solstice", c.w - 240, 30, kSeasonYellow);
  }
}

// Zero and negative sizes, in either dimension, must not throw.
TEST(EarthOrbitFaults, EmptySurfacePaintsOnlyTheBackground) {
  const int sizes[][2] = {{0, 685}, {800, 0}, {0, 0}, {-20, 685}, {800, -1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    for (const std::int64_t view : {kViewFromAbove, kViewFromSide, kViewFromBelow}) {
      SolarModelState m = OpenedModel();
      std::vector<DrawCall> rec;
      ASSERT_NO_THROW(
          rec = Record(m, Inputs(186, view, true, true), {.Width = size[0], .Height = size[1]}));
      // Such a surface records exactly one call: a black FillRect carrying the given size
      // unchanged, negatives included.
      ASSERT_EQ(rec.size(), 1u);
      EXPECT_EQ(rec[0].Op, DrawOp::FillRect);
      EXPECT_EQ(rec[0].Color, kBlack);
      EXPECT_EQ(rec[0].Coords, (std::vector<double>{0, 0, double(size[0]), double(size[1])}));
    }
  }
}

// Strict checking is on in the tests: a non-finite coordinate throws. The
// texts must not show one either.
void ExpectSoundPaint(SolarModelState& m, const EarthOrbitInputs& in, int w, int h) {
  std::vector<DrawCall> rec;
  // The message lists every input, so a failure in a long sweep names its case.
  ASSERT_NO_THROW(rec = Record(m, in, {.Width = w, .Height = h}))
      << "day " << in.Day << " view " << in.View << " special " << in.SpecialLatitudes
      << " perpendicular " << in.Perpendicular << " size " << w << " x " << h << " latitude "
      << m.Latitude(kEarthOrbitTab);
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText) {
      // A non-finite value reaching a formatted number would print as "NaN" or "Infinity".
      ASSERT_EQ(call.Text.find("NaN"), std::string::npos) << call.Text;
      ASSERT_EQ(call.Text.find("Infinity"), std::string::npos) << call.Text;
    }
  }
}

// The same without a recording, for the long sweeps: strict checking alone.
void ExpectFinitePaint(SolarModelState& m, const EarthOrbitInputs& in, int w, int h) {
  Graphics g(nullptr, w, h);
  ASSERT_NO_THROW(DrawEarthOrbit(g, m, in))
      << "day " << in.Day << " view " << in.View << " size " << w << " x " << h << " latitude "
      << m.Latitude(kEarthOrbitTab);
}

// Per day, one recorded side-view paint checks the texts. The unrecorded paints then cover views
// -1 to 3 with every combination of the two boxes.
TEST(EarthOrbitFaults, EveryDayViewAndCheckBoxPaintsSoundly) {
  SolarModelState m = OpenedModel();
  for (std::int64_t day = 1; day <= 365; ++day) {
    // The texts depend on the day only.
    ExpectSoundPaint(m, Inputs(day, kViewFromSide, true, true), kW, kH);
    for (std::int64_t view = -1; view <= 3; ++view) {
      for (const int boxes : {0, 1, 2, 3}) {
        // Bit 0 of boxes sets the special latitudes and bit 1 the perpendicular.
        ExpectFinitePaint(m, Inputs(day, view, (boxes & 1) != 0, (boxes & 2) != 0), kW, kH);
        // Stops at the first fatal failure instead of repeating it across thousands of later
        // paints.
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(EarthOrbitFaults, TinyAndHugeSurfacesPaintSoundly) {
  // Sizes run from 1 x 1 to 30000 x 20000, including very narrow and very flat canvases.
  const int sizes[][2] = {{1, 1},   {1, 685},   {800, 1},     {3, 2},
                          {12, 11}, {60, 2000}, {5000, 4000}, {30000, 20000}};
  // Days come in adjacent pairs (3/4, 95/96, 186/187, 277/278) where the side view's drawing order
  // or night side changes, as the views tests show.
  const std::int64_t days[] = {1, 3, 4, 95, 96, 186, 187, 277, 278, 365};
  for (const auto& size : sizes) {
    for (const std::int64_t day : days) {
      for (std::int64_t view = -1; view <= 2; ++view) {
        for (const int boxes : {0, 3}) {
          SolarModelState m = OpenedModel();
          ExpectSoundPaint(m, Inputs(day, view, boxes != 0, boxes != 0), size[0], size[1]);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

TEST(EarthOrbitFaults, EveryLatitudePaintsSoundly) {
  // Every scroll value from 0 to 360 is mapped to its latitude. Each latitude is painted at full
  // size and at 1 x 1.
  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    SolarModelState m = OpenedModel(latitude);
    for (const std::int64_t day : {1, 186}) {
      for (const std::int64_t view : {kViewFromAbove, kViewFromSide, kViewFromBelow}) {
        ExpectFinitePaint(m, Inputs(day, view, true, true), kW, kH);
        ExpectFinitePaint(m, Inputs(day, view, true, true), 1, 1);
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
