/*
 * Holds the Yearly Trends axis table and the drawing steps its graphs share, and sends each menu
 * row to its graph. A row picks its title, scale and caption from kAxes through AxisOfRow;
 * DrawValueAxis draws that axis and returns the pixels per unit the curves are scaled by, and
 * DrawDayOfYearFrame lays the month blocks and season lines under the box. DrawYearlyTrends
 * recalculates the model's year first, since FillYearOfDays and the graphs read its declinations.
 */
#include "diagrams/yearly_trends/yearly_trends_diagram.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "model/number_format.h"

namespace corvanel {

using namespace palette;

namespace yearly_trends {

namespace {

// Indexed by row: entries 0 to 3 are the year-long graphs and 4 to 7 the ranges of the same four
// quantities in the same order, sharing Top and Step with their daily row.
constexpr std::array<ValueAxis, 8> kAxes{{
    {"Hours of Daylight During Year", 140, 24, 6, "Hours of Daylight", Quantity::HoursOfDaylight},
    {"Local Noon Sun Angle During Year", 155, 90, 10, "Local Noon Sun Angle",
     Quantity::NoonSunAngle},
    {"Local Noon Solar Energy During Year", 155, 100, 10, "Percent of Peak Solar Energy",
     Quantity::PeakSolarEnergy},
    {"Total Daily Solar Energy During Year", 155, 14, 2, "Total Daily Solar Energy [kWh/m^2]",
     Quantity::TotalDailyEnergy},
    {"Range of Hours of Daylight During Year", 200, 24, 6, "Range of Hours of Daylight",
     Quantity::HoursOfDaylight},
    {"Range of Local Noon Sun Angle During Year", 215, 90, 10, "Range of Local Noon Sun Angle",
     Quantity::NoonSunAngle},
    {"Range of Local Noon Solar Energy During Year", 225, 100, 10,
     "Range of Percent of Peak Solar Energy", Quantity::PeakSolarEnergy},
    {"Range of Total Daily Solar Energy During Year", 220, 14, 2,
     "Range of Total Daily Solar Energy [kWh/m^2]", Quantity::TotalDailyEnergy},
}};

}  // namespace

const ValueAxis& AxisOfRow(std::int64_t row) {
  // Rows 8 and 9 and no row at all (-1) have no value axis and throw.
  if (row < 0 || row >= static_cast<std::int64_t>(kAxes.size())) {
    throw std::out_of_range("no value axis for row " + std::to_string(row));
  }
  return kAxes[static_cast<std::size_t>(row)];
}

void FillYearOfDays(const SolarModelState& m, bool energy, YearOfDays& days) {
  // Index 0 is left untouched; without energy every scale is 0, so the distance is only worked out
  // when asked for.
  for (std::int64_t d = 1; d <= 365; ++d) {
    const auto i = static_cast<std::size_t>(d);
    days.Declination[i] = m.TermsOf(m.yDec(d));
    days.EnergyScale[i] = energy ? m.DailyEnergyScale(m.CalculateDistanceFromSun(d)) : 0.0;
  }
}

double DrawValueAxis(Graphics& g, const YearGraphBox& box, const ValueAxis& axis) {
  g.SetForeColor(kBlack);
  g.SetTextSize(24);
  g.DrawText(axis.Title, g.Width() / 2.0 - axis.TitleOffset, 40);

  // Pixels per unit; for example a 480-pixel-tall box with Top 24 gives 20 pixels per hour, and
  // the tick for 6 sits 120 pixels above the bottom.
  const double yScale = (box.y1 - box.y0) / axis.Top;
  g.SetPenWidth(1);
  g.SetForeColor(kBlack);
  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  // Ticks run from 0 to Top in Step units, 0, 6, 12, 18 and 24 for the hours; each is truncated to
  // a whole pixel with its label set kTickLength lower, and the 0 tick is drawn across the box as
  // the baseline.
  for (int v = 0; v <= static_cast<int>(axis.Top); v += axis.Step) {
    const auto yTick = Truncate(box.y1 - v * yScale);
    g.DrawText(PlainNumberText(v), box.x0 - kYLabelOffset,
               static_cast<double>(yTick + kTickLength));
    g.DrawLine(box.x0, static_cast<double>(yTick), box.x0 - kTickLength,
               static_cast<double>(yTick));
    if (v == 0) {
      g.DrawLine(box.x0, static_cast<double>(yTick), box.x1, static_cast<double>(yTick));
    }
  }

  g.SetTextSize(16);
  DrawRotatedCaption(g, axis.Caption, 0.5 * box.x0, (box.y0 + box.y1) / 2);
  return yScale;
}

void DrawDayOfYearFrame(Graphics& g, const SolarModelState& m, const YearGraphBox& box,
                        const std::string& caption, double captionX) {
  YearGraphFrame frame;
  frame.Box = box;
  frame.Edges = BlockEdges::Truncated;
  frame.Caption = caption;
  frame.CaptionX = captionX;
  // Drawn in two passes around the season markers, so the box, month ticks and caption lie over
  // the solstice and equinox lines while the month blocks lie under them.
  DrawYearGraphFrame(g, frame, FrameStep::MonthBlocks, FrameStep::MonthBlocks);

  SeasonMarkers markers;
  markers.Box = box;
  markers.LineDays = {m.DayWinterSolstice, m.DaySpringEquinox, m.DaySummerSolstice,
                      m.DayFallEquinox};
  DrawSeasonMarkers(g, m, markers);

  DrawYearGraphFrame(g, frame, FrameStep::Box, FrameStep::Caption);
}

}  // namespace yearly_trends

std::optional<bool> LatitudeControlsShown(std::int64_t row) {
  // Rows 0 to 3 show the controls, 4 to 9 hide them, and any other row, such as -1, returns no
  // value.
  if (row >= kHoursDaylightRow && row <= kTotalDailyEnergyRow) return true;
  if (row >= kRangeOfHoursRow && row <= kEquationOfTimeRow) return false;
  return std::nullopt;
}

void DrawYearlyTrends(Graphics& g, SolarModelState& model, const YearlyTrendsInputs& in) {
  using namespace yearly_trends;
  // Everything below reads the year this call leaves.
  model.CalculateYearOfDeclinations();

  g.SetForeColor(kWhite);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetTextSize(16);
  g.SetTextFont("Helvetica");

  // No row chosen (-1) has no graph: the canvas stays white.
  if (in.Row >= kHoursDaylightRow && in.Row <= kTotalDailyEnergyRow) {
    DrawDailyValueGraph(g, model, in);
  } else if (in.Row >= kRangeOfHoursRow && in.Row <= kRangeOfTotalEnergyRow) {
    DrawYearRangeGraph(g, model, in.Row);
  } else if (in.Row == kDistanceFromSunRow) {
    DrawSunDistanceGraph(g, model);
  } else if (in.Row == kEquationOfTimeRow) {
    DrawEquationOfTimeGraph(g, model);
  }
}

}  // namespace corvanel
