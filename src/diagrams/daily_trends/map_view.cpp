// The map view: the sky seen looking down from the zenith, projected onto
// the horizon plane, north at the top and east on the right. A point at
// altitude h lies r cos h from the centre toward its azimuth; the night
// part of the path falls into the same disc, told apart by its Suns'
// colour, which comes from the Sun's altitude at the step's hour.
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

// Labels below the lower half of the path, above the upper half and beside
// its ends; the places go by step, the same in both hemispheres.
constexpr HourLabelOffset kHourLabels[] = {
    {0, 8, 8}, {45, -4, 18}, {165, -8, 18}, {180, -18, 8}, {255, -8, -12}, {345, -4, -12},
};

// Step a is clock hour 6 + a/15 north of the equator and on it, 6 - a/15
// south of it, where midnight is written "00".
std::int64_t HourOfStep(std::int64_t a, bool north) {
  const std::int64_t step = a / 15;
  if (north) return (6 + step) % 24;
  return ((6 - step) % 24 + 24) % 24;
}

std::string HourLabel(std::int64_t a, bool north) {
  const std::int64_t hour = HourOfStep(a, north);
  return !north && hour == 0 ? "00" : std::to_string(hour);
}

PoleCase PoleOfLatitude(double phi) {
  if (phi == 90) return PoleCase::North;
  if (phi == -90) return PoleCase::South;
  return PoleCase::None;
}

}  // namespace

void DrawAltitudeCircles(Graphics& g, const Dial& d, const SolarModelState& model,
                         std::int64_t lastAltitude) {
  const double cx = static_cast<double>(d.cx);
  const double cy = static_cast<double>(d.cy);
  for (std::int64_t i = 10; i <= lastAltitude; i += 10) {
    const double ri =
        static_cast<double>(Truncate(d.r * std::sin(static_cast<double>(i) * model.DtR)));
    double px = cx + ri;
    double py = cy;
    for (int j = 1; j <= 360; ++j) {
      const double x = cx + ri * std::cos(j * model.DtR);
      const double y = cy + ri * std::sin(j * model.DtR);
      g.DrawLine(px, py, x, y);
      px = x;
      py = y;
    }
  }
}

void DrawCrossLines(Graphics& g, const Dial& d, Rgb color) {
  const double cx = static_cast<double>(d.cx);
  const double cy = static_cast<double>(d.cy);
  g.SetForeColor(color);
  g.SetPenWidth(1);
  g.DrawLine(cx - d.r, cy, cx + d.r, cy);
  g.DrawLine(cx, cy - d.r, cx, cy + d.r);
}

void DrawDirectionLines(Graphics& g, const Dial& d, const SolarModelState& model,
                        std::int64_t first, std::int64_t last) {
  const double cx = static_cast<double>(d.cx);
  const double cy = static_cast<double>(d.cy);
  for (std::int64_t i = first; i <= last; i += 10) {
    const double a = static_cast<double>(i) * model.DtR;
    const double ex = d.r * std::cos(a);
    const double ey = d.r * std::sin(a);
    g.DrawLine(cx + ex, cy + ey, cx - ex, cy - ey);
  }
}

void DrawMapView(Graphics& g, const Dial& d, SolarModelState& model, const DailyTrendsInputs& in) {
  // The dial and its grid stay while the day and latitude move.
  const PoleCase pole = PoleOfLatitude(model.Latitude(kDailyTrendsTab));
  const std::string dial =
      "DailyTrends/map/" + std::to_string(static_cast<int>(pole)) + (in.Grid ? "/grid" : "");
  g.DrawLayer(dial, [&] {
    g.SetForeColor(kBlack);
    g.SetTextSize(16);
    g.DrawText("Looking down from zenith.", d.W - 220, 30);
    g.DrawText("Use to navigate by sun and shadow.", d.W - 260, 50);

    ArcShape disc;
    disc.StartAngle = 0;
    disc.ArcAngle = 6.283;
    disc.Width = 2 * d.r;
    disc.Height = disc.Width;
    disc.FillColor = kPaleGreen;
    g.DrawShape(disc, d.W / 2.0, d.H / 2.0);

    DrawCrossLines(g, d, kWhite);

    if (in.Grid) {
      g.SetForeColor(kWhite);
      g.SetPenWidth(1);
      DrawAltitudeCircles(g, d, model, 80);
      DrawDirectionLines(g, d, model, 10, 170);
    }
  });
  // The letters outside the dial, drawn each paint: the hour labels keep
  // clear of their boxes.
  const std::vector<TextBox> letters =
      DrawCompassLetters(g, d.cx, d.cy, d.r, CompassForm::Ring, pole, 16);

  const double phi = model.Latitude(kDailyTrendsTab);
  const SunPath path = model.CalculateSunPathParameters(
      d.r, 90 - phi, model.Declination, static_cast<double>(d.cx), static_cast<double>(d.cy));
  g.SetForeColor(kBlack);
  DrawPathOutline(g, path);
  if (in.SunSize <= 0) return;

  model.SunAboveBelowHorizon(kDailyTrendsTab);
  const bool north = phi >= 0;
  const HourLabelTexts texts(model, in);
  // The night Suns first, then the day Suns over them: where two share a
  // point (on the equator steps a and 360 - a coincide) the day Sun shows.
  for (const int up : {0, 1}) {
    for (std::int64_t a = 0; a <= 350; a += 15) {
      if (model.SunDayNight(a / 15) != up) continue;
      const PixelPoint p = PathStep(path, a);
      g.SetForeColor(up == 1 ? kSunAbove : kSunBelow);
      DrawHourlySun(g, p.x, p.y, in.SunSize);
      if (in.ShowHours) {
        g.SetForeColor(kBlack);
        g.SetTextSize(16);
        const OrbitPoint at = HourLabelPoint(kHourLabels, a, p);
        DrawHourLabel(g, texts(HourOfStep(a, north), HourLabel(a, north)), at, letters, p,
                      in.SunSize);
      }
    }
  }
}

}  // namespace corvanel::daily_trends
