// What the Earth's Orbit paint hands to its two views, the face-on one
// (from above or below the orbit) and the side one: the colours, the
// geometry of this paint and the Sun they both draw.
#pragma once

#include <cstdint>
#include <string>

#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::earth_orbit {

inline constexpr Rgb kSeasonYellow{255, 255, 0};
inline constexpr Rgb kOrbitGreen{150, 255, 150};
inline constexpr Rgb kSpecialBlue{100, 100, 255};
inline constexpr Rgb kSelectedFaceOn{255, 127, 0};
inline constexpr Rgb kCrossCyan{0, 200, 200};
inline constexpr Rgb kPerpendicularCyan{0, 255, 255};

// The colours that stand out on black space but fade on white paper. On a
// light background each keeps its hue (or its lack of one), darkened until
// it shows on white; the Earth's lit half, its black outline, the pole,
// the axis and the blue, magenta and red lines read on either.
struct OrbitColours {
  Rgb Space;
  Rgb Text;
  Rgb Orbit;
  Rgb Season;
  Rgb Sun;
  Rgb Night;         // the Earth's dark half
  Rgb Selected;      // the selected latitude seen face-on
  Rgb SelectedSide;  // and from the side
  Rgb Cross;
  Rgb Perpendicular;
};

inline constexpr OrbitColours kColoursOnSpace{
    .Space = palette::kBlack,
    .Text = palette::kWhite,
    .Orbit = kOrbitGreen,
    .Season = kSeasonYellow,
    .Sun = palette::kSunYellow,
    .Night = palette::kLightGrey,
    .Selected = kSelectedFaceOn,
    .SelectedSide = palette::kOrange,
    .Cross = kCrossCyan,
    .Perpendicular = kPerpendicularCyan,
};

inline constexpr OrbitColours kColoursOnPaper{
    .Space = palette::kWhite,
    .Text = palette::kBlack,
    .Orbit = {0, 150, 0},
    .Season = {160, 120, 0},
    .Sun = {255, 190, 0},
    .Night = {200, 200, 200},
    .Selected = {225, 100, 0},
    .SelectedSide = {225, 95, 0},
    .Cross = {0, 140, 140},
    .Perpendicular = {0, 150, 150},
};

// The equator's label in both views.
inline const std::string kEquatorLabel = "0°";

// The quantities every view shares, computed once per paint.
struct Frame {
  int W = 0;
  int H = 0;
  double OrbitScale = 0.0;
  double OrbitAngle = 0.0;
  OrbitPoint EarthOffset;
  double SunRadius = 0.0;
  double EarthRadius = 0.0;
  std::int64_t cx = 0;  // OrbitCentre
  std::int64_t cy = 0;
  std::int64_t SunX = 0;  // SunCentre
  std::int64_t SunY = 0;
  const OrbitColours* Colours = &kColoursOnSpace;
};

void DrawSun(Graphics& g, const Frame& f);

// From above (below false) or below the orbit.
void DrawFaceOnView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in,
                    bool below);

void DrawSideView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in);

}  // namespace corvanel::earth_orbit
