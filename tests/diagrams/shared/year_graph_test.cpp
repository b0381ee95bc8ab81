// The year graphs' frame and season markers on the 700 x 685 canvas, with
// each caller's settings.
#include "diagrams/shared/year_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/diagram_test_support.h"

namespace corvanel {
namespace {

using namespace diagram_test;

// The canvas size that every frame, marker and painted image here is built on; YearGraphBox::For
// turns it into the box x0 = 70, x1 = 665, y0 = 68.5, y1 = 582.25.
constexpr int kW = 700;
constexpr int kH = 685;
// Calls picks the month blocks out of the record by this fill colour, so it has to match the one
// DrawYearGraphFrame paints with.
constexpr Rgb kBlock{240, 255, 240};
constexpr Rgb kGreen{160, 255, 160};
constexpr Rgb kBlack{0, 0, 0};
const char* const kCaption = "Days from Beginning of Year (Months Shown by Color Blocks)";

// Builds a frame with the shared caption centred by hand: CaptionX = (70 + 665) / 2 - 220 = 147.5,
// the x the caption checks expect.
YearGraphFrame Frame(BlockEdges edges) {
  YearGraphFrame f;
  f.Box = YearGraphBox::For(kW, kH);
  f.Edges = edges;
  f.Caption = kCaption;
  f.CaptionX = (f.Box.x0 + f.Box.x1) / 2 - 220;
  return f;
}

// The declinations are calculated first, so the model's solstice and equinox day fields hold its
// days (355, 80, 172 and 265 in the marker test).
SolarModelState YearModel() {
  SolarModelState m;
  m.CalculateYearOfDeclinations();
  return m;
}

SeasonMarkers ModelMarkers(const SolarModelState& m) {
  SeasonMarkers s;
  s.Box = YearGraphBox::For(kW, kH);
  // Order is winter solstice, spring equinox, summer solstice, fall equinox; the recorded season
  // lines come out in this order.
  s.LineDays = {m.DayWinterSolstice, m.DaySpringEquinox, m.DaySummerSolstice, m.DayFallEquinox};
  return s;
}

TEST(YearGraphFrame, BoxBlocksTicksAndCaptionStandWhereTheDayStepPutsThem) {
  const YearGraphBox b = YearGraphBox::For(kW, kH);
  EXPECT_DOUBLE_EQ(b.x0, 70);
  EXPECT_DOUBLE_EQ(b.x1, 665);
  EXPECT_DOUBLE_EQ(b.y0, 68.5);
  EXPECT_DOUBLE_EQ(b.y1, 582.25);
  // xs spreads 364 day steps over the 595-pixel width, and X(d) = x0 + d * xs, so day 1 sits at
  // 71.635 rather than on the left edge.
  EXPECT_DOUBLE_EQ(b.xs, 595.0 / 364.0);
  EXPECT_NEAR(b.X(365) - b.x1, 1.63, 0.01);  // day 365 lies outside the frame

  const auto rec =
      RecordCalls(kW, kH, [](Graphics& g) { DrawYearGraphFrame(g, Frame(BlockEdges::Exact)); });
  const auto blocks = Calls(rec, DrawOp::FillRect, kBlock);
  ASSERT_EQ(blocks.size(), 6u);
  // With exact edges block 0 runs from X(1) = 71.635 to X(32) = 70 + 32 * 595 / 364 = 122.308, and
  // block 5 ends at X(335) = 617.596.
  EXPECT_NEAR(blocks[0]->Coords[0], 71.635, 0.001);
  EXPECT_NEAR(blocks[0]->Coords[0] + blocks[0]->Coords[2], 122.308, 0.001);
  EXPECT_NEAR(blocks[5]->Coords[0] + blocks[5]->Coords[2], 617.596, 0.001);
  // Each block fills the box's whole height, from y0 down to y1.
  EXPECT_DOUBLE_EQ(blocks[0]->Coords[1], 68.5);
  EXPECT_DOUBLE_EQ(blocks[0]->Coords[3], 582.25 - 68.5);

  // Bottom, left, top, right; then a 5-pixel tick per month at whole x.
  const auto lines = Calls(rec, DrawOp::DrawLine, kBlack);
  ASSERT_EQ(lines.size(), 4u + 12u);
  EXPECT_EQ(lines[0]->Coords, (std::vector<double>{70, 582.25, 665, 582.25}));
  EXPECT_EQ(lines[1]->Coords, (std::vector<double>{70, 68.5, 70, 582.25}));
  EXPECT_EQ(lines[2]->Coords, (std::vector<double>{70, 68.5, 665, 68.5}));
  EXPECT_EQ(lines[3]->Coords, (std::vector<double>{665, 68.5, 665, 582.25}));
  // Each tick is X of a month's first day, truncated: X(60) = 168.08 gives 168; numbers lists
  // those first days.
  const double ticks[] = {71, 122, 168, 218, 267, 318, 367, 418, 468, 517, 568, 617};
  const char* numbers[] = {"1",   "32",  "60",  "91",  "121", "152",
                           "182", "213", "244", "274", "305", "335"};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(numbers[i]);
    EXPECT_EQ(lines[4 + i]->Coords, (std::vector<double>{ticks[i], 582.25, ticks[i], 587.25}));
    const DrawCall* number = FindText(rec, numbers[i]);
    ASSERT_NE(number, nullptr);
    // Each day number starts 3 px left of its tick, at 1.05 times the box bottom.
    EXPECT_DOUBLE_EQ(number->Coords[0], ticks[i] - 3);
    EXPECT_DOUBLE_EQ(number->Coords[1], 1.05 * 582.25);
    EXPECT_EQ(number->TextSize, 14);
  }
  const DrawCall* caption = FindText(rec, kCaption);
  ASSERT_NE(caption, nullptr);
  EXPECT_DOUBLE_EQ(caption->Coords[0], 147.5);
  EXPECT_DOUBLE_EQ(caption->Coords[1], 1.11 * 582.25);
  EXPECT_EQ(caption->TextSize, 16);
}

TEST(YearGraphFrame, TruncatedBlocksAndSingleSteps) {
  const auto rec = RecordCalls(kW, kH, [](Graphics& g) {
    // Width 3 is a marker for whether a step resets the caller's pen.
    g.SetPenWidth(3);
    // Passing MonthBlocks as both the first and the last step runs that step alone.
    DrawYearGraphFrame(g, Frame(BlockEdges::Truncated), FrameStep::MonthBlocks,
                       FrameStep::MonthBlocks);
    // Only the blocks ran: the caller's pen is untouched.
    EXPECT_EQ(g.PenWidth(), 3);
    // Box through Caption runs the remaining steps, and they leave black, text size 16 and a 1 x 1
    // pen set.
    DrawYearGraphFrame(g, Frame(BlockEdges::Truncated), FrameStep::Box, FrameStep::Caption);
    EXPECT_EQ(g.ForeColor(), kBlack);
    EXPECT_EQ(g.TextSize(), 16);
    EXPECT_EQ(g.PenWidth(), 1);
    EXPECT_EQ(g.PenHeight(), 1);
  });
  const auto blocks = Calls(rec, DrawOp::FillRect, kBlock);
  ASSERT_EQ(blocks.size(), 6u);
  // Truncated edges put the blocks on the whole-pixel tick positions: 71 to 122 for the first, 617
  // for the last block's end.
  EXPECT_EQ(blocks[0]->Coords[0], 71);
  EXPECT_EQ(blocks[0]->Coords[2], 122 - 71);
  EXPECT_EQ(blocks[5]->Coords[0] + blocks[5]->Coords[2], 617);
  // All 16 lines come from the second call; the blocks-only call drew none.
  EXPECT_EQ(Calls(rec, DrawOp::DrawLine).size(), 16u);
}

TEST(SeasonMarkers, ModelSeasonsDrawLinesThenNamedLabelsWithTheirLengths) {
  const SolarModelState m = YearModel();
  const auto rec = RecordCalls(kW, kH, [&](Graphics& g) {
    DrawSeasonMarkers(g, m, ModelMarkers(m));
    EXPECT_EQ(g.ForeColor(), kGreen);
    EXPECT_EQ(g.PenWidth(), 2);
  });
  const auto lines = Calls(rec, DrawOp::DrawLine, kGreen);
  ASSERT_EQ(lines.size(), 4u);
  const double lineX[] = {650.29, 200.77, 351.15, 503.17};  // 355, 80, 172, 265
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(lines[i]->Coords[0], lineX[i], 0.01);
    EXPECT_DOUBLE_EQ(lines[i]->Coords[1], 68.5);
    EXPECT_DOUBLE_EQ(lines[i]->Coords[3], 582.25);
    EXPECT_EQ(lines[i]->PenWidth, 2);
  }

