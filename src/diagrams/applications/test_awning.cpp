// "Test Awning": the percent of the window in shade at local noon on every
// day of the year, for the tab's latitude and the awning bars, over month
// blocks and season markers, with a legend of the settings laid over it.
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "diagrams/applications/applications_topics.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/legend.h"
#include "diagrams/shared/palette.h"
#include "diagrams/shared/year_graph.h"
#include "model/number_format.h"

namespace corvanel::applications {

using namespace palette;

namespace {

// The season lines stand at fixed days, whatever the model's events.
constexpr std::array<std::int64_t, 4> kSeasonLineDays{81, 172, 264, 355};
constexpr double kTickLength = 5;
constexpr double kPercentLabelOffset = 25;

void DrawPercentAxis(Graphics& g, const YearGraphBox& box, double yScale) {
  for (int k = 0; k <= 100; k += 10) {
    const double y = std::trunc(box.y1 - k * yScale);
    g.DrawText(PlainNumberText(k), box.x0 - kPercentLabelOffset, y + kTickLength);
    g.DrawLine(box.x0, y, box.x0 - kTickLength, y);
    if (k == 0) g.DrawLine(box.x0, y, box.x1, y);
  }
}

// The settings, laid over the curve on a backing of their own: top right
// in the box in the north, bottom right in the south, unless the other
// place hides less of the curve.
void DrawSettingsLegend(Graphics& g, const SolarModelState& model, const ApplicationsInputs& in,
                        const YearGraphBox& box, const Curve& curve) {
  // Texts from the top line down.
  const std::array<std::string, 4> texts{
      "Latitude = " + model.LatitudeOut(kApplicationsTab),
      "Window Height = " + in.WindowLengthText,
      "Awning Length = " + in.AwningLengthText,
      "Awning Height = " + in.AwningSeparationText,
  };
  constexpr std::array<double, 4> kLeftOfRight{140, 170, 160, 190};
  // The first line 20 pixels under the box's top, or 80 over its floor.
  const double top = box.y0 + 20;
  const double bottom = box.y1 - 80;
  const bool south = model.Latitude(kApplicationsTab) < 0;
  const double first = south ? bottom : top;
  std::array<LegendLine, 4> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lines[i] = LegendLine{texts[i], kDarkGrey, box.x1 - kLeftOfRight[i],
                          first + 20.0 * static_cast<double>(i)};
  }
  const std::array<double, 2> shifts{0.0, (south ? top : bottom) - first};
  DrawLegend(g, lines, shifts, std::span<const Curve>(&curve, 1), 14);
}

}  // namespace

std::array<double, 366> NoonShadeOverYear(SolarModelState& model, const Room& room) {
  const double phi = model.Latitude(kApplicationsTab);
  // On the days the noon Sun stands beyond the zenith, the window lies in
  // the building's own shade, as "Design Awning" shows it.
  std::array<double, 366> percent{};
  for (std::int64_t day = 1; day <= 365; ++day) {
    model.CalculateDeclinationForDay(day, kOrbitSemiMajorAxis);
    const double alpha = NoonAltitudeOverWindow(phi, model.Declination);
    percent[static_cast<std::size_t>(day)] = room.PercentShaded(alpha, model.DtR);
  }
  return percent;
}

void DrawTestAwning(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                    const Room& room) {
  YearGraphFrame frame;
  frame.Box = YearGraphBox::For(g.Width(), g.Height());
  frame.Edges = BlockEdges::Exact;
  frame.Caption = "Day of the Year (Months Shown by Color Blocks)";
  frame.CaptionX = frame.Box.x1 / 3;
  const YearGraphBox& box = frame.Box;
  const double yScale = (box.y1 - box.y0) / 100;
  const double phi = model.Latitude(kApplicationsTab);

  DrawYearGraphFrame(g, frame, FrameStep::MonthBlocks, FrameStep::MonthBlocks);
  SeasonMarkers markers;
  markers.Box = box;
  markers.LineDays = kSeasonLineDays;
  markers.WidePen = false;
  markers.Labels = SeasonLabels::FixedWords;
  markers.Latitude = phi;
  DrawSeasonMarkers(g, model, markers);

  g.SetForeColor(kBlack);
  g.SetTextSize(24);
  g.DrawText("Seasonal Benefits of Awning Design", g.Width() / 2.0 - 180, 50);
  DrawYearGraphFrame(g, frame, FrameStep::Box, FrameStep::Ticks);
  DrawPercentAxis(g, box, yScale);
  DrawYearGraphFrame(g, frame, FrameStep::Caption, FrameStep::Caption);

  DrawRotatedCaption(g, "Percent of Window Shaded at Local Noon", 0.5 * box.x0,
                     (box.y0 + box.y1) / 2 + 20);

  const std::array<double, 366> percent = NoonShadeOverYear(model, room);
  Curve curve(365);
  for (std::int64_t day = 1; day <= 365; ++day) {
    const auto d = static_cast<std::size_t>(day);
    curve[d - 1] = {box.X(day), box.y1 - percent[d] * yScale};
  }
  g.SetForeColor(kBlue);
  for (std::size_t i = 1; i < curve.size(); ++i) {
    g.DrawLine(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y);
  }
  DrawSettingsLegend(g, model, in, box, curve);
}

}  // namespace corvanel::applications
