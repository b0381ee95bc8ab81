// The Daily Trends diagram's inputs, and the hourly Suns its tests read
// back from its recordings.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "support/diagram_under_test.h"

namespace corvanel::daily_trends_test {

using namespace diagram_test;

constexpr int kW = Diagram<DailyTrendsInputs>::Size.width();
constexpr int kH = Diagram<DailyTrendsInputs>::Size.height();

constexpr Rgb kGrey = kTextGrey;
constexpr Rgb kSky{245, 245, 255};
constexpr Rgb kGround{245, 225, 200};
constexpr Rgb kHorizon = kHorizonGreen;
constexpr Rgb kGrid{180, 180, 180};
constexpr Rgb kTemplateGrey{160, 160, 160};
constexpr Rgb kDisc = kDialGreen;
constexpr Rgb kSunAbove{255, 200, 0};
constexpr Rgb kSunBelowNorthSouth{160, 160, 160};
constexpr Rgb kSunBelow{200, 200, 200};

// The latitude bar's value for a latitude: value/2 - 90.
constexpr std::int64_t ScrollFor(double latitude) {
  return static_cast<std::int64_t>((latitude + 90) * 2);
}

// The model as the window's Open handler and the latitude bar leave it.
inline SolarModelState OpenedModel(double latitude = 45.0) {
  return OpenedFor<DailyTrendsInputs>(latitude);
}

inline DailyTrendsInputs Inputs(std::int64_t view, std::int64_t day = 1, double latitude = 45.0,
                                std::int64_t sunSize = 10, bool hours = false, bool grid = false) {
  DailyTrendsInputs in;
  in.View = view;
  in.Day = day;
  in.LatitudeScroll = ScrollFor(latitude);
  in.SunSize = sunSize;
  in.ShowHours = hours;
  in.Grid = grid;
  return in;
}

// The hourly Suns drawn, in drawing order, with their colours.
inline std::vector<const DrawCall*> Suns(const std::vector<DrawCall>& calls) {
  std::vector<const DrawCall*> suns;
  for (const DrawCall* call : Calls(calls, DrawOp::FillOval)) {
    const Rgb c = call->Color;
    if (c == kSunAbove || c == kSunBelowNorthSouth || c == kSunBelow) suns.push_back(call);
  }
  return suns;
}

// The integer path point of a Sun of size s: its corner is one pixel right
// of and below the point less half the size.
inline std::pair<double, double> SunPoint(const DrawCall& sun) {
  return {sun.Coords[0] + sun.Coords[2] / 2 - 1, sun.Coords[1] + sun.Coords[3] / 2 - 1};
}

// An hourly Sun with the hour labels drawn right after it: each view draws
// a Sun's labels before its next Sun. Needs the labels switched on.
struct LabelledSun {
  const DrawCall* Sun = nullptr;
  std::vector<int> Hours;  // "00" reads 0
  bool Yellow() const { return Sun->Color == kSunAbove; }
};

inline std::vector<LabelledSun> LabelledSuns(const std::vector<DrawCall>& calls) {
  std::vector<LabelledSun> suns;
  for (const DrawCall& call : calls) {
    const bool sun =
        call.Op == DrawOp::FillOval &&
        (call.Color == kSunAbove || call.Color == kSunBelowNorthSouth || call.Color == kSunBelow);
    if (sun) {
      suns.push_back({&call, {}});
    } else if (!suns.empty() && call.Op == DrawOp::DrawText && !call.Text.empty() &&
               call.Text.find_first_not_of("0123456789") == std::string::npos) {
      suns.back().Hours.push_back(std::stoi(call.Text));
    }
  }
  return suns;
}

}  // namespace corvanel::daily_trends_test
