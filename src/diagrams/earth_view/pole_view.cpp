// The view from far above the pole of the selected latitude's hemisphere:
// the disc is the equator, latitude phi a circle of radius R cos phi, and
// the Sun far off to the right, so each circle's right end is at local
// noon and its left end at midnight.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "diagrams/earth_view/earth_view_steps.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"

namespace corvanel {

using namespace palette;

namespace {

constexpr double kBeamLength = 500.0;
constexpr std::int64_t kEquatorLabelBelow = -14;  // the baseline 14 pixels above the centre line
constexpr double kEdgeMargin = 4.0;               // between a label and the canvas's right edge
constexpr double kNoticeBelowLabel = 20.0;        // a line under the selected latitude's label

struct Caption {
  const char* First;
  double FirstShift;  // the first line's x is W/2 - shift
};

// By illumination row 0 to 2; the second line is the same in every row.
constexpr Caption kCaptions[] = {
    {"Magenta dot represents location when it is local noon", 190},
    {"Magenta dot represents location when it is sunrise", 180},
    {"Magenta dot represents location when it is sunset", 180},
};

// The baseline of the selected latitude's label, beside its circle 15
// degrees above the noon end.
double SelectedLabelBaseline(const SolarModelState& model, const EarthViewFrame& f) {
  return static_cast<double>(f.yc) -
         f.R * std::cos(f.Latitude * model.DtR) * std::sin(15 * model.DtR);
}

// A circle about the centre with its label 20 pixels left of its leftmost
// point, the label's baseline `below` pixels below the centre line.
void DrawLabelledCircle(Graphics& g, const EarthViewFrame& f, double radius,
                        const std::string& label, std::int64_t below = 4) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  g.DrawText(label, xc - radius - 20, static_cast<double>(f.yc + below));
  g.DrawOval(xc - radius, yc - radius, 2 * radius, 2 * radius);
}

}  // namespace

void DrawPoleView(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const std::int64_t row = f.In->Quantity;
  if (IlluminationRow(row)) {
    DrawPoleIllumination(g, model, f);
  } else if (QuantityRow(row)) {
    DrawPoleRings(g, model, f);
  }
  DrawPoleLatitudeLines(g, model, f);
  if (IlluminationRow(row)) {
    DrawPoleObserver(g, model, f);
  }
}

BoundedArray<std::int64_t, 360> BuildNightPolygon(const SolarModelState& model,
                                                  const EarthViewFrame& f) {
  BoundedArray<std::int64_t, 360> xy;
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  // The terminator's half in the shown hemisphere bulges toward the night
  // side in that hemisphere's summer.
  const double across = (NorthView(f) ? -1.0 : 1.0) * f.R * std::sin(f.Declination * model.DtR);
  std::int64_t k = 0;
  auto add = [&](double x, double y) {
    xy(k++) = Truncate(x);
    xy(k++) = Truncate(y);
  };
  for (std::int64_t i = 0; i <= 180; i += 2) {
    const double a = static_cast<double>(i) * model.DtR;
    add(xc + across * std::sin(a), yc - f.R * std::cos(a));
  }
  // Back up the midnight rim, without its two ends.
  for (std::int64_t i = 2; i <= 178; i += 2) {
    const double a = static_cast<double>(i) * model.DtR;
    add(xc - f.R * std::sin(a), yc + f.R * std::cos(a));
  }
  return xy;
}

void DrawPoleIllumination(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  g.SetForeColor(kCream);
  g.FillOval(xc - f.R, yc - f.R, 2 * f.R, 2 * f.R);

  g.SetForeColor(kBlack);
  g.SetTextSize(20);
  g.DrawText(NorthView(f) ? "Illuminated Earth Viewed Above North Pole"
                          : "Illuminated Earth Viewed Above South Pole",
             f.HalfW - 200, 60);

  const BoundedArray<std::int64_t, 360> night = BuildNightPolygon(model, f);
  g.SetForeColor(kLightGrey);
  g.FillPolygon(std::span<const std::int64_t>(night.begin(), 360));

  const Caption& caption = kCaptions[f.In->Quantity];
  g.SetForeColor(kMagenta);
  g.SetTextSize(16);
  g.DrawText(caption.First, f.HalfW - caption.FirstShift, g.Height() - 60);
  g.DrawText("for the selected latitude at given solar illumination.", f.HalfW - 180,
             g.Height() - 30);
}

void DrawPoleRings(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  // From the equator in to the north pole, or from the south pole out to
  // the equator: each ring covers part of the one before. The pole itself
  // is a dot of its own grey.
  auto grey = [&](std::int64_t i) {
    const auto s = static_cast<int>(f.Tables->LatitudeShade(i));
    return Rgb{s, s, s};
  };
  auto drawPole = [&](std::int64_t i) {
    g.SetForeColor(grey(i));
    g.FillOval(xc - 1, yc - 1, 2, 2);
  };
  const bool north = NorthView(f);
  const std::int64_t first = north ? 180 : 1;
  const std::int64_t last = north ? 359 : 180;
  std::array<CircleOutline, 180> rings;
  for (std::int64_t i = first; i <= last; ++i) {
    const double latitude = SolarModelState::ScrollValueToLatitude(i) * model.DtR;
    rings[static_cast<std::size_t>(i - first)] = {f.R * std::cos(latitude), grey(i)};
  }
  if (!north) {
    drawPole(0);
  }
  g.DrawCircleOutlines(xc, yc, rings);
  if (north) {
    drawPole(360);
  }
}

