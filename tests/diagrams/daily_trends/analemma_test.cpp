// The analemma over the North/South and East/West views: the Sun at mean
// noon on every day, where the model's altitude and azimuth put it in each
// view's projection, a figure eight; and the place's clock in the hour
// labels and the header.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "daily_trends_test_support.h"
#include "diagrams/daily_trends/daily_trends_views.h"
#include "model/solar_time.h"

namespace corvanel {
namespace {

using namespace daily_trends_test;

constexpr double kDeg = M_PI / 180;

struct Dot {
  double x = 0;
  double y = 0;
  double size = 0;
  bool up = true;  // in the analemma's colour, not the night's
};

// The analemma's dots in day order: with no hourly Suns, every disc in its
// colour or the view's night colour.
std::vector<Dot> Dots(const std::vector<DrawCall>& rec, Rgb night) {
  std::vector<Dot> dots;
  for (const DrawCall* call : Calls(rec, DrawOp::FillOval)) {
    if (call->Color != kMagenta && call->Color != night) continue;
    const auto [x, y] = SunPoint(*call);
    dots.push_back({x, y, call->Coords[2], call->Color == kMagenta});
  }
  return dots;
}

DailyTrendsInputs AnalemmaInputs(std::int64_t view, double latitude, std::int64_t day = 172) {
  DailyTrendsInputs in = Inputs(view, day, latitude, 0);
  in.ShowAnalemma = true;
  return in;
}

struct Expected {
  double x = 0;
  double y = 0;
  double altitude = 0;  // degrees
};

// Where the model's own altitude, and the azimuth of that altitude, put
// the Sun at mean noon on a day, in a view's projection: looking east the
// dial shows the Sun's southward and upward parts, looking north its
// eastward and upward parts.
Expected ModelPoint(std::int64_t view, double latitude, std::int64_t day) {
  SolarModelState m = OpenedModel(latitude);
  m.CalculateDeclinationForDay(day, 1000.0);
  const double dec = m.Declination;
  const double solar = 12 + EquationOfTime(m, day) / 60;
  const double h = m.CalculateSunAltitude(latitude, dec, solar);
  // Azimuth from north through east; the Sun is east of the meridian
  // before solar noon.
  const double c = (std::sin(dec * kDeg) - std::sin(h * kDeg) * std::sin(latitude * kDeg)) /
                   (std::cos(h * kDeg) * std::cos(latitude * kDeg));
  double azimuth = std::acos(std::clamp(c, -1.0, 1.0));
  if (solar > 12) azimuth = 2 * M_PI - azimuth;
  const double across = view == kNorthSouthView ? -std::cos(azimuth) : std::sin(azimuth);
  Graphics g(nullptr, kW, kH);
  const daily_trends::Dial d = daily_trends::Dial::For(g);
  return {static_cast<double>(d.cx) + d.r * std::cos(h * kDeg) * across,
          static_cast<double>(d.cy) - d.r * std::sin(h * kDeg), h};
}

TEST(Analemma, EveryDaysPointIsTheModelsSunAtMeanNoon) {
  const struct {
    std::int64_t view;
    Rgb night;
  } views[] = {{kNorthSouthView, kSunBelowNorthSouth}, {kEastWestView, kSunBelow}};
  for (const auto& v : views) {
    for (const double latitude : {45.0, 0.0, -33.5, 80.0}) {
      SCOPED_TRACE(testing::Message() << "view " << v.view << " at " << latitude);
      const std::vector<Dot> dots =
          Dots(Record(AnalemmaInputs(v.view, latitude), {.Latitude = latitude}), v.night);
      ASSERT_EQ(dots.size(), 365U);
      int firsts = 0;
      for (std::int64_t day = 1; day <= 365; ++day) {
        const Dot& dot = dots[static_cast<std::size_t>(day - 1)];
        const Expected e = ModelPoint(v.view, latitude, day);
        ASSERT_NEAR(dot.x, e.x, 1.0) << day;
        ASSERT_NEAR(dot.y, e.y, 1.0) << day;
        // Below the horizon in the night colour (polar winter at 80°N).
        if (std::fabs(e.altitude) > 0.01) {
          ASSERT_EQ(dot.up, e.altitude > 0) << day;
        }
        firsts += dot.size == 7 ? 1 : 0;
      }
      EXPECT_EQ(firsts, 12);  // the first of each month stands out
    }
  }
}

// Four times a year the Sun crosses the meridian at mean noon; between,
// the figure's two loops meet at one point, in spring and in late summer.
TEST(Analemma, AFigureEightAt45NorthAtMeanNoon) {
  const std::vector<Dot> dots =
      Dots(Record(AnalemmaInputs(kEastWestView, 45), {.Latitude = 45}), kSunBelow);
  ASSERT_EQ(dots.size(), 365U);
  Graphics g(nullptr, kW, kH);
  const double cx = static_cast<double>(daily_trends::Dial::For(g).cx);
  int sides = 0;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    const Dot& next = dots[(i + 1) % dots.size()];
    if ((dots[i].x < cx) != (next.x < cx)) ++sides;
  }
  EXPECT_EQ(sides, 4);

