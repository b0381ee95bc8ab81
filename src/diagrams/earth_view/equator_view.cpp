// The view from far out over the equator: north up, the Sun in the plane of
// the picture, so the terminator is seen edge-on as a diameter.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "diagrams/earth_view/earth_view_steps.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"

namespace corvanel {

using namespace palette;

namespace {

constexpr double kBeamLength = 500.0;
constexpr double kZenithLength = 60.0;  // also the half-length of the horizon
constexpr double kAxisLength = 60.0;
constexpr double kLineSpacing = 20.0;  // between the label's lines
constexpr double kCapHeight = 12.0;    // of a 16 px text, above its baseline
constexpr double kDescent = 4.0;       // below it
constexpr double kEdgeMargin = 4.0;    // between a moved label and the canvas's edge
constexpr double kClearance = 2.0;     // between a moved label and the observer's lines

// A line drawn at the observer, with its pen width.
struct Segment {
  double x1, y1, x2, y2;
  double Width;
};

struct LabelLine {
  std::string Text;
  Rgb Color;
};

struct Box {
  double Left, Top, Right, Bottom;
};

// Whether the segment meets the box: clipped to the box's four sides
// (Liang-Barsky), some of it is left.
bool Meets(const Segment& s, const Box& b) {
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  double t0 = 0.0;
  double t1 = 1.0;
  auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return clip(-dx, s.x1 - b.Left) && clip(dx, b.Right - s.x1) && clip(-dy, s.y1 - b.Top) &&
         clip(dy, b.Bottom - s.y1);
}

// What lines of a 16 px text take with their first baseline at y.
Box LinesBox(double x, double y, double width, std::size_t count) {
  return {x, y - kCapHeight, x + width,
          y + kLineSpacing * static_cast<double>(count - 1) + kDescent};
}

// Whether a line, with its pen and a little space, comes into the box.
bool Crosses(const Segment& s, const Box& b) {
  const double grow = s.Width / 2 + kClearance;
  return Meets(s, {b.Left - grow, b.Top - grow, b.Right + grow, b.Bottom + grow});
}

// The first baseline of the label's lines: eight pixels right of the
// zenith line's end where they fit on the canvas and cross none of the
// observer's lines. Where they would run off its right edge (near the
// equator, with a long value), they move left as far as it needs; where a
// line runs through them (the beam, when the latitude equals the
// declination and the beam goes on from the zenith line's end), they step
// up or down as little as clears the lines, first toward the side away
// from the beam.
OrbitPoint PlaceObserverLabel(const Graphics& g, std::span<const LabelLine> lines, OrbitPoint at,
                              std::span<const Segment> obstacles, double awayFromBeam) {
  double width = 0.0;
  for (const LabelLine& line : lines) width = std::max(width, g.StringWidth(line.Text));
  const double W = g.Width();
  const double H = g.Height();
  auto inside = [&](const Box& b) {
    return b.Left >= 0 && b.Right <= W && b.Top >= 0 && b.Bottom <= H;
  };
  auto clear = [&](const Box& b) {
    return inside(b) && std::none_of(obstacles.begin(), obstacles.end(),
                                     [&](const Segment& s) { return Crosses(s, b); });
  };
  const bool fits = at.x + width <= W;
  const double x = fits ? at.x : std::max(0.0, std::min(at.x, W - kEdgeMargin - width));
  for (double shift = 0; shift <= H; shift += 1) {
    for (const double side : {awayFromBeam, -awayFromBeam}) {
      const double y = at.y + side * shift;
      if (clear(LinesBox(x, y, width, lines.size()))) return {x, y};
    }
  }
  return {x, at.y};
}

// Rows 0 to 2: the lit half faces the Sun, on the right at noon and
// sunrise, on the left at sunset, raised by the declination.
void DrawLitAndDarkHalves(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double tilt = f.Declination * model.DtR;
  ArcShape half;
  half.ArcAngle = model.Pi;
  half.Width = 2 * f.R;
  half.Height = 2 * f.R;
  const bool sunset = f.In->Quantity == kIlluminationAtSunset;
  half.StartAngle = sunset ? -model.Pi / 2 + tilt : -model.Pi / 2 - tilt;
  half.FillColor = sunset ? kLightGrey : kCream;
  g.DrawShape(half, f.HalfW, f.HalfH);
  half.StartAngle = sunset ? model.Pi / 2 + tilt : model.Pi / 2 - tilt;
  half.FillColor = sunset ? kCream : kLightGrey;
  g.DrawShape(half, f.HalfW, f.HalfH);
}

// Rows 3 to 6: one chord per half degree in the latitude's grey, from the
// south pole up, in the pen width the paint set.
void DrawShadedChords(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  for (std::int64_t i = 0; i <= 360; ++i) {
    const auto s = static_cast<int>(f.Tables->LatitudeShade(i));
    g.SetForeColor({s, s, s});
    const double a = SolarModelState::ScrollValueToLatitude(i) * model.DtR;
    const double h = f.R * std::cos(a);
    const double y = yc - f.R * std::sin(a);
    const double p = g.PenWidth();
    g.DrawLine(xc - h + p / 4, y - p / 3, xc + h - p / 2, y - p / 3);
  }
}

// Half ellipses from pole to pole, 30 degrees of longitude apart, traced in
// whole pixels.
void DrawMeridians(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  g.SetForeColor(kMeridianBlue);
  g.SetPenWidth(1);
  for (const std::int64_t j : {-60, -30, 0, 30, 60}) {
    const double A = f.R * std::sin(static_cast<double>(j) * model.DtR);
    std::int64_t px = 0;
    auto py = Truncate(-f.R);
    for (std::int64_t k = 2; k <= 180; k += 2) {
      const double polar = static_cast<double>(k) * model.DtR;
      const auto x = Truncate(A * std::sin(polar));
      const auto y = Truncate(-f.R * std::cos(polar));
      g.DrawLine(static_cast<double>(f.xc + px), static_cast<double>(f.yc + py),
                 static_cast<double>(f.xc + x), static_cast<double>(f.yc + y));
      px = x;
      py = y;
    }
  }
}

// A horizontal chord of the disc at latitude `degrees` north and south.
void DrawChordPair(Graphics& g, const SolarModelState& model, const EarthViewFrame& f,
                   double degrees, double labelShift) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  const double w = f.R * std::cos(degrees * model.DtR);
  const double v = f.R * std::sin(degrees * model.DtR);
  g.DrawLine(xc - w, yc + v, xc + w, yc + v);
  g.DrawLine(xc - w, yc - v, xc + w, yc - v);
  g.DrawText(ReferenceLatitudeText(degrees, true), xc - w - labelShift, yc - v + 4);
  g.DrawText(ReferenceLatitudeText(degrees, false), xc - w - labelShift, yc + v + 4);
}

}  // namespace

