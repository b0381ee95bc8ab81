// The view from over the equator: the lit and dark halves or the shaded
// chords, the meridians, axis and outline, the observer with its horizon,
// zenith, sunbeam and value label, the legend and the latitude lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "earth_view_test_support.h"

namespace corvanel {
namespace {

using namespace view_test;

constexpr Rgb kMidGrey{127, 127, 127};

// Colours at points the layout fixes, each at least 2 px inside its shape.
TEST(EquatorViewPixels, HalvesChordsAxisAndSelectedLatitude) {
  struct Case {
    std::int64_t day;
    std::int64_t quantity;
    int x;
    int y;
    Rgb expected;
    const char* what;
  };
  // On day 172 the terminator's top end lies 85 px left of the north pole,
  // on day 1 82 px right of it; 20 px below the pole lies x = -30 between.
  const int nearPole = static_cast<int>(kYc - kR + 20);
  const Case cases[] = {
      {172, 0, kXc + 100, kYc, kLit, "Sun's side"},
      {172, 0, kXc - 100, kYc, kDark, "far side"},
      {172, 0, kXc - 30, nearPole, kLit, "north pole in polar day"},
      {1, 0, kXc - 30, nearPole, kDark, "north pole in polar night"},
      {1, 0, kXc + 100, kYc, kLit, "Sun's side"},
      {172, 1, kXc - 30, nearPole, kLit, "sunrise as noon"},
      // At sunset the Sun stands on the left: the mirror image.
      {172, 2, kXc - 100, kYc, kLit, "Sun's side at sunset"},
      {172, 2, kXc + 100, kYc, kDark, "far side at sunset"},
      {172, 2, kXc + 30, nearPole, kLit, "north pole at sunset"},
      // Hours of daylight: black in polar night, mid grey (12 h) at the
      // equinox.
      {172, 3, kXc - 60, static_cast<int>(kYc + kR - 12), kBlack, "south polar night"},
      {355, 3, kXc - 30, static_cast<int>(kYc - kR + 10), kBlack, "north polar night"},
      {80, 3, kXc - 60, kYc + 60, kMidGrey, "equinox"},
      // The axis outside the disc, the selected latitude's chord at 45°N.
      {172, 0, kXc, static_cast<int>(kYc - kR - 30), kRed, "axis above the north pole"},
      {172, 3, kXc, static_cast<int>(kYc + kR + 30), kRed, "axis below the south pole"},
      {172, 0, kXc - 100, 190, kOrange, "selected latitude"},
      {1, 5, kXc - 100, 190, kOrange, "selected latitude over the chords"},
      {172, 0, kXc - 100, static_cast<int>(kYc - kR - 30), kWhite, "background"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " row " << c.quantity << ": " << c.what);
    const QImage image = Paint(Inputs(c.day, k45N, c.quantity));
    EXPECT_EQ(Pixel(image, c.x, c.y), c.expected);
  }
}

TEST(EquatorViewGlobe, HalvesTurnWithTheDeclinationAndTheSunsSide) {
  for (const std::int64_t day : {1, 80, 172}) {
    const double tilt = DeclinationOf(day) * kDtR;
    const double pi = 3.141592654;
    struct Row {
      std::int64_t quantity;
      double first;
      Rgb firstFill;
      double second;
      Rgb secondFill;
    };
    const Row rows[] = {
        {0, -pi / 2 - tilt, kLit, pi / 2 - tilt, kDark},
        {1, -pi / 2 - tilt, kLit, pi / 2 - tilt, kDark},
        {2, -pi / 2 + tilt, kDark, pi / 2 + tilt, kLit},
    };
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "day " << day << " row " << row.quantity);
      const std::vector<DrawCall> calls = Record(Inputs(day, k45N, row.quantity));
      const auto arcs = Calls(calls, DrawOp::DrawArcShape);
      ASSERT_EQ(arcs.size(), 2u);
      EXPECT_EQ(arcs[0]->Coords[0], kW / 2.0);
      EXPECT_EQ(arcs[0]->Coords[1], kH / 2.0);  // 342.5: the untruncated centre
      EXPECT_EQ(arcs[0]->Coords[2], 2 * kR);
      EXPECT_NEAR(arcs[0]->Coords[4], row.first, 1e-12);
      EXPECT_EQ(arcs[0]->Coords[5], pi);
      EXPECT_EQ(arcs[0]->Color, row.firstFill);
      EXPECT_NEAR(arcs[1]->Coords[4], row.second, 1e-12);
      EXPECT_EQ(arcs[1]->Color, row.secondFill);
    }
  }
}