  // The curve through the model's points crosses itself exactly once.
  std::vector<Expected> p;
  for (std::int64_t day = 1; day <= 365; ++day) p.push_back(ModelPoint(kEastWestView, 45, day));
  const auto cross = [](const Expected& a, const Expected& b, const Expected& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  std::vector<std::pair<std::size_t, std::size_t>> crossings;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours round the year
      const Expected &a = p[i], &b = p[(i + 1) % n], &c = p[j], &d = p[(j + 1) % n];
      if (cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0) {
        crossings.emplace_back(i + 1, j + 1);
      }
    }
  }
  ASSERT_EQ(crossings.size(), 1U);
  const auto [spring, summer] = crossings[0];
  EXPECT_GE(spring, 91U);  // April
  EXPECT_LE(spring, 120U);
  EXPECT_GE(summer, 213U);  // August
  EXPECT_LE(summer, 243U);
  // The drawn dots of those two days meet too.
  EXPECT_NEAR(dots[spring - 1].x, dots[summer - 1].x, 2.0);
  EXPECT_NEAR(dots[spring - 1].y, dots[summer - 1].y, 2.0);
}

// On a day the equation of time passes zero, mean noon is solar noon: the
// day's point is where the view draws the noon Sun.
TEST(Analemma, StandsWhereTheNoonSunStands) {
  SolarModelState m = OpenedModel(45);
  std::int64_t zero = 1;
  for (std::int64_t day = 1; day <= 365; ++day) {
    if (std::fabs(EquationOfTime(m, day)) < std::fabs(EquationOfTime(m, zero))) zero = day;
  }
  for (const std::int64_t view : {kNorthSouthView, kEastWestView}) {
    SCOPED_TRACE(view);
    DailyTrendsInputs in = AnalemmaInputs(view, 45, zero);
    in.SunSize = 10;
    const std::vector<DrawCall> rec = Record(in);
    // The noon Sun: the highest of the day's Suns.
    const auto suns = Suns(rec);
    ASSERT_FALSE(suns.empty());
    std::pair<double, double> noon = SunPoint(*suns[0]);
    for (const DrawCall* sun : suns) {
      if (SunPoint(*sun).second < noon.second) noon = SunPoint(*sun);
    }
    const Rgb night = view == kNorthSouthView ? kSunBelowNorthSouth : kSunBelow;
    std::vector<DrawCall> dotsOnly;
    for (const DrawCall& call : rec) {
      if (call.Op == DrawOp::FillOval && call.Coords[2] != 10) dotsOnly.push_back(call);
    }
    const std::vector<Dot> dots = Dots(dotsOnly, night);
    ASSERT_EQ(dots.size(), 365U);
    EXPECT_NEAR(dots[static_cast<std::size_t>(zero - 1)].x, noon.first, 1.0);
    EXPECT_NEAR(dots[static_cast<std::size_t>(zero - 1)].y, noon.second, 1.0);
  }
}

TEST(Analemma, TheShownDayIsRingedAndOnlyTheSideViewsDrawIt) {
  for (const std::int64_t day : {1, 172, 300}) {
    const std::vector<DrawCall> rec = Record(AnalemmaInputs(kEastWestView, 45, day));
    const auto rings = Calls(rec, DrawOp::DrawOval, kBlack);
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_EQ(rings[0]->PenWidth, 2);
    const Dot dot = Dots(rec, kSunBelow).at(static_cast<std::size_t>(day - 1));
    EXPECT_EQ(rings[0]->Coords[0] + rings[0]->Coords[2] / 2 - 1, dot.x) << day;
    EXPECT_EQ(rings[0]->Coords[1] + rings[0]->Coords[3] / 2 - 1, dot.y) << day;
    EXPECT_EQ(&rec.back(), rings[0]);  // over everything else
  }
  // The map view, the declination graph and the templates ignore it.
  for (std::int64_t view = kMapView; view <= kMapTemplate; ++view) {
    SCOPED_TRACE(view);
    const std::vector<DrawCall> off = Record(Inputs(view, 172));
    DailyTrendsInputs in = Inputs(view, 172);
    in.ShowAnalemma = true;
    EXPECT_EQ(Record(in).size(), off.size());
    EXPECT_TRUE(Calls(Record(in), DrawOp::FillOval, kMagenta).empty());
  }
}

