// The Earth View diagram: the Earth as a globe seen from far out over the
// equator or from far above the pole of the selected latitude's hemisphere,
// lit for local noon, sunrise or sunset with the observer's place, horizon,
// zenith and sunbeam, or shaded latitude by latitude for hours of daylight,
// noon Sun angle, peak or total daily solar energy. Sized from the drawing
// context, so the same code paints the canvas and the saved picture.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {

// The rows of the quantity menu; any other value draws no globe.
inline constexpr std::int64_t kIlluminationAtNoon = 0;
inline constexpr std::int64_t kIlluminationAtSunrise = 1;
inline constexpr std::int64_t kIlluminationAtSunset = 2;
inline constexpr std::int64_t kHoursDaylight = 3;
inline constexpr std::int64_t kLocalNoonSunAngle = 4;
inline constexpr std::int64_t kPeakSolarEnergy = 5;
inline constexpr std::int64_t kTotalDailySolarEnergy = 6;

// The rows of the vantage menu: row 0 looks from over the equator, every
// other row from above a pole.
inline constexpr std::int64_t kViewFromEquator = 0;
inline constexpr std::int64_t kViewFromPole = 1;

struct EarthViewInputs {
  std::int64_t Day = 1;               // 1 to 365
  std::int64_t LatitudeScroll = 270;  // 0 to 360, latitude = value/2 - 90
  std::int64_t Quantity = kIlluminationAtNoon;
  std::int64_t View = kViewFromEquator;
  bool ReferenceLatitudes = false;
  bool Longitudes = false;
};

// Draws the whole diagram anew. Writes the tab's latitude and its text, the
// orbit fields, the declination and the date through the operations it
// calls; nothing else survives the paint.
void DrawEarthView(Graphics& g, SolarModelState& model, const EarthViewInputs& in);

// What the diagram shows, in a sentence or two for screen readers, from the
// numbers the paint draws. Writes the model's fields as the paint does.
std::string DescribeEarthView(SolarModelState& model, const EarthViewInputs& in);

}  // namespace corvanel
