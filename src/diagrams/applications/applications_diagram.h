// The Applications diagrams: four uses of the Sun's geometry, chosen by the
// tab's topic menu. "Design Awning" draws the noon cross-section of a room
// with its awning and the percent of the window shaded; "Test Awning" the
// year of noon shading; "Sundials" a dial seen from above with its shadow
// and the day's shadow trace; "Impact of Shadows" the shadow of a cube-shaped
// building. Sized from the drawing context, so the same code paints the
// canvas and the saved picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/solar_time.h"
#include "model/tab_numbers.h"

namespace corvanel {

// The rows of the topic menu; -1 (no row) and any other value draw the
// background only.
inline constexpr std::int64_t kDesignAwning = 0;
inline constexpr std::int64_t kTestAwning = 1;
inline constexpr std::int64_t kSundials = 2;
inline constexpr std::int64_t kImpactOfShadows = 3;

// The rows of the season menu of "Design Awning".
inline constexpr std::int64_t kSummerSolstice = 0;
inline constexpr std::int64_t kEquinox = 1;
inline constexpr std::int64_t kWinterSolstice = 2;

struct ApplicationsInputs {
  std::int64_t Topic = kDesignAwning;
  std::int64_t Season = kSummerSolstice;
  std::int64_t LatitudeScroll = 270;  // 0 to 360
  std::int64_t Day = 1;               // 1 to 365
  std::int64_t TimeStep = 180;        // 0 to 360, four minutes a step
  // The awning bars count tenths of a unit; a unit is a twentieth of the
  // room's height. The maxima of the last two set the sunbeams' length.
  std::int64_t WindowLength = 40;
  std::int64_t AwningLength = 10;
  std::int64_t AwningSeparation = 0;
  std::int64_t AwningLengthMaximum = 150;
  std::int64_t AwningSeparationMaximum = 100;
  // The texts the tab's labels show.
  std::string WindowLengthText = "4.0";
  std::string AwningLengthText = "1.0";
  std::string AwningSeparationText = "0.0";
  std::string DateText = "Jan 1";
  std::string LatitudeText = "45.0°N";
  bool ShowShadowLength = false;
  // A place's clock on the day: the time of day is then told on it.
  std::optional<PlaceClock> Clock;
};

// The time of a time-bar value as hours and minutes: 0:00, 0:04 ... 24:00.
std::string TimeOfDayText(std::int64_t timeStep);

// The time bar's time as the tab tells it: local solar time ("12:00"), or
// with a place's clock the time that clock shows then ("12:56"); with the
// zone's name when `zone` ("12:56 EDT").
std::string ShownTimeOfDay(const SolarModelState& model, const ApplicationsInputs& in,
                           bool zone = false);

// Draws the whole diagram anew. Writes the tab's latitude slot (from the
// latitude bar), and the declination and orbit fields; "Design Awning"
// leaves the season's declination and the slot's absolute latitude.
void DrawApplications(Graphics& g, SolarModelState& model, const ApplicationsInputs& in);

// What the diagram shows on a surface of that size, in a sentence or two
// for screen readers, from the numbers the paint draws there. Writes the
// model's fields as the paint does.
std::string DescribeApplications(SolarModelState& model, const ApplicationsInputs& in, int width,
                                 int height);

}  // namespace corvanel