TEST(EquatorViewGlobe, ChordsRunFromTheSouthPoleInTheirGreys) {
  const std::vector<DrawCall> calls = Record(Inputs(172, k45N, kHoursDaylight));
  const double p = 3 * kR / 300;
  std::vector<const DrawCall*> chords;
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawLine && call.PenWidth == p) chords.push_back(&call);
  }
  ASSERT_EQ(chords.size(), 361u);
  // The south pole's stub: three quarters of a pen width, right to left.
  const double south = kYc + kR - p / 3;
  EXPECT_NEAR(chords[0]->Coords[0], kXc + p / 4, 1e-6);
  EXPECT_NEAR(chords[0]->Coords[2], kXc - p / 2, 1e-6);
  EXPECT_NEAR(chords[0]->Coords[1], south, 1e-9);
  EXPECT_EQ(chords[0]->Color, kBlack);  // no daylight
  // The equator: the full width, raised a third of the pen width.
  EXPECT_NEAR(chords[180]->Coords[0], kXc - kR + p / 4, 1e-9);
  EXPECT_NEAR(chords[180]->Coords[2], kXc + kR - p / 2, 1e-9);
  EXPECT_NEAR(chords[180]->Coords[1], kYc - p / 3, 1e-9);
  EXPECT_EQ(chords[180]->Color, (Rgb{127, 127, 127}));
  EXPECT_EQ(chords[270]->Color, (Rgb{164, 164, 164}));
  EXPECT_EQ(chords[360]->Color, kWhite);
}

TEST(EquatorViewGlobe, MeridiansInWholePixelsOnlyWhenAsked) {
  EXPECT_TRUE(Calls(Record(Inputs(172, k45N, 0)), DrawOp::DrawLine, kLongitudeBlue).empty());
  const std::vector<DrawCall> calls = Record(Inputs(172, k45N, 0, kViewFromEquator, false, true));
  const auto lines = Calls(calls, DrawOp::DrawLine, kLongitudeBlue);
  ASSERT_EQ(lines.size(), 5u * 90);
  const auto top = static_cast<double>(kYc - 214);  // trunc(-R)
  // Longitude -60: bulging left from the north pole.
  EXPECT_EQ(lines[0]->Coords,
            (std::vector<double>{kXc, top, kXc + std::trunc(-kR * Sin(60) * Sin(2)),
                                 kYc + std::trunc(-kR * Cos(2))}));
  EXPECT_EQ(lines[0]->PenWidth, 1);
  // Longitude 0: the vertical through the centre, down to the south pole.
  for (int k = 180; k < 270; ++k) {
    EXPECT_EQ(lines[static_cast<std::size_t>(k)]->Coords[0], kXc);
    EXPECT_EQ(lines[static_cast<std::size_t>(k)]->Coords[2], kXc);
  }
  EXPECT_EQ(lines[269]->Coords[3], kYc + 214);
  // Longitude 60 bulges right.
  EXPECT_GT(lines[4 * 90 + 45]->Coords[2], kXc + 150);
}

