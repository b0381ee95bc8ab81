// The place's clock where the date line runs between a place and the time
// its clocks keep: the day shown is the date on the place's clock, with
// the zone's offset of that date's noon, checked against an ephemeris on
// the days around each clock change and at the ends of the year; the place
// named beside its times; Clock Time remembered with the place.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <memory>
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
// The model's limits are its own: noon within 1 minute, sunrise and
// sunset within 4 minutes up to 45° of latitude and 9 from 45° to 65°;
// half a minute more for the minute the clock is told to.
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
    const ClockSunTimes times = SunTimesOnClock(m, latitude, m.Declination, EquationOfTime(m, day),
                                                ClockOfPlace(*d.place, day, 2026));
    const double riseAndSet = std::fabs(latitude) <= 45 ? 4.5 : 9.5;
    EXPECT_EQ(times.Zone, d.zone);
    EXPECT_NEAR(Minutes(times.Noon), minutes(d.noon), 1.5) << times.Text();
    // On the noon's clock and on its date.
    EXPECT_EQ(times.Sunrise.find(' '), std::string::npos) << times.Text();
    EXPECT_EQ(times.Sunset.find(' '), std::string::npos) << times.Text();
    EXPECT_EQ(times.SunriseDay, "");
    EXPECT_EQ(times.SunsetDay, "");
    EXPECT_NEAR(Minutes(times.Sunrise), minutes(d.sunrise), riseAndSet) << times.Text();
    EXPECT_NEAR(Minutes(times.Sunset), minutes(d.sunset), riseAndSet) << times.Text();
  }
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
// Time is on, its city or its coordinates; nothing of it without.
TEST(ClockTimeBeyondTheDateLine, ThePlaceIsNamedAboveItsTimes) {
  QSettings().clear();
  auto w = OpenedWindow();
  w->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
  w->Control<QScrollBar>("DayScrollBarC")->setValue(94);  // Apr 4
  w->PlaceControl().SetPlace(kChatham);
  const std::vector<std::string> solar = DailyTrendsTexts(*w);
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  ASSERT_TRUE(w->PlaceControl().ClockTimeShown());
  EXPECT_EQ(w->ClockPlaceName(), "Chatham");
  std::vector<std::string> lines{"Chatham"};
  for (const std::string& line :
       SunTimesOnClock(w->Model, -44, w->Model.Declination, EquationOfTime(w->Model, 94),
                       ClockOfPlace(kChatham, 94, ClockYear()))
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
