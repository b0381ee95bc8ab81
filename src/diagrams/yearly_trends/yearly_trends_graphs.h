// The parts of the Yearly Trends diagram: the quantities its rows graph,
// the value axis of rows 0 to 7, the day-of-year frame of rows 0 to 3, 8
// and 9, and the kinds of graph the paint dispatches to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/year_graph.h"
#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::yearly_trends {

inline constexpr int kTickLength = 5;
inline constexpr int kYLabelOffset = 25;

// What a row graphs over the year (rows 0 to 3) or ranges over (rows 4 to
// 7), for one latitude on one day.
enum class Quantity { HoursOfDaylight, NoonSunAngle, PeakSolarEnergy, TotalDailyEnergy };

// The year's declination terms and, for the energy, each day's scale from
// the Earth-Sun distance of the orbit of semi-major axis 1. Index = day.
struct YearOfDays {
  std::array<AngleTerms, 366> Declination{};
  std::array<double, 366> EnergyScale{};
};

// After CalculateYearOfDeclinations; the scales only when `energy`.
void FillYearOfDays(const SolarModelState& m, bool energy, YearOfDays& days);

// The quantity in the graphs' units: hours, degrees (a Sun below the
// horizon at noon counts 0), percent, kWh/m².
template <Quantity Q>
inline double QuantityValue(const SolarModelState& m, const AngleTerms& latitude,
                            const AngleTerms& declination, double energyScale) {
  if constexpr (Q == Quantity::HoursOfDaylight) {
    return m.HoursOfDaylight(latitude, declination);
  } else if constexpr (Q == Quantity::NoonSunAngle) {
    const double a = m.CalculateLocalNoonSunAngle(latitude.Degrees, declination.Degrees);
    return a < 0 ? 0.0 : a;
  } else if constexpr (Q == Quantity::PeakSolarEnergy) {
    return m.CalculatePeakSolarEnergy(latitude.Degrees, declination.Degrees);
  } else {
    const double kwh = m.TotalDailySolarEnergy(latitude, declination, energyScale) / 1000;
    return kwh < 0 ? 0.0 : kwh;
  }
}

// One latitude's value of a quantity on each day. Index 1 to 365 = day.
using YearOfValues = std::array<double, 366>;
void FillYearValues(const SolarModelState& m, Quantity q, const AngleTerms& latitude,
                    const YearOfDays& days, YearOfValues& values);

// Each whole latitude's largest and smallest value of a quantity over the
// year. Index = latitude + 90.
inline constexpr std::size_t kRangeLatitudes = 181;
struct YearExtremes {
  std::array<double, kRangeLatitudes> Maximum{};
  std::array<double, kRangeLatitudes> Minimum{};
};

// Scans the 365 days for the 181 latitudes, after CalculateYearOfDeclinations.
void ScanYearExtremes(const SolarModelState& m, Quantity q, YearExtremes& year);

// The title, vertical scale and caption of rows 0 to 7.
struct ValueAxis {
  const char* Title;
  double TitleOffset;  // the title starts this far left of the middle
  double Top;          // the axis runs from 0 to Top
  int Step;            // between labelled ticks
  const char* Caption;
  Quantity Of;
};

// Rows 0 to 7.
const ValueAxis& AxisOfRow(std::int64_t row);

// The title (black, 24), the labelled ticks left of the box with the zero
// line, and the rotated caption (size 16) left of them. Returns the pixels
// per unit of the quantity.
double DrawValueAxis(Graphics& g, const YearGraphBox& box, const ValueAxis& axis);

// Month blocks, the solstice and equinox lines with the season labels,
// then the box, the month ticks and the caption over them.
void DrawDayOfYearFrame(Graphics& g, const SolarModelState& m, const YearGraphBox& box,
                        const std::string& caption, double captionX);

// Rows 0 to 3: the frame, the axis, the two latitudes' curves and the
// legend over them, top right, or bottom right where it hides less of them.
void DrawDailyValueGraph(Graphics& g, const SolarModelState& m, const YearlyTrendsInputs& in);
// Rows 4 to 7: the yearly range of the row's quantity against latitude.
void DrawYearRangeGraph(Graphics& g, const SolarModelState& m, std::int64_t row);
// Row 8: the Earth-Sun distance over the year.
void DrawSunDistanceGraph(Graphics& g, const SolarModelState& m);

// The equation of time on each day (index 1 to 365, minutes), the days it
// turns on (two highest and two lowest points, in date order) and the days
// of its sign changes (of each pair of days either side of zero, the one
// nearer to it).
struct EquationOfTimeYear {
  std::array<double, 366> Minutes{};
  std::vector<std::int64_t> Highs;
  std::vector<std::int64_t> Lows;
  std::vector<std::int64_t> Zeros;

  static EquationOfTimeYear Of(const SolarModelState& m);
};

// Row 9: the equation of time over the year, -20 to +20 minutes.
void DrawEquationOfTimeGraph(Graphics& g, const SolarModelState& m);

}  // namespace corvanel::yearly_trends
