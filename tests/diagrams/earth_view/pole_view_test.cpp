// The view from above the pole: the lit disc and the night region, the
// shaded rings, the longitudes, reference latitudes, the selected
// latitude's circle and label, the outline, and the observer at noon,
// sunrise or sunset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/earth_view/earth_view_steps.h"
#include "earth_view_test_support.h"

namespace corvanel {
namespace {

using namespace view_test;

constexpr std::int64_t kPole = kViewFromPole;
constexpr std::int64_t k80N = 340;
constexpr std::int64_t k80S = 20;

TEST(PoleViewPixels, NightRegionRingsAndObserver) {
  struct Case {
    std::int64_t day;
    std::int64_t v;
    std::int64_t quantity;
    int x;
    int y;
    Rgb expected;
    const char* what;
  };
  // On day 172 the terminator crosses the centre line 85 px left of the
  // pole in the north view, on day 355 85 px right of it.
  const Case cases[] = {
      {172, k45N, 0, kXc - 60, kYc + 10, kLit, "summer day side"},
      {172, k45N, 0, kXc - 120, kYc + 10, kDark, "summer night side"},
      {172, k45N, 2, kXc - 180, kYc + 10, kDark, "beyond the selected circle"},
      {355, k45N, 1, kXc + 60, kYc + 10, kDark, "winter night side"},
      {355, k45N, 1, kXc + 120, kYc + 10, kLit, "winter day side"},
      {172, k45S, 0, kXc + 60, kYc + 10, kDark, "south view in winter"},
      {355, k45S, 0, kXc - 60, kYc + 10, kLit, "south view in summer"},
      // Noon: the dot on the selected circle's right end, over the beam.
      {172, k45N, 0, static_cast<int>(kXc + kR * Cos(45)), kYc + 2, kMagenta, "observer"},
      {172, k45N, 0, kXc + 300, kYc + 1, kYellow, "sunbeam"},
      // Rings: 12 hours everywhere at the equinox, none in polar night.
      {80, k45N, 3, kXc + 70, kYc + 70, Rgb{127, 127, 127}, "equinox"},
      {355, k45N, 3, kXc + 20, kYc + 20, kBlack, "north polar night"},
      {172, k45S, 3, kXc + 20, kYc + 20, kBlack, "south polar night"},
      {172, k45N, 3, kXc + 20, kYc + 20, kWhite, "north polar day"},
      {172, k45N, 3, kXc - 225, kYc, kWhite, "background"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "day " << c.day << " v " << c.v << " row " << c.quantity << ": " << c.what);
    EXPECT_EQ(Pixel(Paint(Inputs(c.day, c.v, c.quantity, kPole)), c.x, c.y), c.expected);
  }
}

TEST(PoleViewIllumination, HeadingNightPolygonAndCaption) {
  struct Case {
    std::int64_t day;
    std::int64_t v;
    std::int64_t quantity;
    const char* heading;
    const char* caption;
    double captionX;  // from W/2
  };
  const Case cases[] = {
      {172, k45N, 0, "Illuminated Earth Viewed Above North Pole",
       "Magenta dot represents location when it is local noon", -190},
      {172, kEquator, 1, "Illuminated Earth Viewed Above North Pole",
       "Magenta dot represents location when it is sunrise", -180},
      {172, 179, 2, "Illuminated Earth Viewed Above South Pole",
       "Magenta dot represents location when it is sunset", -180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, c.quantity, kPole));
    const DrawCall& heading = TextCall(calls, c.heading);
    EXPECT_EQ(heading.Coords, (std::vector<double>{kW / 2.0 - 200, 60}));
    EXPECT_EQ(heading.TextSize, 20);
    const DrawCall& first = TextCall(calls, c.caption);
    EXPECT_EQ(first.Coords, (std::vector<double>{kW / 2.0 + c.captionX, kH - 60.0}));
    EXPECT_EQ(first.Color, kMagenta);
    EXPECT_EQ(first.TextSize, 16);
    const DrawCall& second =
        TextCall(calls, "for the selected latitude at given solar illumination.");
    EXPECT_EQ(second.Coords, (std::vector<double>{kW / 2.0 - 180, kH - 30.0}));

    const auto discs = Calls(calls, DrawOp::FillOval, kLit);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->Coords, (std::vector<double>{kXc - kR, kYc - kR, 2 * kR, 2 * kR}));
    const auto night = Calls(calls, DrawOp::FillPolygon, kDark);
    ASSERT_EQ(night.size(), 1u);
    ASSERT_EQ(night[0]->Coords.size(), 360u);
    EXPECT_EQ(night[0]->Coords[0], 350);  // the top of the disc
    EXPECT_EQ(night[0]->Coords[1], 127);
    // The bottom (i = 180), where sin 180° with this Pi is a hair below 0.
    const double side = c.v >= kEquator ? -1 : 1;
    EXPECT_EQ(night[0]->Coords[180],
              std::trunc(kXc + side * kR * Sin(DeclinationOf(c.day)) * Sin(180)));
    EXPECT_EQ(night[0]->Coords[181], 556);
    EXPECT_EQ(night[0]->Coords[182], std::trunc(kXc - kR * Sin(2)));  // up the midnight rim
  }
}

