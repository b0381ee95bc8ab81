// The views of the Daily Trends diagram and the pieces they share: the
// dial every sky view and template stands on, its rim and grids, the Sun's
// daily path and the hourly Sun. Internal to the diagram's folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "diagrams/shared/compass_letters.h"
#include "diagrams/shared/drawing_kit.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::daily_trends {

inline constexpr Rgb kSky{245, 245, 255};
inline constexpr Rgb kGround{245, 225, 200};
inline constexpr Rgb kGridGrey{180, 180, 180};
inline constexpr Rgb kSunAbove{255, 200, 0};
inline constexpr Rgb kSunBelow{200, 200, 200};

// The dial of the sky views and templates on the surface being drawn: its
// radius is 300 at 700 x 687 and scales with the smaller side; its centre
// is the surface's middle, truncated to a pixel.
struct Dial : DialGeometry {
  static Dial For(const Graphics& g);
};

// The latitude bar's ends stand for the poles.
PoleCase PoleOfScroll(std::int64_t latitudeScroll);

// The horizon (green, pen 2), the zenith line, the optional 10-degree grid
// of chords and the degree dots around the rim: one-degree dots in
// `degreeDots`, red dots every 5 degrees, larger red dots every 10. Leaves
// the fore colour red and pen width 1.
void DrawDialLines(Graphics& g, const Dial& d, const SolarModelState& model, bool grid,
                   Rgb degreeDots);

// The two captions at the top right and the colour key at the bottom of
// the North/South and East/West views, in grey.
void DrawSkyViewCaptions(Graphics& g, const Dial& d, const char* into, const char* outOf);

// A Sun of diameter s for the integer path point (x, y): its corner one
// pixel right of and below x - s/2, y - s/2, in the current fore colour.
void DrawHourlySun(Graphics& g, std::int64_t x, std::int64_t y, std::int64_t s);

struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The path's point at step a (degrees), truncated to a pixel.
PixelPoint PathStep(const SunPath& path, std::int64_t a);

// Where the hour labels of a path stand: the rows in order of their last
// step, each an offset of the label's baseline from its Sun's point.
struct HourLabelOffset {
  std::int64_t LastStep = 0;
  double dx = 0.0;
  double dy = 0.0;
};

// The baseline of the label at step a, from the first row reaching a.
OrbitPoint HourLabelPoint(std::span<const HourLabelOffset> table, std::int64_t a, PixelPoint p);

// The texts of the hour labels: the Sun's hour, or with a place's clock the
// time that clock shows at that hour of the day.
class HourLabelTexts {
 public:
  HourLabelTexts(const SolarModelState& model, const DailyTrendsInputs& in);
  // `solar` is the label a solar hour has ("13", the map's "00").
  std::string operator()(std::int64_t hour, std::string solar) const;
  std::string operator()(std::int64_t hour) const { return (*this)(hour, std::to_string(hour)); }

 private:
  std::optional<ClockDay> clock_;
};

// An hour label with its baseline's left end at `at`, or moved the least
// that clears the compass letters (a label on a letter reads as one word),
// off the hourly Sun of size s at `sun` that it labels.
void DrawHourLabel(Graphics& g, const std::string& text, OrbitPoint at,
                   std::span<const TextBox> letters, PixelPoint sun, std::int64_t s);

// The two views that see the sky from the side: looking east, the sky's
// south and up show; looking north, its east and up.
enum class SideView { NorthSouth, EastWest };

// Where a direction in the sky falls on the dial of a side view, by the
// projection its daily path is drawn with.
OrbitPoint SideViewPoint(const Dial& d, SideView view, const SkyDirection& sky);

// The analemma over a side view: the Sun at mean noon on each day of the
// year, in the declination's colour above the horizon and in the view's
// night colour below it, the first of each month a little larger, and the
// shown day's point ringed.
void DrawAnalemma(Graphics& g, const Dial& d, const SolarModelState& model,
                  const DailyTrendsInputs& in, SideView view, Rgb night);

// The East/West view looks north, while north of the equator the analemma
// is photographed facing the Sun in the south: said there, in the
// description and in the view's lower right corner.
inline constexpr const char* kMirroredAnalemmaNote =
    "The view looks north, so the analemma is mirrored from a photograph taken facing south.";
inline constexpr std::array<const char*, 2> kMirroredAnalemmaCaption{
    "The analemma is mirrored from", "a photo taken facing south."};
bool TellsMirroredAnalemma(SideView view, double latitude);

// The path as 360 one-degree segments, from its east end round and back,
// in the current colour and pen.
void DrawPathOutline(Graphics& g, const SunPath& path);

// Circles of altitude i = 10, 20, ... lastAltitude degrees on the map dial
// (radius r sin i, truncated), each as 360 one-degree segments; the current
// colour and pen.
void DrawAltitudeCircles(Graphics& g, const Dial& d, const SolarModelState& model,
                         std::int64_t lastAltitude);

// The dial's horizontal and vertical diameters in that colour, pen 1.
void DrawCrossLines(Graphics& g, const Dial& d, Rgb color);

// Diameters of the map dial every 10 degrees of azimuth from `first` to
// `last` degrees; the current colour and pen.
void DrawDirectionLines(Graphics& g, const Dial& d, const SolarModelState& model,
                        std::int64_t first, std::int64_t last);

// The views, each drawn after the frame's white fill and day block.
void DrawHorizonScene(Graphics& g, const Dial& d, const SolarModelState& model, bool grid);
void DrawNorthSouthView(Graphics& g, const Dial& d, const SolarModelState& model,
                        const DailyTrendsInputs& in);
void DrawEastWestView(Graphics& g, const Dial& d, const SolarModelState& model,
                      const DailyTrendsInputs& in);
void DrawMapView(Graphics& g, const Dial& d, SolarModelState& model, const DailyTrendsInputs& in);
void DrawDeclinationGraph(Graphics& g, SolarModelState& model, const DailyTrendsInputs& in);
void DrawSkyTemplate(Graphics& g, const Dial& d, const SolarModelState& model,
                     const DailyTrendsInputs& in);
void DrawMapTemplate(Graphics& g, const Dial& d, const SolarModelState& model,
                     const DailyTrendsInputs& in);

}  // namespace corvanel::daily_trends
