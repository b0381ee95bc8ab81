// Rows 0 to 3: one quantity over the 365 days of the year for the two
// chosen latitudes, latitude 1 in red and latitude 2 in blue over it.
#include <array>
#include <cstdint>

#include "diagrams/yearly_trends/yearly_trends_graphs.h"

namespace corvanel::yearly_trends {

namespace {

constexpr std::array<Rgb, 2> kLineColors{Rgb{255, 0, 0}, Rgb{0, 0, 255}};

template <Quantity Q>
void FillYear(const SolarModelState& m, const AngleTerms& latitude, const YearOfDays& days,
              YearOfValues& values) {
  for (std::size_t d = 1; d <= 365; ++d) {
    values[d] = QuantityValue<Q>(m, latitude, days.Declination[d], days.EnergyScale[d]);
  }
}

void FillYear(const SolarModelState& m, Quantity q, const AngleTerms& latitude,
              const YearOfDays& days, YearOfValues& values) {
  switch (q) {
    case Quantity::HoursOfDaylight:
      return FillYear<Quantity::HoursOfDaylight>(m, latitude, days, values);
    case Quantity::NoonSunAngle:
      return FillYear<Quantity::NoonSunAngle>(m, latitude, days, values);
    case Quantity::PeakSolarEnergy:
      return FillYear<Quantity::PeakSolarEnergy>(m, latitude, days, values);
    case Quantity::TotalDailyEnergy:
      return FillYear<Quantity::TotalDailyEnergy>(m, latitude, days, values);
  }
}

void DrawLegend(Graphics& g, const YearGraphBox& box, const YearlyTrendsInputs& in) {
  g.SetTextSize(16);
  const double x = g.Width() - 120;
  g.SetForeColor(kLineColors[0]);
  g.DrawText(in.Legend1, x, box.y0 + 20);
  g.SetForeColor(kLineColors[1]);
  g.DrawText(in.Legend2, x, box.y0 + 40);
}

// Whole pixels, one pixel left of the day's tick, so that a month's first
// day sits just inside its tick.
void DrawCurve(Graphics& g, const YearGraphBox& box, double yScale, const YearOfValues& values) {
  const auto x = [&](std::size_t d) {
    return static_cast<double>(
        static_cast<std::int64_t>(static_cast<double>(d) * box.xs + box.x0 - 1));
  };
  const auto y = [&](std::size_t d) {
    return static_cast<double>(static_cast<std::int64_t>(box.y1 - values[d] * yScale));
  };
  double x1 = x(1);
  double y1 = y(1);
  for (std::size_t d = 2; d <= 365; ++d) {
    const double x2 = x(d);
    const double y2 = y(d);
    g.DrawLine(x1, y1, x2, y2);
    x1 = x2;
    y1 = y2;
  }
}

}  // namespace

void FillYearValues(const SolarModelState& m, Quantity q, const AngleTerms& latitude,
                    const YearOfDays& days, YearOfValues& values) {
  FillYear(m, q, latitude, days, values);
}

void DrawDailyValueGraph(Graphics& g, const SolarModelState& m, const YearlyTrendsInputs& in) {
  const YearGraphBox box = YearGraphBox::For(g.Width(), g.Height());
  const std::array<double, 2> latitudes{SolarModelState::ScrollValueToLatitude(in.LatitudeScroll1),
                                        SolarModelState::ScrollValueToLatitude(in.LatitudeScroll2)};

  DrawDayOfYearFrame(g, m, box, "Days from Beginning of Year (Months Shown by Color Blocks)",
                     (box.x0 + box.x1) / 2 - 220);
  DrawLegend(g, box, in);

  const ValueAxis& axis = AxisOfRow(in.Row);
  const double yScale = DrawValueAxis(g, box, axis);

  YearOfDays days;
  FillYearOfDays(m, axis.Of == Quantity::TotalDailyEnergy, days);
  std::array<YearOfValues, 2> values{};
  for (std::size_t k = 0; k < 2; ++k) {
    FillYear(m, axis.Of, m.TermsOf(latitudes[k]), days, values[k]);
  }

  g.SetPenWidth(2);
  for (std::size_t k = 0; k < 2; ++k) {
    g.SetForeColor(kLineColors[k]);
    DrawCurve(g, box, yScale, values[k]);
  }
}

}  // namespace corvanel::yearly_trends
