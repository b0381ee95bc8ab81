// Rows 0 to 3: one quantity over the 365 days of the year for the two
// chosen latitudes, latitude 1 in red and latitude 2 in blue over it.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/legend.h"
#include "diagrams/shared/palette.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"

namespace corvanel::yearly_trends {

using namespace palette;

namespace {

constexpr std::array<Rgb, 2> kLineColors{kRed, kBlue};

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

// Whole pixels, one pixel left of the day's tick, so that a month's first
// day sits just inside its tick.
Curve CurveOf(const YearGraphBox& box, double yScale, const YearOfValues& values) {
  Curve curve(365);
  for (std::size_t d = 1; d <= 365; ++d) {
    curve[d - 1] = {static_cast<double>(Truncate(static_cast<double>(d) * box.xs + box.x0 - 1)),
                    static_cast<double>(Truncate(box.y1 - values[d] * yScale))};
  }
  return curve;
}

void DrawCurve(Graphics& g, const Curve& curve) {
  for (std::size_t i = 1; i < curve.size(); ++i) {
    g.DrawLine(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y);
  }
}

// The two latitudes in their curves' colours, laid over the curves on a
// backing of their own: top right in the box, or bottom right where that
// hides less of the curves.
void DrawLatitudeLegend(Graphics& g, const YearGraphBox& box, const YearlyTrendsInputs& in,
                        std::span<const Curve> curves) {
  const double x = g.Width() - 120;
  const std::array<LegendLine, 2> lines{
      LegendLine{in.Legend1, kLineColors[0], x, box.y0 + 20},
      LegendLine{in.Legend2, kLineColors[1], x, box.y0 + 40},
  };
  // At the bottom its lines stand 40 and 20 pixels over the box's floor.
  const std::array<double, 2> shifts{0.0, (box.y1 - 40) - (box.y0 + 20)};
  DrawLegend(g, lines, shifts, curves, 16);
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

  // The frame and axes stay while the latitudes move; the seasons they
  // mark come from the model's year.
  const ValueAxis& axis = AxisOfRow(in.Row);
  std::string frame = "YearlyTrends/" + std::to_string(in.Row);
  for (const std::int64_t day :
       {m.DayWinterSolstice, m.DaySpringEquinox, m.DaySummerSolstice, m.DayFallEquinox,
        m.DaysWinter, m.DaysSpring, m.DaysSummer, m.DaysFall}) {
    frame += "/" + std::to_string(day);
  }
  g.DrawLayer(frame, [&] {
    DrawDayOfYearFrame(g, m, box, "Days from Beginning of Year (Months Shown by Color Blocks)",
                       (box.x0 + box.x1) / 2 - 220);
    DrawValueAxis(g, box, axis);
  });
  const double yScale = (box.y1 - box.y0) / axis.Top;

  YearOfDays days;
  FillYearOfDays(m, axis.Of == Quantity::TotalDailyEnergy, days);
  std::array<YearOfValues, 2> values{};
  for (std::size_t k = 0; k < 2; ++k) {
    FillYear(m, axis.Of, m.TermsOf(latitudes[k]), days, values[k]);
  }

  const std::array<Curve, 2> curves{CurveOf(box, yScale, values[0]),
                                    CurveOf(box, yScale, values[1])};
  g.SetPenWidth(2);
  for (std::size_t k = 0; k < 2; ++k) {
    g.SetForeColor(kLineColors[k]);
    DrawCurve(g, curves[k]);
  }
  DrawLatitudeLegend(g, box, in, curves);
}

}  // namespace corvanel::yearly_trends
