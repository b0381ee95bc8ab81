// "Sundials": a stick 40 units tall at the centre of a horizontal dial seen
// from above, its shadow at the chosen time, the Sun, and the trace of the
// shadow's tip over the day; at a pole the shadow keeps its length and
// turns once a day.
#include <cmath>

#include "diagrams/applications/sun_over_dial.h"
#include "diagrams/shared/palette.h"

namespace corvanel::applications {

using namespace palette;

namespace {

constexpr double kTraceDot = 4;

// A dot at the tip (tipX, tipY) units from the centre.
void DrawTraceDot(Graphics& g, const Dial& dial, double tipX, double tipY) {
  const double u = dial.Unit();
  g.FillOval(static_cast<double>(dial.cx) + tipX * u - kTraceDot / 2,
             static_cast<double>(dial.cy) + tipY * u - kTraceDot / 2, kTraceDot, kTraceDot);
}

// A line from the centre toward (dx, dy) units, no longer than the drawn
// reach.
void DrawShadowLine(Graphics& g, const Dial& dial, double dx, double dy, double length) {
  const double u = dial.Unit();
  const double scale = u * ReachScale(length * u, g);
  const auto cx = static_cast<double>(dial.cx);
  const auto cy = static_cast<double>(dial.cy);
  g.DrawLine(cx, cy, cx + dx * scale, cy + dy * scale);
}

// The shadow at the time shown: a line opposite the Sun, its relative
// length, and a line along an axis when the Sun stands by one.
void DrawStickShadow(Graphics& g, const Dial& dial, const ApplicationsInputs& in,
                     const SunAt& sun) {
  const Shadow shadow = CalculateShadowLength(sun.Altitude, sun.OffsetX, sun.OffsetY, dial.DtR);
  g.SetForeColor(kBlack);
  if (!shadow.Cast) return;
  if (shadow.Quadrant != SunQuadrant::None) {
    DrawShadowLine(g, dial, shadow.TipX, shadow.TipY, shadow.Length);
    DrawRelativeShadowLabel(g, dial, in, shadow.Length, QuadrantLabelOffset(shadow.Quadrant));
  }
  g.SetForeColor(kBlack);
  const double L = shadow.Length;
  switch (AxisShadowOf(sun.OffsetX, sun.OffsetY)) {
    case AxisShadow::West:
      DrawShadowLine(g, dial, -L, 0, L);
      break;
    case AxisShadow::South:
      DrawShadowLine(g, dial, 0, L, L);
      break;
    case AxisShadow::East:
      DrawShadowLine(g, dial, L, 0, L);
      break;
    case AxisShadow::North:
      DrawShadowLine(g, dial, 0, -L, L);
      break;
    case AxisShadow::None:
      break;
  }
}

// The tip's trace from sunrise to sunset, every four minutes, where the
// shadow stays on the dial.
void DrawShadowTrace(Graphics& g, const Dial& dial, const SunOverDial& path) {
  g.SetForeColor(kTraceBlue);
  g.SetPenWidth(2);
  const SunChord& chord = path.Chord();
  if (!chord.Rises) return;
  for (std::int64_t minute = chord.SunriseMinute; minute <= chord.SunsetMinute; minute += 4) {
    const SunAt sun = path.AtMinute(minute);
    if (!sun.Up) continue;
    const Shadow shadow = CalculateShadowLength(sun.Altitude, sun.OffsetX, sun.OffsetY, dial.DtR);
    if (!shadow.Cast || !(shadow.Length <= kDialRadiusUnits) ||
        shadow.Quadrant == SunQuadrant::None) {
      continue;
    }
    DrawTraceDot(g, dial, shadow.TipX, shadow.TipY);
  }
}

void DrawSundialAwayFromPoles(Graphics& g, const SolarModelState& model, const Dial& dial,
                              const ApplicationsInputs& in) {
  g.SetForeColor(kBlack);
  g.SetTextSize(20);
  const SunOverDial path(model, dial);
  const SunAt sun = path.AtTimeStep(dial.TimeStep);
  if (sun.Up) {
    DrawDialDisc(g, dial, kPaleGreen);
    DrawStickShadow(g, dial, in, sun);
    DrawSunMarker(g, dial, sun.OffsetX, sun.OffsetY, kSunGold);
  } else {
    DrawDialDisc(g, dial, kNightGreen);
    DrawSunMarker(g, dial, sun.OffsetX, sun.OffsetY, kBlack);
  }
  DrawShadowTrace(g, dial, path);
}

// At a pole the trace is the whole circle of the shadow's tip, one dot a
// degree, whenever it fits on the dial. A polar night casts no shadow and
// leaves no trace.
void DrawPoleShadowTrace(Graphics& g, const Dial& dial, const PoleSun& sun) {
  g.SetForeColor(kTraceBlue);
  g.SetPenWidth(2);
  if (!sun.PolarDay) return;
  const double length = sun.Length;
  if (!(kDialRadiusUnits >= length)) return;
  for (int degree = 0; degree < 360; ++degree) {
    const PoleShadow tip = PoleShadowAt(dial, degree, length);
    DrawTraceDot(g, dial, tip.dx, tip.dy);
  }
}

void DrawSundialAtPole(Graphics& g, const Dial& dial, const ApplicationsInputs& in) {
  g.SetForeColor(kBlack);
  g.SetTextSize(18);
  g.SetTextFont("Helvetica");
  const double dayAngle = static_cast<double>(dial.MinuteOfDay) / 4.0;
  const PoleSun sun = PoleSunAt(dial, dayAngle);
  if (sun.PolarDay) {
    DrawDialDisc(g, dial, kPaleGreen);
    g.SetForeColor(kBlack);
    const PoleShadow shadow = PoleShadowAt(dial, dayAngle, sun.Length);
    if (shadow.Quadrant != SunQuadrant::None || shadow.Axis != AxisShadow::None) {
      DrawShadowLine(g, dial, shadow.dx, shadow.dy, sun.Length);
      DrawRelativeShadowLabel(g, dial, in, sun.Length, shadow.Label);
    }
    DrawPoleSunMarker(g, dial, sun, kSunGold);
  } else {
    DrawDialDisc(g, dial, kNightGreen);
    DrawPoleSunMarker(g, dial, sun, kBlack);
  }
  DrawPoleShadowTrace(g, dial, sun);
}

}  // namespace

const DialTopic& SundialTopic() {
  static const DialTopic topic{"Sundial is 40 units tall.", DrawSundialAwayFromPoles,
                               DrawSundialAtPole};
  return topic;
}

}  // namespace corvanel::applications
