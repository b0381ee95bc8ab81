// The three views of the Earth's Orbit diagram: colours at the points the
// layout fixes, the latitude circles and their labels, and the side view's
// depth order and night side.
#include <gtest/gtest.h>

#include <QRect>

#include <cmath>
#include <string>
#include <vector>

#include "earth_orbit_test_support.h"

namespace corvanel {
namespace {

using namespace orbit_test;

// On day 4 the Earth stands at perihelion, (610, 292) in every view.
constexpr double kEx = 610;
constexpr double kEy = 292;

TEST(EarthOrbitPixels, SunAndTheEarthsHalvesFaceEachOther) {
  struct Case {
    std::int64_t day;
    std::int64_t view;
    int x;
    int y;
    Rgb expected;
    const char* what;
  };
  const Case cases[] = {
      {4, kViewFromAbove, 403, 292, kSun, "Sun centre"},
      {4, kViewFromAbove, 700, 450, kBlack, "background"},
      {4, kViewFromAbove, 550, 292, kLit, "left half toward the Sun"},
      {4, kViewFromAbove, 640, 232, kDark, "right half away from the Sun"},
      {4, kViewFromBelow, 403, 292, kSun, "Sun centre"},
      {4, kViewFromBelow, 550, 292, kLit, "left half toward the Sun"},
      {4, kViewFromBelow, 640, 232, kDark, "right half away from the Sun"},
      // Day 94: the Earth straight above the Sun from above (centre about
      // (404, 82)), straight below it from below (about (404, 502)).
      {94, kViewFromAbove, 365, 132, kLit, "lower half toward the Sun"},
      {94, kViewFromAbove, 365, 32, kDark, "upper half"},
      {94, kViewFromBelow, 365, 452, kLit, "upper half toward the Sun"},
      {94, kViewFromBelow, 365, 552, kDark, "lower half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " view " << c.view << ": " << c.what);
    SolarModelState m = OpenedModel();
    const QImage image = Paint(m, Inputs(c.day, c.view));
    EXPECT_EQ(Pixel(image, c.x, c.y), c.expected);
  }
}

int CountColour(const QImage& image, Rgb colour, QRect* box = nullptr) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Pixel(image, x, y) == colour) {
        ++count;
        if (box != nullptr) *box |= QRect(x, y, 1, 1);
      }
    }
  }
  return count;
}

