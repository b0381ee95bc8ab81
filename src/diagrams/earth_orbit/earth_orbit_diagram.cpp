#include "diagrams/earth_orbit/earth_orbit_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "diagrams/shared/day_info_block.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSeasonYellow{255, 255, 0};
constexpr Rgb kSunYellow{240, 240, 0};
constexpr Rgb kOrbitGreen{150, 255, 150};
constexpr Rgb kLitHalf{245, 245, 200};
constexpr Rgb kDarkHalf{220, 220, 220};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kAxisRed{255, 0, 0};
constexpr Rgb kPoleBlue{0, 0, 255};
constexpr Rgb kEquatorBlue{0, 0, 255};
constexpr Rgb kSpecialBlue{100, 100, 255};
constexpr Rgb kSelectedFaceOn{255, 127, 0};
constexpr Rgb kSelectedSide{255, 120, 0};
constexpr Rgb kCrossCyan{0, 200, 200};
constexpr Rgb kPerpendicularCyan{0, 255, 255};

const std::string kEquatorLabel = "0º";

// A real canvas coordinate that becomes an integer is truncated toward zero.
std::int64_t Truncate(double value) { return static_cast<std::int64_t>(value); }

// The quantities every view shares, computed once per paint.
struct Frame {
  int W = 0;
  int H = 0;
  double OrbitScale = 0.0;
  double OrbitAngle = 0.0;
  OrbitPoint EarthOffset;
  double SunRadius = 0.0;
  double EarthRadius = 0.0;
  std::int64_t cx = 0;  // OrbitCentre
  std::int64_t cy = 0;
  std::int64_t SunX = 0;  // SunCentre
  std::int64_t SunY = 0;
};

void DrawSun(Graphics& g, const Frame& f) {
  g.SetForeColor(kSunYellow);
  g.FillOval(static_cast<double>(f.SunX) - f.SunRadius, static_cast<double>(f.SunY) - f.SunRadius,
             2 * f.SunRadius, 2 * f.SunRadius);
}

void DrawSeasonLabels(Graphics& g, const SolarModelState& model, std::int64_t day, int W) {
  const SeasonLabels labels = SeasonLabelsOf(model, day);
  if (labels.North == nullptr) {
    return;
  }
  const double x = W - 240;
  g.DrawText(labels.North, x, 30);
  g.DrawText(labels.South, x, 50);
}

// ---- Views from above and below ------------------------------------------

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
      return PlainNumberText(90 - model.Obliquity) + "ºN";
    }
    return model.LatitudeOut(kEarthOrbitTab);
  }
  // From below the labels are built from the latitude itself.
  if (latitude == 0) {
    return kEquatorLabel;
  }
  if (latitude < 0) {
    return PlainNumberText(-latitude) + "ºS";
  }
  return PlainNumberText(latitude) + "ºN";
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

void DrawFaceOnLatitudeCircles(Graphics& g, SolarModelState& model, double ex, double ey, double R,
                               bool below, bool special) {
  if (special) {
    g.SetForeColor(kSpecialBlue);
    g.SetPenWidth(1);
    DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Equator, 0.0);
    const double polar = 90 - model.Obliquity;
    DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Polar, below ? -polar : polar);
  }
  g.SetForeColor(kSelectedFaceOn);
  g.SetTextSize(16);
  g.SetPenWidth(1);
  DrawFaceOnCircle(g, model, ex, ey, R, below, CircleKind::Selected,
                   model.Latitude(kEarthOrbitTab));
}

