// The Daily Trends diagram: the Sun's daily path through the sky for a day
// and latitude seen from the side looking east (North/South view) or north
// (East/West view) and from the zenith (map view), with a Sun for each
// hour; the year's curve of the Sun's declination with the seasons; and
// three blank dials for printing. Sized from the drawing context, so the
// same code paints the canvas and the saved picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/solar_time.h"
#include "model/tab_numbers.h"

namespace corvanel {

// The rows of the view menu; any other value draws no view.
inline constexpr std::int64_t kNorthSouthView = 0;
inline constexpr std::int64_t kEastWestView = 1;
inline constexpr std::int64_t kMapView = 2;
inline constexpr std::int64_t kDeclinationGraph = 3;
inline constexpr std::int64_t kNorthSouthTemplate = 4;
inline constexpr std::int64_t kEastWestTemplate = 5;
inline constexpr std::int64_t kMapTemplate = 6;

// The blank dials, made for printing: a print fills the whole page.
inline constexpr bool IsPrintTemplate(std::int64_t view) {
  return view >= kNorthSouthTemplate && view <= kMapTemplate;
}

struct DailyTrendsInputs {
  std::int64_t Day = 1;  // 1 to 365
  std::int64_t View = kNorthSouthView;
  // The latitude bar's own value, 0 to 360: its ends letter the dials for
  // the poles.
  std::int64_t LatitudeScroll = 270;
  bool Grid = false;          // direction and angle grids
  std::int64_t SunSize = 10;  // diameter of an hourly Sun, 0 (none) to 16
  bool ShowHours = false;     // hour labels beside the Suns
  // The analemma: the Sun at mean noon on every day of the year, in the
  // North/South and East/West views.
  bool ShowAnalemma = false;
  // A place's clock on the day: the hour labels then tell its clock time,
  // and the sky views' header adds the day's sunrise, noon and sunset on it.
  std::optional<PlaceClock> Clock;
  // The place of that clock, named above its times: which place is in
  // effect. Without a clock, the place set while the sky is at its
  // latitude, named above "Solar time". Empty for none.
  std::string ClockPlace;
};

// The sky views' lines of the day's sunrise, noon and sunset on the
// place's clock: the first baseline, the step between lines and the text
// size.
inline constexpr double kClockLinesTop = 110;
// Under the place set, without its clock.
inline constexpr char kSolarTimeLine[] = "Solar time";
inline constexpr double kClockLineStep = 18;
inline constexpr double kClockLineSize = 14;

// Draws the whole diagram anew. Writes the model's orbit, declination and
// date fields through the operations it calls; the declination graph also
// the year's declinations and seasons, the map view the day/night table.
void DrawDailyTrends(Graphics& g, SolarModelState& model, const DailyTrendsInputs& in);

// What the diagram shows, in a sentence or two for screen readers, from the
// numbers the paint draws. Writes the model's fields as the paint does.
std::string DescribeDailyTrends(SolarModelState& model, const DailyTrendsInputs& in);

}  // namespace corvanel
