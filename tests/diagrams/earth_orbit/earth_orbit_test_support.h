// Painting and recording the Earth's Orbit diagram for the tests.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "support/diagram_test_support.h"

namespace corvanel {

namespace orbit_test {

using namespace diagram_test;

constexpr int kW = 800;
constexpr int kH = 685;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSeasonYellow{255, 255, 0};
constexpr Rgb kSun{240, 240, 0};
constexpr Rgb kLit{245, 245, 200};
constexpr Rgb kDark{220, 220, 220};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kPoleBlue{0, 0, 255};
constexpr Rgb kSpecialBlue{100, 100, 255};
constexpr Rgb kOrangeFaceOn{255, 127, 0};
constexpr Rgb kOrangeSide{255, 120, 0};
constexpr Rgb kFooterGreen{150, 255, 150};

// The model as the window's Open handler leaves it, with the orbit tab's
// latitude set to `latitude` and its text.
inline SolarModelState OpenedModel(double latitude = 45.0, const std::string& text = "45.0°N") {
  return diagram_test::OpenedModelAt(kEarthOrbitTab, latitude, text);
}

inline EarthOrbitInputs Inputs(std::int64_t day, std::int64_t view, bool special = false,
                               bool perpendicular = true) {
  EarthOrbitInputs in;
  in.Day = day;
  in.View = view;
  in.SpecialLatitudes = special;
  in.Perpendicular = perpendicular;
  return in;
}

inline QImage Paint(SolarModelState& m, const EarthOrbitInputs& in, int w = kW, int h = kH) {
  return PaintImage(w, h, [&](Graphics& g) { DrawEarthOrbit(g, m, in); });
}

inline std::vector<DrawCall> Record(SolarModelState& m, const EarthOrbitInputs& in, int w = kW,
                                    int h = kH) {
  return RecordCalls(w, h, [&](Graphics& g) { DrawEarthOrbit(g, m, in); });
}

}  // namespace orbit_test
}  // namespace corvanel