void DrawEquatorView(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  DrawEquatorGlobe(g, model, f);
  DrawEquatorObserver(g, model, f);
  DrawEquatorLegend(g);
  DrawEquatorLatitudeLines(g, model, f);
}

void DrawEquatorGlobe(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  if (IlluminationRow(f.In->Quantity)) {
    DrawLitAndDarkHalves(g, model, f);
  } else {
    DrawShadedChords(g, model, f);
  }
  if (f.In->Longitudes) {
    DrawMeridians(g, model, f);
  }
  // The axis only outside the disc, from each pole outwards.
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  g.SetForeColor(kRed);
  g.SetPenWidth(2);
  g.DrawLine(xc, yc + f.R, xc, yc + f.R + kAxisLength);
  g.DrawLine(xc, yc - f.R, xc, yc - f.R - kAxisLength);
  DrawGlobeOutline(g, f);
}

OrbitPoint CalculateTerminatorCrossing(const SolarModelState& model, std::int64_t quantity,
                                       double R, double latitude, double declination) {
  // The latitude's chord meets the terminator diameter, which leans by the
  // declination: away from the Sun at the top in the north's summer.
  const double y = -R * std::sin(latitude * model.DtR);
  const double x = y * std::tan(declination * model.DtR);
  return {quantity == kIlluminationAtSunset ? -x : x, y};
}

