// The place's clock where the date line runs between a place and the time
// its clocks keep: the day shown is the date on the place's clock, with
// the zone's offset of that date's noon, checked against an ephemeris on
// the days around each clock change and at the ends of the year; how near
// the clock times come, at every place of the list on every day of the
// year; the place named beside its times; Clock Time remembered with the
// place.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QScrollBar>
#include <QSettings>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/place_controller.h"
#include "app/places.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/solar_time.h"
#include "platform/canvas.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

// The places as the time-zone tables give them.
const Place kChatham{"Chatham", -43.95, -176.55, "Pacific/Chatham"};
const Place kKiritimati{"Kiritimati", 1.8667, -157.3333, "Pacific/Kiritimati"};
const Place kApia{"Apia", -13.8333, -171.7333, "Pacific/Apia"};
const Place kAdak{"Adak", 51.88, -176.6581, "America/Adak"};

// "7:56" in minutes after the clock's midnight.
int Minutes(const std::string& time) {
  const std::size_t colon = time.find(':');
  return std::stoi(time.substr(0, colon)) * 60 + std::stoi(time.substr(colon + 1, 2));
}

// The Sun's centre on the geometric horizon by NOAA's solar-position
// formulas (the spreadsheet's declination and equation of time, each
// moment solved for its own hour angle), at the coordinates above, in
// 2026, turned into the clock's time by Python's zoneinfo (tzdata
// 2024a); computed once with a standalone script, minutes and tenths.
// The model's limits are those the program states (kNoonWithinMinutes,
// kRiseAndSetAccuracy); half a minute more for the minute the clock is
// told to.
TEST(ClockTimeBeyondTheDateLine, TheDayShownIsTheDateOnThePlacesClock) {
  const struct {
    const Place* place;
    int month, day;
    double sunrise, noon, sunset;  // h.mm as a clock shows it, tenths of a minute after
    const char* zone;              // at noon
  } days[] = {
      // Summer time ends Apr 5 at 3:45 and begins Sep 27 at 2:45.
      {&kChatham, 1, 1, 5.575, 13.345, 21.112, "UTC+13:45"},
      {&kChatham, 4, 4, 7.558, 13.343, 19.121, "UTC+13:45"},
      {&kChatham, 4, 5, 6.570, 12.340, 18.103, "UTC+12:45"},
      {&kChatham, 4, 6, 6.582, 12.337, 18.086, "UTC+12:45"},
      {&kChatham, 9, 26, 6.187, 12.227, 18.275, "UTC+12:45"},
      {&kChatham, 9, 27, 7.169, 13.224, 19.286, "UTC+13:45"},
      {&kChatham, 9, 28, 7.150, 13.220, 19.298, "UTC+13:45"},
      {&kChatham, 12, 31, 5.565, 13.339, 21.111, "UTC+13:45"},
      // No summer time, 14 hours ahead.
      {&kKiritimati, 1, 1, 6.357, 12.326, 18.296, "UTC+14"},
      {&kKiritimati, 6, 21, 6.277, 12.310, 18.343, "UTC+14"},
      {&kKiritimati, 12, 31, 6.351, 12.320, 18.290, "UTC+14"},
      {&kApia, 1, 1, 6.061, 12.302, 18.544, "UTC+13"},
      {&kApia, 4, 4, 6.356, 12.300, 18.243, "UTC+13"},
      {&kApia, 9, 27, 6.168, 12.181, 18.196, "UTC+13"},
      {&kApia, 12, 31, 6.054, 12.296, 18.539, "UTC+13"},
      // The other side of the line: summer time from Mar 8 to Nov 1.
      {&kAdak, 1, 1, 10.010, 13.504, 17.401, "HST"},
      {&kAdak, 3, 7, 8.235, 13.575, 19.325, "HST"},
      {&kAdak, 3, 8, 9.212, 14.572, 20.342, "HDT"},
      {&kAdak, 3, 9, 9.189, 14.570, 20.360, "HDT"},
      {&kAdak, 10, 31, 9.460, 14.302, 19.137, "HDT"},
      {&kAdak, 11, 1, 8.478, 13.301, 18.118, "HST"},
      {&kAdak, 11, 2, 8.496, 13.301, 18.100, "HST"},
      {&kAdak, 12, 31, 10.011, 13.498, 17.387, "HST"},
  };
  // "7.558" is 7:55.8.
  const auto minutes = [](double clock) {
    const double hours = std::floor(clock);
    return hours * 60 + (clock - hours) * 100;
  };
  SolarModelState m;
  for (const auto& d : days) {
    SCOPED_TRACE(testing::Message()
                 << d.place->Name.toStdString() << " " << d.month << "/" << d.day);
    const std::int64_t day = kMonthStartDays[static_cast<std::size_t>(d.month - 1)] + d.day - 1;
    // At the latitude the bars take for the place, as the diagram shows.
    const double latitude = LatitudeScrollValue(d.place->Latitude) / 2.0 - 90;
    m.CalculateDeclinationForDay(day, 1000);
    const ClockSunTimes times =
        ClockDay(m, day, ClockOfPlace(*d.place, day, 2026)).SunTimes(latitude, m.Declination);
    const double riseAndSet =
        std::find_if(std::begin(kRiseAndSetAccuracy), std::end(kRiseAndSetAccuracy),
                     [&](const RiseAndSetAccuracy& band) {
                       return std::fabs(d.place->Latitude) <= band.UpToLatitude;
                     })
            ->Minutes +
        0.5;
    EXPECT_EQ(times.Zone, d.zone);
    EXPECT_NEAR(Minutes(times.Noon), minutes(d.noon), kNoonWithinMinutes + 0.5) << times.Text();
    // On the noon's clock and on its date.
    EXPECT_EQ(times.Sunrise.find(' '), std::string::npos) << times.Text();
    EXPECT_EQ(times.Sunset.find(' '), std::string::npos) << times.Text();
    EXPECT_EQ(times.SunriseDay, "");
    EXPECT_EQ(times.SunsetDay, "");
    EXPECT_NEAR(Minutes(times.Sunrise), minutes(d.sunrise), riseAndSet) << times.Text();
    EXPECT_NEAR(Minutes(times.Sunset), minutes(d.sunset), riseAndSet) << times.Text();
  }
}

