// The Earth's Orbit diagram's inputs and colours for its tests.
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
#include "support/diagram_under_test.h"

namespace corvanel {

namespace orbit_test {

using namespace diagram_test;

constexpr int kW = Diagram<EarthOrbitInputs>::Size.width();
constexpr int kH = Diagram<EarthOrbitInputs>::Size.height();

constexpr Rgb kSeasonYellow{255, 255, 0};
constexpr Rgb kSun = kSunlight;
constexpr Rgb kPoleBlue = kBlue;
constexpr Rgb kSpecialBlue{100, 100, 255};
constexpr Rgb kOrangeFaceOn{255, 127, 0};
constexpr Rgb kOrangeSide = kOrange;
constexpr Rgb kFooterGreen{150, 255, 150};

// The model as the window's Open handler leaves it, with the orbit tab's
// latitude set to `latitude`.
inline SolarModelState OpenedModel(double latitude = 45.0) {
  return OpenedFor<EarthOrbitInputs>(latitude);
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

}  // namespace orbit_test
}  // namespace corvanel