// A reader hears the analemma's reach and where today's Sun stands at mean
// noon, in the two views that draw it.
TEST(Analemma, TheDescriptionTellsItsReachAndToday) {
  for (const std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
    SCOPED_TRACE(view);
    SolarModelState m = OpenedModel(45);
    DailyTrendsInputs in = AnalemmaInputs(view, 45, 42);  // Feb 11
    const std::string text = DescribeDailyTrends(m, in);
    in.ShowAnalemma = false;
    const std::string plain = DescribeDailyTrends(m, in);
    if (view == kMapView) {
      EXPECT_EQ(text, plain);
      continue;
    }
    // Noon at 45°N: 90 - 45 - 23.5 in December, 90 - 45 + 23.5 in June.
    // Looking north, the figure is the mirror image of the one photographed.
    EXPECT_EQ(text, plain +
                        " The analemma marks the Sun at mean noon on every day of the year, from "
                        "21.5° to 68.5° above the horizon. Today it stands 14.3 minutes short of "
                        "the meridian, as the sundial is behind mean time." +
                        (view == kEastWestView ? " The view looks north, so the analemma is "
                                                 "mirrored from a photograph taken facing south."
                                               : ""));
  }
}

// Looking north, the East/West view shows a northern analemma the other
// way round from a photograph taken facing the Sun: said under the view,
// north of the equator only.
TEST(Analemma, TheEastWestViewSaysItIsMirroredNorthOfTheEquator) {
  Graphics g(nullptr, kW, kH);
  const daily_trends::Dial d = daily_trends::Dial::For(g);
  g.SetTextSize(14);
  for (const double latitude : {45.0, -33.5}) {
    for (const std::int64_t view : {kNorthSouthView, kEastWestView}) {
      SCOPED_TRACE(testing::Message() << latitude << " " << view);
      const bool told = view == kEastWestView && latitude > 0;
      const std::vector<DrawCall> rec =
          Record(AnalemmaInputs(view, latitude), {.Latitude = latitude});
      const std::vector<DrawCall> plain =
          Record(Inputs(view, 172, latitude), {.Latitude = latitude});
      double y = kH - 55;
      for (const std::string line : daily_trends::kMirroredAnalemmaCaption) {
        EXPECT_EQ(FindText(rec, line) != nullptr, told);
        EXPECT_EQ(FindText(plain, line), nullptr);
        if (!told) continue;
        // Below the dial on the right, within the picture and clear of
        // the dial's rim at the height of the letters' tops.
        ExpectTextAt(rec, line, kW - 200, y, kGrey, 14);
        EXPECT_LT(kW - 200 + g.StringWidth(line), kW) << line;
        const double top = y - g.TextAscent();
        EXPECT_GT(kW - 200, static_cast<double>(d.cx) +
                                std::sqrt(d.r * d.r - std::pow(static_cast<double>(d.cy) - top, 2)))
            << line;
        y += 16;
      }
    }
  }
}

// ---- The place's clock ------------------------------------------------------

// New York on Jun 21: summer time, 1.01° east of its zone's meridian.
PlaceClock NewYorkSummer() { return {-74.01, -5, 1, "EDT", {}}; }

TEST(DailyTrendsClock, HourLabelsTellTheClocksTimeOfEachSolarHour) {
  SolarModelState m = OpenedModel();
  const ClockDay day(m, 172, NewYorkSummer());
  std::multiset<std::string> expected;
  for (int hour = 0; hour < 24; ++hour) expected.insert(ClockText(day.Read(hour).Hours));
  // 12 solar is 12:58 on the clock: 4 minutes earlier for the longitude,
  // 1.7 later for the equation of time, an hour of summer time.
  EXPECT_TRUE(expected.contains("12:58"));
  for (const std::int64_t view : {kNorthSouthView, kEastWestView, kMapView}) {
    SCOPED_TRACE(view);
    DailyTrendsInputs in = Inputs(view, 172, 45, 10, true);
    in.Clock = NewYorkSummer();
    std::multiset<std::string> labels;
    const std::vector<DrawCall> rec = Record(in);
    for (const DrawCall* text : Calls(rec, DrawOp::DrawText, kBlack)) {
      if (text->Text.find(':') != std::string::npos) labels.insert(text->Text);
    }
    EXPECT_EQ(labels, expected);
  }
}