  // Each label is followed by its season's length: fall 355 - 265 = 90, spring 172 - 80 = 92,
  // summer 265 - 172 = 93, winter 365 - 355 + 80 = 90.
  EXPECT_EQ(Texts(rec),
            (std::vector<std::string>{"NH Fall / SH Spring", "90 Days", "NH Spring / SH Fall",
                                      "92 Days", "NH Summer / SH Winter", "93 Days",
                                      "NH Winter / SH Summer", "90 Days"}));
  const YearGraphBox b = YearGraphBox::For(kW, kH);
  const DrawCall* fall = FindTextShape(rec, "NH Fall / SH Spring");
  ASSERT_NE(fall, nullptr);
  // 556.73 is X(310) - 20: the label stands 20 px left of its day, at the box's middle height
  // (68.5 + 582.25) / 2 = 325.375, turned by -1.57 radians.
  EXPECT_NEAR(fall->Coords[0], 556.73, 0.01);
  EXPECT_DOUBLE_EQ(fall->Coords[1], 325.375);
  EXPECT_DOUBLE_EQ(fall->Coords[2], -1.57);
  EXPECT_EQ(fall->TextSize, 30);
  EXPECT_EQ(fall->Color, kGreen);
  EXPECT_NEAR(rec[5].Coords[0], 596.73, 0.01);  // its length, 40 px further
  // Label days 126 (spring), 218 (summer), 40 (winter).
  EXPECT_DOUBLE_EQ(FindTextShape(rec, "NH Spring / SH Fall")->Coords[0], b.X(126) - 20);
  EXPECT_DOUBLE_EQ(FindTextShape(rec, "NH Summer / SH Winter")->Coords[0], b.X(218) - 20);
  EXPECT_DOUBLE_EQ(FindTextShape(rec, "NH Winter / SH Summer")->Coords[0], b.X(40) - 20);
}