TEST(EquatorViewLatitudes, ReferenceLatitudesWithTheirLabels) {
  const std::vector<DrawCall> off = Record(Inputs(172, k45N, 0));
  EXPECT_EQ(FindText(off, "0°"), nullptr);
  EXPECT_TRUE(Calls(off, DrawOp::DrawLine, kPink).empty());

  const std::vector<DrawCall> calls = Record(Inputs(172, k45N, 0, kViewFromEquator, true));
  const double wt = kR * Cos(23.5);
  const double vt = kR * Sin(23.5);
  const double wp = kR * Cos(66.5);
  const double vp = kR * Sin(66.5);
  struct Label {
    const char* text;
    double x;
    double y;
    Rgb colour;
  };
  const Label labels[] = {
      {"0°", kXc - kR - 20, kYc + 4, kPink},
      {"23.5°N", kXc - wt - 50, kYc - vt + 4, kPink},
      {"23.5°S", kXc - wt - 50, kYc + vt + 4, kPink},
      {"66.5°N", kXc - wp - 60, kYc - vp + 4, kLongitudeBlue},
      {"66.5°S", kXc - wp - 60, kYc + vp + 4, kLongitudeBlue},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.text);
    const DrawCall& text = TextCall(calls, l.text);
    EXPECT_NEAR(text.Coords[0], l.x, 1e-9);
    EXPECT_NEAR(text.Coords[1], l.y, 1e-9);
    EXPECT_EQ(text.Color, l.colour);
    EXPECT_EQ(text.TextSize, 16);
  }
  const auto pink = Calls(calls, DrawOp::DrawLine, kPink);
  ASSERT_EQ(pink.size(), 3u);
  EXPECT_EQ(pink[0]->Coords, (std::vector<double>{kXc - kR, kYc, kXc + kR, kYc}));
  EXPECT_NEAR(pink[1]->Coords[1], kYc + vt, 1e-9);  // the southern tropic first
  EXPECT_EQ(Calls(calls, DrawOp::DrawLine, kLongitudeBlue).size(), 2u);
  // The selected latitude comes last of the view, over the references.
  const auto orange = Calls(calls, DrawOp::DrawLine, kOrange);
  ASSERT_EQ(orange.size(), 1u);
  EXPECT_GT(orange[0], pink.back());
  EXPECT_NEAR(orange[0]->Coords[0], kXc - kR * Cos(45), 1e-9);
  EXPECT_NEAR(orange[0]->Coords[1], kYc - kR * Sin(45), 1e-9);
  EXPECT_EQ(orange[0]->PenWidth, 2);
}

// Whether a line of that pen width, as drawn, touches the text's box: its
// centre line sampled every half pixel against the box grown by half the
// pen.
bool LineTouches(const DrawCall& line, const TextBounds& box) {
  const double half = line.PenWidth / 2;
  const double dx = line.Coords[2] - line.Coords[0];
  const double dy = line.Coords[3] - line.Coords[1];
  const int steps = static_cast<int>(2 * std::hypot(dx, dy)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double x = line.Coords[0] + dx * i / steps;
    const double y = line.Coords[1] + dy * i / steps;
    if (x > box.Left - half && x < box.Right + half && y > box.Top - half &&
        y < box.Bottom + half) {
      return true;
    }
  }
  return false;
}