TEST(PoleViewIllumination, TerminatorBulgesByTheSeasonOfTheShownHemisphere) {
  struct Case {
    std::int64_t day;
    std::int64_t v;
    double across;  // x of the terminator's middle point from the centre
  };
  const Case cases[] = {
      {172, k45N, -kR * Sin(DeclinationOf(172))},
      {355, k45N, -kR * Sin(DeclinationOf(355))},
      {172, k45S, kR * Sin(DeclinationOf(172))},
      {80, k45N, 0.0},  // declination -0.04: within a pixel of the centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " v " << c.v);
    const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, 0, kPole));
    const auto night = Calls(calls, DrawOp::FillPolygon, kDark);
    ASSERT_EQ(night.size(), 1u);
    EXPECT_EQ(night[0]->Coords[90], std::trunc(kXc + c.across));  // i = 90
    EXPECT_EQ(night[0]->Coords[91], std::trunc(kYc - kR * Cos(90)));
  }
}

TEST(PoleViewRings, OneRingPerHalfDegreeOfTheShownHemisphere) {
  const double p = 3 * kR / 300;
  struct Case {
    std::int64_t v;
    bool north;
  };
  for (const Case c : {Case{k45N, true}, Case{kEquator, true}, Case{179, false}}) {
    SCOPED_TRACE(c.v);
    const std::vector<DrawCall> calls = Record(Inputs(355, c.v, kHoursDaylight, kPole));
    std::vector<const DrawCall*> rings;
    const DrawCall* pole = nullptr;
    int poleAt = -1;
    for (const DrawCall& call : calls) {
      if (call.Op == DrawOp::DrawOval && call.PenWidth == p) rings.push_back(&call);
      if (call.Op == DrawOp::FillOval) {
        pole = &call;
        poleAt = static_cast<int>(rings.size());
      }
    }
    ASSERT_EQ(rings.size(), 180u);
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Coords, (std::vector<double>{kXc - 1, kYc - 1, 2, 2}));
    // North: from the equator in, the pole last; south: the pole first,
    // then from the pole out to the equator.
    EXPECT_EQ(poleAt, c.north ? 180 : 0);
    const DrawCall& equator = c.north ? *rings.front() : *rings.back();
    EXPECT_EQ(equator.Coords, (std::vector<double>{kXc - kR, kYc - kR, 2 * kR, 2 * kR}));
    // Day 355: polar night at the north pole, polar day at the south.
    EXPECT_EQ(pole->Color, c.north ? kBlack : kWhite);
    EXPECT_EQ(equator.Color, (Rgb{127, 127, 127}));
    const double r45 = kR * Cos(45);
    const DrawCall& at45 = *rings[c.north ? 90 : 89];
    EXPECT_NEAR(at45.Coords[2], 2 * r45, 1e-9);
    EXPECT_EQ(at45.Color, (c.north ? Rgb{90, 90, 90} : Rgb{164, 164, 164}));
  }
}

