// The Earth's Orbit seen face-on, from above or below the orbit: the orbit,
// the Earth with its lit half, pole, axis, the perpendicular's cross and the
// latitude circles with their labels.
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

enum class CircleKind { Equator, Polar, Selected };

// Where a whole or half circle writes its label: after the line that leaves
// point AfterLine, at the point of index PointIndex (or, for the Arctic
// circle, opposite that point through the Earth's centre).
struct CircleLabel {
  std::int64_t AfterLine = -1;  // -1: no label
  std::int64_t PointIndex = 0;
  bool OppositeThroughEarth = false;
  double dx = -12.0;
  double dy = -6.0;
};

CircleLabel FaceOnLabel(bool below, CircleKind kind, std::int64_t code) {
  CircleLabel label;
  if (!below) {
    if (kind == CircleKind::Equator && code == 50) {
      label.AfterLine = 220;
      label.PointIndex = 221;
    } else if (kind == CircleKind::Polar && code == 100) {
      label.AfterLine = 240;
      label.PointIndex = 240;
      label.OppositeThroughEarth = true;
      label.dx = -6.0;
      label.dy = -3.0;
    } else if (kind == CircleKind::Selected && code == 100) {
      label.AfterLine = 180;
      label.PointIndex = 180;
    } else if (kind == CircleKind::Selected && code == 50) {
      label.AfterLine = 180;
      label.PointIndex = 181;
    }
  } else {
    if (kind == CircleKind::Equator && code == 50) {
      label.AfterLine = 200;
      label.PointIndex = 200;
    } else if (kind != CircleKind::Equator && code == 100) {
      label.AfterLine = 20;
      label.PointIndex = 20;
    } else if (kind == CircleKind::Selected && code == 50) {
      label.AfterLine = 200;
      label.PointIndex = 201;
    }
  }
  return label;
}

std::string FaceOnLabelText(const SolarModelState& model, bool below, CircleKind kind,
                            double latitude) {
  if (kind == CircleKind::Equator) {
    return kEquatorLabel;
  }
  if (!below) {
    if (kind == CircleKind::Polar) {
      return HemisphereText(90 - model.Obliquity, true, "");
    }
    return model.LatitudeOut(kEarthOrbitTab);
  }
  // From below the labels are built from the latitude itself.
  return LatitudeText(latitude, "", kEquatorLabel);
}

void DrawFaceOnCircle(Graphics& g, SolarModelState& model, double ex, double ey, double R,
                      bool below, CircleKind kind, double latitude) {
  const std::int64_t view = below ? kViewFromBelow : kViewFromAbove;
  model.CalculateLatidueCircleParameters(kEarthOrbitTab, R, latitude, view);
  model.CalculateEllipse();
  model.RotateEllipse(kEarthOrbitTab, view);

  const std::int64_t code = model.AmountLatitudeCircleToDraw;
  if (code != 100 && code != 50 && code != 5) {
    return;  // nothing faces the viewer
  }
  const double xc = model.xEllCenter;
  const double yc = model.yEllCenter;
  // From below, half and partial circles take each point's opposite across
  // the circle's own centre, so they run around index 0 instead of 180.
  const bool opposite = below && code != 100;
  auto point = [&](std::int64_t j) -> OrbitPoint {
    const double X = model.EllipseX(j);
    const double Y = model.EllipseY(j);
    if (!below) {
      return {ex - xc - X, ey - yc - Y};
    }
    if (!opposite) {
      return {ex - xc - X, ey + yc + Y};
    }
    return {ex - xc + X, ey + yc - Y};
  };
  auto drawLabel = [&](OrbitPoint at, double dx, double dy) {
    g.DrawText(FaceOnLabelText(model, below, kind, latitude), at.x + dx, at.y + dy);
  };

  if (code == 100 || code == 50) {
    const std::int64_t first = code == 100 ? 0 : 90;
    const std::int64_t last = code == 100 ? 359 : 269;
    const CircleLabel label = FaceOnLabel(below, kind, code);
    OrbitPoint a = point(first);
    for (std::int64_t i = first; i <= last; ++i) {
      const OrbitPoint b = point(i + 1);
      g.DrawLine(a.x, a.y, b.x, b.y);
      if (i == label.AfterLine) {
        OrbitPoint at = point(label.PointIndex);
        if (label.OppositeThroughEarth) {
          at = {ex + xc + model.EllipseX(label.PointIndex),
                ey + yc + model.EllipseY(label.PointIndex)};
        }
        drawLabel(at, label.dx, label.dy);
      }
      a = b;
    }
    return;
  }

  // Partial circle: two passes walk away from index 180 while the point
  // they leave lies on the disc; the circle is never closed.
  std::int64_t end1 = 359;
  std::int64_t end2 = 1;
  if (below != (latitude < 0)) {
    end1 = 269;
    end2 = 91;
  }
  const double edge = R - 1;
  for (const std::int64_t s : {std::int64_t{1}, std::int64_t{-1}}) {
    std::int64_t j = 180;
    OrbitPoint a = point(j);
    OrbitPoint b = point(j + s);
    if (!below && kind == CircleKind::Selected && s == 1) {
      drawLabel(a, -12, -6);
    }
    double d = std::hypot(a.x - ex, a.y - ey);
    while (d <= edge) {
      g.DrawLine(a.x, a.y, b.x, b.y);
      a = b;
      if (below && kind == CircleKind::Selected && j == 200) {
        drawLabel(a, -12, -6);
      }
      j += s;
      if (j == end1 || j == end2) {
        break;
      }
      b = point(j + s);
      d = std::hypot(a.x - ex, a.y - ey);
    }
  }
}

