// The North/South view: the sky cut along the meridian, seen looking east.
// The Sun's daily circle is seen edge-on as a chord from its noon point to
// its midnight point; a morning hour and the afternoon hour as far from
// noon fall on the same point of it.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"
#include "model/sun_altitude.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

// Where an hour label stands around its point: afternoon and evening hours
// left of and above it, morning hours right of and below it; noon and
// midnight on the side away from the chord, which turns with the
// hemisphere (the equator counts as north).
enum class LabelPlace { First, Second, Noon, Midnight };

struct LabelOffsets {
  double u = 0.0;
  double v = 0.0;
  bool north = true;

  OrbitPoint At(PixelPoint p, LabelPlace place) const {
    const double x = static_cast<double>(p.x);
    const double y = static_cast<double>(p.y);
    switch (place) {
      case LabelPlace::First:
        return {x - u, y - 0.75 * v};
      case LabelPlace::Second:
        return {x + u, y + 1.5 * v};
      case LabelPlace::Noon:
        return {north ? x + v : x - v, y - u};
      case LabelPlace::Midnight:
        return {north ? x - v : x + v, y + 1.5 * u};
    }
    return {x, y};
  }
};

void DrawLabel(Graphics& g, const LabelOffsets& offsets, const HourLabelTexts& texts, PixelPoint p,
               std::int64_t hour, LabelPlace place, std::span<const TextBox> letters,
               std::int64_t sunSize) {
  DrawHourLabel(g, texts(hour), offsets.At(p, place), letters, p, sunSize);
}

}  // namespace

void DrawNorthSouthView(Graphics& g, const Dial& d, const SolarModelState& model,
                        const DailyTrendsInputs& in) {
  DrawSkyViewCaptions(g, d, "Looking into diagram is East,", "out of diagram is West.");
  const std::vector<TextBox> letters = DrawCompassLetters(
      g, d.cx, d.cy, d.r, CompassForm::HorizonNorthSouth, PoleOfScroll(in.LatitudeScroll), 16);

  const double phi = model.Latitude(kDailyTrendsTab);
  const SunPath path = model.CalculateSunPathParameters(
      d.r, phi, model.Declination, static_cast<double>(d.cx), static_cast<double>(d.cy));
  const PixelPoint N{Truncate(path.Noon.x), Truncate(path.Noon.y)};
  const PixelPoint M{Truncate(path.Midnight.x), Truncate(path.Midnight.y)};

  g.SetForeColor(kBlack);
  g.DrawLine(static_cast<double>(N.x), static_cast<double>(N.y), static_cast<double>(M.x),
             static_cast<double>(M.y));
  g.SetTextSize(16);
  if (in.SunSize <= 0) return;

  const double midX = static_cast<double>(N.x + M.x) / 2;
  const double midY = static_cast<double>(N.y + M.y) / 2;
  const double dx = static_cast<double>(N.x - M.x);
  const double dy = static_cast<double>(N.y - M.y);
  LabelOffsets offsets;
  offsets.u = static_cast<double>(Truncate((90 - std::fabs(phi)) / 5));
  offsets.v = static_cast<double>(Truncate(std::fabs(phi) / 5));
  offsets.north = phi >= 0;
  // P(i) and Q(i) each serve two hours equally far from noon, which stand
  // at the same altitude.
  const SunAltitudeTest sun = SunAltitudeOnDay(model, phi);
  const HourLabelTexts texts(model, in);

  // The Sun at clock hour h stands at the chord's middle plus cos(15 (h -
  // 12)) times half of N - M: P(i) serves the hours 6 + i and 18 - i, Q(i)
  // the hours 6 - i and 18 + i.
  for (std::int64_t i = 0; i <= 6; ++i) {
    const double w = std::sin(static_cast<double>(i) * 15 * model.DtR);
    const PixelPoint P{Truncate(midX + dx * w / 2), Truncate(midY + dy * w / 2)};
    const PixelPoint Q{Truncate(midX - dx * w / 2), Truncate(midY - dy * w / 2)};

    const double fromSix = static_cast<double>(i);  // hours from 6 o'clock
    g.SetForeColor(sun.IsUp(6 + fromSix) ? kSunAbove : kGrey);
    DrawHourlySun(g, P.x, P.y, in.SunSize);
    if (in.ShowHours) {
      g.SetForeColor(kBlack);
      if (i == 6) {
        DrawLabel(g, offsets, texts, P, 12, LabelPlace::Noon, letters, in.SunSize);
      } else {
        DrawLabel(g, offsets, texts, P, 18 - i, LabelPlace::First, letters, in.SunSize);
        DrawLabel(g, offsets, texts, P, 6 + i, LabelPlace::Second, letters, in.SunSize);
      }
    }

    g.SetForeColor(sun.IsUp(6 - fromSix) ? kSunAbove : kGrey);
    DrawHourlySun(g, Q.x, Q.y, in.SunSize);
    if (in.ShowHours && i > 0) {
      g.SetForeColor(kBlack);
      if (i == 6) {
        DrawLabel(g, offsets, texts, Q, 0, LabelPlace::Midnight, letters, in.SunSize);
      } else {
        DrawLabel(g, offsets, texts, Q, 18 + i, LabelPlace::First, letters, in.SunSize);
        DrawLabel(g, offsets, texts, Q, 6 - i, LabelPlace::Second, letters, in.SunSize);
      }
    }
  }
}

}  // namespace corvanel::daily_trends
