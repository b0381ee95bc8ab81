// The Earth's Orbit seen from the side, in the orbit's plane: the orbit as
// a line, the Earth before or behind the Sun with its night side, axis,
// perpendicular and latitude circles, and the view's legend.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "diagrams/earth_orbit/earth_orbit_views.h"
#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel::earth_orbit {

using namespace palette;

namespace {

void DrawEarthDisc(Graphics& g, double Ex, double cy, double R) {
  g.SetForeColor(kCream);
  g.FillOval(Ex - R, cy - R, 2 * R, 2 * R);
}

void DrawNightPolygon(Graphics& g, const SolarModelState& model, const Frame& f, double Ex,
                      bool earthInFront) {
  const double R = f.EarthRadius;
  const double cy = static_cast<double>(f.cy);
  const double width = std::cos((f.EarthOffset.x / f.OrbitScale) * model.Pi / 2);
  const double tau = f.EarthOffset.x >= 0 ? 1.0 : -1.0;  // the dark side
  const double sigma = earthInFront ? -tau : tau;        // where the terminator bulges

  // Elements 1 to 360 hold the 180 points as x, y pairs; 0 and 361 stay 0.
  std::array<std::int64_t, 362> night{};
  for (std::int64_t k = 0; k <= 180; k += 2) {
    const double theta = static_cast<double>(90 - k) * model.DtR;
    night[static_cast<std::size_t>(k + 1)] = Truncate(Ex + sigma * R * width * std::cos(theta));
    night[static_cast<std::size_t>(k + 2)] = Truncate(cy + R * std::sin(theta));
  }
  for (std::int64_t k = 2; k <= 178; k += 2) {
    const double phi = static_cast<double>(k - 90) * model.DtR;
    night[static_cast<std::size_t>(k + 181)] = Truncate(Ex + tau * (R - 1) * std::cos(phi));
    night[static_cast<std::size_t>(k + 182)] = Truncate(cy + (R - 1) * std::sin(phi));
  }
  g.SetForeColor(f.Colours->Night);
  g.FillPolygon(std::span<const std::int64_t>(night).subspan(1, 360));
}

void DrawEarthOutline(Graphics& g, double Ex, double cy, double R) {
  g.SetForeColor(kBlack);
  g.SetPenWidth(1);
  g.DrawOval(Ex - R, cy - R, 2 * R, 2 * R);
}

void DrawPerpendicularAndAxis(Graphics& g, const SolarModelState& model, const Frame& f, double Ex,
                              double cy, double R, bool perpendicular) {
  const double s = std::sin(model.Obliquity * model.DtR);
  const double c = std::cos(model.Obliquity * model.DtR);
  const double p = std::sin(model.Precession * model.DtR);
  const double outer = R + 50;

  if (perpendicular) {
    g.SetPenWidth(2);
    g.SetForeColor(f.Colours->Perpendicular);
    g.DrawLine(Ex, cy - R, Ex, cy - R - 50);
    g.DrawLine(Ex, cy + R, Ex, cy + R + 50);
  }
  g.SetPenWidth(2);
  // The north pole faces the viewer: the upper half of the axis starts on
  // the disc, the lower half where it comes out from behind the rim.
  const double A = model.CalculateSideViewAxisAngle();
  g.SetForeColor(kRed);
  g.DrawLine(Ex - R * s * p, cy - R * c, Ex - outer * s * p, cy - outer * c);
  g.DrawLine(Ex + R * std::sin(A), cy + R * std::cos(A), Ex + outer * s * p, cy + outer * c);
  if (perpendicular) {
    g.SetForeColor(f.Colours->Perpendicular);
    g.DrawLine(Ex, cy + R, Ex, cy + R + 50);
  }
}

// One circle traced on the near side of the globe, in two passes from the
// point nearest the viewer until it passes behind the disc's edge.
void DrawSideCircle(Graphics& g, SolarModelState& model, const Frame& f, double latitude, Rgb color,
                    const std::string& label) {
  g.SetForeColor(color);
  g.SetPenWidth(1);
  const double R = f.EarthRadius;
  model.CalculateLatidueCircleParameters(kEarthOrbitTab, R, latitude, kViewFromSide);
  model.CalculateEllipse();
  model.RotateEllipse(kEarthOrbitTab, kViewFromSide);
  if (model.AmountLatitudeCircleToDraw != 5) {
    return;
  }
  const double xc = model.xEllCenter;
  const double yc = model.yEllCenter;
  const double Ex = static_cast<double>(f.cx) + f.EarthOffset.x;
  const double cy = static_cast<double>(f.cy);
  auto offset = [&](std::int64_t i) -> OrbitPoint {
    return {-xc - model.EllipseX(i), -yc - model.EllipseY(i)};
  };
  const double edge = R - 1;

  struct Pass {
    std::int64_t step;
    std::int64_t end;
  };
  for (const Pass pass : {Pass{1, 359}, Pass{-1, 1}}) {
    std::int64_t i = 180;
    OrbitPoint d = offset(i);
    while (std::sqrt(d.x * d.x + d.y * d.y) <= edge) {
      const OrbitPoint next = offset(i + pass.step);
      g.DrawLine(Ex + d.x, cy + d.y, Ex + next.x, cy + next.y);
      if (i == 240) {
        g.DrawText(label, Ex + next.x - 12, cy + next.y - 6);
      }
      i += pass.step;
      if (i == pass.end) {
        break;
      }
      d = next;
    }
  }
}

std::string DeclinationCircleLabel(double declination) {
  return LatitudeText(declination, "##.0", kEquatorLabel);
}

void DrawSideViewLatitudeCircles(Graphics& g, SolarModelState& model, const Frame& f,
                                 bool special) {
  if (special) {
    DrawSideCircle(g, model, f, 0.0, kBlue, kEquatorLabel);
    DrawSideCircle(g, model, f, model.Declination, kMagenta,
                   DeclinationCircleLabel(model.Declination));
  }
  DrawSideCircle(g, model, f, model.Latitude(kEarthOrbitTab), f.Colours->SelectedSide,
                 model.LatitudeOut(kEarthOrbitTab));
}

void DrawSideViewLegend(Graphics& g, const Frame& f, bool special) {
  if (!special) {
    return;
  }
  g.SetForeColor(kMagenta);
  g.SetTextSize(16);
  g.DrawText("Magenta line represents the declination - the latitude", f.W - 420, f.H - 200);
  g.DrawText("with the star directly overhead at local noon that sol.", f.W - 420, f.H - 180);
  g.SetForeColor(kSpecialBlue);
  g.DrawText("Blue line represents the Equator (0°).", f.W - 420, f.H - 160);
}

}  // namespace

