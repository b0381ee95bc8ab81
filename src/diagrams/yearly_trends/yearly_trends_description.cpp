// What the Yearly Trends diagram shows, for screen readers: each latitude's
// lowest and highest value over the year and when, the yearly range at the
// equator, at 45 degrees and at the poles with its largest value, the
// nearest and farthest Earth-Sun distance, or the turning points and zeros
// of the equation of time.
#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/shared/day_phrases.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

using yearly_trends::AxisOfRow;
using yearly_trends::Quantity;
using yearly_trends::ValueAxis;

// Appends the quantity's unit to OneDecimalText's text of the value: hours, a degree sign, a
// percent sign or kWh/m². A Quantity outside the four cases falls out of the switch and gets the
// bare number.
std::string Amount(Quantity q, double value) {
  const std::string number = OneDecimalText(value);
  switch (q) {
    case Quantity::HoursOfDaylight:
      return number + " hours";
    case Quantity::NoonSunAngle:
      return number + "°";
    case Quantity::PeakSolarEnergy:
      return number + "%";
    case Quantity::TotalDailyEnergy:
      return number + " kWh/m²";
  }
  return number;
}

// Fills the year's declination terms once, with the energy scales only for the total daily energy,
// then reuses one values buffer for both latitudes, refilling it before each is told; the first is
// named as red and the second as blue, as in the legend.
std::string DailyValuesText(SolarModelState& model, const YearlyTrendsInputs& in) {
  const ValueAxis& axis = AxisOfRow(in.Row);
  yearly_trends::YearOfDays days;
  yearly_trends::FillYearOfDays(model, axis.Of == Quantity::TotalDailyEnergy, days);
  yearly_trends::YearOfValues values{};
  std::string text = "Yearly Trends, " + std::string(axis.Title) + ", " + in.Legend1 +
                     " in red and " + in.Legend2 + " in blue. ";
  // Scroll values map to latitude as value / 2 - 90, so the defaults 270 and 90 give 45 and -45
  // degrees.
  const std::int64_t scrolls[] = {in.LatitudeScroll1, in.LatitudeScroll2};
  const std::string* legends[] = {&in.Legend1, &in.Legend2};
  for (int k = 0; k < 2; ++k) {
    const double latitude = SolarModelState::ScrollValueToLatitude(scrolls[k]);
    yearly_trends::FillYearValues(model, axis.Of, model.TermsOf(latitude), days, values);
    text += (k == 0 ? "" : ". ") + *legends[k] + " " +
            YearSpanText(model, values, [&](double v) { return Amount(axis.Of, v); });
  }
  return text + ".";
}

// Reads one scan of all 181 whole latitudes and tells the range, maximum minus minimum, at the
// equator, both 45s and both poles, then the largest range anywhere.
std::string RangesText(const SolarModelState& model, std::int64_t row) {
  const ValueAxis& axis = AxisOfRow(row);
  yearly_trends::YearExtremes year;
  yearly_trends::ScanYearExtremes(model, axis.Of, year);
  auto range = [&](int latitude) {
    // Latitude -90 lands on index 0 and +90 on index 180, the last of the scan's 181 entries.
    const auto i = static_cast<std::size_t>(latitude + 90);
    return year.Maximum[i] - year.Minimum[i];
  };
  auto at = [&](int latitude) {
    return Amount(axis.Of, range(latitude)) + " at " +
           SolarModelState::FormatLatitude(static_cast<double>(latitude));
  };
  double largest = range(0);
  for (int latitude = -90; latitude <= 90; ++latitude) largest = std::max(largest, range(latitude));
  // Where the largest range is first met going out from the equator, in
  // each hemisphere that meets it (to the tenth that is told).
  std::string where;
  for (const int side : {1, -1}) {
    for (int k = 0; k <= 90; ++k) {
      // Compared as told, to one decimal, so a range whose text matches the largest's counts as
      // meeting it.
      if (OneDecimalText(range(side * k)) != OneDecimalText(largest)) continue;
      // Both sides reach the equator at k = 0; when it matches, the north side has already named
      // it, so the south side stops without naming it again.
      if (k == 0 && side < 0) break;
      where += (where.empty() ? "" : " and ") + SolarModelState::FormatLatitude(side * k);
      break;
    }
  }
  return "Yearly Trends, " + std::string(axis.Title) + ", against latitude. " + at(0) + ", " +
         at(45) + " and " + at(-45) + ", " + at(90) + " and " + at(-90) + ". The largest, " +
         Amount(axis.Of, largest) + ", first at " + where + ".";
}

