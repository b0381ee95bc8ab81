// What the Earth View paint hands to the drawing steps of its two views:
// the globe's geometry, the day's declination, the selected latitude, the
// menus and check boxes, and the latitude tables of this paint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "diagrams/earth_view/earth_view_diagram.h"
#include "diagrams/earth_view/latitude_tables.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel {

inline constexpr Rgb kMeridianBlue{150, 150, 255};  // also the polar circles
inline constexpr Rgb kTropicPink{255, 150, 150};    // the equator and the tropics

// Where the noon Sun stays below the horizon all day.
inline constexpr const char* kNoDaylight = "No Daylight";

struct EarthViewFrame {
  int W = 0;
  int H = 0;
  double R = 0.0;       // the globe's radius
  std::int64_t xc = 0;  // the globe's centre, W/2 and H/2 truncated
  std::int64_t yc = 0;
  double HalfW = 0.0;  // W/2 and H/2 untruncated: the discs and the outline
  double HalfH = 0.0;
  double Declination = 0.0;  // degrees
  double Latitude = 0.0;     // the selected latitude, degrees
  const EarthViewInputs* In = nullptr;
  const LatitudeTables* Tables = nullptr;
  std::string ValueLabel;  // rows 3 to 6: the selected latitude's value
};

// The selected latitude's hemisphere: the equator counts as north.
inline bool NorthView(const EarthViewFrame& f) { return f.Latitude >= 0; }

inline bool IlluminationRow(std::int64_t quantity) {
  return quantity >= kIlluminationAtNoon && quantity <= kIlluminationAtSunset;
}
inline bool QuantityRow(std::int64_t quantity) {
  return quantity >= kHoursDaylight && quantity <= kTotalDailySolarEnergy;
}

// The globe's black outline, one pixel wider than the disc, about the
// untruncated centre; both views draw it.
void DrawGlobeOutline(Graphics& g, const EarthViewFrame& f);

// The magenta dot of the observer, centred on (x, y).
void DrawObserverDot(Graphics& g, double x, double y);

// The label of a reference latitude: "23.5°N", "66.5°S".
std::string ReferenceLatitudeText(double degrees, bool north);

// ---- View from over the equator ----------------------------------------

void DrawEquatorView(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawEquatorGlobe(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawEquatorObserver(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawEquatorLegend(Graphics& g);
void DrawEquatorLatitudeLines(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);

// Where the selected latitude's chord crosses the terminator, which this
// view shows edge-on as a diameter: the offset from the disc's centre for
// sunrise (Sun on the right) or sunset (Sun on the left).
OrbitPoint CalculateTerminatorCrossing(const SolarModelState& model, std::int64_t quantity,
                                       double R, double latitude, double declination);

// ---- View from above the pole --------------------------------------------

void DrawPoleView(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawPoleIllumination(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawPoleRings(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawPoleLatitudeLines(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);
void DrawPoleObserver(Graphics& g, const SolarModelState& model, const EarthViewFrame& f);

// The night region in the shown hemisphere: 180 integer points as x1, y1,
// ... x180, y180 in elements 0 to 359; element 360 stays 0.
BoundedArray<std::int64_t, 360> BuildNightPolygon(const SolarModelState& model,
                                                  const EarthViewFrame& f);

// Where the selected latitude's circle meets the terminator at sunrise or
// sunset, as an offset from the centre in the view of its hemisphere
// (sunrise below the centre line from above the North Pole, above it from
// above the South Pole); none where the latitude has polar day and its
// circle never reaches the terminator.
std::optional<OrbitPoint> CalculatePoleTerminatorCrossing(const SolarModelState& model,
                                                          std::int64_t quantity, double R,
                                                          double latitude, double declination);

}  // namespace corvanel
