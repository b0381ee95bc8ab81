// The four topics of the Applications diagram and the room that the two
// awning topics share.
#pragma once

#include <array>
#include <cstdint>

#include "diagrams/applications/applications_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::applications {

// "Design Awning" writes its explanation in a white band over the canvas's
// top; the room's ceiling stays below it by as much as on the design canvas,
// however low the canvas.
inline constexpr double kHeaderBandHeight = 105;
inline constexpr std::int64_t kHighestCeilingY = 114;

// The noon Sun's altitude in degrees over the side a window facing the
// equator looks out on (south at and north of the equator, north south of
// it), not folded back: above 90 when the Sun stands beyond the zenith,
// behind the building; below 0 when it stays under the horizon.
double NoonAltitudeOverWindow(double latitude, double declination);

// The noon cross-section of a room whose window wall faces the equator,
// drawn on the right, in canvas pixels (y downward). One unit of the awning bars is a twentieth
// of the room's height.
struct Room {
  std::int64_t RoomLeftX = 20;  // the back wall
  std::int64_t WallX = 255;     // the wall with the window
  std::int64_t CeilingY = 0;
  std::int64_t FloorY = 0;
  double Scale = 0.0;  // pixels per unit
  double WindowLength = 0.0;
  double AwningLength = 0.0;      // the awning's reach out from the wall
  double AwningSeparation = 0.0;  // its outer end's height over the window
  std::int64_t WindowTopY = 0;
  std::int64_t WindowBottomY = 0;
  std::int64_t AwningEndX = 0;
  std::int64_t AwningEndY = 0;
  double BeamLength = 0.0;  // longer than any canvas

  static Room For(int height, const ApplicationsInputs& in);
  // Too short a surface has no room to draw.
  bool Drawable() const { return Scale > 0; }

  // Where the noon ray past the awning's end meets the window wall, for a
  // noon Sun altitude in degrees.
  double ShadowEdgeY(double altitude, double dtr) const;
  // The percent of the window's height in shade, 0 to 100, from the bars'
  // lengths (never the drawn pixels, so it reads the same at every size),
  // for a noon Sun
  // altitude over the window's side (NoonAltitudeOverWindow). A Sun in the
  // zenith or beyond it shades the whole window: the rays run down the wall
  // or do not reach it at all.
  double PercentShaded(double altitude, double dtr) const;
};

// "Summer Solstice", "Equinox", "Winter Solstice": the season menu's row.
const char* SeasonName(std::int64_t season);
// The noon Sun's altitude in degrees on the chosen season's day, with the
// latitude made absolute and the season's declination left in the model.
double DesignAwningNoonAltitude(SolarModelState& model, const ApplicationsInputs& in);
// The room's notice for a noon Sun beyond the zenith or below the horizon;
// null for one that shines on the window's side.
const char* NoonSunNotice(double alpha);

// The percent of the window shaded at local noon on each day (index = day)
// at the tab's latitude.
std::array<double, 366> NoonShadeOverYear(SolarModelState& model, const Room& room);

void DrawDesignAwning(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                      const Room& room);
void DrawTestAwning(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                    const Room& room);

}  // namespace corvanel::applications
