// The analemma: where the Sun stands at the same hour of mean time on every
// day of the year. The declination moves it up and down with the seasons;
// the equation of time moves it east and west of the meridian, as the Sun
// runs ahead of the clock or falls behind. Together they trace a figure
// eight, drawn with the very projection the view draws the day's path with.
#include <algorithm>
#include <array>
#include <cstring>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/palette.h"

namespace corvanel::daily_trends {

using namespace palette;

namespace {

constexpr double kMeanNoon = 12.0;
constexpr std::int64_t kDaySize = 4;
constexpr std::int64_t kMonthSize = 7;  // the first of each month
constexpr double kRing = 16.0;          // around the shown day's point

// The year's points of one view. They depend on the latitude, the dial and
// the model's constants only, not on the day shown: while the day bar
// moves, the points are kept with the exact inputs they were made from and
// made again only when one of those changes, so they are always those of a
// fresh computation.
struct KeptPoints {
  std::array<double, 9> Inputs{};
  bool Made = false;
  std::array<PixelPoint, 366> At{};  // index = day
  std::array<bool, 366> Up{};

  static std::array<double, 9> InputsOf(const Dial& d, const SolarModelState& m) {
    return {m.Latitude(kDailyTrendsTab),
            d.r,
            static_cast<double>(d.cx),
            static_cast<double>(d.cy),
            m.Obliquity,
            m.Eccentricity,
            m.Precession,
            m.Pi,
            m.DtR};
  }
};

const KeptPoints& PointsOf(const Dial& d, const SolarModelState& model, SideView view) {
  static thread_local std::array<KeptPoints, 2> kept;
  KeptPoints& points = kept[view == SideView::NorthSouth ? 0 : 1];
  const std::array<double, 9> inputs = KeptPoints::InputsOf(d, model);
  if (points.Made && std::memcmp(points.Inputs.data(), inputs.data(), sizeof inputs) == 0) {
    return points;
  }
  const double latitude = model.Latitude(kDailyTrendsTab);
  for (std::int64_t day = 1; day <= 365; ++day) {
    const SunOnDay sun = SunOnDayOfYear(model, day);
    const SkyDirection sky = SunDirection(latitude, sun.Declination,
                                          SolarHoursAtMeanTime(kMeanNoon, sun.EquationOfTime));
    const OrbitPoint p = SideViewPoint(d, view, sky);
    const auto i = static_cast<std::size_t>(day);
    points.At[i] = {Truncate(p.x), Truncate(p.y)};
    // On the horizon counts as up, as for the hourly Suns.
    points.Up[i] = sky.Up >= 0;
  }
  points.Inputs = inputs;
  points.Made = true;
  return points;
}

}  // namespace

bool TellsMirroredAnalemma(SideView view, double latitude) {
  return view == SideView::EastWest && latitude > 0;
}

OrbitPoint SideViewPoint(const Dial& d, SideView view, const SkyDirection& sky) {
  const double across = view == SideView::NorthSouth ? sky.South : sky.East;
  return {static_cast<double>(d.cx) + d.r * across, static_cast<double>(d.cy) - d.r * sky.Up};
}

void DrawAnalemma(Graphics& g, const Dial& d, const SolarModelState& model,
                  const DailyTrendsInputs& in, SideView view, Rgb night) {
  const KeptPoints& points = PointsOf(d, model, view);
  for (std::int64_t day = 1; day <= 365; ++day) {
    const auto i = static_cast<std::size_t>(day);
    const bool monthStart =
        std::find(kMonthStartDays.begin(), kMonthStartDays.end(), day) != kMonthStartDays.end();
    g.SetForeColor(points.Up[i] ? kMagenta : night);
    DrawHourlySun(g, points.At[i].x, points.At[i].y, monthStart ? kMonthSize : kDaySize);
  }
  if (TellsMirroredAnalemma(view, model.Latitude(kDailyTrendsTab))) {
    // In the corner below the dial, where no hourly Sun comes.
    g.SetForeColor(kDarkGrey);
    g.SetTextSize(14);
    double y = d.H - 55;
    for (const char* line : kMirroredAnalemmaCaption) {
      g.DrawText(line, d.W - 200, y);
      y += 16;
    }
  }
  if (in.Day < 1 || in.Day > 365) return;
  const PixelPoint shown = points.At[static_cast<std::size_t>(in.Day)];
  g.SetForeColor(kBlack);
  g.SetPenWidth(2);
  g.DrawOval(static_cast<double>(shown.x) - kRing / 2 + 1,
             static_cast<double>(shown.y) - kRing / 2 + 1, kRing, kRing);
  g.SetPenWidth(1);
}

}  // namespace corvanel::daily_trends
