// Earth's Orbit on paper: with a light background the diagram draws every
// element it draws on screen, in the same place, on white; each colour
// keeps its hue (black, white and grey stay without one), coloured
// elements that differ on screen still differ, and everything stands out
// from the page.
#include <gtest/gtest.h>
#include <QColor>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "earth_orbit_test_support.h"

namespace corvanel {
namespace {

using namespace orbit_test;

// How much lighter the brighter of two colours is, as the eye sees it
// (the relative luminance ratio, 1 to 21).
double Contrast(Rgb a, Rgb b) {
  auto luminance = [](Rgb c) {
    auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Chromatic(Rgb c) { return QColor(c.r, c.g, c.b).hsvSaturationF() > 0.1; }

double HueDifference(Rgb a, Rgb b) {
  const double d = std::abs(QColor(a.r, a.g, a.b).hsvHueF() - QColor(b.r, b.g, b.b).hsvHueF());
  return 360.0 * std::min(d, 1.0 - d);
}

bool IsFill(DrawOp op) {
  return op == DrawOp::FillRect || op == DrawOp::FillOval || op == DrawOp::FillPolygon ||
         op == DrawOp::DrawArcShape || op == DrawOp::FillCurve;
}

TEST(EarthOrbitOnPaper, EveryElementStaysVisibleAndKeepsItsColoursMeaning) {
  constexpr Rgb kPaper{255, 255, 255};
  for (const std::int64_t view : {kViewFromAbove, kViewFromSide, kViewFromBelow}) {
    for (const std::int64_t day : {4, 80, 172, 186, 266, 355}) {
      for (const bool special : {false, true}) {
        for (const bool perpendicular : {false, true}) {
          SCOPED_TRACE(testing::Message() << "view " << view << " day " << day << " special "
                                          << special << " perpendicular " << perpendicular);
          EarthOrbitInputs in = Inputs(day, view, special, perpendicular);
          SolarModelState onScreen = OpenedModel();
          const std::vector<DrawCall> screen = Record(onScreen, in);
          in.LightBackground = true;
          SolarModelState onPaper = OpenedModel();
          const std::vector<DrawCall> paper = Record(onPaper, in);

          ASSERT_EQ(paper.size(), screen.size());
          ASSERT_FALSE(paper.empty());
          EXPECT_EQ(paper[0].Op, DrawOp::FillRect);
          EXPECT_EQ(paper[0].Color, kPaper);
          std::map<std::tuple<int, int, int>, Rgb> becomes;
          for (std::size_t i = 1; i < paper.size(); ++i) {
            const DrawCall& s = screen[i];
            const DrawCall& p = paper[i];
            SCOPED_TRACE(testing::Message() << "call " << i << " " << s.Text);
            ASSERT_EQ(p.Op, s.Op);
            EXPECT_EQ(p.Coords, s.Coords);
            EXPECT_EQ(p.Text, s.Text);
            // One colour on screen is one colour on paper, and no two
            // colours of the screen become one.
            const auto it =
                becomes.emplace(std::tuple{s.Color.r, s.Color.g, s.Color.b}, p.Color).first;
            EXPECT_EQ(it->second, p.Color);
            EXPECT_EQ(Chromatic(p.Color), Chromatic(s.Color));
            if (Chromatic(s.Color)) {
              EXPECT_LT(HueDifference(p.Color, s.Color), 20.0);
            }
            // The Earth's lit half stays pale: its black outline shows it.
            if (s.Color == kLit) continue;
            EXPECT_GE(Contrast(p.Color, kPaper), IsFill(p.Op) ? 1.4 : 3.0)
                << "(" << p.Color.r << ", " << p.Color.g << ", " << p.Color.b << ")";
          }
          // Hues tell the elements apart: no two become one. (The Earth's
          // outline, black on black on screen, and the white texts both
          // print in black ink.)
          std::vector<Rgb> hues;
          for (const auto& entry : becomes) {
            if (!Chromatic(entry.second)) continue;
            EXPECT_EQ(std::count(hues.begin(), hues.end(), entry.second), 0)
                << "(" << entry.second.r << ", " << entry.second.g << ", " << entry.second.b << ")";
            hues.push_back(entry.second);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanel
