// "Design Awning": a room's noon cross-section on the chosen solstice or
// equinox, with the window facing the equator, the awning above it, the
// noon sunlight that passes the awning (or the shadow's boundary when the
// awning shades the whole window, or the ray past the roof when the Sun
// stands behind the room), the settings and the percent of the window in
// shade.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/applications/applications_topics.h"
#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel::applications {

using namespace palette;

namespace {

constexpr Rgb kAwningGreen{50, 175, 50};

constexpr double kTextSize = 18;
// A beam's pen reaches a pixel either side of its row; the band runs this
// far past the canvas's edge.
constexpr double kBeamHalfWidth = 1;
constexpr double kBeamMargin = 4;
// The message beyond the zenith stands in the room under the percent, in
// two lines that fit the room's width (215 pixels at 18 px Helvetica: the
// first is 212 wide). The room keeps its width at every canvas size.
constexpr double kBeyondZenithMessageY = 350;
constexpr double kMessageLineSpacing = 25;
constexpr const char* kBeyondZenithMessage[] = {"Noontime sun is hitting the",
                                                "other side of building."};
constexpr const char* kHeaderLines[] = {
    "Sunlight passing through windows warms the room, which is wonderful during",
    "cold winters, but creates problems during hot summers.  Awnings shade windows",
    "during the summer but not in the winter.  Design awnings to work best at different",
    "latitudes. Windows face south for northern latitudes, and face north for southern.",
};

double SeasonDeclination(std::int64_t season) {
  if (season == kSummerSolstice) return 23.5;
  if (season == kEquinox) return 0;
  return -23.5;
}

void DrawRoom(Graphics& g, const Room& room) {
  const auto left = static_cast<double>(room.RoomLeftX);
  const auto wall = static_cast<double>(room.WallX);
  const auto ceiling = static_cast<double>(room.CeilingY);
  const auto floor = static_cast<double>(room.FloorY);
  g.SetForeColor(kAwningGreen);
  g.SetPenWidth(3);
  g.DrawLine(wall, ceiling, static_cast<double>(room.AwningEndX),
             static_cast<double>(room.AwningEndY));
  g.SetForeColor(kBlack);
  g.SetPenWidth(2);
  g.DrawLine(left, ceiling, left, floor);
  g.DrawLine(left, ceiling, wall, ceiling);
  g.DrawLine(left, floor, wall, floor);
  g.DrawLine(wall, ceiling, wall, static_cast<double>(room.WindowTopY));
  g.DrawLine(wall, static_cast<double>(room.WindowBottomY), wall, floor);
}

// The noon sunlight through the window: one beam, 2 pixels wide, from
// each lit pixel row out towards the Sun, longer than any canvas. Together
// they make one solid band, filled as such as far as the canvas's edge: a
// hundred smoothed lines thousands of pixels long took tens of
// milliseconds.
void DrawSunbeams(Graphics& g, const Room& room, std::int64_t litRows, double c, double sn) {
  const auto wall = static_cast<double>(room.WallX);
  const auto bottom = static_cast<double>(room.WindowBottomY) + kBeamHalfWidth;
  const double top = static_cast<double>(room.WindowBottomY - litRows) - kBeamHalfWidth;
  const double reachX = room.BeamLength * c;
  const double reachY = room.BeamLength * sn;
  double part = 1;
  if (reachX > 0) part = std::min(part, (g.Width() + kBeamMargin - wall) / reachX);
  if (reachY > 0) part = std::min(part, (bottom + kBeamMargin) / reachY);
  part = std::max(part, 0.0);
  const auto x0 = Truncate(wall);
  const auto x1 = Truncate(wall + part * reachX);
  const double rise = part * reachY;
  g.SetForeColor(kSunYellow);
  g.FillPolygon(std::vector<std::int64_t>{x0, Truncate(bottom), x0, Truncate(top), x1,
                                          Truncate(top - rise), x1, Truncate(bottom - rise)});
}

// The noon Sun: beyond the zenith, below the horizon, shading the whole
// window, or shining into it. The pen stays 2 wide.
void DrawNoonSun(Graphics& g, const Room& room, double alpha, double dtr) {
  const double c = std::cos(alpha * dtr);
  const double sn = std::sin(alpha * dtr);
  const double s = room.Scale;
  const auto wall = static_cast<double>(room.WallX);
  const auto endX = static_cast<double>(room.AwningEndX);
  const auto endY = static_cast<double>(room.AwningEndY);
  const auto bottom = static_cast<double>(room.WindowBottomY);
  if (alpha > 90) {
    // The Sun stands behind the room: the ray that grazes the roof's corner
    // goes on down past the window wall, which it never reaches, to the
    // floor's level. The window lies wholly in the building's shade. Of the
    // ray's 150 pixels over the roof, those under the header band are left
    // out: smoothing a long line costs by its length.
    g.SetForeColor(kSunYellow);
    const auto ceiling = static_cast<double>(room.CeilingY);
    const double over = std::min(150.0, (ceiling - kHeaderBandHeight) / sn);
    const double past = static_cast<double>(room.FloorY - room.CeilingY) / sn;
    g.DrawLine(wall + over * c, ceiling - over * sn, wall - past * c,
               static_cast<double>(room.FloorY));
    g.SetForeColor(kBlack);
    const double x = static_cast<double>(room.RoomLeftX) + 10;
    double y = ceiling + kBeyondZenithMessageY;
    for (const char* line : kBeyondZenithMessage) {
      g.DrawText(line, x, y);
      y += kMessageLineSpacing;
    }
    return;
  }
  if (alpha < 0) {
    g.SetForeColor(kBlack);
    g.DrawText(NoonSunNotice(alpha), wall + 20, static_cast<double>(room.WindowTopY) + 40);
    return;
  }
  // Overhead, the rays run down the wall: the whole window lies in shade.
  const bool zenith = alpha == 90;
  const double drop = zenith ? 0 : s * room.AwningLength * std::tan(alpha * dtr);
  if (zenith || endY > bottom - drop) {
    g.SetForeColor(kSunYellow);
    g.DrawLine(endX, endY, endX + 300 * c, endY - 300 * sn);
    g.SetForeColor(kLightGrey);
    if (zenith) {
      g.DrawLine(endX, endY, endX, static_cast<double>(room.FloorY));
    } else {
      g.DrawLine(endX, endY, wall, std::trunc(room.ShadowEdgeY(alpha, dtr)));
    }
    return;
  }
  auto litRows = static_cast<std::int64_t>(bottom - drop - endY);
  if (static_cast<double>(litRows) > s * room.WindowLength) {
    litRows = static_cast<std::int64_t>(s * room.WindowLength);
  }
  DrawSunbeams(g, room, litRows, c, sn);
}

void DrawSettings(Graphics& g, const SolarModelState& model, const ApplicationsInputs& in,
                  const Room& room, double percent) {
  g.SetForeColor(kBlack);
  g.SetTextSize(kTextSize);
  g.SetTextFont("Helvetica");
  const double x = static_cast<double>(room.RoomLeftX) + 10;
  const auto top = static_cast<double>(room.CeilingY);
  g.DrawText(SeasonName(in.Season), x, top + 20);
  g.DrawText(model.LatitudeOut(kApplicationsTab) + " at Local Noon", x, top + 50);
  g.DrawText("Window Height = " + in.WindowLengthText, x, top + 110);
  g.DrawText("Awning Length = " + in.AwningLengthText, x, top + 140);
  g.DrawText("Awning Height = " + in.AwningSeparationText, x, top + 170);
  g.DrawText("Percent of Window Shaded", x, top + 230);
  g.DrawText("        at Local Noon", x, top + 260);
  g.DrawText(FormatNumber(percent, "###") + "%", static_cast<double>(room.RoomLeftX) + 100,
             top + 290);
}

void DrawHeader(Graphics& g) {
  g.SetForeColor(kWhite);
  g.FillRect(0, 0, g.Width(), kHeaderBandHeight);
  g.SetForeColor(kBlack);
  g.SetTextSize(kTextSize);
  double y = 20;
  for (const char* line : kHeaderLines) {
    g.DrawText(line, 20, y);
    y += 25;
  }
}

}  // namespace

