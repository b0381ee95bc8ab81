// The latitude tables against values worked out from their formulas, and
// the value labels built from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "diagrams/earth_view/latitude_tables.h"
#include "earth_view_test_support.h"

namespace corvanel {
namespace {

using namespace view_test;

// Each call opens a fresh model and sets its declination for the given day, so no case sees state
// left by another; the tables are then built from that declination and the day's distance from the
// Sun.
LatitudeTables TablesFor(std::int64_t quantity, std::int64_t day) {
  SolarModelState m = OpenedModel();
  m.CalculateDeclinationForDay(day, 1000);
  return BuildLatitudeTables(m, quantity, m.Declination, m.CalculateDistanceFromSun(day));
}

// Reads entry i from the table the quantity fills: hours of daylight and total daily energy have
// their own tables, and every other quantity, the fraction of peak energy included, is read from
// the noon-Sun table.
double Entry(const LatitudeTables& t, std::int64_t quantity, std::int64_t i) {
  switch (quantity) {
    case kHoursDaylight:
      return t.LatitudeHours(i);
    case kTotalDailySolarEnergy:
      return t.LatitudeEnergy(i);
    default:
      return t.LatitudeNoonSun(i);
  }
}

// Index i stands for latitude i / 2 - 90, so 0 is the south pole, 180 the equator, 270 is 45°N and
// 360 the north pole.
TEST(LatitudeTables, EntriesAndShadesFollowTheirQuantity) {
  struct Case {
    std::int64_t quantity;
    std::int64_t day;
    std::int64_t index;
    double entry;
    // The grey for the chord: the entry scaled to 0..255 against its quantity's full range and
    // truncated, so 15.43644 hr gives 15.43644 / 24 * 255 = 164.01, shade 164, and 68.49999° gives
    // 68.49999 / 90 * 255 = 194.08, shade 194.
    std::int64_t shade;
  };
  // Declination 23.49999 on day 172, -0.0403 on day 80, -23.4967 on day 356.
  const Case cases[] = {
      {kHoursDaylight, 172, 360, 24.0, 255},
      {kHoursDaylight, 172, 0, 0.0, 0},
      {kHoursDaylight, 172, 180, 12.0, 127},  // 127.5 truncated
      {kHoursDaylight, 172, 270, 15.43644, 164},
      // The poles follow only the sign of the declination.
      {kHoursDaylight, 80, 0, 24.0, 255},
      {kHoursDaylight, 80, 360, 0.0, 0},
      {kHoursDaylight, 80, 1, 12.617, 134},
      {kHoursDaylight, 80, 359, 11.383, 120},
      // Negative where the noon Sun stays below the horizon, shaded dark.
      {kLocalNoonSunAngle, 172, 0, -23.49999, 0},
      {kLocalNoonSunAngle, 172, 360, 23.49999, 66},
      {kLocalNoonSunAngle, 172, 227, 89.99999, 254},
      {kLocalNoonSunAngle, 172, 270, 68.49999, 194},
      // The fraction of the peak, never negative.
      {kPeakSolarEnergy, 172, 0, 0.0, 0},
      {kPeakSolarEnergy, 172, 46, 0.0, 0},
      {kPeakSolarEnergy, 172, 180, 0.91706, 233},
      {kTotalDailySolarEnergy, 356, 0, 13525.10, 253},
      {kTotalDailySolarEnergy, 356, 360, 0.0, 0},
      {kTotalDailySolarEnergy, 172, 270, 11660.70, 218},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.quantity << " day " << c.day << " index " << c.index);
    const LatitudeTables t = TablesFor(c.quantity, c.day);
    // Entries are checked to 0.005 and shades exactly.
    EXPECT_NEAR(Entry(t, c.quantity, c.index), c.entry, 0.005);
    EXPECT_EQ(t.LatitudeShade(c.index), c.shade);
  }
}

// The noon-illumination row builds tables with zero shade and zero hours at all 361 latitudes and
// an empty value label.
TEST(LatitudeTables, IlluminationRowsFillNothing) {
  const LatitudeTables t = TablesFor(kIlluminationAtNoon, 172);
  for (std::int64_t i = 0; i <= 360; ++i) {
    ASSERT_EQ(t.LatitudeShade(i), 0);
    ASSERT_EQ(t.LatitudeHours(i), 0.0);
  }
  EXPECT_EQ(FormatEarthViewValue(t, kIlluminationAtNoon, 270), "");
}

// Each label shows the table entry at the bar's value in its own pattern.
TEST(LatitudeTables, ValueLabelsUseTheirPatterns) {
  using Case = RowCase;
  // The third field is the bar's value, the same 0..360 latitude index the tables use, so 180 +
  // 133 is 66.5°N.
  const Case cases[] = {
      {172, k45N, kHoursDaylight, "15.4 hr"},  // 15.436
      {355, k45N, kHoursDaylight, "8.6 hr"},   // 8.564
      {80, kEquator, kHoursDaylight, "12.0 hr"},
      {172, 0, kHoursDaylight, "0.0 hr"},
      {172, 360, kHoursDaylight, "24.0 hr"},
      {172, 180 + 133, kLocalNoonSunAngle, "47.0°"},  // 66.5°N: 90 - 66.5 + 23.49999
      {172, k45N, kLocalNoonSunAngle, "68.5°"},       // 90 - 45 + 23.49999
      {172, 0, kLocalNoonSunAngle, "-23.5°"},
      {80, kEquator, kLocalNoonSunAngle, "90.0°"},  // 89.96
      {80, 360, kLocalNoonSunAngle, "0.0°"},        // -0.04
      {172, k45N, kPeakSolarEnergy, "93%"},         // sin 68.5 = .93042
      {355, k45N, kPeakSolarEnergy, "37%"},         // sin 21.5 = .36650
      {172, 0, kPeakSolarEnergy, "0%"},
      {80, kEquator, kPeakSolarEnergy, "100%"},
      {172, k45N, kTotalDailySolarEnergy, "11,661 Wh/m^2"},
      {355, k45S, kTotalDailySolarEnergy, "12,456 Wh/m^2"},  // nearer the Sun
      {355, k45N, kTotalDailySolarEnergy, "2,892 Wh/m^2"},
      {172, 0, kTotalDailySolarEnergy, "0 Wh/m^2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Tables are rebuilt per case for its own day and quantity before formatting.
    EXPECT_EQ(FormatEarthViewValue(TablesFor(c.quantity, c.day), c.quantity, c.v), c.text);
  }
}

}  // namespace
}  // namespace corvanel
