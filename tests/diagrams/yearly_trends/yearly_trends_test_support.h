// The Yearly Trends diagram's inputs, its graph box at the design size and
// the curves its tests read back from its recordings.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "support/diagram_under_test.h"

namespace corvanel::yearly_test {

using namespace diagram_test;

// The canvas's design size.
constexpr int kW = Diagram<YearlyTrendsInputs>::Size.width();
constexpr int kH = Diagram<YearlyTrendsInputs>::Size.height();
// The graph box at that size.
constexpr double kLeft = 0.1 * kW;
constexpr double kRight = 0.95 * kW;
constexpr double kTop = 0.1 * kH;
constexpr double kBottom = 0.85 * kH;

constexpr Rgb kRangeGreen = kHorizonGreen;

inline YearlyTrendsInputs Inputs(std::int64_t row, std::int64_t scroll1 = 270,
                                 std::int64_t scroll2 = 90, const std::string& legend1 = "45.0°N",
                                 const std::string& legend2 = "45.0°S") {
  YearlyTrendsInputs in;
  in.Row = row;
  in.LatitudeScroll1 = scroll1;
  in.LatitudeScroll2 = scroll2;
  in.Legend1 = legend1;
  in.Legend2 = legend2;
  return in;
}

// The lines drawn in a colour at a pen width, in drawing order.
inline std::vector<const DrawCall*> Lines(const std::vector<DrawCall>& rec, Rgb color,
                                          double penWidth) {
  std::vector<const DrawCall*> lines;
  for (const DrawCall* call : Calls(rec, DrawOp::DrawLine, color)) {
    if (call->PenWidth == penWidth) lines.push_back(call);
  }
  return lines;
}

// The curve's points: the first line's start, then every line's end.
inline std::vector<std::pair<double, double>> Points(const std::vector<const DrawCall*>& lines) {
  std::vector<std::pair<double, double>> points;
  if (lines.empty()) return points;
  points.emplace_back(lines[0]->Coords[0], lines[0]->Coords[1]);
  for (const DrawCall* line : lines) points.emplace_back(line->Coords[2], line->Coords[3]);
  return points;
}

}  // namespace corvanel::yearly_test