// ---- How near the clock times come -------------------------------------------

constexpr double kRadian = M_PI / 180;

// The Sun by the formulas of NOAA's solar calculator (its spreadsheet's,
// after Meeus) at a Julian day: the apparent declination in degrees and
// the equation of time in minutes.
struct ReferenceSun {
  double Declination = 0;
  double EquationOfTime = 0;
};

ReferenceSun ReferenceSunAt(double julianDay) {
  const double t = (julianDay - 2451545) / 36525;
  const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
  const double anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double centre = std::sin(anomaly * kRadian) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        std::sin(2 * anomaly * kRadian) * (0.019993 - 0.000101 * t) +
                        std::sin(3 * anomaly * kRadian) * 0.000289;
  const double node = 125.04 - 1934.136 * t;
  const double apparent = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node * kRadian);
  const double obliquity = 23 +
                           (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60 +
                           0.00256 * std::cos(node * kRadian);
  const double y = std::pow(std::tan(obliquity * kRadian / 2), 2);
  const double l = meanLongitude * kRadian;
  const double m = anomaly * kRadian;
  return {
      std::asin(std::sin(obliquity * kRadian) * std::sin(apparent * kRadian)) / kRadian,
      4 / kRadian *
          (y * std::sin(2 * l) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l) -
           0.5 * y * y * std::sin(4 * l) - 1.25 * e * e * std::sin(2 * m))};
}

// The reference's Sun through a year and a few days either side, worked
// out every ten minutes and read between them (its declination and
// equation of time bend too slowly for the straight line between to be
// off by a thousandth of a second): the formulas at each moment would
// take most of the sweep's time.
class ReferenceYear {
 public:
  explicit ReferenceYear(int year)
      : first_(static_cast<double>(QDate(year, 1, 1).toJulianDay()) - 0.5 - 4) {
    for (int step = 0; step <= 374 * kSteps; ++step) {
      suns_.push_back(ReferenceSunAt(first_ + static_cast<double>(step) / kSteps));
    }
  }

  ReferenceSun At(double julianDay) const {
    const double x = (julianDay - first_) * kSteps;
    const auto step = static_cast<std::size_t>(
        std::clamp(std::floor(x), 0.0, static_cast<double>(suns_.size() - 2)));
    const double f = x - static_cast<double>(step);
    const ReferenceSun& a = suns_[step];
    const ReferenceSun& b = suns_[step + 1];
    return {a.Declination + f * (b.Declination - a.Declination),
            a.EquationOfTime + f * (b.EquationOfTime - a.EquationOfTime)};
  }

