// What the Earth's Orbit paint hands to its two views, the face-on one
// (from above or below the orbit) and the side one: the colours, the
// geometry of this paint and the Sun they both draw.
#pragma once

#include <cstdint>
#include <string>

#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "model/solar_model.h"
#include "platform/graphics.h"

namespace corvanel::earth_orbit {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSeasonYellow{255, 255, 0};
inline constexpr Rgb kSunYellow{240, 240, 0};
inline constexpr Rgb kOrbitGreen{150, 255, 150};
inline constexpr Rgb kLitHalf{245, 245, 200};
inline constexpr Rgb kDarkHalf{220, 220, 220};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kAxisRed{255, 0, 0};
inline constexpr Rgb kPoleBlue{0, 0, 255};
inline constexpr Rgb kEquatorBlue{0, 0, 255};
inline constexpr Rgb kSpecialBlue{100, 100, 255};
inline constexpr Rgb kSelectedFaceOn{255, 127, 0};
inline constexpr Rgb kSelectedSide{255, 120, 0};
inline constexpr Rgb kCrossCyan{0, 200, 200};
inline constexpr Rgb kPerpendicularCyan{0, 255, 255};

// The equator's label in both views.
inline const std::string kEquatorLabel = "0º";

// A real canvas coordinate that becomes an integer is truncated toward zero.
inline std::int64_t Truncate(double value) { return static_cast<std::int64_t>(value); }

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
};

void DrawSun(Graphics& g, const Frame& f);

// From above (below false) or below the orbit.
void DrawFaceOnView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in,
                    bool below);

void DrawSideView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in);

}  // namespace corvanel::earth_orbit
