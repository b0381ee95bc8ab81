// The Sun over a horizontal dial seen from above, north up and east right,
// which the "Sundials" and "Impact of Shadows" topics share: the dial's
// size and centre, its head (direction letters, the day's declination, the
// captions), sunrise and sunset, the Sun's height, altitude and position
// at a time of day, the Sun at a pole, and the shadow elements both draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "diagrams/applications/applications_diagram.h"
#include "diagrams/applications/applications_topics.h"
#include "diagrams/applications/shadow_length.h"
#include "diagrams/shared/drawing_kit.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::applications {

inline constexpr Rgb kNightGreen{45, 145, 45};
inline constexpr Rgb kSunGold{200, 160, 0};
inline constexpr Rgb kTraceBlue{127, 127, 225};

// The dial's radius in the units the stick and the building are measured
// in (40 units tall, a 40-unit cube), whatever the surface's size.
inline constexpr double kDialRadiusUnits = 300.0;

// The dial (radius 300 pixels at 700 x 685) with the time, place and day
// it shows.
struct Dial : DialGeometry {
  std::int64_t TimeStep = 0;
  std::int64_t MinuteOfDay = 0;
  double Latitude = 0.0;     // the tab's latitude, degrees
  double Declination = 0.0;  // the day's, once the head has run
  double DtR = 0.0;
  double Pi = 0.0;

  // Too small a surface has no dial at all.
  bool Drawable() const { return r >= 1.0; }
  // The pole constructions take over at +-90 exactly.
  bool AtPole() const;
  bool NorthPole() const { return Latitude > 0; }
  // Pixels to a unit: the stick, the building and their shadows grow with
  // the dial, so their sizes and the dial's radius in units read the same
  // on every surface.
  double Unit() const { return r / kDialRadiusUnits; }
};

Dial DialFor(const Graphics& g, const SolarModelState& model, const ApplicationsInputs& in);
// The dial of a surface of that size.
Dial DialFor(int width, int height, const SolarModelState& model, const ApplicationsInputs& in);

// A dial topic: its caption, and what it draws after its head away from
// the poles and at +-90.
struct DialTopic {
  const char* Caption;  // the first caption, at (W/2 + 120, H - 40)
  void (*AwayFromPoles)(Graphics& g, const SolarModelState& model, const Dial& dial,
                        const ApplicationsInputs& in);
  void (*AtPole)(Graphics& g, const Dial& dial, const ApplicationsInputs& in);
};

const DialTopic& SundialTopic();
const DialTopic& BuildingTopic();

// The whole topic: the head every latitude draws (the direction letters,
// "S" all round at the north pole and "N" at the south pole, the day's
// declination, left in the model, and in black, size 18, the
// caption, the dial's radius, the date and time and the latitude text),
// then the topic's face. Too small a surface draws nothing.
void DrawDialTopic(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                   const DialTopic& topic);

// What the topic draws after its head, for a dial whose declination is
// set: the general construction, or at +-90 the pole's.
void DrawDialFace(Graphics& g, const SolarModelState& model, const Dial& dial,
                  const ApplicationsInputs& in, const DialTopic& topic);

// The side view of the day's path: a chord of the dial's circle through the
// noon and midnight points, y upward, the horizon at y = 0.
struct SunChord {
  double Nx = 0.0, Ny = 0.0;  // noon
  double Mx = 0.0, My = 0.0;  // midnight
  double Cx = 0.0, Cy = 0.0;  // the path's centre
  double Hc = 0.0;            // half the chord
  // False in a polar night: the Sun never rises, so there is no sunrise,
  // no sunset and no trace.
  bool Rises = true;
  double SunriseHour = 0.0;
  double SunsetHour = 24.0;
  std::int64_t SunriseMinute = 0;
  std::int64_t SunsetMinute = 1440;
};

SunChord CalculateSunriseByChord(double r, double latitude, double declination, double dtr);