  // A moment of the Sun at a place, in minutes of universal time after
  // `day0`, the Julian day of a 0:00 UT: its transit (side 0), or its
  // centre on the geometric horizon rising (-1) or setting (+1), each found
  // with the Sun of its own moment; none where the Sun does not reach the
  // horizon.
  std::optional<double> Moment(double day0, double latitude, double longitude, int side) const {
    double minutes = 720 - 4 * longitude;
    for (int step = 0; step < 4; ++step) {
      const ReferenceSun sun = At(day0 + minutes / 1440);
      double hourAngle = 0;
      if (side != 0) {
        const double c = -std::tan(latitude * kRadian) * std::tan(sun.Declination * kRadian);
        if (std::fabs(c) > 1) return std::nullopt;
        hourAngle = std::acos(c) / kRadian;
      }
      minutes = 720 - 4 * (longitude - side * hourAngle) - sun.EquationOfTime;
    }
    return minutes;
  }

 private:
  static constexpr int kSteps = 144;  // a day
  double first_;
  std::vector<ReferenceSun> suns_;
};

// A zone's offset from universal time at any moment of a year and the days
// either side, read from its changes once: asking the zone for each moment
// would take most of the sweep's time.
class YearOfOffsets {
 public:
  YearOfOffsets(const QTimeZone& zone, int year) {
    const QDateTime from(QDate(year - 1, 12, 20), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 10), QTime(0, 0), Qt::UTC);
    first_ = zone.offsetFromUtc(from);
    for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
      changes_.emplace_back(static_cast<double>(change.atUtc.toSecsSinceEpoch()),
                            change.offsetFromUtc);
    }
  }
  // Seconds ahead of universal time, at a moment in seconds since 1970.
  int At(double seconds) const {
    int offset = first_;
    for (const auto& [at, after] : changes_) {
      if (at > seconds) break;
      offset = after;
    }
    return offset;
  }

 private:
  int first_ = 0;
  std::vector<std::pair<double, int>> changes_;
};

#ifdef CORVANEL_SWEEP_THIN
// Under the sanitizers: every fifth day of each place, a different fifth
// from one place to the next.
constexpr std::int64_t kDayStride = 5;
#else
constexpr std::int64_t kDayStride = 1;
#endif