TEST(EarthOrbitPixels, BluePoleDotStandsMirroredInTheTwoViews) {
  // From above the pole lies about 29 px right of and 7 px below the
  // Earth's centre, from below 29 px left of and 7 px below it.
  struct Case {
    std::int64_t view;
    QRect area;
  };
  const Case cases[] = {
      {kViewFromAbove, QRect(QPoint(636, 296), QPoint(644, 304))},
      {kViewFromBelow, QRect(QPoint(577, 296), QPoint(586, 304))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    SolarModelState m = OpenedModel();
    const QImage image = Paint(m, Inputs(4, c.view));
    QRect box;
    EXPECT_GT(CountColour(image, kPoleBlue, &box), 4);
    EXPECT_TRUE(c.area.contains(box))
        << box.x() << ", " << box.y() << " " << box.width() << " x " << box.height();
  }
}

// Pixels of a smoothed line in `colour`: the colour itself, or a blend of
// at least a quarter of it over one of the backgrounds it crosses.
int CountLinePixels(const QImage& image, Rgb colour, std::initializer_list<Rgb> backgrounds) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb p = Pixel(image, x, y);
      for (const Rgb& b : backgrounds) {
        const int pc[3] = {p.r, p.g, p.b}, cc[3] = {colour.r, colour.g, colour.b},
                  bc[3] = {b.r, b.g, b.b};
        double lo = 1.0, hi = 0.0;
        bool blend = true;
        for (int i = 0; i < 3 && blend; ++i) {
          if (cc[i] == bc[i]) {
            blend = std::abs(pc[i] - bc[i]) <= 2;
            continue;
          }
          const double a = static_cast<double>(pc[i] - bc[i]) / (cc[i] - bc[i]);
          lo = std::min(lo, a);
          hi = std::max(hi, a);
        }
        if (blend && lo >= 0.25 && hi <= 1.02 && hi - lo <= 0.06) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

TEST(EarthOrbitPixels, SelectedCircleShowsOnlyFromTheHemisphereThatFacesTheViewer) {
  struct Case {
    double latitude;
    const char* text;
    std::int64_t view;
    bool shown;
  };
  const Case cases[] = {
      {45.0, "45.0°N", kViewFromAbove, true},
      {45.0, "45.0°N", kViewFromBelow, false},
      {-45.0, "45.0°S", kViewFromAbove, false},
      {-45.0, "45.0°S", kViewFromBelow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " view " << c.view);
    SolarModelState m = OpenedModel(c.latitude);
    const QImage image = Paint(m, Inputs(4, c.view));
    const int orange = CountLinePixels(image, kOrangeFaceOn, {kLit, kDark, kBlack});
    if (c.shown) {
      EXPECT_GT(orange, 150);
    } else {
      EXPECT_EQ(orange, 0);
    }
  }
}

// How many lines a circle gets from its draw code: whole 360, half 180, a
// partial circle never closed (its passes end at the end indexes), none 0.
TEST(EarthOrbitCircles, LinesFollowTheDrawCode) {
  struct Case {
    std::int64_t view;
    double latitude;
    bool special;
    Rgb colour;
    std::size_t lines;
  };
  const Case cases[] = {
      {kViewFromAbove, 45.0, false, kOrangeFaceOn, 360},
      {kViewFromAbove, 0.0, false, kOrangeFaceOn, 180},
      // Whole ellipses of about 1e-8 px that lie on the disc: both passes
      // run to their end indexes 269 and 91.
      {kViewFromAbove, -90.0, false, kOrangeFaceOn, 178},
      {kViewFromBelow, 90.0, false, kOrangeFaceOn, 178},
      {kViewFromBelow, 45.0, false, kOrangeFaceOn, 0},
      {kViewFromBelow, -45.0, false, kOrangeFaceOn, 360},
      {kViewFromAbove, -10.0, false, kOrangeFaceOn, 0},
      // The equator is a half circle and the polar circle whole.
      {kViewFromAbove, 45.0, true, kSpecialBlue, 540},
      {kViewFromBelow, 45.0, true, kSpecialBlue, 540},
      {kViewFromAbove, 45.0, false, kSpecialBlue, 0},
      // Seen from the side nothing at or beyond 84.5°S faces the viewer.
      {kViewFromSide, -84.5, false, kOrangeSide, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "view " << c.view << " latitude " << c.latitude << " special " << c.special);
    SolarModelState m = OpenedModel(c.latitude);
    const auto rec = Record(m, Inputs(4, c.view, c.special));
    EXPECT_EQ(Calls(rec, DrawOp::DrawLine, c.colour).size(), c.lines);
  }
}

TEST(EarthOrbitCircles, PartialCircleIsNeverClosed) {
  SolarModelState m = OpenedModel(23.5);
  const auto rec = Record(m, Inputs(4, kViewFromAbove));
  const auto lines = Calls(rec, DrawOp::DrawLine, kOrangeFaceOn);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(m.AmountLatitudeCircleToDraw, 5);
  // Index 0 (the far side) is never an end of a drawn line.
  const double x0 = kEx - m.xEllCenter - m.EllipseX(0);
  const double y0 = kEy - m.yEllCenter - m.EllipseY(0);
  for (const DrawCall* line : lines) {
    EXPECT_FALSE(line->Coords[0] == x0 && line->Coords[1] == y0);
    EXPECT_FALSE(line->Coords[2] == x0 && line->Coords[3] == y0);
  }
  EXPECT_LE(lines.size(), 358u);
}

// A traced circle is two chains of one-index lines walking away from index
// 180, first by +1, then by -1. Only the start of each line is tested against
// R - 1, so a chain stops right after the line into an end index, or at the
// first start that lies farther out (its last line may end beyond R - 1).
TEST(EarthOrbitCircles, TracedCirclesWalkAwayFromIndex180) {
  enum class Points { AboveP, BelowQ, Side };
  struct Case {
    std::int64_t day;
    Points points;
    double latitude;
    int end1;
    int end2;
  };
  const Case cases[] = {
      {4, Points::AboveP, 23.5, 359, 1},  {4, Points::AboveP, 35.0, 359, 1},
      {4, Points::AboveP, -5.0, 269, 91}, {4, Points::AboveP, -90.0, 269, 91},
      {4, Points::BelowQ, -23.5, 359, 1}, {4, Points::BelowQ, -35.0, 359, 1},
      {4, Points::BelowQ, 5.0, 269, 91},  {4, Points::Side, 45.0, 359, 1},
      {278, Points::Side, -60.0, 359, 1}, {172, Points::Side, 0.0, 359, 1},
      {4, Points::Side, 80.0, 359, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " points " << static_cast<int>(c.points)
                                    << " latitude " << c.latitude);
    const std::int64_t view = c.points == Points::AboveP   ? kViewFromAbove
                              : c.points == Points::BelowQ ? kViewFromBelow
                                                           : kViewFromSide;
    SolarModelState m = OpenedModel(c.latitude);
    const auto rec = Record(m, Inputs(c.day, view));
    ASSERT_EQ(m.AmountLatitudeCircleToDraw, 5);
    const auto lines =
        Calls(rec, DrawOp::DrawLine, view == kViewFromSide ? kOrangeSide : kOrangeFaceOn);
    ASSERT_FALSE(lines.empty());

    // The face-on cases use day 4, which puts the Earth on the orbit's
    // major axis; the side view keeps it there whatever the day.
    const double ex = 400 + std::cos(m.CalculateOrbitAngle(c.day)) * m.MajorEllipticalAxis;
    const double ey = kEy;
    const double xc = m.xEllCenter;
    const double yc = m.yEllCenter;
    auto point = [&](int j) -> OrbitPoint {
      const double X = m.EllipseX(j);
      const double Y = m.EllipseY(j);
      if (c.points == Points::BelowQ) return {ex - xc + X, ey + yc - Y};
      return {ex - xc - X, ey - yc - Y};
    };
    auto offDisc = [&](const OrbitPoint& p) { return std::hypot(p.x - ex, p.y - ey) > 75.0 - 1; };
    auto same = [](const DrawCall* line, const OrbitPoint& a, const OrbitPoint& b) {
      // The ellipse of a pole is about 1e-8 px across: compare finer.
      const double e = 1e-11;
      return std::fabs(line->Coords[0] - a.x) < e && std::fabs(line->Coords[1] - a.y) < e &&
             std::fabs(line->Coords[2] - b.x) < e && std::fabs(line->Coords[3] - b.y) < e;
    };

    std::size_t n = 0;
    for (const int step : {1, -1}) {
      SCOPED_TRACE(step);
      int j = 180;
      while (n < lines.size() && same(lines[n], point(j), point(j + step))) {
        EXPECT_FALSE(offDisc(point(j))) << "line from index " << j;
        ++n;
        j += step;
        if (j == c.end1 || j == c.end2) break;
      }
      if (j != c.end1 && j != c.end2) {
        EXPECT_TRUE(offDisc(point(j))) << "chain stopped on the disc at index " << j;
      }
    }
    EXPECT_EQ(n, lines.size()) << "lines outside the two chains";
  }
}

// Where each label stands, computed from the circle the model holds after
// the paint (the selected latitude is the last circle drawn; giving it the
// special circle's latitude makes the two coincide).
TEST(EarthOrbitCircles, LabelsStandAtTheirPoints) {
  enum class At { P180, P181, P221, Arctic240, P20, Q200, Q201, Side241 };
  struct Case {
    std::int64_t view;
    double latitude;
    bool special;
    Rgb colour;
    std::string text;
    At at;
  };
  const Case cases[] = {
      {kViewFromAbove, 45.0, false, kOrangeFaceOn, "45.0°N", At::P180},
      {kViewFromAbove, 23.5, false, kOrangeFaceOn, "23.5°N", At::P180},
      {kViewFromAbove, -0.5, false, kOrangeFaceOn, ".5°S", At::P180},
      {kViewFromAbove, 0.0, true, kOrangeFaceOn, "0°", At::P181},
      {kViewFromAbove, 0.0, true, kSpecialBlue, "0°", At::P221},
      {kViewFromAbove, 66.5, true, kSpecialBlue, "66.5°N", At::Arctic240},
      {kViewFromBelow, -45.0, false, kOrangeFaceOn, "45°S", At::P20},
      {kViewFromBelow, -66.5, true, kSpecialBlue, "66.5°S", At::P20},
      {kViewFromBelow, -0.5, false, kOrangeFaceOn, "0.5°S", At::Q201},
      {kViewFromBelow, 5.0, false, kOrangeFaceOn, "5°N", At::Q201},
      {kViewFromBelow, 0.0, true, kOrangeFaceOn, "0°", At::Q201},
      {kViewFromBelow, 0.0, true, kSpecialBlue, "0°", At::Q200},
      {kViewFromSide, 45.0, false, kOrangeSide, "45.0°N", At::Side241},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " label " << c.text);
    SolarModelState m = OpenedModel(c.latitude);
    const auto rec = Record(m, Inputs(4, c.view, c.special));

    const double xc = m.xEllCenter;
    const double yc = m.yEllCenter;
    auto X = [&](int j) { return m.EllipseX(j); };
    auto Y = [&](int j) { return m.EllipseY(j); };
    double x = 0;
    double y = 0;
    double dx = -12;
    double dy = -6;
    switch (c.at) {
      case At::P180:
      case At::P181:
      case At::P221: {
        const int j = c.at == At::P180 ? 180 : c.at == At::P181 ? 181 : 221;
        x = kEx - xc - X(j);
        y = kEy - yc - Y(j);
        break;
      }
      case At::Arctic240:
        x = kEx + xc + X(240);
        y = kEy + yc + Y(240);
        dx = -6;
        dy = -3;
        break;
      case At::P20:
        x = kEx - xc - X(20);
        y = kEy + yc + Y(20);
        break;
      case At::Q200:
      case At::Q201: {
        const int j = c.at == At::Q200 ? 200 : 201;
        x = kEx - xc + X(j);
        y = kEy + yc - Y(j);
        break;
      }
      case At::Side241:
        x = kEx - xc - X(241);
        y = kEy - yc - Y(241);
        break;
    }
    const DrawCall* label = nullptr;
    for (const DrawCall& call : rec) {
      if (call.Op == DrawOp::DrawText && call.Text == c.text && call.Color == c.colour) {
        label = &call;
      }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->Coords[0], x + dx, 1e-9);
    EXPECT_NEAR(label->Coords[1], y + dy, 1e-9);
    EXPECT_EQ(label->TextSize, 16);
  }
}

TEST(EarthOrbitCircles, FaceOnLegendsNameTheViewersPolarCircle) {
  struct Case {
    std::int64_t view;
    const char* second;
  };
  const Case cases[] = {
      {kViewFromAbove, "The small blue circle is the Arctic Circle (66.5°N)."},
      {kViewFromBelow, "The small blue circle is the Antarctic Circle (66.5°S)."},
  };
  for (const Case& c : cases) {
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(4, c.view, true));
    const DrawCall* first = FindText(rec, "Blue half circle represents the Equator (0°).");
    const DrawCall* second = FindText(rec, c.second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Coords, (std::vector<double>{kW - 400, kH - 80}));
    EXPECT_EQ(second->Coords, (std::vector<double>{kW - 400, kH - 60}));
    EXPECT_EQ(second->Color, kSpecialBlue);
    EXPECT_EQ(second->TextSize, 18);

    SolarModelState plain = OpenedModel();
    EXPECT_EQ(FindText(Record(plain, Inputs(4, c.view, false)), c.second), nullptr);
  }
}

