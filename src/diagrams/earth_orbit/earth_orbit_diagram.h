// The Earth's Orbit diagram: the Sun, the orbit and the Earth with its lit
// half, axis, pole, perpendicular and latitude circles, seen from above, the
// side or below the orbit, with the day's header, the solstice and equinox
// labels and the explanatory footer. Sized from the drawing context, so the
// same code paints the canvas and the saved picture.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {

// The rows of the orbit view menu; any other value draws no view.
inline constexpr std::int64_t kViewFromAbove = 0;
inline constexpr std::int64_t kViewFromSide = 1;
inline constexpr std::int64_t kViewFromBelow = 2;

struct EarthOrbitInputs {
  std::int64_t Day = 1;  // 1 to 365
  std::int64_t View = kViewFromAbove;
  bool SpecialLatitudes = false;
  bool Perpendicular = true;
  // On white in light colours, for paper; black space on screen.
  bool LightBackground = false;
};

// The header's two labels of a solstice or equinox day, after
// CalculateYearOfDeclinations; both null on any other day.
struct SeasonLabels {
  const char* North = nullptr;
  const char* South = nullptr;
};
SeasonLabels SeasonLabelsOf(const SolarModelState& model, std::int64_t day);

// The footer's line on the days of perihelion and aphelion; null otherwise.
const char* ApsisText(std::int64_t day);

// Draws the whole diagram anew. Writes the model's orbit, declination,
// date, year and latitude-circle fields through the operations it calls.
void DrawEarthOrbit(Graphics& g, SolarModelState& model, const EarthOrbitInputs& in);

// What the diagram shows, in a sentence or two for screen readers, from the
// numbers the paint draws. Writes the model's fields as the paint does.
std::string DescribeEarthOrbit(SolarModelState& model, const EarthOrbitInputs& in);

}  // namespace corvanel