void DrawPoleLatitudeLines(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const double xc = static_cast<double>(f.xc);
  const double yc = static_cast<double>(f.yc);
  const double R = f.R;
  if (f.In->Longitudes) {
    // Diameters 30 degrees apart, the first one vertical.
    g.SetForeColor(kMeridianBlue);
    g.SetPenWidth(1);
    for (std::int64_t i = 0; i <= 360; i += 30) {
      const double a = static_cast<double>(i) * model.DtR;
      g.DrawLine(xc + R * std::sin(a), yc - R * std::cos(a), xc - R * std::sin(a),
                 yc + R * std::cos(a));
    }
  }
  if (f.In->ReferenceLatitudes) {
    const bool north = NorthView(f);
    g.SetForeColor(kTropicPink);
    g.SetPenWidth(1);
    g.SetTextSize(16);
    // The tropic's label starts only R (1 - cos 23.5°) right of the
    // equator's, less than the width of "0°": the equator's stands a line
    // higher, above the centre line, so the two never run together.
    DrawLabelledCircle(g, f, R, "0°", kEquatorLabelBelow);
    DrawLabelledCircle(g, f, R * std::cos(model.Obliquity * model.DtR),
                       ReferenceLatitudeText(model.Obliquity, north));
    g.SetForeColor(kMeridianBlue);
    const double polar = 90 - model.Obliquity;
    DrawLabelledCircle(g, f, R * std::cos(polar * model.DtR), ReferenceLatitudeText(polar, north));
  }

  g.SetTextSize(16);
  g.SetPenWidth(1);
  const bool quantity = QuantityRow(f.In->Quantity);
  // In rows 0 to 2 the latitude's own text: "0°" at the equator.
  const std::string label = quantity ? f.ValueLabel : SolarModelState::FormatLatitude(f.Latitude);
  if (quantity) {
    g.SetForeColor(kDarkGrey);
    g.DrawText(label, 10, 150);
  }
  const double rs = R * std::cos(f.Latitude * model.DtR);
  const double tilt = 15 * model.DtR;
  g.SetForeColor(kOrange);
  // Wholly on the canvas, however narrow.
  const double labelX =
      std::min(xc + rs * std::cos(tilt) + 3,
               static_cast<double>(g.Width()) - kEdgeMargin - g.StringWidth(label));
  g.DrawText(label, labelX, SelectedLabelBaseline(model, f));
  g.DrawOval(xc - rs, yc - rs, 2 * rs, 2 * rs);

  DrawGlobeOutline(g, f);
}

std::optional<OrbitPoint> CalculatePoleTerminatorCrossing(const SolarModelState& model,
                                                          std::int64_t quantity, double R,
                                                          double latitude, double declination) {
  // Seen from above the North Pole the Earth turns counter-clockwise, so
  // with the Sun on the right a place leaves the night below the centre
  // line and enters it above; seen from above the South Pole it turns
  // clockwise, and sunrise lies above the line, sunset below.
  const bool northView = latitude >= 0;
  const double side = (quantity == kIlluminationAtSunrise) == northView ? 1.0 : -1.0;
  if (latitude == 0) {
    return OrbitPoint{0.0, side * R};
  }
  // The latitude circle of radius r meets the terminator ellipse with
  // half-axes a across and R along the vertical.
  const double s = std::sin(std::fabs(declination) * model.DtR);
  const double a = R * s;
  const double r = R * std::cos(latitude * model.DtR);
  const bool summer = (latitude > 0 && declination > 0) || (latitude < 0 && declination < 0);
  if (summer && r < a) {
    return std::nullopt;  // polar day: the circle never reaches the terminator
  }
  // Rounding can leave either radicand a hair below zero where the circle
  // just touches the terminator.
  const double d = std::sqrt(std::max(0.0, (r * r - a * a) / (1 - s * s)));
  const double e = std::sqrt(std::max(0.0, r * r - d * d));
  const bool winter = (declination <= 0 && 0 < latitude) || (latitude < 0 && 0 < declination);
  return OrbitPoint{winter ? e : -e, side * d};
}

void DrawPoleObserver(Graphics& g, const SolarModelState& model, const EarthViewFrame& f) {
  const std::int64_t row = f.In->Quantity;
  const double phi = f.Latitude;
  const double delta = f.Declination;
  const double noonX = static_cast<double>(f.xc) + f.R * std::cos(phi * model.DtR);
  const double yc = static_cast<double>(f.yc);
  g.SetForeColor(kSunYellow);
  g.SetPenWidth(6);

  auto notice = [&](const char* text) {
    g.SetTextSize(16);
    g.SetForeColor(kBlack);
    // Under the selected latitude's label, which near the pole comes down
    // to the centre line: the two never run together.
    const double below = std::max(static_cast<double>(f.yc + 12),
                                  SelectedLabelBaseline(model, f) + kNoticeBelowLabel);
    g.DrawText(text, noonX + 6, below);
  };
  // The sign of the local noon Sun angle.
  const double A = phi >= 0 ? 90 - (phi - delta) : 90 + (phi - delta);
  if (A < 0) {
    notice(kNoDaylight);
    return;
  }
  OrbitPoint p{noonX, yc};
  if (row != kIlluminationAtNoon) {
    const std::optional<OrbitPoint> crossing =
        CalculatePoleTerminatorCrossing(model, row, f.R, phi, delta);
    if (!crossing) {
      // Polar day: the Sun neither rises nor sets at this latitude.
      notice(row == kIlluminationAtSunrise ? "No Sunrise" : "No Sunset");
      return;
    }
    p = {static_cast<double>(f.xc) + crossing->x, yc + crossing->y};
  }
  g.DrawLine(p.x, p.y, p.x + kBeamLength, p.y);
  DrawObserverDot(g, p.x, p.y);
}

}  // namespace corvanel