void DrawFaceOnView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in,
                    bool below) {
  const double R = f.EarthRadius;
  const double ex = static_cast<double>(f.cx) + f.EarthOffset.x;
  const double ey = below ? static_cast<double>(f.cy) + f.EarthOffset.y
                          : static_cast<double>(f.cy) - f.EarthOffset.y;

  DrawSun(g, f);

  g.SetForeColor(kOrbitGreen);
  g.SetPenWidth(2);
  const double a = model.MajorEllipticalAxis;
  const double b = model.MinorEllipticalAxis;
  g.DrawOval(static_cast<double>(f.cx) - a, static_cast<double>(f.cy) - b, 2 * a, 2 * b);

  // The halves' angles run clockwise on screen from +x; so measured, the
  // lit half faces the Sun in both views.
  ArcShape half;
  half.ArcAngle = model.Pi;
  half.Width = 2 * R;
  half.Height = half.Width;
  half.StartAngle = below ? model.Pi / 2 + model.ThetaFocus : model.Pi / 2 - model.ThetaFocus;
  half.FillColor = kLitHalf;
  g.DrawShape(half, ex, ey);
  half.StartAngle += model.Pi;
  half.FillColor = kDarkHalf;
  g.DrawShape(half, ex, ey);

  DrawFaceOnLatitudeCircles(g, model, ex, ey, R, below, in.SpecialLatitudes);

  g.SetForeColor(kBlack);
  g.SetPenWidth(1);
  g.DrawOval(ex - R, ey - R, 2 * R, 2 * R);

  if (in.Perpendicular) {
    g.SetForeColor(kCrossCyan);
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
  g.SetForeColor(kPoleBlue);
  g.FillOval(poleX - 2, poleY - 2, 6, 6);
  g.SetForeColor(kAxisRed);
  g.SetPenWidth(2);
  g.DrawLine(poleX, poleY, axisX, axisY);

  if (in.SpecialLatitudes) {
    g.SetTextFont("Helvetica");
    g.SetTextSize(18);
    g.SetForeColor(kSpecialBlue);
    g.DrawText("Blue half circle represents the Equator (0º).", f.W - 400, f.H - 80);
    g.DrawText(below ? "The small blue cirlce is the Antarctic Circle (66.5ºS)."
                     : "The small blue circle is the Arctic Circle (66.5ºN).",
               f.W - 400, f.H - 60);
  }
}

// ---- View from the side ----------------------------------------------------

void DrawEarthDisc(Graphics& g, double Ex, double cy, double R) {
  g.SetForeColor(kLitHalf);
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
  g.SetForeColor(kDarkHalf);
  g.FillPolygon(std::span<const std::int64_t>(night).subspan(1, 360));
}

void DrawEarthOutline(Graphics& g, double Ex, double cy, double R) {
  g.SetForeColor(kBlack);
  g.SetPenWidth(1);
  g.DrawOval(Ex - R, cy - R, 2 * R, 2 * R);
}

void DrawPerpendicularAndAxis(Graphics& g, const SolarModelState& model, double Ex, double cy,
                              double R, bool perpendicular) {
  const double s = std::sin(model.Obliquity * model.DtR);
  const double c = std::cos(model.Obliquity * model.DtR);
  const double p = std::sin(model.Precession * model.DtR);
  const double outer = R + 50;

  if (perpendicular) {
    g.SetPenWidth(2);
    g.SetForeColor(kPerpendicularCyan);
    g.DrawLine(Ex, cy - R, Ex, cy - R - 50);
    g.DrawLine(Ex, cy + R, Ex, cy + R + 50);
  }
  g.SetPenWidth(2);
  // The north pole faces the viewer: the upper half of the axis starts on
  // the disc, the lower half where it comes out from behind the rim.
  const double A = model.CalculateSideViewAxisAngle();
  g.SetForeColor(kAxisRed);
  g.DrawLine(Ex - R * s * p, cy - R * c, Ex - outer * s * p, cy - outer * c);
  g.DrawLine(Ex + R * std::sin(A), cy + R * std::cos(A), Ex + outer * s * p, cy + outer * c);
  if (perpendicular) {
    g.SetForeColor(kPerpendicularCyan);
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
  if (declination > 0) {
    return FormatNumber(declination, "##.0") + "ºN";
  }
  if (declination < 0) {
    return FormatNumber(-declination, "##.0") + "ºS";
  }
  return kEquatorLabel;
}

void DrawSideViewLatitudeCircles(Graphics& g, SolarModelState& model, const Frame& f,
                                 bool special) {
  if (special) {
    DrawSideCircle(g, model, f, 0.0, kEquatorBlue, kEquatorLabel);
    DrawSideCircle(g, model, f, model.Declination, kMagenta,
                   DeclinationCircleLabel(model.Declination));
  }
  DrawSideCircle(g, model, f, model.Latitude(kEarthOrbitTab), kSelectedSide,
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
  g.DrawText("Blue line represents the Equator (0º).", f.W - 420, f.H - 160);
}

void DrawSideView(Graphics& g, SolarModelState& model, const Frame& f, const EarthOrbitInputs& in) {
  const double R = f.EarthRadius;
  const double cx = static_cast<double>(f.cx);
  const double cy = static_cast<double>(f.cy);
  const double Ex = cx + f.EarthOffset.x;

  g.SetForeColor(kOrbitGreen);
  g.SetPenWidth(2);
  g.DrawLine(cx - model.MajorEllipticalAxis, cy, cx + model.MajorEllipticalAxis, cy);

  // From Pi on, the Earth lies nearer the viewer than the Sun and covers it.
  const bool earthInFront = f.OrbitAngle >= model.Pi;
  if (earthInFront) {
    DrawSun(g, f);
    DrawEarthDisc(g, Ex, cy, R);
    DrawNightPolygon(g, model, f, Ex, earthInFront);
    DrawEarthOutline(g, Ex, cy, R);
    DrawPerpendicularAndAxis(g, model, Ex, cy, R, in.Perpendicular);
    DrawSideViewLatitudeCircles(g, model, f, in.SpecialLatitudes);
  } else {
    DrawEarthDisc(g, Ex, cy, R);
    DrawNightPolygon(g, model, f, Ex, earthInFront);
    DrawSideViewLatitudeCircles(g, model, f, in.SpecialLatitudes);
    DrawEarthOutline(g, Ex, cy, R);
    DrawPerpendicularAndAxis(g, model, Ex, cy, R, in.Perpendicular);
    DrawSun(g, f);
  }
  DrawSideViewLegend(g, f, in.SpecialLatitudes);
}

// ---- Footer ----------------------------------------------------------------

void DrawFooter(Graphics& g, const Frame& f, const EarthOrbitInputs& in) {
  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  g.SetForeColor(kOrbitGreen);
  if (const char* apsis = ApsisText(in.Day)) {
    g.DrawText(apsis, 20, f.H - 120);
  }
  g.SetForeColor(kWhite);
  g.DrawText("Sizes and distances not to scale.", 20, f.H - 100);
  g.DrawText("Blue dot is the North Pole (90ºN).", 20, f.H - 80);
  g.DrawText("Red line is Earth's axis of rotation.", 20, f.H - 60);
  g.DrawText("Orange circle is the selected latitude.", 20, f.H - 40);
  if (in.Perpendicular) {
    g.DrawText(in.View == kViewFromSide
                   ? "Cyan line is Earth-centered perpendicular line to Earth's orbit."
                   : "Cyan 'X' located over Earth-centered perpendicular line to Earth's orbit.",
               20, f.H - 20);
  }
}

}  // namespace

SeasonLabels SeasonLabelsOf(const SolarModelState& model, std::int64_t day) {
  if (day == model.DaySummerSolstice) {
    return {"N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solistice"};
  }
  if (day == model.DayWinterSolstice) {
    return {"N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solistice"};
  }
  if (day == model.DaySpringEquinox) {
    return {"N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"};
  }
  if (day == model.DayFallEquinox) {
    return {"N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"};
  }
  return {};
}

const char* ApsisText(std::int64_t day) {
  if (day == 4) return "At perihelion (closest to Sun).";
  if (day == 186) return "At aphelion (farthest from Sun).";
  return nullptr;
}

void DrawEarthOrbit(Graphics& g, SolarModelState& model, const EarthOrbitInputs& in) {
  Frame f;
  f.W = g.Width();
  f.H = g.Height();

  g.SetForeColor(kBlack);
  g.FillRect(0, 0, f.W, f.H);
  // An empty surface has no scale: every distance would be 0/0.
  if (f.W <= 0 || f.H <= 0) {
    return;
  }
  const double W = f.W;
  const double H = f.H;

  f.OrbitScale = std::min(W * 210 / 800, H * 210 / 685);
  model.CalculateOrbitalParameters(f.OrbitScale);

  // Days 1 to 3 come before perihelion; here they count as the end of the
  // previous turn, so the angle lies in [0, 2 Pi).
  f.OrbitAngle = model.CalculateOrbitAngle(in.Day);
  if (f.OrbitAngle < 0) {
    f.OrbitAngle += 2 * model.Pi;
  }
  f.EarthOffset = {std::cos(f.OrbitAngle) * model.MajorEllipticalAxis,
                   std::sin(f.OrbitAngle) * model.MinorEllipticalAxis};
  model.CalculateDeclination(f.EarthOffset.x, f.EarthOffset.y);

  f.SunRadius = std::min(W * 50 / 800, H * 50 / 685);
  f.EarthRadius = std::min(W * 75 / 800, H * 75 / 685);
  f.cx = Truncate(W / 2);
  f.cy = Truncate(H / 2 - 50);
  f.SunX = Truncate(static_cast<double>(f.cx) + model.cFocus);
  f.SunY = f.cy;

  g.SetTextFont("Helvetica");
  g.SetTextSize(16);
  g.SetForeColor(kWhite);
  model.CalculateDate(in.Day);
  DayInfoBlock header;
  header.Left = 20;
  header.Top = 0;
  header.BlockColor = kWhite;
  header.DeclinationColor = in.SpecialLatitudes && in.View == kViewFromSide ? kMagenta : kWhite;
  header.AllLines = true;
  header.Tab = kEarthOrbitTab;
  header.SemiMajorAxis = f.OrbitScale;
  header.EarthOffset = f.EarthOffset;
  DrawDayInfoBlock(g, model, header);

  model.CalculateYearOfDeclinations();
  g.SetForeColor(kSeasonYellow);
  DrawSeasonLabels(g, model, in.Day, f.W);

  if (in.View == kViewFromAbove) {
    DrawFaceOnView(g, model, f, in, false);
  } else if (in.View == kViewFromSide) {
    DrawSideView(g, model, f, in);
  } else if (in.View == kViewFromBelow) {
    DrawFaceOnView(g, model, f, in, true);
  }

  DrawFooter(g, f, in);
}

}  // namespace corvanel