// The Sun at one moment, away from the poles.
struct SunAt {
  double Height = 0.0;    // above the side view's horizon, pixels
  double Altitude = 0.0;  // degrees
  bool Up = false;        // on the horizon counts as up
  double OffsetX = 0.0;   // seen from above, from the dial's centre
  double OffsetY = 0.0;
};

class SunOverDial {
 public:
  SunOverDial(const SolarModelState& model, const Dial& dial);
  const SunChord& Chord() const { return chord_; }
  // The time bar's moment: the morning form up to noon, the evening form
  // after it, each exactly the path's centre at its own end.
  SunAt AtTimeStep(std::int64_t timeStep) const;
  // A minute of the shadow trace, always in the morning form.
  SunAt AtMinute(std::int64_t minute) const;

 private:
  SunAt At(double height, double pathPosition) const;

  Dial dial_;
  SunChord chord_;
  SunPath top_;
};

// The dial disc centred on (W/2, H/2) with its two white diameters.
void DrawDialDisc(Graphics& g, const Dial& dial, Rgb fill);

// The Sun's 8 x 8 marker centred on the offset (real corner).
void DrawSunMarker(Graphics& g, const Dial& dial, double offsetX, double offsetY, Rgb color);

// Where the relative shadow-length label stands for a Sun in a quadrant,
// from the dial's centre.
struct Offset {
  int x = 0;
  int y = 0;
};
Offset QuadrantLabelOffset(SunQuadrant quadrant);

// The label "<L/40>X" at the centre plus the offset, when shown.
void DrawRelativeShadowLabel(Graphics& g, const Dial& dial, const ApplicationsInputs& in,
                             double length, Offset at);

// A shadow along one of the dial's axes, named by where it lies.
enum class AxisShadow { None, West, South, East, North };

// The axis a Sun more than 89 pixels out and within a pixel of an axis
// puts its shadow on, tested east, north, west, south.
AxisShadow AxisShadowOf(double sunOffsetX, double sunOffsetY);

// ---- The Sun at a pole ------------------------------------------------------

// At a pole the Sun circles at the altitude |declination| all day (polar
// day) or stays down (polar night); the shadow keeps its length and turns
// once a day.
struct PoleSun {
  bool PolarDay = false;
  double Length = 0.0;   // L in polar day, 0 in polar night
  double OffsetX = 0.0;  // the Sun over the dial, opposite the shadow
  double OffsetY = 0.0;
};

PoleSun PoleSunAt(const Dial& dial, double dayAngle);

// The shadow's tip and label for a day angle (0 at midnight, 360 at the
// next): inside a quarter of the day the Sun stands in a quadrant; at the
// five instants between quarters the shadow lies along an axis.
struct PoleShadow {
  double dx = 0.0;
  double dy = 0.0;
  Offset Label;
  SunQuadrant Quadrant = SunQuadrant::None;  // inside a quarter
  AxisShadow Axis = AxisShadow::None;        // at an instant
};

PoleShadow PoleShadowAt(const Dial& dial, double dayAngle, double length);

// The Sun marker at a pole: its corner truncated to whole pixels.
void DrawPoleSunMarker(Graphics& g, const Dial& dial, const PoleSun& sun, Rgb color);

// ---- The building's shadow ----------------------------------------------

// The six points of the shadow of a building 40 units wide at the centre:
// the three corners facing away from the Sun (the far corner in the middle),
// then the same three moved by the tip, truncated; offsets from the centre
// in pixels, `unit` pixels to a unit, the tip in pixels.
std::array<std::int64_t, 12> ShadowOutline(SunQuadrant quadrant, double tipX, double tipY,
                                           double unit = 1.0);

// The rectangle (x, y, width, height) of a shadow `length` pixels long
// along an axis; the west and north ones cover the building's outermost
// column or row.
std::array<double, 4> AxisShadowRectangle(AxisShadow axis, const Dial& dial, double length);

}  // namespace corvanel::applications
