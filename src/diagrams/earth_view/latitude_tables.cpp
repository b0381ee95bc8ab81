#include "diagrams/earth_view/latitude_tables.h"

#include <algorithm>

#include "diagrams/earth_view/earth_view_diagram.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

// Total daily energy at which a latitude shows white; no day reaches it.
constexpr double kBrightestEnergy = 13600.0;

// A grey level is truncated toward zero after the product and the
// division are formed in reals (255 * 12 / 24 = 127.5 gives 127).
std::int64_t Shade(double value, double brightest) {
  return static_cast<std::int64_t>(255.0 * value / brightest);
}

}  // namespace

LatitudeTables BuildLatitudeTables(const SolarModelState& model, std::int64_t quantity,
                                   double declination, double distance) {
  LatitudeTables t;
  const double delta = declination;
  for (std::int64_t i = 0; i <= 360; ++i) {
    const double phi = SolarModelState::ScrollValueToLatitude(i);
    switch (quantity) {
      case kHoursDaylight: {
        const double h = model.CalculateHoursOfDaylight(phi, delta);
        t.LatitudeHours(i) = h;
        t.LatitudeShade(i) = Shade(h, 24.0);
        break;
      }
      case kLocalNoonSunAngle: {
        // Negative where the noon Sun stays below the horizon; the label
        // shows it so, the shade stays dark.
        const double a = model.CalculateLocalNoonSunAngle(phi, delta);
        t.LatitudeNoonSun(i) = a;
        t.LatitudeShade(i) = a > 0 ? Shade(a, 90.0) : 0;
        break;
      }
      case kPeakSolarEnergy: {
        // The fraction of the peak, never negative.
        const double f = model.CalculatePeakSolarEnergy(phi, delta) / 100.0;
        t.LatitudeNoonSun(i) = f > 0 ? f : 0.0;
        t.LatitudeShade(i) = f > 0 ? static_cast<std::int64_t>(255.0 * f) : 0;
        break;
      }
      case kTotalDailySolarEnergy: {
        const double e = model.CalculateTotalDailySolarEnergy(phi, delta, distance);
        t.LatitudeEnergy(i) = e;
        t.LatitudeShade(i) = std::min<std::int64_t>(Shade(e, kBrightestEnergy), 255);
        break;
      }
      default:
        return t;
    }
  }
  return t;
}

std::string FormatEarthViewValue(const LatitudeTables& tables, std::int64_t quantity,
                                 std::int64_t v) {
  switch (quantity) {
    // Always one decimal with a digit before the point: "24.0 hr", not
    // "24. hr"; "0.5°", not ".5°".
    case kHoursDaylight:
      return FormatNumber(tables.LatitudeHours(v), "#0.0") + " hr";
    case kLocalNoonSunAngle:
      return FormatNumber(tables.LatitudeNoonSun(v), "-#0.0") + "°";
    case kPeakSolarEnergy:
      return FormatNumber(100 * tables.LatitudeNoonSun(v), "###") + "%";
    case kTotalDailySolarEnergy:
      return FormatNumber(tables.LatitudeEnergy(v), "##,###") + " Wh/m^2";
    default:
      return {};
  }
}

}  // namespace corvanel
