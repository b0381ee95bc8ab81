// The sky dial seen from the side, which the North/South and East/West
// views and their printable templates share, and the pieces of the Sun's
// daily path that every sky view draws.
#include <cmath>
#include <string>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

// The point of the rim at `degrees` clockwise from the zenith.
OrbitPoint RimPoint(const Dial& d, const SolarModelState& model, double degrees) {
  const double a = degrees * model.DtR;
  return {static_cast<double>(d.cx) + d.r * std::sin(a),
          static_cast<double>(d.cy) - d.r * std::cos(a)};
}

void DrawDegreeDots(Graphics& g, const Dial& d, const SolarModelState& model, int step,
                    double size) {
  for (int theta = 0; theta < 360; theta += step) {
    const OrbitPoint p = RimPoint(d, model, theta);
    const double ix = static_cast<double>(Truncate(p.x));
    const double iy = static_cast<double>(Truncate(p.y));
    g.FillOval(ix - size / 2, iy - size / 2, size, size);
  }
}

}  // namespace

void DrawDialLines(Graphics& g, const Dial& d, const SolarModelState& model, bool grid,
                   Rgb degreeDots) {
  const double cx = static_cast<double>(d.cx);
  const double cy = static_cast<double>(d.cy);
  g.SetForeColor(kGreen);
  g.SetPenWidth(2);
  g.DrawLine(cx - d.r, cy, cx + d.r, cy);

  g.SetForeColor(kGridGrey);
  g.SetPenWidth(1);
  g.DrawLine(cx, cy - d.r, cx, cy + d.r);

  if (grid) {
    // Chords every 10 degrees along the rim: the horizontal ones measure
    // the Sun's height, the vertical ones its direction.
    const auto chord = [&](int i) {
      const double a = 10.0 * i * model.DtR;
      return OrbitPoint{d.r * std::sin(a), d.r * std::cos(a)};
    };
    for (int i = 1; i <= 17; ++i) {
      const OrbitPoint c = chord(i);
      g.DrawLine(cx + c.x, cy - c.y, cx - c.x, cy - c.y);
    }
    for (int i = 1; i <= 8; ++i) {
      const OrbitPoint c = chord(i);
      g.DrawLine(cx + c.x, cy - c.y, cx + c.x, cy + c.y);
    }
    for (int i = 1; i <= 8; ++i) {
      const OrbitPoint c = chord(i);
      g.DrawLine(cx - c.x, cy - c.y, cx - c.x, cy + c.y);
    }
  }

  g.SetForeColor(degreeDots);
  DrawDegreeDots(g, d, model, 1, 2);
  g.SetForeColor(kRed);
  DrawDegreeDots(g, d, model, 5, 2);
  DrawDegreeDots(g, d, model, 10, 4);
}

void DrawHorizonScene(Graphics& g, const Dial& d, const SolarModelState& model, bool grid) {
  // The half discs stand at the surface's exact middle, the lines and dots
  // at the truncated one.
  ArcShape half;
  half.ArcAngle = model.Pi;
  half.StartAngle = -model.Pi;
  half.Width = 2 * d.r;
  half.Height = half.Width;
  half.FillColor = kSky;
  g.DrawShape(half, d.W / 2.0, d.H / 2.0);
  half.StartAngle = 0;
  half.FillColor = kGround;
  g.DrawShape(half, d.W / 2.0, d.H / 2.0);

  DrawDialLines(g, d, model, grid, kBlue);
}

void DrawSkyViewCaptions(Graphics& g, const Dial& d, const char* into, const char* outOf) {
  g.SetForeColor(kDarkGrey);
  g.SetTextSize(16);
  g.DrawText(into, d.W - 220, 30);
  g.DrawText(outOf, d.W - 200, 50);
  g.DrawText("Green is the horizon, light blue is sky above horizon, and brown is below horizon.",
             20, d.H - 15);
}

void DrawHourlySun(Graphics& g, std::int64_t x, std::int64_t y, std::int64_t s) {
  const double size = static_cast<double>(s);
  g.FillOval(static_cast<double>(x) - size / 2 + 1, static_cast<double>(y) - size / 2 + 1, size,
             size);
}

HourLabelTexts::HourLabelTexts(const SolarModelState& model, const DailyTrendsInputs& in) {
  if (in.Clock) clock_.emplace(model, in.Day, *in.Clock);
}

std::string HourLabelTexts::operator()(std::int64_t hour, std::string solar) const {
  if (!clock_) return solar;
  return ClockText(clock_->Read(static_cast<double>(hour)).Hours);
}

PixelPoint PathStep(const SunPath& path, std::int64_t a) {
  const OrbitPoint p = path.At(static_cast<double>(a));
  return {Truncate(p.x), Truncate(p.y)};
}

OrbitPoint HourLabelPoint(std::span<const HourLabelOffset> table, std::int64_t a, PixelPoint p) {
  for (const HourLabelOffset& row : table) {
    if (a <= row.LastStep) {
      return {static_cast<double>(p.x) + row.dx, static_cast<double>(p.y) + row.dy};
    }
  }
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void DrawHourLabel(Graphics& g, const std::string& text, OrbitPoint at,
                   std::span<const TextBox> letters, PixelPoint sun, std::int64_t s) {
  const double half = static_cast<double>(s) / 2;
  const TextBox disc{static_cast<double>(sun.x) - half, static_cast<double>(sun.y) - half,
                     static_cast<double>(sun.x) + half, static_cast<double>(sun.y) + half};
  const OrbitPoint clear = ClearOfLetters(g, text, at.x, at.y, letters, disc);
  g.DrawText(text, clear.x, clear.y);
}

void DrawPathOutline(Graphics& g, const SunPath& path) {
  PixelPoint previous{Truncate(path.cx + path.A), Truncate(path.y0)};
  for (std::int64_t a = 1; a <= 360; ++a) {
    const PixelPoint p = PathStep(path, a);
    g.DrawLine(static_cast<double>(previous.x), static_cast<double>(previous.y),
               static_cast<double>(p.x), static_cast<double>(p.y));
    previous = p;
  }
}

}  // namespace corvanel::daily_trends