// The clock times of every place of the list on every day of the clock
// year, as the sky views show them (at the latitude the bars take for the
// place), against the reference above at the place itself, on the place's
// clock: the time shown, to the minute, against the reference's moment.
// They are as near as the program says: noon within kNoonWithinMinutes,
// sunrise and sunset within each of kRiseAndSetAccuracy's rows up to its
// latitude; beyond, within an hour and a half, and a day when polar day or
// night begins or ends is up to 2 days early or late, as the guides tell.
// A time told to the minute is up to half a minute from its moment, which
// each figure allows besides: the reference's moment told to the minute
// the same way is within the figure itself.
TEST(ClockTimeAccuracy, EveryPlaceOnEveryDayIsAsNearAsTheProgramSays) {
  struct Band {
    double latitude;  // up to
    double minutes;
    double worst = 0;
    std::string where{};
    int over = 0;
  };
  std::vector<Band> bands{{90, kNoonWithinMinutes}};  // noon, at every latitude
  for (const RiseAndSetAccuracy& row : kRiseAndSetAccuracy) {
    bands.push_back({row.UpToLatitude, row.Minutes});
  }
  bands.push_back({90, 90});
  std::vector<std::string> lateChanges;
  const int year = ClockYear();
  const ReferenceYear reference(year);
  SolarModelState m;
  const std::vector<ZonePlace> places = SystemPlaces();
  ASSERT_GT(places.size(), 300u);
  for (std::size_t p = 0; p < places.size(); ++p) {
    const ZonePlace& row = places[p];
    const Place place{row.City, row.Latitude, row.Longitude, row.TimeZone};
    const YearOfOffsets offsets(QTimeZone(row.TimeZone), year);
    const double shownLatitude = LatitudeScrollValue(row.Latitude) / 2.0 - 90;
    Band& riseAndSet = *std::find_if(bands.begin() + 1, bands.end(), [&](const Band& band) {
      return std::fabs(row.Latitude) <= band.latitude;
    });
    // Whether the reference's Sun rises and sets, each day; the days the
    // model tells otherwise.
    std::vector<bool> rises(366);
    std::vector<std::int64_t> otherwise;
    for (std::int64_t day = 1; day <= 365; ++day) {
      int month = 12;
      while (kMonthStartDays[static_cast<std::size_t>(month - 1)] > day) --month;
      const QDate date(
          year, month,
          static_cast<int>(day - kMonthStartDays[static_cast<std::size_t>(month - 1)] + 1));
      const double dateDay = static_cast<double>(date.toJulianDay()) - 0.5;
      // Minutes after the clock's midnight starting the date.
      const auto onClock = [&](double day0, double minutes) {
        const double seconds = ((day0 - 2440587.5) * 1440 + minutes) * 60;
        return (day0 - dateDay) * 1440 + minutes + offsets.At(seconds) / 60.0;
      };
      // The transit whose moment falls on the date on the place's clock:
      // that of the date's universal day, or of the day before or after.
      double day0 = dateDay;
      double transit = *reference.Moment(day0, 0, row.Longitude, 0);
      double noon = onClock(day0, transit);
      if (noon < 0 || noon >= 1440) {
        day0 += noon < 0 ? 1 : -1;
        transit = *reference.Moment(day0, 0, row.Longitude, 0);
        noon = onClock(day0, transit);
      }
      ASSERT_TRUE(noon >= 0 && noon < 1440) << row.City.toStdString() << " " << day;
      const std::optional<double> rise = reference.Moment(day0, row.Latitude, row.Longitude, -1);
      const std::optional<double> set = reference.Moment(day0, row.Latitude, row.Longitude, 1);
      // Whether the Sun rises is the latitude's: the one shown.
      const bool shownRises = std::fabs(shownLatitude) < 60 ||
                              (reference.Moment(day0, shownLatitude, row.Longitude, -1) &&
                               reference.Moment(day0, shownLatitude, row.Longitude, 1));
      rises[static_cast<std::size_t>(day)] = shownRises;
      if ((day - 1) % kDayStride != static_cast<std::int64_t>(p) % kDayStride) continue;

      m.CalculateDeclinationForDay(day, kOrbitSemiMajorAxis);
      const ClockSunTimes times =
          ClockDay(m, day, ClockOfPlace(place, day, year)).SunTimes(shownLatitude, m.Declination);
      const auto compare = [&](Band& band, double shown, double reference) {
        const double off = std::fabs(shown - reference);
        if (off > band.minutes + 0.5) ++band.over;
        if (off <= band.worst) return;
        band.worst = off;
        band.where = row.City.toStdString() + ", " + date.toString("d MMM").toStdString() + ": " +
                     times.Text();
      };
      compare(bands[0], Minutes(times.Noon), noon);
      if (times.Sunrise.empty() == shownRises) {
        // A day the model tells as only touching the horizon, where the
        // reference's Sun comes within a degree of it, is as near as the
        // model's declination comes.
        const double declination = reference.At(day0 + transit / 1440).Declination;
        const double noonHeight = 90 - std::fabs(shownLatitude - declination);
        const double midnightHeight = std::fabs(shownLatitude + declination) - 90;
        const bool grazes = (times.Touch == HorizonTouch::AtNoon && noonHeight < 1) ||
                            (times.Touch == HorizonTouch::AtMidnight && midnightHeight > -1);
        if (!grazes) otherwise.push_back(day);
        continue;
      }
      if (times.Sunrise.empty() || !rise || !set) continue;
      const auto shift = [](const std::string& told) {
        return told == "next day" ? 1440 : told == "previous day" ? -1440 : 0;
      };
      compare(riseAndSet, Minutes(times.Sunrise) + shift(times.SunriseDay), onClock(day0, *rise));
      compare(riseAndSet, Minutes(times.Sunset) + shift(times.SunsetDay), onClock(day0, *set));
    }
    // A day told otherwise lies within 2 days of one on which the
    // reference's Sun begins or ends rising and setting, round the year.
    for (const std::int64_t day : otherwise) {
      bool near = false;
      for (std::int64_t d = day - 2; d <= day + 2; ++d) {
        const auto at = [&](std::int64_t k) {
          return rises[static_cast<std::size_t>((k + 729) % 365 + 1)];
        };
        near = near || at(d) != at(d - 1);
      }
      if (!near) lateChanges.push_back(row.City.toStdString() + " " + std::to_string(day));
    }
  }
  for (const Band& band : bands) {
    EXPECT_EQ(band.over, 0) << (&band == &bands[0] ? "noon" : "sunrise and sunset") << " up to "
                            << band.latitude << "°: " << band.over << " times more than "
                            << band.minutes << " minutes off, the most " << band.worst
                            << " minutes at " << band.where;
  }
  // The Place dialog's words, made of the same figures.
  EXPECT_EQ(ClockAccuracyText(),
            "this model gives them within 4 minutes up to 45° of latitude, 10 minutes up to 65°, "
            "and less closely toward the poles");
  std::ostringstream told;
  for (const std::string& late : lateChanges) told << late << "; ";
  EXPECT_TRUE(lateChanges.empty())
      << "rising and setting told otherwise far from a change: " << told.str();
}