void DrawFaceOnLatitudeCircles(Graphics& g, SolarModelState& model, const Frame& f, double ex,
                               double ey, double R, bool below, bool special) {
  if (special) {
    g.SetForeColor(kSpecialBlue);
    g.SetPenWidth(1);
    DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Equator, 0.0);
    const double polar = 90 - model.Obliquity;
    DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Polar, below ? -polar : polar);
  }
  g.SetForeColor(f.Colours->Selected);
  g.SetTextSize(16);
  g.SetPenWidth(1);
  DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Selected,
                   model.Latitude(kEarthOrbitTab));
}

}  // namespace

void DrawFaceOnView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in,
                    bool below) {
  const double R = f.EarthRadius;
  const double ex = static_cast<double>(f.cx) + f.EarthOffset.x;
  const double ey = below ? static_cast<double>(f.cy) + f.EarthOffset.y
                          : static_cast<double>(f.cy) - f.EarthOffset.y;

  // The Sun and the orbit stay while the Earth goes round.
  const double a = model.MajorEllipticalAxis;
  const double b = model.MinorEllipticalAxis;
  const bool paper = f.Colours == &kColoursOnPaper;
  g.DrawLayer(paper ? "EarthOrbit/face-on/paper" : "EarthOrbit/face-on", [&] {
    DrawSun(g, f);
    g.SetForeColor(f.Colours->Orbit);
    g.SetPenWidth(2);
    g.DrawOval(static_cast<double>(f.cx) - a, static_cast<double>(f.cy) - b, 2 * a, 2 * b);
  });

  // The halves' angles run clockwise on screen from +x; so measured, the
  // lit half faces the Sun in both views.
  ArcShape half;
  half.ArcAngle = model.Pi;
  half.Width = 2 * R;
  half.Height = half.Width;
  half.StartAngle = below ? model.Pi / 2 + model.ThetaFocus : model.Pi / 2 - model.ThetaFocus;
  half.FillColor = kCream;
  g.DrawShape(half, ex, ey);
  half.StartAngle += model.Pi;
  half.FillColor = f.Colours->Night;
  g.DrawShape(half, ex, ey);

  DrawFaceOnLatitudeCircles(g, model, f, ex, ey, R, below, in.SpecialLatitudes);

  g.SetForeColor(kBlack);
  g.SetPenWidth(1);
  g.DrawOval(ex - R, ey - R, 2 * R, 2 * R);

  if (in.Perpendicular) {
    g.SetForeColor(f.Colours->Cross);
    g.SetPenWidth(1);
    g.DrawLine(ex + 4, ey - 4, ex - 4, ey + 4);
    g.DrawLine(ex + 4, ey + 4, ex - 4, ey - 4);
  }

  // From below the pole stands mirrored top to bottom and reflected
  // through the Earth's centre: only its x offset changes sign.
  const OrbitPoint P = model.CalculatePoleOffset(R);
  const OrbitPoint Q = model.CalculatePoleOffset(R + 50);
  const double poleX = below ? ex + P.x : ex - P.x;
  const double poleY = ey - P.y;
  const double axisX = below ? ex + Q.x : ex - Q.x;
  const double axisY = ey - Q.y;
  g.SetForeColor(kBlue);
  g.FillOval(poleX - 2, poleY - 2, 6, 6);
  g.SetForeColor(kRed);
  g.SetPenWidth(2);
  g.DrawLine(poleX, poleY, axisX, axisY);

  if (in.SpecialLatitudes) {
    g.SetTextFont("Helvetica");
    g.SetTextSize(18);
    g.SetForeColor(kSpecialBlue);
    g.DrawText("Blue half circle represents the Equator (0°).", f.W - 400, f.H - 80);
    g.DrawText(below ? "The small blue circle is the Antarctic Circle (66.5°S)."
                     : "The small blue circle is the Arctic Circle (66.5°N).",
               f.W - 400, f.H - 60);
  }
}

}  // namespace corvanel::earth_orbit