double NoonAltitudeOverWindow(double latitude, double declination) {
  const double towardWindow = latitude < 0 ? -declination : declination;
  return (90 - std::fabs(latitude)) + towardWindow;
}

Room Room::For(int height, const ApplicationsInputs& in) {
  Room room;
  room.CeilingY = std::max<std::int64_t>(height / 6, kHighestCeilingY);
  room.FloorY = height - 20;
  room.Scale = static_cast<double>(room.FloorY - room.CeilingY) / 20;
  room.WindowLength = static_cast<double>(in.WindowLength) / 10;
  room.AwningLength = static_cast<double>(in.AwningLength) / 10;
  room.AwningSeparation = static_cast<double>(in.AwningSeparation) / 10;
  room.WindowTopY = (room.CeilingY + room.FloorY) / 2;
  const double s = room.Scale;
  room.WindowBottomY = Truncate(static_cast<double>(room.WindowTopY) + s * room.WindowLength);
  room.AwningEndX = Truncate(static_cast<double>(room.WallX) + s * room.AwningLength);
  room.AwningEndY = Truncate(static_cast<double>(room.WindowTopY) - room.AwningSeparation * s);
  const double reach = static_cast<double>(in.AwningLengthMaximum) * s;
  const double rise = static_cast<double>(in.AwningSeparationMaximum) * s;
  room.BeamLength = std::sqrt(reach * reach + rise * rise);
  return room;
}

