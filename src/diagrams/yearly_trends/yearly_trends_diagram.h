// The Yearly Trends diagram: year-long graphs of the hours of daylight, the
// noon Sun angle, the percent of peak and the total daily solar energy for
// two latitudes, the yearly range of each against latitude, the Earth-Sun
// distance and the equation of time over the year. Sized from the drawing context, so the
// same code paints the canvas and the saved picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel {

// The rows of the Yearly Trends menu; any other row draws a white canvas.
inline constexpr std::int64_t kHoursDaylightRow = 0;
inline constexpr std::int64_t kNoonSunAngleRow = 1;
inline constexpr std::int64_t kPeakSolarEnergyRow = 2;
inline constexpr std::int64_t kTotalDailyEnergyRow = 3;
inline constexpr std::int64_t kRangeOfHoursRow = 4;
inline constexpr std::int64_t kRangeOfNoonSunAngleRow = 5;
inline constexpr std::int64_t kRangeOfPeakEnergyRow = 6;
inline constexpr std::int64_t kRangeOfTotalEnergyRow = 7;
inline constexpr std::int64_t kDistanceFromSunRow = 8;
inline constexpr std::int64_t kEquationOfTimeRow = 9;

struct YearlyTrendsInputs {
  std::int64_t Row = kHoursDaylightRow;
  // The two latitude bars' values, 0 to 360 (latitude = value / 2 - 90).
  std::int64_t LatitudeScroll1 = 270;
  std::int64_t LatitudeScroll2 = 90;
  // The legend shows the latitude labels' texts as they stand.
  std::string Legend1 = "45.0°N";
  std::string Legend2 = "45.0°S";
};

// Whether a row shows the two latitudes' ten controls: shown for the four
// year-long graphs, hidden for the ranges, the distance and the equation
// of time; no row (or any other) leaves them as they are.
std::optional<bool> LatitudeControlsShown(std::int64_t row);

// Draws the whole diagram anew. Writes the model's year of declinations,
// distances, season days and lengths (CalculateYearOfDeclinations).
void DrawYearlyTrends(Graphics& g, SolarModelState& model, const YearlyTrendsInputs& in);

// What the diagram shows, in a sentence or two for screen readers, from the
// numbers the paint draws. Writes the model's fields as the paint does.
std::string DescribeYearlyTrends(SolarModelState& model, const YearlyTrendsInputs& in);

}  // namespace corvanel