// Under the header's four lines, in its colour, clear of the dial: the
// day's sunrise, noon and sunset on the place's clock.
TEST(DailyTrendsClock, TheHeaderAddsTheDaysSunTimesInTheSkyViewsOnly) {
  SolarModelState m = OpenedModel();
  m.CalculateDeclinationForDay(172, 1000);
  const ClockSunTimes times = ClockDay(m, 172, NewYorkSummer()).SunTimes(45, m.Declination);
  const std::vector<std::string> lines = times.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Noon 12:58 EDT");
  Graphics g(nullptr, kW, kH);
  const daily_trends::Dial d = daily_trends::Dial::For(g);
  for (std::int64_t view = kNorthSouthView; view <= kMapTemplate; ++view) {
    SCOPED_TRACE(view);
    DailyTrendsInputs in = Inputs(view, 172);
    in.Clock = NewYorkSummer();
    const std::vector<DrawCall> rec = Record(in);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (view > kMapView) {
        EXPECT_EQ(FindText(rec, lines[i]), nullptr);
        continue;
      }
      const double y = kClockLinesTop + kClockLineStep * static_cast<double>(i);
      ExpectTextAt(rec, lines[i], 10, y, kGrey, kClockLineSize);
      // Its right end stays left of the dial's rim at the height of the
      // letters' tops.
      g.SetTextSize(kClockLineSize);
      const double top = y - g.TextAscent();
      const double rim = static_cast<double>(d.cx) -
                         std::sqrt(d.r * d.r - std::pow(static_cast<double>(d.cy) - top, 2));
      EXPECT_LT(10 + g.StringWidth(lines[i]), rim) << lines[i];
    }
    // Without a clock, no such line.
    const std::vector<DrawCall> solar = Record(Inputs(view, 172));
    for (const DrawCall* text : Calls(solar, DrawOp::DrawText)) {
      EXPECT_EQ(text->Text.find("Noon "), std::string::npos) << text->Text;
    }
  }
}

// The days whose words could contradict the picture: the Sun that only
// touches the horizon rises and sets at no time, and a sunset past the
// clock's midnight is the next day's. The header's lines stay clear of the
// dial.
TEST(DailyTrendsClock, GrazingDaysAndLateSunsetsAreToldAsTheyAre) {
  const PlaceClock longyearbyen{15.63, 1, 1, "CEST", {}};
  // The longest zone name a clock has.
  const PlaceClock chatham{-176.55, 12.75, 1, "UTC+13:45", {}};
  const struct {
    double latitude;
    std::int64_t day;
    const char* said;
    const char* never;
    const PlaceClock* clock = nullptr;
  } rows[] = {
      {-44, 355, "noon 13:29 UTC+13:45, sunset 21:09.", "touches", &chatham},
      {66.5, 172,
       "The Sun touches the northern horizon at midnight and does not set. It stands 47.0° "
       "above the southern horizon at noon, 24.0 hours of daylight. On the place's clock, no "
       "sunset, noon 12:59 CEST.",
       "sunrise"},
      {66.5, 355,
       "The Sun touches the southern horizon at noon and does not rise, 0.0 hours of daylight. "
       "On the place's clock, no sunrise, noon 12:56 CEST.",
       "sunset "},
      {78, 111, "On the place's clock, sunrise 1:45, noon 12:57 CEST, sunset 0:29 (next day).",
       "rises at"},
  };
  Graphics g(nullptr, kW, kH);
  const daily_trends::Dial d = daily_trends::Dial::For(g);
  g.SetTextSize(kClockLineSize);
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.latitude << " " << r.day);
    SolarModelState m = OpenedModel(r.latitude);
    DailyTrendsInputs in = Inputs(kNorthSouthView, r.day, r.latitude);
    const PlaceClock& clock = r.clock != nullptr ? *r.clock : longyearbyen;
    in.Clock = clock;
    const std::string text = DescribeDailyTrends(m, in);
    EXPECT_NE(text.find(r.said), std::string::npos) << text;
    EXPECT_EQ(text.find(r.never), std::string::npos) << text;

    m.CalculateDeclinationForDay(r.day, 1000);
    const std::vector<std::string> lines =
        ClockDay(m, r.day, clock).SunTimes(r.latitude, m.Declination).Lines();
    const std::vector<DrawCall> rec = Record(in, {.Latitude = r.latitude});
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double y = kClockLinesTop + kClockLineStep * static_cast<double>(i);
      ExpectTextAt(rec, lines[i], 10, y, kGrey, kClockLineSize);
      const double top = y - g.TextAscent();
      const double rim = static_cast<double>(d.cx) -
                         std::sqrt(d.r * d.r - std::pow(static_cast<double>(d.cy) - top, 2));
      EXPECT_LT(10 + g.StringWidth(lines[i]), rim) << lines[i];
    }
  }
}

}  // namespace
}  // namespace corvanel