// At noon the observer stands on the limb facing the Sun: a horizon
// tangent moved a pixel right and down, a zenith line outward, the
// sunbeam toward the Sun, and beside the zenith the value in rows 3 to 6,
// moved up or down as little as keeps it off the beam and the lines: the
// beam runs on through the zenith line's end where the latitude equals the
// declination (23.5°N on Jun 21, the equator on Mar 21) and past the
// label's lower right at 45°N.
TEST(EquatorViewObserver, NoonHorizonZenithBeamAndValueLabel) {
  using Case = RowCase;
  const Case cases[] = {
      {172, k45N, 0, nullptr},        {172, k45N, 3, "15.4 hr"},       {172, k45N, 4, "68.5°"},
      {355, k45N, 5, "37%"},          {355, k45S, 6, "12,456 Wh/m^2"}, {80, kEquator, 3, "12.0 hr"},
      {172, 227, 6, "11,177 Wh/m^2"}, {355, 133, 4, "90.0°"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " v " << c.v << " row " << c.quantity);
    const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, c.quantity));
    const double phi = c.v / 2.0 - 90;
    const double delta = DeclinationOf(c.day);
    const double xo = kXc + kR * Cos(phi);
    const double yo = kYc - kR * Sin(phi);

    const auto horizon = Calls(calls, DrawOp::DrawLine, kGreen);
    ASSERT_EQ(horizon.size(), 1u);
    const double hx = 60 * Cos(phi + 90);
    const double hy = 60 * Sin(phi + 90);
    EXPECT_NEAR(horizon[0]->Coords[0], xo + hx + 1, 1e-9);
    EXPECT_NEAR(horizon[0]->Coords[1], yo - hy + 1, 1e-9);
    EXPECT_NEAR(horizon[0]->Coords[2], xo - hx + 1, 1e-9);
    EXPECT_NEAR(horizon[0]->Coords[3], yo + hy + 1, 1e-9);
    EXPECT_EQ(horizon[0]->PenWidth, 3);

    const auto zenith = Calls(calls, DrawOp::DrawLine, kMagenta);
    ASSERT_EQ(zenith.size(), 1u);
    const double zx = xo + 60 * Cos(phi);
    const double zy = yo - 60 * Sin(phi);
    EXPECT_NEAR(zenith[0]->Coords[2], zx, 1e-9);
    EXPECT_NEAR(zenith[0]->Coords[3], zy, 1e-9);
    EXPECT_EQ(zenith[0]->PenWidth, 3);

    const auto beam = Calls(calls, DrawOp::DrawLine, kYellow);
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_NEAR(beam[0]->Coords[2], xo + 500 * Cos(delta), 1e-9);
    EXPECT_NEAR(beam[0]->Coords[3], yo - 500 * Sin(delta), 1e-9);
    EXPECT_EQ(beam[0]->PenWidth, 6);
    EXPECT_TRUE(Calls(calls, DrawOp::FillOval, kMagenta).empty());  // no dot at noon

    const auto orangeTexts = Calls(calls, DrawOp::DrawText, kOrange);
    const auto greyAt150 = [&] {
      for (const DrawCall& call : calls) {
        if (call.Op == DrawOp::DrawText && call.Coords == std::vector<double>{10, 150}) {
          return &call;
        }
      }
      return static_cast<const DrawCall*>(nullptr);
    }();
    if (c.text == nullptr) {
      EXPECT_TRUE(orangeTexts.empty());
      EXPECT_EQ(greyAt150, nullptr);
      continue;
    }
    ASSERT_EQ(orangeTexts.size(), 1u);
    EXPECT_EQ(orangeTexts[0]->Text, c.text);
    // Eight pixels right of the zenith line's end, or as far left of it as
    // keeps a long value on the canvas.
    TextBounds box = BoundsOf(*orangeTexts[0]);
    EXPECT_NEAR(orangeTexts[0]->Coords[0], std::min(zx + 8, kW - 4 - (box.Right - box.Left)), 1e-9);
    EXPECT_LE(box.Right, kW);
    EXPECT_NEAR(orangeTexts[0]->Coords[1], zy, 40);
    EXPECT_EQ(orangeTexts[0]->TextSize, 16);
    // Its digits and capitals reach 12 pixels above the baseline.
    box.Top = orangeTexts[0]->Coords[1] - 12;
    for (const auto* line : {horizon[0], zenith[0], beam[0]}) {
      EXPECT_FALSE(LineTouches(*line, box)) << "a line through " << c.text;
    }
    ASSERT_NE(greyAt150, nullptr);
    EXPECT_EQ(greyAt150->Text, c.text);
    EXPECT_EQ(greyAt150->Color, kGrey);
  }
}