void DrawSideView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in) {
  const double R = f.EarthRadius;
  const double cx = static_cast<double>(f.cx);
  const double cy = static_cast<double>(f.cy);
  const double Ex = cx + f.EarthOffset.x;

  g.SetForeColor(f.Colours->Orbit);
  g.SetPenWidth(2);
  g.DrawLine(cx - model.MajorEllipticalAxis, cy, cx + model.MajorEllipticalAxis, cy);

  // From Pi on, the Earth lies nearer the viewer than the Sun and covers it.
  const bool earthInFront = f.OrbitAngle >= model.Pi;
  if (earthInFront) {
    DrawSun(g, f);
    DrawEarthDisc(g, Ex, cy, R);
    DrawNightPolygon(g, model, f, Ex, earthInFront);
    DrawEarthOutline(g, Ex, cy, R);
    DrawPerpendicularAndAxis(g, model, f, Ex, cy, R, in.Perpendicular);
    DrawSideViewLatitudeCircles(g, model, f, in.SpecialLatitudes);
  } else {
    DrawEarthDisc(g, Ex, cy, R);
    DrawNightPolygon(g, model, f, Ex, earthInFront);
    DrawSideViewLatitudeCircles(g, model, f, in.SpecialLatitudes);
    DrawEarthOutline(g, Ex, cy, R);
    DrawPerpendicularAndAxis(g, model, f, Ex, cy, R, in.Perpendicular);
    DrawSun(g, f);
  }
  DrawSideViewLegend(g, f, in.SpecialLatitudes);
}

}  // namespace corvanel::earth_orbit