void DrawEquatorObserver(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const std::int64_t row = f.In->Quantity;
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  const double delta = f.Declination * model.DtR;
  const double phi = f.Latitude * model.DtR;

  if (row == kIlluminationAtSunrise || row == kIlluminationAtSunset) {
    g.SetForeColor(kSunYellow);
    g.SetPenWidth(6);
    const OrbitPoint o = CalculateTerminatorCrossing(model, row, f.R, f.Latitude, f.Declination);
    // Beyond the disc the latitude never crosses the terminator: polar day
    // or polar night.
    if (std::sqrt(o.x * o.x + o.y * o.y) <= f.R) {
      const double xo = xc + o.x;
      const double yo = yc + o.y;
      const double toSun = row == kIlluminationAtSunrise ? 1.0 : -1.0;
      g.DrawLine(xo, yo, xo + toSun * kBeamLength * std::cos(delta),
                 yo - kBeamLength * std::sin(delta));
      DrawObserverDot(g, xo, yo);
    } else {
      g.SetTextSize(16);
      g.SetForeColor(kBlack);
      g.DrawText(row == kIlluminationAtSunrise ? "No Sunrise" : "No Sunset",
                 static_cast<double>(f.xc - 30), yc + o.y - 4);
    }
    return;
  }

  // Local noon: the observer on the limb that faces the Sun.
  g.SetForeColor(kGreen);
  g.SetPenWidth(3);
  const double xo = xc + f.R * std::cos(phi);
  const double yo = yc - f.R * std::sin(phi);
  const double hx = kZenithLength * std::cos((f.Latitude + 90) * model.DtR);
  const double hy = kZenithLength * std::sin((f.Latitude + 90) * model.DtR);
  const Segment horizon{xo + hx + 1, yo - hy + 1, xo - hx + 1, yo + hy + 1, 3};
  g.DrawLine(horizon.x1, horizon.y1, horizon.x2, horizon.y2);

  g.SetForeColor(kMagenta);
  const double zx = xo + kZenithLength * std::cos(phi);
  const double zy = yo - kZenithLength * std::sin(phi);
  const Segment zenith{xo, yo, zx, zy, 3};
  g.DrawLine(xo, yo, zx, zy);

  // In polar night the noon Sun stays below the horizon: no sunlight
  // reaches the observer, and the label's place says so.
  const bool daylight = model.CalculateLocalNoonSunAngle(f.Latitude, f.Declination) >= 0;
  const Segment beam{xo, yo, xo + kBeamLength * std::cos(delta), yo - kBeamLength * std::sin(delta),
                     6};
  if (daylight) {
    g.SetForeColor(kSunYellow);
    g.SetPenWidth(6);
    g.DrawLine(beam.x1, beam.y1, beam.x2, beam.y2);
  }

  // At noon (row 0) the value's place stays empty.
  g.SetTextSize(16);
  if (QuantityRow(row)) {
    g.SetForeColor(kDarkGrey);
    g.DrawText(f.ValueLabel, 10, 150);
  }
  std::vector<LabelLine> lines;
  if (QuantityRow(row)) lines.push_back({f.ValueLabel, kOrange});
  if (!daylight) lines.push_back({kNoDaylight, kBlack});
  if (lines.empty()) return;
  const Segment obstacles[] = {horizon, zenith, beam};
  const OrbitPoint at = PlaceObserverLabel(
      g, lines, {zx + 8, zy}, std::span(obstacles, daylight ? 3 : 2), delta > phi ? 1.0 : -1.0);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    g.SetForeColor(lines[k].Color);
    g.DrawText(lines[k].Text, at.x, at.y + kLineSpacing * static_cast<double>(k));
  }
}

void DrawEquatorLegend(Graphics& g) {
  struct Line {
    int Above;  // pixels above the bottom edge
    const char* Text;
  };
  static constexpr Line kLegend[] = {
      {70, "Selected Latitude is Orange"},
      {50, "Local Horizon is Green"},
      {30, "Local Zenith is Magenta"},
      {10, "Beam of Sunlight is Yellow"},
  };
  g.SetForeColor(kDarkGrey);
  g.SetTextSize(16);
  for (const Line& line : kLegend) {
    g.DrawText(line.Text, 20, g.Height() - line.Above);
  }
}

void DrawEquatorLatitudeLines(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  if (f.In->ReferenceLatitudes) {
    g.SetForeColor(kTropicPink);
    g.SetPenWidth(1);
    g.SetTextSize(16);
    g.DrawLine(xc - f.R, yc, xc + f.R, yc);
    g.DrawText("0°", xc - f.R - 20, static_cast<double>(f.yc + 4));
    DrawChordPair(g, model, f, model.Obliquity, 50);
    g.SetForeColor(kMeridianBlue);
    DrawChordPair(g, model, f, 90 - model.Obliquity, 60);
  }
  const double phi = f.Latitude * model.DtR;
  g.SetForeColor(kOrange);
  g.SetPenWidth(2);
  const double y = yc - f.R * std::sin(phi);
  g.DrawLine(xc - f.R * std::cos(phi), y, xc + f.R * std::cos(phi), y);
}

}  // namespace corvanel
