// The solar quantity of the day at every half degree of latitude, from the
// south pole (index 0) through the equator (180) to the north pole (360),
// and the grey level each latitude is shaded in. Index i stands for
// latitude i/2 - 90, the scale of the latitude bar, so the selected
// latitude's entry is the one at the bar's value.
#pragma once

#include <cstdint>
#include <string>

#include "model/bounded_array.h"
#include "model/solar_model.h"

namespace corvanel {

struct LatitudeTables {
  BoundedArray<double, 360> LatitudeHours;        // hours of daylight, 0 to 24
  BoundedArray<double, 360> LatitudeNoonSun;      // noon Sun angle (degrees), or fraction of peak
  BoundedArray<double, 360> LatitudeEnergy;       // total daily solar energy, Wh/m²
  BoundedArray<std::int64_t, 360> LatitudeShade;  // 0 dark to 255 light; all 0 unless filled
};

// Fills the quantity row's table (3 hours of daylight, 4 noon Sun angle,
// 5 fraction of peak solar energy, 6 total daily solar energy) and the
// shades for the declination and the Earth-Sun distance (in astronomical
// units; only row 6 reads it). Any other row leaves every entry 0.
LatitudeTables BuildLatitudeTables(const SolarModelState& model, std::int64_t quantity,
                                   double declination, double distance);

// The value label of quantity rows 3 to 6 for the latitude at index v; an
// empty text for any other row.
std::string FormatEarthViewValue(const LatitudeTables& tables, std::int64_t quantity,
                                 std::int64_t v);

}  // namespace corvanel