TEST(PoleViewLatitudes, LongitudesReferencesAndOutline) {
  for (const std::int64_t v : {k45N, k45S}) {
    SCOPED_TRACE(v);
    const bool north = v == k45N;
    const std::vector<DrawCall> plain = Record(Inputs(172, v, 0, kPole));
    EXPECT_TRUE(Calls(plain, DrawOp::DrawLine, kLongitudeBlue).empty());
    EXPECT_TRUE(Calls(plain, DrawOp::DrawOval, kPink).empty());

    const std::vector<DrawCall> calls = Record(Inputs(172, v, 3, kPole, true, true));
    const auto longitudes = Calls(calls, DrawOp::DrawLine, kLongitudeBlue);
    ASSERT_EQ(longitudes.size(), 13u);
    EXPECT_NEAR(longitudes[0]->Coords[0], kXc, 1e-9);
    EXPECT_NEAR(longitudes[0]->Coords[1], kYc - kR, 1e-9);
    EXPECT_NEAR(longitudes[0]->Coords[3], kYc + kR, 1e-9);
    EXPECT_NEAR(longitudes[3]->Coords[0], kXc + kR, 1e-9);  // 90 degrees: horizontal

    const double rt = kR * Cos(23.5);
    const double rp = kR * Cos(66.5);
    struct Label {
      std::string text;
      double radius;
      Rgb colour;
      double below;  // the baseline below the centre line
    };
    // The equator's label a line above the others, clear of the tropic's.
    const Label labels[] = {
        {"0°", kR, kPink, -14},
        {north ? "23.5°N" : "23.5°S", rt, kPink, 4},
        {north ? "66.5°N" : "66.5°S", rp, kLongitudeBlue, 4},
    };
    for (const Label& l : labels) {
      const DrawCall& text = TextCall(calls, l.text);
      EXPECT_NEAR(text.Coords[0], kXc - l.radius - 20, 1e-9) << l.text;
      EXPECT_EQ(text.Coords[1], kYc + l.below);
      EXPECT_EQ(text.Color, l.colour);
      // Each circle follows its label.
      const DrawCall& circle = *(&text + 1);
      EXPECT_EQ(circle.Op, DrawOp::DrawOval);
      EXPECT_NEAR(circle.Coords[2], 2 * l.radius, 1e-9);
      EXPECT_EQ(circle.PenWidth, 1);
    }
    // The black outline ends the view; only the day information block and
    // the title follow.
    const DrawCall& outline = calls[calls.size() - 6];
    EXPECT_EQ(outline.Op, DrawOp::DrawOval);
    EXPECT_EQ(outline.Color, kBlack);
    EXPECT_EQ(outline.Coords,
              (std::vector<double>{kW / 2.0 - kR, kH / 2.0 - kR, 2 * kR + 1, 2 * kR + 1}));
  }
}

// The selected circle's label: the latitude's own text at noon, sunrise
// and sunset (the equator reads "0°"), the row's value in rows 3 to 6,
// which also stands in grey at the top left.
TEST(PoleViewLatitudes, SelectedCircleAndItsLabel) {
  using Case = RowCase;
  const Case cases[] = {
      {172, k45N, 0, "45.0°N"}, {172, kEquator, 1, "0°"}, {172, 181, 2, ".5°N"},
      {172, 179, 0, ".5°S"},    {355, k45S, 0, "45.0°S"}, {172, k45N, 3, "15.4 hr"},
      {172, k45N, 4, "68.5°"},  {355, k45N, 5, "37%"},    {355, k45S, 6, "12,456 Wh/m^2"},
      {172, 360, 3, "24.0 hr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, c.quantity, kPole));
    const double rs = kR * Cos(c.v / 2.0 - 90);
    const auto orange = Calls(calls, DrawOp::DrawText, kOrange);
    ASSERT_EQ(orange.size(), 1u);
    EXPECT_EQ(orange[0]->Text, c.text);
    EXPECT_NEAR(orange[0]->Coords[0], kXc + rs * Cos(15) + 3, 1e-9);
    EXPECT_NEAR(orange[0]->Coords[1], kYc - rs * Sin(15), 1e-9);
    const DrawCall& circle = *(orange[0] + 1);
    EXPECT_EQ(circle.Op, DrawOp::DrawOval);
    EXPECT_EQ(circle.Color, kOrange);
    EXPECT_NEAR(circle.Coords[0], kXc - rs, 1e-9);
    EXPECT_NEAR(circle.Coords[2], 2 * rs, 1e-9);
    EXPECT_EQ(circle.PenWidth, 1);
    const auto grey = Calls(calls, DrawOp::DrawText, kGrey);
    const bool valueRow = c.quantity >= 3;
    ASSERT_EQ(grey.size(), valueRow ? 5u : 4u);  // before the day information block
    if (valueRow) {
      EXPECT_EQ(grey[0]->Text, c.text);
      EXPECT_EQ(grey[0]->Coords, (std::vector<double>{10, 150}));
    }
  }
}

// The observer's dot with the sunbeam from the Sun's side, drawn last of
// the view; "No Daylight" where the noon Sun stays below the horizon, and
// no sunrise or sunset in polar day.
TEST(PoleViewObserver, NoonSunriseSunsetOrANotice) {
  using Case = RowCase;
  const Case cases[] = {
      {172, k45N, 0, nullptr},
      {172, k45N, 1, nullptr},
      {172, k45N, 2, nullptr},
      {355, k45S, 1, nullptr},
      {355, k45N, 2, nullptr},
      {172, kEquator, 1, nullptr},
      {172, k80N, 0, nullptr},  // polar day: the Sun at noon
      {355, k80N, 0, "No Daylight"},
      {355, k80N, 1, "No Daylight"},
      {355, k80N, 2, "No Daylight"},
      {172, k80S, 1, "No Daylight"},
      // Polar day: the latitude's circle never meets the terminator.
      {172, k80N, 1, "No Sunrise"},
      {172, k80N, 2, "No Sunset"},
      {1, k80S, 1, "No Sunrise"},
      {1, k80S, 2, "No Sunset"},
      {172, 360, 2, "No Sunset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " v " << c.v << " row " << c.quantity);
    std::vector<DrawCall> calls;
    ASSERT_NO_THROW(calls = Record(Inputs(c.day, c.v, c.quantity, kPole)));
    const double phi = c.v / 2.0 - 90;
    const double delta = DeclinationOf(c.day);
    const auto dots = Calls(calls, DrawOp::FillOval, kMagenta);
    const auto beams = Calls(calls, DrawOp::DrawLine, kYellow);
    if (c.text != nullptr) {
      // Under the selected latitude's label where, near the pole, that
      // comes down to the centre line.
      const double labelBaseline = kYc - kR * Cos(phi) * Sin(15);
      ExpectNoticeInsteadOfObserver(calls, c.text, kXc + kR * Cos(phi) + 6,
                                    std::max(kYc + 12.0, labelBaseline + 20));
      continue;
    }
    OrbitPoint p{kXc + kR * Cos(phi), kYc};
    if (c.quantity != 0) {
      SolarModelState m = OpenedModel();
      const std::optional<OrbitPoint> o =
          CalculatePoleTerminatorCrossing(m, c.quantity, kR, phi, delta);
      ASSERT_TRUE(o.has_value());
      p = {kXc + o->x, kYc + o->y};
    }
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->Coords, (std::vector<double>{p.x, p.y, p.x + 500, p.y}));
    EXPECT_EQ(beams[0]->PenWidth, 6);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->Coords, (std::vector<double>{p.x - 4, p.y - 4, 9, 9}));
    EXPECT_EQ(dots[0], &calls[calls.size() - 6]);  // last of the view
  }
}

