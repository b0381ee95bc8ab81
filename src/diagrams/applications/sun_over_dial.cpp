/*
 * Works out the horizontal dial for a canvas, draws the head that every dial topic shares, then
 * hands over to the topic's pole or general face. It also computes the Sun's position over the
 * dial. SunOverDial builds the side-view chord and the top-view path once, then gives the Sun's
 * height, altitude and offset at a time-bar step or a minute of the trace. Free helpers place the
 * Sun and the turning shadow at a pole, and lay out the building's shadow as a polygon or an axis
 * rectangle.
 */
#include "diagrams/applications/sun_over_dial.h"

#include <algorithm>
#include <cmath>

#include "diagrams/shared/compass_letters.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "model/clamp_unit.h"
#include "model/number_format.h"

namespace corvanel::applications {

using namespace palette;

namespace {

constexpr double kLetterSize = 18;
// The canvas's design height: the dial's radius is 300 at 700 x 685.
constexpr double kDesignHeight = 685;
// Slightly less than a full turn, as the disc was always drawn.
constexpr double kFullTurn = 6.283;
constexpr double kSunMarkerSize = 8;

// Which quadrant the Sun stands in during each quarter of the day at the
// north and the south pole: the shadow turns clockwise at the north pole,
// counter-clockwise at the south pole.
constexpr std::array<SunQuadrant, 4> kNorthPoleQuarters{
    SunQuadrant::NorthEast, SunQuadrant::SouthEast, SunQuadrant::SouthWest, SunQuadrant::NorthWest};
// Indexed by the day's quarter minus one in PoleShadowAt.
constexpr std::array<SunQuadrant, 4> kSouthPoleQuarters{
    SunQuadrant::SouthEast, SunQuadrant::NorthEast, SunQuadrant::NorthWest, SunQuadrant::SouthWest};

// The label beside a shadow along an axis stands on the Sun's side, except
// east, where it stands above the shadow.
Offset AxisLabelOffset(AxisShadow axis) {
  // Label offsets are fixed pixels; they do not grow with Unit().
  switch (axis) {
    case AxisShadow::South:
      return {-20, -40};
    case AxisShadow::North:
      return {-20, 40};
    case AxisShadow::West:
      return {30, -20};
    case AxisShadow::East:
      return {50, -20};
    case AxisShadow::None:
      break;
  }
  return {};
}

}  // namespace

// The negated comparison puts any latitude of 90 or more in magnitude on the pole side, not just
// ±90.
bool Dial::AtPole() const { return !(90 > std::fabs(Latitude)); }

Dial DialFor(const Graphics& g, const SolarModelState& model, const ApplicationsInputs& in) {
  return DialFor(g.Width(), g.Height(), model, in);
}

Dial DialFor(int width, int height, const SolarModelState& model, const ApplicationsInputs& in) {
  Dial dial;
  // Assigning through the base reference replaces only the geometry part; the other fields are set
  // below.
  static_cast<DialGeometry&>(dial) = DialGeometry::Fit(width, height, kDesignHeight);
  dial.TimeStep = in.TimeStep;
  // A time step is 4 minutes, so step 180 gives minute 720, noon, the same scale AtTimeStep uses.
  dial.MinuteOfDay = 4 * in.TimeStep;
  dial.Latitude = model.Latitude(kApplicationsTab);
  dial.Declination = model.Declination;
  dial.DtR = model.DtR;
  dial.Pi = model.Pi;
  return dial;
}

void DrawDialTopic(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                   const DialTopic& topic) {
  Dial dial = DialFor(g, model, in);
  // With a radius under one pixel even the head and captions are skipped.
  if (!dial.Drawable()) return;
  // Every direction from the north pole is south, and north from the south
  // pole.
  PoleCase pole = PoleCase::None;
  // Only exactly ±90 gets the all-"S" or all-"N" ring; any other latitude keeps the ordinary
  // letters.
  if (dial.Latitude == 90) {
    pole = PoleCase::North;
  } else if (dial.Latitude == -90) {
    pole = PoleCase::South;
  }
  DrawCompassLetters(g, dial.cx, dial.cy, dial.r, CompassForm::Ring, pole, kLetterSize);
  g.SetForeColor(kBlack);

  // DialFor copied the model's earlier declination, so the day's value is recomputed here and
  // copied into the dial before DrawDialFace. The face and SunOverDial depend on this order.
  model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  dial.Declination = model.Declination;

  const double halfWidth = dial.W / 2.0;
  g.DrawText(topic.Caption, halfWidth + 120, dial.H - 40);
  // Unit() is r / 300, so this figure reads 300 on any drawable surface.
  g.DrawText("Green circle’s radius is " + FormatNumber(dial.r / dial.Unit(), "###") + " units.",
             halfWidth + 80, dial.H - 20);
  g.DrawText(in.DateText + "  " + ShownTimeOfDay(model, in, true), 20, 30);
  g.DrawText(in.LatitudeText, 50, 50);
  DrawDialFace(g, model, dial, in, topic);
}

void DrawDialFace(Graphics& g, const SolarModelState& model, const Dial& dial,
                  const ApplicationsInputs& in, const DialTopic& topic) {
  // Uses AtPole(), so a latitude past ±90 also gets the pole construction, though the letters
  // above stay ordinary.
  if (dial.AtPole()) {
    topic.AtPole(g, dial, in);
  } else {
    topic.AwayFromPoles(g, model, dial, in);
  }
}

// N and M lie on the circle at angles phi - delta and phi + delta. The chord between them is the
// day's path seen edge-on, with C its midpoint and Hc its half length.
SunChord CalculateSunriseByChord(double r, double latitude, double declination, double dtr) {
  SunChord c;
  const double phi = latitude;
  const double delta = declination;
  c.Nx = -r * std::sin((phi - delta) * dtr);
  c.Ny = r * std::cos((phi - delta) * dtr);
  c.Mx = r * std::sin((phi + delta) * dtr);
  c.My = -r * std::cos((phi + delta) * dtr);
  c.Cx = (c.Nx + c.Mx) / 2;
  c.Cy = (c.Ny + c.My) / 2;
  c.Hc = std::hypot(c.Nx - c.Mx, c.Ny - c.My) / 2;

  // Example: delta 23.5 and phi 70 gives 70 >= 66.5, so the Sun never sets; sunrise is 0 and
  // sunset 24.
  if (-90 - delta >= phi || phi >= 90 - delta) {
    // The Sun does not set: the day runs from midnight to midnight.
    c.SunriseHour = 0;
  } else if (phi > 90 + delta || phi < delta - 90) {
    // The Sun does not rise.
    c.Rises = false;
    // Sunset becomes 24 - 12 = 12, a day of zero length; Rises = false tells callers to draw no
    // trace.
    c.SunriseHour = 12;
  } else {
    // Where the chord crosses the horizon; on the equator the chord is
    // upright and crosses it straight below its centre.
    double xh = c.Nx;
    // At the equator with delta 0, N = (0, r) and M = (0, -r), so xh stays 0. Reach is then 0 / r
    // = 0 and sunrise is 6.
    if (c.Nx != c.Mx) {
      const double slope = (c.Ny - c.My) / (c.Nx - c.Mx);
      // The x where line N-M crosses the horizon y = 0.
      xh = c.Nx - c.Ny / slope;
    }
    // The horizon crossing's distance from the path's centre, as a fraction of the half chord; a
    // zero-length chord counts as 0.
    const double reach = c.Hc > 0 ? std::hypot(xh - c.Cx, c.Cy) / c.Hc : 0.0;
    // Dividing by 15 degrees per hour, in radians, turns the angle into hours before or after 6.
    const double s = std::asin(ClampUnit(reach)) / (15 * dtr);
    // A centre below the horizon delays sunrise past 6; a centre above brings it earlier.
    c.SunriseHour = c.Cy <= 0 ? 6 + s : 6 - s;
  }
  c.SunsetHour = 24 - c.SunriseHour;
  // Minutes are truncated, so 6.51 hours gives 390.
  c.SunriseMinute = static_cast<std::int64_t>(60 * c.SunriseHour);
  c.SunsetMinute = static_cast<std::int64_t>(60 * c.SunsetHour);
  return c;
}

// The chord and path use the dial's declination at construction, so build this after DrawDialTopic
// has set the day's value. The top-view path takes 90 - latitude.
SunOverDial::SunOverDial(const SolarModelState& model, const Dial& dial)
    : dial_(dial),
      chord_(CalculateSunriseByChord(dial.r, dial.Latitude, dial.Declination, dial.DtR)),
      top_(model.CalculateSunPathParameters(dial.r, 90 - dial.Latitude, dial.Declination, 0, 0)) {}

SunAt SunOverDial::AtTimeStep(std::int64_t timeStep) const {
  const double t = static_cast<double>(4 * timeStep) / 60.0;
  // At t = 6 the height is Cy, and at noon it is Ny. The two angles sum to pi, so both forms give
  // the same sine; they differ only by rounding, which keeps each end exact.
  const double rise =
      timeStep <= 180 ? std::sin((t - 6) * dial_.Pi / 12) : std::sin((18 - t) * dial_.Pi / 12);
  // The path position is counted in 4-minute steps; AtMinute divides by 4 to match.
  return At(chord_.Cy + rise * (chord_.Ny - chord_.Cy), static_cast<double>(timeStep));
}

SunAt SunOverDial::AtMinute(std::int64_t minute) const {
  const double t = static_cast<double>(minute) / 60.0;
  const double rise = std::sin((t - 6) * dial_.Pi / 12);
  return At(chord_.Cy + rise * (chord_.Ny - chord_.Cy), static_cast<double>(minute) / 4.0);
}

SunAt SunOverDial::At(double height, double pathPosition) const {
  SunAt sun;
  sun.Height = height;
  // The altitude comes from the height as a fraction of the radius. Up is true from a height of 0,
  // so a Sun on the horizon counts as up.
  sun.Altitude = std::asin(ClampUnit(height / dial_.r)) / dial_.DtR;
  sun.Up = height >= 0;
  // South of the equator the path is read 180 positions further on, and x is mirrored.
  if (dial_.Latitude >= 0) {
    const OrbitPoint p = top_.At(pathPosition - 90);
    sun.OffsetX = p.x;
    sun.OffsetY = p.y;
  } else {
    const OrbitPoint p = top_.At(pathPosition - 270);
    sun.OffsetX = -p.x;
    sun.OffsetY = p.y;
  }
  return sun;
}

void DrawDialDisc(Graphics& g, const Dial& dial, Rgb fill) {
  ArcShape disc;
  disc.StartAngle = 0;
  disc.ArcAngle = kFullTurn;
  disc.Width = 2 * dial.r;
  disc.Height = disc.Width;
  disc.FillColor = fill;
  g.DrawShape(disc, dial.W / 2.0, dial.H / 2.0);
  g.SetForeColor(kWhite);
  g.SetPenWidth(1);
  const auto cx = static_cast<double>(dial.cx);
  const auto cy = static_cast<double>(dial.cy);
  // The diameters run through (cx, cy), while the disc is placed by the surface's centre.
  g.DrawLine(cx - dial.r, cy, cx + dial.r, cy);
  g.DrawLine(cx, cy - dial.r, cx, cy + dial.r);
}

void DrawSunMarker(Graphics& g, const Dial& dial, double offsetX, double offsetY, Rgb color) {
  g.SetForeColor(color);
  // The corner is offset by half the marker, so the marker is centred on the point; the corner is
  // not rounded.
  g.FillOval(static_cast<double>(dial.cx) + offsetX - kSunMarkerSize / 2,
             static_cast<double>(dial.cy) + offsetY - kSunMarkerSize / 2, kSunMarkerSize,
             kSunMarkerSize);
}

Offset QuadrantLabelOffset(SunQuadrant quadrant) {
  switch (quadrant) {
    case SunQuadrant::SouthEast:
      return {25, 30};
    case SunQuadrant::NorthEast:
      return {25, -25};
    case SunQuadrant::NorthWest:
      return {-36, -30};
    case SunQuadrant::SouthWest:
      return {-40, 40};
    case SunQuadrant::None:
      break;
  }
  return {};
}

void DrawRelativeShadowLabel(Graphics& g, const Dial& dial, const ApplicationsInputs& in,
                             double length, Offset at) {
  if (!in.ShowShadowLength) return;
  g.DrawText(RelativeShadowText(length), static_cast<double>(dial.cx + at.x),
             static_cast<double>(dial.cy + at.y));
}

AxisShadow AxisShadowOf(double sx, double sy) {
  // Example: a Sun at (95, 0.5) is more than 89 out and within a pixel of the x axis, so its
  // shadow lies west.
  if (sx > 89 && std::fabs(sy) < 1) return AxisShadow::West;
  if (sy < -89 && std::fabs(sx) < 1) return AxisShadow::South;
  if (sx < -89 && std::fabs(sy) < 1) return AxisShadow::East;
  if (sy > 89 && std::fabs(sx) < 1) return AxisShadow::North;
  return AxisShadow::None;
}

PoleSun PoleSunAt(const Dial& dial, double dayAngle) {
  PoleSun sun;
  const double delta = dial.Declination;
  // Example: latitude 90 with delta 10 gives |100| > 90, polar day; with delta -10 it gives 80,
  // polar night.
  sun.PolarDay = std::fabs(dial.Latitude + delta) > 90;
  if (sun.PolarDay) {
    // Only the altitude matters here, so the offsets are passed as 0; in polar night Length stays
    // 0.
    sun.Length = CalculateShadowLength(std::fabs(delta), 0, 0, dial.DtR).Length;
  }
  const double r = dial.r;
  // The Sun's circle over the dial shrinks by cos delta.
  const double cosDelta = std::cos(delta * dial.DtR);
  if (dial.NorthPole()) {
    // At day angle 0 this gives (about 0, -r cos delta) at the north pole; the south branch gives
    // (0, r cos delta).
    sun.OffsetX = -r * std::sin((dayAngle - 180) * dial.DtR) * cosDelta;
    sun.OffsetY = r * std::cos((dayAngle - 180) * dial.DtR) * cosDelta;
  } else {
    sun.OffsetX = r * std::sin(dayAngle * dial.DtR) * cosDelta;
    sun.OffsetY = r * std::cos(dayAngle * dial.DtR) * cosDelta;
  }
  return sun;
}

PoleShadow PoleShadowAt(const Dial& dial, double dayAngle, double length) {
  PoleShadow shadow;
  int quarter = 0;
  double angle = 0;  // from the east-west diameter, degrees
  // The quarters are open intervals, so exact multiples of 90 fall through to the axis cases.
  // Example: day angle 30 is quarter 1 with angle 60.
  if (dayAngle > 0 && dayAngle < 90) {
    quarter = 1;
    angle = 90 - dayAngle;
  } else if (dayAngle > 90 && dayAngle < 180) {
    quarter = 2;
    angle = dayAngle - 90;
  } else if (dayAngle > 180 && dayAngle < 270) {
    quarter = 3;
    angle = 270 - dayAngle;
  } else if (dayAngle > 270 && dayAngle < 360) {
    quarter = 4;
    angle = dayAngle - 270;
  }
  const bool north = dial.NorthPole();
  if (quarter > 0) {
    const auto index = static_cast<std::size_t>(quarter - 1);
    shadow.Quadrant = north ? kNorthPoleQuarters[index] : kSouthPoleQuarters[index];
    const double c = length * std::cos(angle * dial.DtR);
    const double s = length * std::sin(angle * dial.DtR);
    // Opposite the Sun's quadrant.
    const bool sunEast =
        shadow.Quadrant == SunQuadrant::SouthEast || shadow.Quadrant == SunQuadrant::NorthEast;
    const bool sunSouth =
        shadow.Quadrant == SunQuadrant::SouthEast || shadow.Quadrant == SunQuadrant::SouthWest;
    // The tip points away from the Sun's quadrant, e.g. a south-east Sun gives (-c, -s).
    shadow.dx = sunEast ? -c : c;
    shadow.dy = sunSouth ? -s : s;
    shadow.Label = QuadrantLabelOffset(shadow.Quadrant);
    return shadow;
  }
  // 0 and 360 are the same midnight. Any other angle outside the cases leaves no quadrant, no axis
  // and a zero tip.
  if (dayAngle == 0 || dayAngle == 360) {
    shadow.Axis = north ? AxisShadow::South : AxisShadow::North;
  } else if (dayAngle == 90) {
    shadow.Axis = AxisShadow::West;
  } else if (dayAngle == 180) {
    shadow.Axis = north ? AxisShadow::North : AxisShadow::South;
  } else if (dayAngle == 270) {
    shadow.Axis = AxisShadow::East;
  }
  switch (shadow.Axis) {
    case AxisShadow::South:
      shadow.dy = length;
      break;
    case AxisShadow::North:
      shadow.dy = -length;
      break;
    case AxisShadow::West:
      shadow.dx = -length;
      break;
    case AxisShadow::East:
      shadow.dx = length;
      break;
    case AxisShadow::None:
      break;
  }
  shadow.Label = AxisLabelOffset(shadow.Axis);
  return shadow;
}

void DrawPoleSunMarker(Graphics& g, const Dial& dial, const PoleSun& sun, Rgb color) {
  g.SetForeColor(color);
  // Unlike DrawSunMarker, the corner is truncated to whole pixels.
  const double x = std::trunc(static_cast<double>(dial.cx) + sun.OffsetX - kSunMarkerSize / 2);
  const double y = std::trunc(static_cast<double>(dial.cy) + sun.OffsetY - kSunMarkerSize / 2);
  g.FillOval(x, y, kSunMarkerSize, kSunMarkerSize);
}

std::array<std::int64_t, 12> ShadowOutline(SunQuadrant quadrant, double tipX, double tipY,
                                           double unit) {
  // P1, P2 (the corner diagonally opposite the Sun) and P3, clockwise.
  struct Corners {
    std::int64_t x1, y1, x2, y2, x3, y3;
  };
  // h is truncated once, so all six points share the same whole-pixel half side.
  const std::int64_t h = Truncate(20 * unit);  // half the building's side
  Corners k{};
  switch (quadrant) {
    case SunQuadrant::SouthEast:
      k = {-h, h, -h, -h, h, -h};
      break;
    case SunQuadrant::NorthEast:
      k = {h, h, -h, h, -h, -h};
      break;
    case SunQuadrant::NorthWest:
      k = {h, -h, h, h, -h, h};
      break;
    case SunQuadrant::SouthWest:
      k = {-h, -h, h, -h, h, h};
      break;
    case SunQuadrant::None:
      // No quadrant gives twelve zeros, a polygon of no area.
      return {};
  }
  const auto moved = [](std::int64_t corner, double by) {
    return Truncate(static_cast<double>(corner) + by);
  };
  // The outline runs P1, P2, P3 and then back through the moved P3, P2 and P1, so the edges close
  // without crossing.
  return {k.x1,
          k.y1,
          k.x2,
          k.y2,
          k.x3,
          k.y3,
          moved(k.x3, tipX),
          moved(k.y3, tipY),
          moved(k.x2, tipX),
          moved(k.y2, tipY),
          moved(k.x1, tipX),
          moved(k.y1, tipY)};
}

std::array<double, 4> AxisShadowRectangle(AxisShadow axis, const Dial& dial, double length) {
  const auto cx = static_cast<double>(dial.cx);
  const auto cy = static_cast<double>(dial.cy);
  const double u = dial.Unit();
  const double h = 20 * u;       // half the building's side
  // The west and north rectangles start 19 units out, one unit inside the building's 20-unit half
  // side. The east and south ones start at the side itself.
  const double inside = 19 * u;  // to its outermost column or row
  switch (axis) {
    case AxisShadow::West:
      return {cx - inside - length, cy - h, length, 2 * h};
    case AxisShadow::South:
      return {cx - h, cy + h, 2 * h, length};
    case AxisShadow::East:
      return {cx + h, cy - h, length, 2 * h};
    case AxisShadow::North:
      return {cx - h, cy - inside - length, 2 * h, length};
    case AxisShadow::None:
      break;
  }
  return {};
}

}  // namespace corvanel::applications
