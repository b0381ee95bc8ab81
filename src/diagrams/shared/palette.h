// The colours the diagrams share, one name each. A colour only one drawing
// uses keeps its own name beside that drawing.
#pragma once

#include "drawing/graphics.h"

namespace corvanel::palette {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
// Earth's axis, the sky dials' degree dots, a curve of the year.
inline constexpr Rgb kRed{255, 0, 0};
// The North Pole, the equator from the side, the sky dials' one-degree
// dots, the curves of the year, the building.
inline constexpr Rgb kBlue{0, 0, 255};
// The horizon, the year's range.
inline constexpr Rgb kGreen{0, 200, 0};
// The declination, the observer, the distance to the Sun.
inline constexpr Rgb kMagenta{255, 0, 255};
// The selected latitude.
inline constexpr Rgb kOrange{255, 120, 0};
// The Sun and its light.
inline constexpr Rgb kSunYellow{240, 240, 0};
// The Earth's lit half.
inline constexpr Rgb kCream{245, 245, 200};
// Daylight on the map and the dials.
inline constexpr Rgb kPaleGreen{140, 240, 140};
// The day's header, explanations, legends and compass letters.
inline constexpr Rgb kDarkGrey{100, 100, 100};
// An hourly Sun below the horizon, the printing templates' lines.
inline constexpr Rgb kGrey{160, 160, 160};
// The Earth's dark half, the awning's shadow edge.
inline constexpr Rgb kLightGrey{220, 220, 220};

}  // namespace corvanel::palette