std::unique_ptr<CorvanelWindow> OpenedWindow() {
  auto w = std::make_unique<CorvanelWindow>();
  OpenOnScreen(*w, QSize(1280, 1024));
  return w;
}

std::vector<std::string> DailyTrendsTexts(CorvanelWindow& w) {
  Graphics g(nullptr, 700, 685);
  g.StartRecording();
  w.CanvasControl(QStringLiteral("DailyTrendsCanvas"))->PaintOn(g);
  std::vector<std::string> texts;
  for (const DrawCall& call : g.TakeRecording()) {
    if (call.Op == DrawOp::DrawText) texts.push_back(call.Text);
  }
  return texts;
}

// Which place's clock the times are on: named above them while Clock
// Time is on, its city or its coordinates; without, the place set above
// "Solar time".
TEST(ClockTimeBeyondTheDateLine, ThePlaceIsNamedAboveItsTimes) {
  QSettings().clear();
  auto w = OpenedWindow();
  w->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
  w->Control<QScrollBar>("DayScrollBarC")->setValue(94);  // Apr 4
  w->PlaceControl().SetPlace(kChatham);
  // Clock Time off: the place set, over the words that the hours are
  // solar time.
  std::vector<std::string> solar = DailyTrendsTexts(*w);
  const auto named = std::find(solar.begin(), solar.end(), "Chatham");
  ASSERT_NE(named, solar.end());
  EXPECT_EQ(*std::next(named), "Solar time");
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  ASSERT_TRUE(w->PlaceControl().ClockTimeShown());
  EXPECT_EQ(w->ClockPlaceName(), "Chatham");
  std::vector<std::string> lines{"Chatham"};
  for (const std::string& line : ClockDay(w->Model, 94, ClockOfPlace(kChatham, 94, ClockYear()))
                                     .SunTimes(-44, w->Model.Declination)
                                     .Lines()) {
    lines.push_back(line);
  }
  const std::vector<std::string> clock = DailyTrendsTexts(*w);
  const auto first = std::find(clock.begin(), clock.end(), "Chatham");
  ASSERT_NE(first, clock.end());
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(lines.size())), lines);
  // And heard.
  const QString heard = TabAt(TabOfCanvas(QStringLiteral("DailyTrendsCanvas"))).Describe(*w);
  EXPECT_TRUE(heard.contains("On the clock of Chatham, sunrise 7:5")) << heard.toStdString();

  // Typed coordinates are named by their degrees.
  w->PlaceControl().SetPlace({"", -43.95, -176.55, "Pacific/Chatham"});
  EXPECT_EQ(w->ClockPlaceName(), "43.95°S 176.55°W");
  const std::vector<std::string> typed = DailyTrendsTexts(*w);
  EXPECT_NE(std::find(typed.begin(), typed.end(), "43.95°S 176.55°W"), typed.end());

  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_EQ(w->ClockPlaceName(), "");
  std::replace(solar.begin(), solar.end(), std::string("Chatham"), std::string("43.95°S 176.55°W"));
  EXPECT_EQ(DailyTrendsTexts(*w), solar);
  QSettings().clear();
}

// The next run shows the times as the last one left them, for the place
// remembered with them; a place without its clock shows solar time.
TEST(ClockTimeBeyondTheDateLine, ClockTimeIsRememberedWithThePlace) {
  QSettings().clear();
  RememberPlace(kApia);
  EXPECT_FALSE(OpenedWindow()->PlaceControl().ClockTimeShown());  // never chosen: solar time
  {
    auto w = OpenedWindow();
    w->RunMenuHandler(QStringLiteral("ViewClockTime"));
    ASSERT_TRUE(w->PlaceControl().ClockTimeShown());
  }
  {
    auto w = OpenedWindow();
    EXPECT_TRUE(w->PlaceControl().ClockTimeShown());
    EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("ViewClockTime"))->isChecked());
    w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  }
  EXPECT_FALSE(OpenedWindow()->PlaceControl().ClockTimeShown());
  // On again, but the place cannot be used in the next run: no clock.
  OpenedWindow()->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_TRUE(OpenedWindow()->PlaceControl().ClockTimeShown());
  QSettings().setValue(QStringLiteral("place/timeZone"), QStringLiteral("Atlantis/Capital"));
  EXPECT_FALSE(OpenedWindow()->PlaceControl().ClockTimeShown());
  QSettings().clear();
}

}  // namespace
}  // namespace corvanel
