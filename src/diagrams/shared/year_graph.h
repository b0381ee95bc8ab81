// The frame and season markers of the year graphs, whose horizontal axis
// is the day of the year: the Daily Solar Declination graph, the Yearly
// Trends graphs and the awning's year of shading. Each caller draws its
// own title, vertical axis, curves and legend between the frame's steps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel {

// The graph box at fixed fractions of the surface (0.1 to 0.95 of the
// width, 0.1 to 0.85 of the height) and the step of one day. Day d stands
// at X(d) = x0 + d * xs: day 0 on the left edge, day 364 on the right edge.
struct YearGraphBox {
  double x0 = 0.0;
  double x1 = 0.0;
  double y0 = 0.0;
  double y1 = 0.0;
  double xs = 0.0;

  static YearGraphBox For(int width, int height);
  double X(std::int64_t day) const { return x0 + static_cast<double>(day) * xs; }
};

enum class BlockEdges { Exact, Truncated };

struct YearGraphFrame {
  YearGraphBox Box;
  // The first day of each month, January first.
  std::array<std::int64_t, 12> MonthStarts = kMonthStartDays;
  BlockEdges Edges = BlockEdges::Exact;
  std::string Caption;
  double CaptionX = 0.0;
};

// The frame's four steps, in drawing order.
enum class FrameStep {
  MonthBlocks = 1,  // (240, 255, 240) blocks for Jan, Mar, May, Jul, Sep, Nov
  Box = 2,          // the black frame: bottom, left, top, right
  Ticks = 3,        // month-start day numbers (size 14) and 5-pixel ticks
  Caption = 4,      // the caption (size 16) under the numbers
};

// Draws the steps from `first` to `last`, inclusive. Each step sets only
// what it draws with (the blocks their colour; the box black and pen 1 x 1;
// the ticks black, "Helvetica" 14; the caption black, size 16), so after
// all four the context is black, "Helvetica" 16, pen 1 x 1, and a caller
// drawing between steps keeps whatever the steps do not set.
void DrawYearGraphFrame(Graphics& g, const YearGraphFrame& frame,
                        FrameStep first = FrameStep::MonthBlocks,
                        FrameStep last = FrameStep::Caption);

enum class SeasonLabels {
  // "NH Fall / SH Spring" ... with "<n> Days", from the model's season days
  // and lengths (CalculateYearOfDeclinations must have run), size 30.
  ModelSeasons,
  // "Winter", "Spring", "Summer", "Fall" (on and north of the equator, as
  // "Design Awning" counts it; the southern order south of it) at days 40,
  // 126, 218, 309, size 36.
  FixedWords,
};

struct SeasonMarkers {
  YearGraphBox Box;
  std::array<std::int64_t, 4> LineDays{};  // in drawing order
  bool WidePen = true;                     // pen width 2; false leaves the pen as it is
  SeasonLabels Labels = SeasonLabels::ModelSeasons;
  double Latitude = 0.0;  // picks the hemisphere of FixedWords
};

// Lines across the box at the four days, then the rotated (-1.57) labels
// in the middle of its height. Leaves the fore colour (160, 255, 160) and,
// with the wide pen, pen width 2.
void DrawSeasonMarkers(Graphics& g, const SolarModelState& model, const SeasonMarkers& markers);

}  // namespace corvanel