// At sunrise and sunset the observer stands where the latitude's chord
// meets the terminator; where it never does, a notice takes its place.
TEST(EquatorViewObserver, SunriseAndSunsetOnTheTerminatorOrANotice) {
  using Case = RowCase;
  const Case cases[] = {
      {172, k45N, 1, nullptr},    {172, k45N, 2, nullptr},     {355, k45S, 1, nullptr},
      {1, kEquator, 2, nullptr},  {172, 350, 1, "No Sunrise"},  // 85°N in polar day
      {355, 350, 2, "No Sunset"},                               // 85°N in polar night
      {172, 0, 1, "No Sunrise"},                                // the south pole
      {80, 360, 2, "No Sunset"},  // the north pole, declination just below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " v " << c.v << " row " << c.quantity);
    const std::vector<DrawCall> calls = Record(Inputs(c.day, c.v, c.quantity));
    const double phi = c.v / 2.0 - 90;
    const double delta = DeclinationOf(c.day);
    const double y = -kR * Sin(phi);  // the latitude's chord
    const auto dots = Calls(calls, DrawOp::FillOval, kMagenta);
    const auto beams = Calls(calls, DrawOp::DrawLine, kYellow);
    EXPECT_TRUE(Calls(calls, DrawOp::DrawLine, kGreen).empty());
    EXPECT_TRUE(Calls(calls, DrawOp::DrawText, kOrange).empty());
    if (c.text != nullptr) {
      ExpectNoticeInsteadOfObserver(calls, c.text, kXc - 30, kYc + y - 4);
      continue;
    }
    ASSERT_EQ(dots.size(), 1u);
    ASSERT_EQ(beams.size(), 1u);
    // The beam leaves the dot's place, on the chord, toward the Sun: to
    // the right at sunrise, to the left at sunset, as high as the
    // declination.
    const double x = beams[0]->Coords[0] - kXc;
    EXPECT_NEAR(beams[0]->Coords[1], kYc + y, 1e-9);
    EXPECT_NEAR(dots[0]->Coords[0], kXc + x - 4, 1e-9);
    EXPECT_NEAR(dots[0]->Coords[1], kYc + y - 4, 1e-9);
    EXPECT_EQ(dots[0]->Coords[2], 9);
    const double toSun = c.quantity == 1 ? 1 : -1;
    const double sunX = toSun * Cos(delta);
    const double sunY = -Sin(delta);
    EXPECT_NEAR(beams[0]->Coords[2], kXc + x + 500 * sunX, 1e-9);
    EXPECT_NEAR(beams[0]->Coords[3], kYc + y + 500 * sunY, 1e-9);
    // The place lies on the terminator, the diameter square to the Sun's
    // beams, inside the globe.
    EXPECT_NEAR(x * sunX + y * sunY, 0, 1e-6);
    EXPECT_LE(std::hypot(x, y), kR);
    EXPECT_EQ(FindText(calls, "No Sunrise"), nullptr);
    EXPECT_EQ(FindText(calls, "No Sunset"), nullptr);
  }
}

TEST(EquatorViewObserver, DotShowsOnTheGlobe) {
  // Day 172 at 45°N: sunrise 65.9 px left of the axis at y 190.4, the
  // orange chord over the dot's middle rows.
  const QImage image = Paint(Inputs(172, k45N, kIlluminationAtSunrise));
  EXPECT_EQ(Pixel(image, static_cast<int>(kXc - 65.9), 192), kMagenta);
}

TEST(EquatorViewLegend, FourLinesAtTheBottomInEveryRow) {
  const char* lines[] = {"Selected Latitude is Orange", "Local Horizon is Green",
                         "Local Zenith is Magenta", "Beam of Sunlight is Yellow"};
  for (std::int64_t quantity = 0; quantity <= 6; ++quantity) {
    for (const int h : {685, 629}) {
      const std::vector<DrawCall> calls =
          Record(Inputs(172, k45N, quantity), {.Width = kW, .Height = h});
      for (int k = 0; k < 4; ++k) {
        const DrawCall& line = TextCall(calls, lines[k]);
        EXPECT_EQ(line.Coords, (std::vector<double>{20.0, h - 70.0 + 20 * k}));
        EXPECT_EQ(line.Color, kGrey);
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