TEST(SeasonMarkers, FixedWordsTakeTheLineColourAndTheHemisphere) {
  const SolarModelState m;
  for (const double latitude : {45.0, 0.0, -30.0}) {
    SCOPED_TRACE(latitude);
    SeasonMarkers s;
    s.Box = YearGraphBox::For(kW, kH);
    // Fixed line days rather than the model's; m is default-constructed, with no year calculated.
    s.LineDays = {81, 172, 264, 355};
    s.WidePen = false;
    s.Labels = SeasonLabels::FixedWords;
    s.Latitude = latitude;
    const auto rec = RecordCalls(kW, kH, [&](Graphics& g) {
      g.SetPenWidth(1);
      DrawSeasonMarkers(g, m, s);
      EXPECT_EQ(g.PenWidth(), 1);  // left as the caller had it
    });
    // Latitude 0 takes the northern order; only a negative latitude swaps the words.
    const std::vector<std::string> expected =
        latitude >= 0 ? std::vector<std::string>{"Winter", "Spring", "Summer", "Fall"}
                      : std::vector<std::string>{"Summer", "Fall", "Winter", "Spring"};
    EXPECT_EQ(Texts(rec), expected);
    const std::int64_t days[] = {40, 126, 218, 309};
    for (int i = 0; i < 4; ++i) {
      // The four words follow the four lines, so they start at rec[4].
      const DrawCall& word = rec[4 + i];
      // Fixed words stand exactly at X of their day, without the 20 px offset the model labels
      // get.
      EXPECT_DOUBLE_EQ(word.Coords[0], s.Box.X(days[i]));
      EXPECT_EQ(word.TextSize, 36);
      EXPECT_EQ(word.Color, kGreen);
    }
  }
}

TEST(SeasonMarkers, PaintedLabelsStayInsideTheBox) {
  // The rotated labels turn about their point: they read upward within
  // the box's height instead of running over the title above it.
  const SolarModelState m = YearModel();
  const QImage image =
      PaintImage(kW, kH, [&](Graphics& g) { DrawSeasonMarkers(g, m, ModelMarkers(m)); });
  const YearGraphBox b = YearGraphBox::For(kW, kH);
  // Every row above int(68.5) - 1 = 67 must stay white, so no rotated label reaches past the box
  // top.
  for (int y = 0; y < static_cast<int>(b.y0) - 1; ++y) {
    for (int x = 0; x < kW; ++x) {
      ASSERT_EQ(Pixel(image, x, y), (Rgb{255, 255, 255})) << x << ", " << y;
    }
  }
  // A line's middle, away from its edges and the labels' ends.
  EXPECT_EQ(Pixel(image, static_cast<int>(b.X(172)), 120), kGreen);
}

}  // namespace
}  // namespace corvanel