// ---- The view from the side ------------------------------------------------

TEST(EarthOrbitSideView, TheNearerBodyIsDrawnLast) {
  struct Case {
    std::int64_t day;
    bool sunFirst;
  };
  // From day 187 on (and on days 1 to 3, raised past Pi) the Earth is nearer.
  const Case cases[] = {{1, true},    {2, true},   {3, true},  {4, false},
                        {186, false}, {187, true}, {365, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(c.day, kViewFromSide));
    const int sun = IndexOf(rec, DrawOp::FillOval, kSun);
    const int earth = IndexOf(rec, DrawOp::FillOval, kLit);
    ASSERT_GE(sun, 0);
    ASSERT_GE(earth, 0);
    EXPECT_EQ(sun < earth, c.sunFirst);
  }
}

TEST(EarthOrbitSideView, SunCoversTheEarthBehindItAndTheNightSideCoversTheSun) {
  SolarModelState m = OpenedModel();
  // Day 96: the Earth beyond the Sun, its centre about 3 px left of the Sun's.
  EXPECT_EQ(Pixel(Paint(m, Inputs(96, kViewFromSide)), 400, 292), kSun);
  // Day 278: the Earth in front, all of its disc in night.
  const QImage front = Paint(m, Inputs(278, kViewFromSide));
  EXPECT_EQ(Pixel(front, 395, 300), kDark);
  EXPECT_EQ(Pixel(front, 440, 300), kDark);
}