double Room::ShadowEdgeY(double altitude, double dtr) const {
  return Scale * AwningLength * std::tan(altitude * dtr) + static_cast<double>(AwningEndY);
}

double Room::PercentShaded(double altitude, double dtr) const {
  if (altitude >= 90) return 100;
  // In the bars' units, not the room's pixels: the shade reaches down the
  // wall as far as the awning's length times the Sun's slope, less the
  // awning's height over the window, whatever size the room is drawn.
  const double shade = AwningLength * std::tan(altitude * dtr) - AwningSeparation;
  const double percent = 100 * shade / WindowLength;
  if (percent > 100) return 100;
  if (percent < 0) return 0;
  return percent;
}

const char* SeasonName(std::int64_t season) {
  if (season == kSummerSolstice) return "Summer Solstice";
  if (season == kEquinox) return "Equinox";
  return "Winter Solstice";
}

const char* NoonSunNotice(double alpha) {
  if (alpha > 90) return "Noontime sun is hitting the other side of building.";
  if (alpha < 0) return "There are 24 hours of darkness this day.";
  return nullptr;
}

double DesignAwningNoonAltitude(SolarModelState& model, const ApplicationsInputs& in) {
  // The season's declination is the northern one; with the latitude made
  // absolute, the south sees the north's picture with its own latitude text.
  model.Latitude(kApplicationsTab) = std::fabs(model.Latitude(kApplicationsTab));
  model.Declination = SeasonDeclination(in.Season);
  return NoonAltitudeOverWindow(model.Latitude(kApplicationsTab), model.Declination);
}

void DrawDesignAwning(Graphics& g, SolarModelState& model, const ApplicationsInputs& in,
                      const Room& room) {
  const double alpha = DesignAwningNoonAltitude(model, in);

  g.SetForeColor(kBlack);
  g.SetTextSize(kTextSize);
  DrawRoom(g, room);
  DrawNoonSun(g, room, alpha, model.DtR);
  DrawSettings(g, model, in, room, room.PercentShaded(alpha, model.DtR));
  DrawHeader(g);
}

}  // namespace corvanel::applications
