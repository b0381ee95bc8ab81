// The words the diagrams' descriptions share for screen readers: numbers
// in degrees and hours, a compass direction, and what a day is like at a
// latitude, worded so that they stay true at the poles, in polar night and
// polar day, and on the equator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/solar_model.h"

namespace corvanel {

// "68.4°", "-23.0°".
std::string DegreesText(double degrees);
// "15.4", "0.0": hours or other amounts to one decimal.
std::string OneDecimalText(double value);

// "north", "south-west": the eight-point direction of a horizontal offset.
std::string CompassText(double east, double north);

// "15.4 hours of daylight"; "no daylight, the Sun does not rise"; "24
// hours of daylight, the Sun does not set".
std::string DaylightText(const SolarModelState& model, double latitude, double declination);

// The noon Sun and the daylight together: "the noon Sun stands 68.4°
// above the horizon, 15.4 hours of daylight", or in polar night "the Sun
// does not rise, no daylight", or in polar day "the Sun does not set, 24
// hours of daylight, and at noon it stands 23.4° above the horizon".
std::string NoonAndDaylightText(const SolarModelState& model, double latitude, double declination);

// A clause told as a sentence of its own: its first letter a capital. The
// descriptions are heard, so they join their parts with full stops and
// commas, which readers pause on, never with colons or semicolons, which
// they read out.
std::string SentenceText(std::string clause);

// The date text of a day of the year, "Jun 21".
std::string DateOf(SolarModelState& model, std::int64_t day);

// The first days of the lowest and highest of a value over days 1 to 365.
struct YearExtremeDays {
  std::int64_t Lowest = 1;
  std::int64_t Highest = 1;
};
template <typename ValueOfDay>
YearExtremeDays FindYearExtremes(ValueOfDay value) {
  YearExtremeDays days;
  for (std::int64_t day = 2; day <= 365; ++day) {
    if (value(day) < value(days.Lowest)) days.Lowest = day;
    if (value(day) > value(days.Highest)) days.Highest = day;
  }
  return days;
}

// A year of values (index = day 1 to 365) from its lowest to its highest:
// "from 8.6 hours on Dec 21 to 15.4 hours on Jun 21", a value held on
// several days "from 0.0 hours on 181 days ...", and one that does not
// change "12.0 hours all year". `amount` words a value.
std::string YearSpanText(SolarModelState& model, const std::array<double, 366>& values,
                         const std::function<std::string(double)>& amount);

}  // namespace corvanel
