// "Test Awning": the percent of the window in shade at local noon on every
// day of the year, for the tab's latitude and the awning bars, over month
// blocks and season markers, with a legend of the settings.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "diagrams/applications/applications_topics.h"
#include "diagrams/shared/year_graph.h"
#include "model/number_format.h"

namespace corvanel::applications {

namespace {

constexpr Rgb kLegendGrey{100, 100, 100};
constexpr Rgb kCurveBlue{0, 0, 255};

// The season lines stand at fixed days, whatever the model's events.
constexpr std::array<std::int64_t, 4> kSeasonLineDays{81, 172, 264, 355};
constexpr double kTickLength = 5;
constexpr double kPercentLabelOffset = 25;
constexpr double kLabelRotation = -1.57;

void DrawPercentAxis(Graphics& g, const YearGraphBox& box, double yScale) {
  for (int k = 0; k <= 100; k += 10) {
    const double y = std::trunc(box.y1 - k * yScale);
    g.DrawText(PlainNumberText(k), box.x0 - kPercentLabelOffset, y + kTickLength);
    g.DrawLine(box.x0, y, box.x0 - kTickLength, y);
    if (k == 0) g.DrawLine(box.x0, y, box.x1, y);
  }
}

void DrawLegend(Graphics& g, const SolarModelState& model, const ApplicationsInputs& in,
                const YearGraphBox& box) {
  g.SetForeColor(kLegendGrey);
  g.SetTextSize(14);
  const bool south = model.Latitude(kApplicationsTab) < 0;
  // Texts from the top line down; the southern legend sits at the bottom.
  const std::array<std::string, 4> texts{
      "Latitude = " + model.LatitudeOut(kApplicationsTab),
      "Window Length = " + in.WindowLengthText,
      "Awning to Wall = " + in.AwningLengthText,
      "Awning above Window = " + in.AwningSeparationText,
  };
  constexpr std::array<double, 4> kLeftOfRight{140, 170, 160, 190};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const double step = 20.0 * static_cast<double>(i);
    const double y = south ? box.y1 - 80 + step : box.y0 + 20 + step;
    g.DrawText(texts[i], box.x1 - kLeftOfRight[i], y);
  }
}

}  // namespace

std::array<double, 366> NoonShadeOverYear(SolarModelState& model, const Room& room) {
  const double phi = model.Latitude(kApplicationsTab);
  // The noon Sun always counts as standing on the window's side here.
  std::array<double, 366> percent{};
  for (std::int64_t day = 1; day <= 365; ++day) {
    model.CalculateDeclinationForDay(day, 1000);
    const double alpha = 90 - std::fabs(phi - model.Declination);
    percent[static_cast<std::size_t>(day)] = room.PercentShaded(alpha, model.DtR);
  }
  return percent;
}

void DrawTestAwning(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                    const Room& room) {
  YearGraphFrame frame;
  frame.Box = YearGraphBox::For(g.Width(), g.Height());
  frame.Edges = BlockEdges::Exact;
  frame.Caption = "Julian Day (Months Shown by Color Blocks)";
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
  DrawLegend(g, model, in, box);
  DrawYearGraphFrame(g, frame, FrameStep::Caption, FrameStep::Caption);

  TextShape caption;
  caption.Text = "Percent of Window Shaded at Local Noon";
  caption.TextFont = g.TextFont();
  caption.TextSize = g.TextSize();
  caption.FillColor = g.ForeColor();
  caption.Rotation = kLabelRotation;
  g.DrawShape(caption, 0.5 * box.x0, (box.y0 + box.y1) / 2 + 20);

  const std::array<double, 366> percent = NoonShadeOverYear(model, room);
  g.SetForeColor(kCurveBlue);
  for (std::int64_t day = 1; day < 365; ++day) {
    const auto d = static_cast<std::size_t>(day);
    g.DrawLine(box.X(day), box.y1 - percent[d] * yScale, box.X(day + 1),
               box.y1 - percent[d + 1] * yScale);
  }
}

}  // namespace corvanel::applications
