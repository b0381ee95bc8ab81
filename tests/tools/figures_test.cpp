// The figures of the support documents as a reader meets them: whole on
// their page, and showing the Sun as the program computes it.
#include <gtest/gtest.h>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/graphics.h"
#include "figures.h"

namespace corvanel::assets {
namespace {

const char* const kNames[] = {"sky-dial",      "hour-circle",      "beam-spread",
                              "seasons-orbit", "declination-year", "noon-angle"};

// What a figure draws, recorded on a surface of its frame's size, with
// every coordinate checked to be finite.
std::vector<DrawCall> Record(const FigureEntry& figure) {
  const bool strict = Graphics::StrictChecking();
  Graphics::SetStrictChecking(true);
  Graphics g(nullptr, static_cast<int>(kFigureWidth), static_cast<int>(figure.height));
  g.StartRecording();
  figure.draw(g);
  Graphics::SetStrictChecking(strict);
  return g.TakeRecording();
}

TEST(FiguresTest, EveryFigureDrawsWithinItsFrame) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const FigureEntry* figure = FindFigure(name);
    ASSERT_NE(figure, nullptr);
    const std::vector<DrawCall> calls = Record(*figure);
    ASSERT_FALSE(calls.empty());
    Graphics measure(nullptr, 1, 1);
    for (const DrawCall& call : calls) {
      if (call.Op == DrawOp::DrawText) {
        // The whole text, from the left end of its baseline to its width
        // and from its ascent to its descent.
        measure.SetTextFont(call.TextFont);
        measure.SetTextSize(call.TextSize);
        measure.SetBold(call.Bold);
        const double x = call.Coords[0];
        const double y = call.Coords[1];
        EXPECT_GE(x, 0) << call.Text;
        EXPECT_LE(x + measure.StringWidth(call.Text), kFigureWidth) << call.Text;
        EXPECT_GE(y - measure.TextAscent(), 0) << call.Text;
        EXPECT_LE(y + measure.TextDescent(), figure->height) << call.Text;
      } else if (call.Op == DrawOp::DrawCurve || call.Op == DrawOp::FillCurve) {
        for (std::size_t i = 0; i + 1 < call.Coords.size(); i += 2) {
          EXPECT_GE(call.Coords[i], 0);
          EXPECT_LE(call.Coords[i], kFigureWidth);
          EXPECT_GE(call.Coords[i + 1], 0);
          EXPECT_LE(call.Coords[i + 1], figure->height);
        }
      }
    }
  }
}

bool Shows(const std::vector<DrawCall>& calls, const std::string& text) {
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
    return (call.Op == DrawOp::DrawText || call.Op == DrawOp::DrawTextShape) && call.Text == text;
  });
}

TEST(FiguresTest, FiguresShowTheModelsFigures) {
  struct Case {
    const char* figure;
    const char* text;
  };
  // 40 deg N: the noon Sun at 90 - 40 + declination; the June day's
  // sunset hour angle of 111.4 deg, 14.9 hours of daylight.
  const Case cases[] = {
      {"sky-dial", "noon 73.5°"},
      {"sky-dial", "noon 50.0°"},
      {"sky-dial", "noon 26.5°"},
      {"hour-circle", "daylight = 2 × 111.4° ÷ 15° = 14.9 h"},
      {"hour-circle", "sunrise ≈ 4:34, sunset ≈ 19:26"},
      {"noon-angle", "73.5°"},
      {"noon-angle", "noon Sun angle = 90° − (40° − 23.5°) = 73.5°"},
      {"declination-year", "Sun’s declination"},
      {"beam-spread", "30°"},
      {"seasons-orbit", "December solstice, about Dec 21"},
  };
  for (const Case& c : cases) {
    const FigureEntry* figure = FindFigure(c.figure);
    ASSERT_NE(figure, nullptr) << c.figure;
    EXPECT_TRUE(Shows(Record(*figure), c.text)) << c.figure << ": " << c.text;
  }
  EXPECT_EQ(FindFigure("no-such-figure"), nullptr);
}

}  // namespace
}  // namespace corvanel::assets