TEST(EarthOrbitSideView, NightPolygonLiesOnTheDarkSide) {
  struct Case {
    std::int64_t day;
    int darkSide;  // +1 right, -1 left
  };
  const Case cases[] = {{1, 1},    {4, 1},    {95, 1},  {96, -1},
                        {186, -1}, {277, -1}, {278, 1}, {365, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(c.day, kViewFromSide));
    const auto night = Calls(rec, DrawOp::FillPolygon, kDark);
    ASSERT_EQ(night.size(), 1u);
    const std::vector<double>& xy = night[0]->Coords;
    ASSERT_EQ(xy.size(), 360u);  // 180 points
    // The terminator runs from the bottom of the disc to its top.
    const double earthX = 400 + std::cos(m.CalculateOrbitAngle(c.day)) * m.MajorEllipticalAxis;
    EXPECT_EQ(xy[1], std::trunc(292 + 75.0));
    EXPECT_EQ(xy[181], std::trunc(292 - 75.0));
    // The rim's middle point (k = 90) lies R - 1 out on the dark side.
    EXPECT_EQ(xy[270], std::trunc(earthX + c.darkSide * 74.0));
    EXPECT_EQ(xy[271], 292);
  }
}

// The night side through the year, from what was drawn: every point of it
// on the Earth's disc; its rim the disc's rim on the side away from the
// Sun; its terminator from the south pole to the north, the same either
// side of the equator; and more than half the disc when the Earth stands
// before the Sun (drawn after it), less when beyond it: nearly all or
// nothing in line with the Sun, nearer a half the farther to its side.
TEST(EarthOrbitSideView, NightSideLiesOnTheDiscAwayFromTheSun) {
  struct Night {
    double offset;    // of the Earth's centre from the Sun's, across
    double fraction;  // of the disc in night
    bool inFront;
  };
  std::vector<Night> nights;
  for (std::int64_t day = 1; day <= 365; day += 7) {
    SCOPED_TRACE(day);
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(day, kViewFromSide));
    const auto earth = Calls(rec, DrawOp::FillOval, kLit);
    const auto sun = Calls(rec, DrawOp::FillOval, kSun);
    const auto night = Calls(rec, DrawOp::FillPolygon, kDark);
    ASSERT_EQ(earth.size(), 1u);
    ASSERT_EQ(sun.size(), 1u);
    ASSERT_EQ(night.size(), 1u);
    const double R = earth[0]->Coords[2] / 2;
    const double ex = earth[0]->Coords[0] + R;
    const double ey = earth[0]->Coords[1] + R;
    const double away = ex - (sun[0]->Coords[0] + sun[0]->Coords[2] / 2);
    const std::vector<double>& xy = night[0]->Coords;
    ASSERT_EQ(xy.size(), 360u);  // 91 terminator points, then 89 on the rim
    double area = 0;
    for (std::size_t k = 0; k < 180; ++k) {
      const double x = xy[2 * k] - ex;
      const double y = xy[2 * k + 1] - ey;
      ASSERT_LE(std::hypot(x, y), R + 1.5) << k;  // each coordinate truncated
      if (k >= 91) {
        ASSERT_GE(std::hypot(x, y), R - 3) << k;
        if (std::fabs(away) > 5 && std::fabs(y) < R / 2) {
          ASSERT_GT(x * away, 0) << k;
        }
      }
      const std::size_t next = (k + 1) % 180;
      area += (xy[2 * k] * xy[2 * next + 1] - xy[2 * next] * xy[2 * k + 1]) / 2;
    }
    EXPECT_NEAR(xy[1], ey + R, 1);    // from the south pole
    EXPECT_NEAR(xy[181], ey - R, 1);  // to the north pole
    for (std::size_t k = 0; k <= 45; ++k) {
      EXPECT_NEAR(xy[2 * k], xy[2 * (90 - k)], 1) << k;
      EXPECT_NEAR(xy[2 * k + 1] - ey, ey - xy[2 * (90 - k) + 1], 1) << k;
    }
    const bool inFront =
        IndexOf(rec, DrawOp::FillOval, kSun) < IndexOf(rec, DrawOp::FillOval, kLit);
    nights.push_back({std::fabs(away), std::fabs(area) / (std::acos(-1.0) * R * R), inFront});
  }
  for (const Night& n : nights) {
    SCOPED_TRACE(testing::Message() << n.offset << (n.inFront ? " in front" : " beyond"));
    // (Its rim one pixel in and its points truncated take a little off.)
    EXPECT_GT(n.inFront ? n.fraction : 1 - n.fraction, 0.47) << n.fraction;
    if (n.offset < 20) {
      EXPECT_GT(n.inFront ? n.fraction : 1 - n.fraction, 0.9) << n.fraction;
    }
    for (const Night& farther : nights) {
      if (farther.inFront == n.inFront && farther.offset > n.offset + 10) {
        EXPECT_LT(std::fabs(farther.fraction - 0.5), std::fabs(n.fraction - 0.5) + 0.02);
      }
    }
  }
}

