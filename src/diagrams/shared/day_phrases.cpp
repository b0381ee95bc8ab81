/*
 * Words numbers, directions and daylight for the spoken descriptions. The daylight phrases read
 * the model's daylight hours and test for polar night and polar day before they quote any number.
 * YearSpanText finds a year's extremes with FindYearExtremes and names a date only for a value
 * held on a single day. It gets that date through DateOf, which overwrites the model's DateOut.
 */
#include "diagrams/shared/day_phrases.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_format.h"

namespace corvanel {

std::string DegreesText(double degrees) { return FormatNumber(degrees, "#0.0") + "°"; }

std::string OneDecimalText(double value) { return FormatNumber(value, "#0.0"); }

std::string CompassText(double east, double north) {
  static constexpr std::array<const char*, 8> kPoints{"north", "north-east", "east", "south-east",
                                                      "south", "south-west", "west", "north-west"};
  // Clockwise from north, in eighths of a turn.
  const double turn = std::atan2(east, north) / (2 * SolarModelState::kPi);
  // For example, east 1 and north -1 give a turn of 0.375 and eighth 3, "south-east". West gives
  // -0.25 and eighth -2, which the modulo folds to 6, "west".
  const auto eighth = static_cast<long>(std::lround(turn * 8));
  return kPoints[static_cast<std::size_t>(((eighth % 8) + 8) % 8)];
}

std::string DaylightText(const SolarModelState& model, double latitude, double declination) {
  const double hours = model.CalculateHoursOfDaylight(latitude, declination);
  // Both ends are tested before any number is formatted, so the poles and polar day get words, not
  // "0.0" or "24.0".
  if (hours <= 0) return "no daylight, the Sun does not rise";
  if (hours >= 24) return "24 hours of daylight, the Sun does not set";
  return OneDecimalText(hours) + " hours of daylight";
}

std::string NoonAndDaylightText(const SolarModelState& model, double latitude, double declination) {
  const double hours = model.CalculateHoursOfDaylight(latitude, declination);
  const std::string noon =
      DegreesText(model.CalculateLocalNoonSunAngle(latitude, declination)) + " above the horizon";
  if (hours <= 0) return "the Sun does not rise, no daylight";
  if (hours >= 24) {
    return "the Sun does not set, 24 hours of daylight, and at noon it stands " + noon;
  }
  return "the noon Sun stands " + noon + ", " + OneDecimalText(hours) + " hours of daylight";
}

std::string SentenceText(std::string clause) {
  // Only an ASCII lower-case first letter is raised; any other first character is left as it is.
  if (!clause.empty() && clause[0] >= 'a' && clause[0] <= 'z') {
    clause[0] = static_cast<char>(clause[0] - 'a' + 'A');
  }
  return clause;
}

std::string DateOf(SolarModelState& model, std::int64_t day) {
  model.CalculateDate(day);
  return model.DateOut;
}

std::string YearSpanText(SolarModelState& model, const std::array<double, 366>& values,
                         const std::function<std::string(double)>& amount) {
  const YearExtremeDays days =
      FindYearExtremes([&](std::int64_t day) { return values[static_cast<std::size_t>(day)]; });
  // "on Jun 21" for one day, "all year" for every day, "on 178 days".
  auto when = [&](std::int64_t first) {
    const double value = values[static_cast<std::size_t>(first)];
    // The count covers days 1 to 365 and skips index 0, and it matches values exactly.
    const auto count = std::count(values.begin() + 1, values.end(), value);
    if (count >= 365) return std::string("all year");
    if (count == 1) return "on " + DateOf(model, first);
    return "on " + std::to_string(count) + " days";
  };
  const double low = values[static_cast<std::size_t>(days.Lowest)];
  const double high = values[static_cast<std::size_t>(days.Highest)];
  // Equal extremes mean every day holds the same value, so `when` says "all year".
  if (low == high) return amount(low) + " " + when(days.Lowest);
  return "from " + amount(low) + " " + when(days.Lowest) + " to " + amount(high) + " " +
         when(days.Highest);
}

}  // namespace corvanel