TEST(PoleViewObserver, TerminatorCrossings) {
  const SolarModelState m = OpenedModel();
  struct Case {
    std::int64_t quantity;
    double phi;
    double delta;
    double x;
    double y;
  };
  const double r45 = kR * Cos(45);
  const Case cases[] = {
      // Summer: the meeting point on the night side; from above the North
      // Pole sunrise below the centre line, sunset above it.
      {1, 45, 23.44, -65.72, 136.60},
      {2, 45, 23.44, -65.72, -136.60},
      // Winter: on the Sun's side.
      {1, 45, -23.44, 65.72, 136.60},
      // From above the South Pole the Earth turns the other way: sunrise
      // above the centre line, sunset below it.
      {1, -45, 23.44, 65.72, -136.60},
      {2, -45, -23.44, -65.72, 136.60},
      // The equinox: the bottom and top of the circle.
      {1, 45, 0, 0, r45},
      {2, 45, 0, 0, -r45},
      {1, 45, 1e-15, 0, r45},
      // The equator: the bottom and top of the disc.
      {1, 0, 23.44, 0, kR},
      {2, 0, -23.44, 0, -kR},
      // The Sun just grazes the horizon at noon: the noon point.
      {1, 66.5, -23.5, kR * Cos(66.5), 0},
      {2, -66.5, 23.5, kR * Cos(66.5), 0},
      {1, -0.5, 0, 0, -kR * Cos(0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.quantity << " phi " << c.phi << " delta " << c.delta);
    const std::optional<OrbitPoint> o =
        CalculatePoleTerminatorCrossing(m, c.quantity, kR, c.phi, c.delta);
    ASSERT_TRUE(o.has_value());
    EXPECT_NEAR(o->x, c.x, 0.01);
    EXPECT_NEAR(o->y, c.y, 0.01);
  }
  // Polar day: none.
  EXPECT_FALSE(CalculatePoleTerminatorCrossing(m, 1, kR, 80, 23.44).has_value());
  EXPECT_FALSE(CalculatePoleTerminatorCrossing(m, 2, kR, -80, -23.44).has_value());
  EXPECT_FALSE(CalculatePoleTerminatorCrossing(m, 1, kR, 90, 0.5).has_value());
}

}  // namespace
}  // namespace corvanel