std::string DistanceText(SolarModelState& model) {
  // FindYearExtremes picks the days of least and greatest distance from the model's day-by-day
  // value; each is read again for its three-decimal AU text.
  const YearExtremeDays days =
      FindYearExtremes([&](std::int64_t day) { return model.rDistance(day); });
  auto at = [&](std::int64_t day) {
    return FormatNumber(model.rDistance(day), "0.000") + " AU, on " + DateOf(model, day);
  };
  return "Yearly Trends, Distance to Sun during the year. Nearest, " + at(days.Lowest) +
         ", farthest, " + at(days.Highest) + ".";
}

std::string EquationOfTimeText(SolarModelState& model) {
  const auto year = yearly_trends::EquationOfTimeYear::Of(model);
  const auto minutes = [&](std::int64_t day) {
    const double v = year.Minutes[static_cast<std::size_t>(day)];
    return (v > 0 ? "+" : "") + FormatNumber(v, "#0.0") + " minutes";
  };
  const auto value = [&](std::int64_t day) { return year.Minutes[static_cast<std::size_t>(day)]; };
  // The deepest low turning point and the tallest high one are the days the sundial is furthest
  // behind and ahead.
  const auto lowest = std::min_element(year.Lows.begin(), year.Lows.end(),
                                       [&](auto a, auto b) { return value(a) < value(b); });
  const auto highest = std::max_element(year.Highs.begin(), year.Highs.end(),
                                        [&](auto a, auto b) { return value(a) < value(b); });
  std::string text =
      "Yearly Trends, Equation of Time during the year, sundial time minus mean time";
  if (lowest == year.Lows.end() || highest == year.Highs.end()) return text + ".";
  text += ". The sundial is furthest behind mean time on " + DateOf(model, *lowest) + ", " +
          minutes(*lowest) + ", and furthest ahead on " + DateOf(model, *highest) + ", " +
          minutes(*highest);
  std::string others;
  // The remaining turning points are told highs first, then lows, each list in its own order
  // rather than merged by date.
  for (const auto* days : {&year.Highs, &year.Lows}) {
    for (const std::int64_t day : *days) {
      if (day == *lowest || day == *highest) continue;
      others += (others.empty() ? "" : " and ") + minutes(day) + " on " + DateOf(model, day);
    }
  }
  if (!others.empty()) text += ". It also turns at " + others;
  std::string zeros;
  for (std::size_t i = 0; i < year.Zeros.size(); ++i) {
    // Zeros are joined as a list: the first bare, the last after " and ", the rest after commas,
    // so three days read as "A, B and C".
    zeros += (i == 0                       ? ""
              : i + 1 == year.Zeros.size() ? " and "
                                           : ", ") +
             DateOf(model, year.Zeros[i]);
  }
  if (!zeros.empty()) text += ", and agrees with mean time on " + zeros;
  return text + ".";
}

}  // namespace

std::string DescribeYearlyTrends(SolarModelState& model, const YearlyTrendsInputs& in) {
  // Every text reads the model's year of declinations, so it is worked out before any branch, as
  // the paint does.
  model.CalculateYearOfDeclinations();
  // The row ranges match DrawYearlyTrends, so the text follows the graph; rows outside them, such
  // as -1, fall through to the no-graph text.
  if (in.Row >= kHoursDaylightRow && in.Row <= kTotalDailyEnergyRow) {
    return DailyValuesText(model, in);
  }
  if (in.Row >= kRangeOfHoursRow && in.Row <= kRangeOfTotalEnergyRow) {
    return RangesText(model, in.Row);
  }
  if (in.Row == kDistanceFromSunRow) return DistanceText(model);
  if (in.Row == kEquationOfTimeRow) return EquationOfTimeText(model);
  return "Yearly Trends, no graph chosen.";
}

}  // namespace corvanel