TEST(EarthOrbitSideView, Day4IsDarkOnTheRightHalf) {
  SolarModelState m = OpenedModel();
  const QImage image = Paint(m, Inputs(4, kViewFromSide));
  EXPECT_EQ(Pixel(image, 650, 300), kDark);
  EXPECT_EQ(Pixel(image, 570, 300), kLit);
  EXPECT_EQ(Pixel(image, 403, 292), kSun);
}

TEST(EarthOrbitSideView, DeclinationCircleAndLegendOnlyWithSpecialLatitudes) {
  const std::string legend[] = {
      "Magenta line represents the declination - the latitude",
      "with the star directly overhead at local noon that sol.",
      "Blue line represents the Equator (0°).",
  };
  for (const bool special : {false, true}) {
    SCOPED_TRACE(special);
    SolarModelState m = OpenedModel();
    const auto rec = Record(m, Inputs(172, kViewFromSide, special));
    EXPECT_EQ(!Calls(rec, DrawOp::DrawLine, kMagenta).empty(), special);
    EXPECT_EQ(!Calls(rec, DrawOp::DrawLine, Rgb{0, 0, 255}).empty(), special);
    EXPECT_FALSE(Calls(rec, DrawOp::DrawLine, kOrangeSide).empty());
    for (int i = 0; i < 3; ++i) {
      const DrawCall* line = FindText(rec, legend[i]);
      ASSERT_EQ(line != nullptr, special);
      if (line != nullptr) {
        EXPECT_EQ(line->Coords, (std::vector<double>{kW - 420, double(kH - 200 + 20 * i)}));
        EXPECT_EQ(line->Color, i < 2 ? kMagenta : kSpecialBlue);
      }
    }
  }
  // The face-on views have no declination circle.
  for (const std::int64_t view : {kViewFromAbove, kViewFromBelow}) {
    SolarModelState m = OpenedModel();
    EXPECT_TRUE(Calls(Record(m, Inputs(172, view, true)), DrawOp::DrawLine, kMagenta).empty());
  }
}

TEST(EarthOrbitSideView, PerpendicularSegmentsSitUnderAndOverTheAxis) {
  const Rgb cyan{0, 255, 255};
  const Rgb red{255, 0, 0};
  SolarModelState m = OpenedModel();
  const auto rec = Record(m, Inputs(4, kViewFromSide, false, true));
  std::vector<Rgb> order;
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawLine && (call.Color == cyan || call.Color == red)) {
      order.push_back(call.Color);
      EXPECT_EQ(call.PenWidth, 2);
    }
  }
  EXPECT_EQ(order, (std::vector<Rgb>{cyan, cyan, red, red, cyan}));

  SolarModelState plain = OpenedModel();
  EXPECT_TRUE(
      Calls(Record(plain, Inputs(4, kViewFromSide, false, false)), DrawOp::DrawLine, cyan).empty());
}

}  // namespace
}  // namespace corvanel
