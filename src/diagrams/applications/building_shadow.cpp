// "Impact of Shadows": a cube-shaped building 40 units on a side at the
// centre of a ground disc seen from above, and its shadow at the chosen
// time: the two parallelograms its roof edges sweep away from the Sun, or a
// rectangle when the Sun stands on one of the disc's axes.
#include <array>
#include <cstdint>
#include <span>

#include "diagrams/applications/sun_over_dial.h"
#include "diagrams/shared/palette.h"

namespace corvanel::applications {

using namespace palette;

namespace {

constexpr Rgb kBuildingAtNight{0, 0, 200};
constexpr Rgb kBuildingInPolarNight{0, 0, 155};

void FillBuilding(Graphics& g, const Dial& dial, Rgb color) {
  g.SetForeColor(color);
  const double side = 40 * dial.Unit();
  g.FillRect(static_cast<double>(dial.cx) - side / 2, static_cast<double>(dial.cy) - side / 2, side,
             side);
}

// The outline's points moved from offsets to the canvas, and filled.
void FillOutline(Graphics& g, const Dial& dial, std::array<std::int64_t, 12> outline) {
  for (std::size_t i = 0; i < outline.size(); i += 2) {
    outline[i] += dial.cx;
    outline[i + 1] += dial.cy;
  }
  g.FillPolygon(std::span<const std::int64_t>(outline));
}

// A shadow `length` units long along an axis.
void FillAxisShadow(Graphics& g, const Dial& dial, AxisShadow axis, double length) {
  const std::array<double, 4> rect =
      AxisShadowRectangle(axis, dial, DrawnReach(length * dial.Unit(), g));
  g.FillRect(rect[0], rect[1], rect[2], rect[3]);
}

void DrawBuildingAwayFromPoles(Graphics& g, const SolarModelState& model, const Dial& dial,
                               const ApplicationsInputs& in) {
  g.SetForeColor(kBlack);
  g.SetTextSize(20);
  const SunOverDial path(model, dial);
  const SunAt sun = path.AtTimeStep(dial.TimeStep);
  if (!sun.Up) {
    DrawDialDisc(g, dial, kNightGreen);
    FillBuilding(g, dial, kBuildingAtNight);
    DrawSunMarker(g, dial, sun.OffsetX, sun.OffsetY, kBlack);
    return;
  }
  DrawDialDisc(g, dial, kPaleGreen);
  FillBuilding(g, dial, kBlue);
  const Shadow shadow = CalculateShadowLength(sun.Altitude, sun.OffsetX, sun.OffsetY, dial.DtR);
  g.SetForeColor(kBlack);
  // A Sun on the horizon casts no shadow that could be drawn.
  if (shadow.Cast) {
    const double u = dial.Unit();
    const double scale = u * ReachScale(shadow.Length * u, g);
    const std::array<std::int64_t, 12> outline =
        ShadowOutline(shadow.Quadrant, shadow.TipX * scale, shadow.TipY * scale, u);
    if (shadow.Quadrant != SunQuadrant::None) {
      DrawRelativeShadowLabel(g, dial, in, shadow.Length, QuadrantLabelOffset(shadow.Quadrant));
    }
    g.SetForeColor(kBlack);
    const AxisShadow axis = AxisShadowOf(sun.OffsetX, sun.OffsetY);
    if (axis != AxisShadow::None) {
      FillAxisShadow(g, dial, axis, shadow.Length);
    } else if (shadow.Quadrant != SunQuadrant::None) {
      FillOutline(g, dial, outline);
    }
  }
  DrawSunMarker(g, dial, sun.OffsetX, sun.OffsetY, kSunGold);
}

void DrawBuildingAtPole(Graphics& g, const Dial& dial, const ApplicationsInputs& in) {
  g.SetForeColor(kBlack);
  g.SetTextSize(18);
  g.SetTextFont("Helvetica");
  const double dayAngle = static_cast<double>(dial.MinuteOfDay) / 4.0;
  const PoleSun sun = PoleSunAt(dial, dayAngle);
  if (!sun.PolarDay) {
    DrawDialDisc(g, dial, kNightGreen);
    FillBuilding(g, dial, kBuildingInPolarNight);
    DrawPoleSunMarker(g, dial, sun, kBlack);
    return;
  }
  DrawDialDisc(g, dial, kPaleGreen);
  FillBuilding(g, dial, kBlue);
  const PoleShadow shadow = PoleShadowAt(dial, dayAngle, sun.Length);
  std::array<std::int64_t, 12> outline{};
  if (shadow.Quadrant != SunQuadrant::None) {
    const double u = dial.Unit();
    const double scale = u * ReachScale(sun.Length * u, g);
    outline = ShadowOutline(shadow.Quadrant, shadow.dx * scale, shadow.dy * scale, u);
    // Still the building's blue.
    DrawRelativeShadowLabel(g, dial, in, sun.Length, shadow.Label);
  }
  g.SetForeColor(kBlack);
  if (shadow.Axis != AxisShadow::None) {
    FillAxisShadow(g, dial, shadow.Axis, sun.Length);
    DrawRelativeShadowLabel(g, dial, in, sun.Length, shadow.Label);
  } else if (shadow.Quadrant != SunQuadrant::None) {
    FillOutline(g, dial, outline);
  }
  DrawPoleSunMarker(g, dial, sun, kSunGold);
}

}  // namespace

const DialTopic& BuildingTopic() {
  static const DialTopic topic{"Blue building is 40 unit cube.", DrawBuildingAwayFromPoles,
                               DrawBuildingAtPole};
  return topic;
}

}  // namespace corvanel::applications
