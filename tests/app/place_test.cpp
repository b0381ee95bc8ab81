// The class's place and its clocks: the time-zone tables the places come
// from, the Place dialog, the place remembered between runs and set on
// every latitude bar, and Clock Time: solar noon on the place's clock
// against the standard solar calculator's, and nothing changed without it.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/accessibility_table.h"
#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/place_dialog.h"
#include "app/places.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

constexpr const char* kLatitudeBars[] = {"LatitudeScrollBarA", "LatitudeScrollBarB",
                                         "LatitudeScrollBarC", "YearlyLatScrollBar1",
                                         "LatitudeScrollBarE"};

// ---- The time-zone tables ---------------------------------------------------

TEST(ZoneTables, CoordinatesInBothFormsAndNothingElse) {
  const struct {
    const char* text;
    bool valid;
    double latitude, longitude;
  } rows[] = {
      {"+404251-0740023", true, 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 0 / 60.0 + 23 / 3600.0)},
      {"+4024-00341", true, 40.4, -(3 + 41 / 60.0)},
      {"-3352+15113", true, -(33 + 52 / 60.0), 151 + 13 / 60.0},
      {"+6409-02151", true, 64 + 9 / 60.0, -(21 + 51 / 60.0)},
      {"+4024", false, 0, 0},            // no longitude
      {"4024-00341", false, 0, 0},       // no sign
      {"+40-003", false, 0, 0},          // no minutes
      {"+4060-00341", false, 0, 0},      // 60 minutes
      {"+9130-00341", false, 0, 0},      // past the pole
      {"+4024-0034a", false, 0, 0},      // not a digit
      {"+402400-003410x", false, 0, 0},  // too long
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto at = ParseIso6709(QString::fromLatin1(r.text));
    ASSERT_EQ(at.has_value(), r.valid);
    if (!r.valid) continue;
    EXPECT_NEAR(at->first, r.latitude, 1e-9);
    EXPECT_NEAR(at->second, r.longitude, 1e-9);
  }
}

TEST(ZoneTables, RowsBecomePlacesWithCityCountryAndComment) {
  const QHash<QString, QString> countries = ParseCountryTable(QStringLiteral(
      "# comment\nUS\tUnited States\nCI\tCôte d'Ivoire\nAR\tArgentina\n\nbroken line\n"));
  EXPECT_EQ(countries.size(), 3);
  const std::vector<ZonePlace> places = ParseZoneTable(
      QStringLiteral("# countries\tcoordinates\tTZ\tcomments\n"
                     "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                     "CI,BF,GH\t+0519-00402\tAfrica/Abidjan\n"
                     "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                     "XX\t+0000+00000\tEtc/Nowhere\n"
                     "US\tnot a place\tAmerica/Chicago\n"
                     "US\t+4151-08739\n"),
      countries);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].Text(), "New York, United States — Eastern (most areas)");
  EXPECT_EQ(places[0].TimeZone, "America/New_York");
  EXPECT_NEAR(places[0].Longitude, -74.0064, 1e-4);
  EXPECT_EQ(places[1].Text(), "Abidjan, Côte d'Ivoire");  // the first country names it
  EXPECT_EQ(places[2].City, "Buenos Aires");
  EXPECT_EQ(places[3].Country, "XX");  // a code without a name stays a code
}

// The system's own tables (Debian's tzdata): zone1970.tab's cities, and
// zone.tab's for zones that keep another's clocks since 1970.
TEST(ZoneTables, TheSystemsPlacesIncludeEveryZonesCityOnce) {
  const std::vector<ZonePlace> places = SystemPlaces();
  ASSERT_GT(places.size(), 300u);
  QSet<QByteArray> zones;
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_FALSE(zones.contains(places[i].TimeZone)) << places[i].TimeZone.toStdString();
    zones.insert(places[i].TimeZone);
    if (i > 0) {
      EXPECT_LE(QString::localeAwareCompare(places[i - 1].City, places[i].City), 0);
    }
  }
  const auto find = [&](const char* zone) {
    return std::find_if(places.begin(), places.end(),
                        [&](const ZonePlace& p) { return p.TimeZone == zone; });
  };
  const auto newYork = find("America/New_York");
  ASSERT_NE(newYork, places.end());
  EXPECT_EQ(newYork->City, "New York");
  EXPECT_NEAR(newYork->Latitude, 40.71, 0.01);
  EXPECT_NEAR(newYork->Longitude, -74.01, 0.01);
  const auto reykjavik = find("Atlantic/Reykjavik");
  ASSERT_NE(reykjavik, places.end());
  EXPECT_EQ(reykjavik->Country, "Iceland");
  EXPECT_EQ(SystemPlaces(QStringLiteral("/nonexistent-zoneinfo")).size(), 0u);
}

// ---- The dialog ---------------------------------------------------------------

std::vector<ZonePlace> FewPlaces() {
  return {
      {"Kolkata", "India", "", 22.5333, 88.3667, "Asia/Kolkata"},
      {"Madrid", "Spain", "Spain (mainland)", 40.4, -3.6833, "Europe/Madrid"},
      {"New York", "United States", "Eastern (most areas)", 40.7142, -74.0064, "America/New_York"},
      {"Reykjavik", "Iceland", "", 64.15, -21.85, "Atlantic/Reykjavik"},
      {"York", "Nowhere", "", 1, 2, "Not/AZone"}};
}

template <typename T>
T* Field(const QDialog& dialog, const char* name) {
  T* field = dialog.findChild<T*>(QString::fromLatin1(name));
  if (field == nullptr) ADD_FAILURE() << "no field " << name;
  return field;
}

QPushButton* Ok(const QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(PlaceDialog, SearchFindsPlacesByAnyWordWithoutAccents) {
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt);
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  EXPECT_EQ(dialog.ShownPlaces().size(), 5);
  search->setText(QStringLiteral("york"));
  EXPECT_EQ(dialog.ShownPlaces(),
            QStringList({"New York, United States — Eastern (most areas)", "York, Nowhere"}));
  search->setText(QStringLiteral("REYKJAVÍK"));
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Reykjavik, Iceland"}));
  search->setText(QStringLiteral("spain madrid"));
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Madrid, Spain — Spain (mainland)"}));
  search->setText(QStringLiteral("asia"));  // the zone's name counts too
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Kolkata, India"}));
  search->clear();
  EXPECT_EQ(dialog.ShownPlaces().size(), 5);
}

TEST(PlaceDialog, AListedPlaceFillsTheFieldsWhichCanBeTypedOver) {
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt);
  Field<QListWidget>(dialog, "PlaceList")->setCurrentRow(2);
  EXPECT_EQ(Field<QDoubleSpinBox>(dialog, "LatitudeField")->value(), 40.71);
  EXPECT_EQ(Field<QDoubleSpinBox>(dialog, "LongitudeField")->value(), -74.01);
  EXPECT_EQ(Field<QComboBox>(dialog, "TimeZoneField")->currentText(), "America/New_York");
  EXPECT_EQ(dialog.ChosenPlace(), (Place{"New York", 40.71, -74.01, "America/New_York"}));
  EXPECT_TRUE(Ok(dialog)->isEnabled());

  // Typed coordinates are no longer the city's.
  Field<QDoubleSpinBox>(dialog, "LatitudeField")->setValue(41.5);
  EXPECT_EQ(dialog.ChosenPlace(), (Place{"", 41.5, -74.01, "America/New_York"}));
  // A time zone Qt does not know cannot be taken.
  Field<QComboBox>(dialog, "TimeZoneField")->setCurrentText(QStringLiteral("Mars/Olympus"));
  EXPECT_FALSE(Ok(dialog)->isEnabled());
  Field<QListWidget>(dialog, "PlaceList")->setCurrentRow(4);
  EXPECT_FALSE(Ok(dialog)->isEnabled());
  Field<QComboBox>(dialog, "TimeZoneField")->setCurrentText(QStringLiteral("Asia/Kolkata"));
  EXPECT_TRUE(Ok(dialog)->isEnabled());
}

TEST(PlaceDialog, OpensOnTheCurrentPlace) {
  const Place madrid{"Madrid", 40.4, -3.68, "Europe/Madrid"};
  PlaceDialog dialog(nullptr, FewPlaces(), madrid);
  EXPECT_EQ(dialog.ChosenPlace(), madrid);
  EXPECT_EQ(Field<QListWidget>(dialog, "PlaceList")->currentRow(), 1);
}

// ---- The window -----------------------------------------------------------------

std::unique_ptr<CorvanelWindow> OpenedWindow() {
  auto w = std::make_unique<CorvanelWindow>();
  OpenOnScreen(*w, QSize(1280, 1024));
  return w;
}

QAction* ClockTimeItem(const CorvanelWindow& w) {
  return w.findChild<QAction*>(QStringLiteral("ViewClockTime"));
}

// Runs the action while the dialog it opens is answered by `answer`.
void AnswerPlaceDialog(CorvanelWindow& w, std::function<void(PlaceDialog&)> answer) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PlaceDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answered = true;
    answer(*dialog);
  });
  EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("ViewPlace")));
  EXPECT_TRUE(answered);
}

TEST(PlaceMenu, ChoosingAPlaceSetsEveryLatitudeBarAndOffersClockTime) {
  QSettings().clear();
  auto w = OpenedWindow();
  ASSERT_NE(ClockTimeItem(*w), nullptr);
  EXPECT_FALSE(ClockTimeItem(*w)->isEnabled());
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));  // no place: nothing to show
  EXPECT_FALSE(w->ClockTimeShown());

  // Cancelled: nothing changes.
  AnswerPlaceDialog(*w, [](PlaceDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(w->CurrentPlace().has_value());
  EXPECT_EQ(w->Control<QScrollBar>("LatitudeScrollBarC")->value(), 270);

  // The city typed, then Enter: the first place found, and OK.
  AnswerPlaceDialog(*w, [](PlaceDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("PlaceSearchField"));
    QTest::keyClicks(search, QStringLiteral("new york"));
    QTest::keyClick(search, Qt::Key_Return);
  });
  const Place newYork{"New York", 40.71, -74.01, "America/New_York"};
  ASSERT_EQ(w->CurrentPlace(), newYork);
  EXPECT_EQ(RememberedPlace(), newYork);
  // 40.71° to the nearest half degree.
  for (const char* bar : kLatitudeBars) {
    EXPECT_EQ(w->Control<QScrollBar>(bar)->value(), 261) << bar;
  }
  EXPECT_EQ(w->Control<QLabel>("LatitudeOutLabelC")->text(), "40.5°N");
  EXPECT_EQ(w->Control<QLabel>("YearlyLatOutLabel1")->text(), "40.5°N");
  EXPECT_EQ(w->Model.Latitude(3), 40.5);
  EXPECT_TRUE(ClockTimeItem(*w)->isEnabled());
  EXPECT_FALSE(ClockTimeItem(*w)->isChecked());

  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_TRUE(w->ClockTimeShown());
  EXPECT_TRUE(ClockTimeItem(*w)->isChecked());
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_FALSE(w->ClockTimeShown());
  EXPECT_FALSE(ClockTimeItem(*w)->isChecked());
}

TEST(PlaceMenu, TheRememberedPlaceComesBackInTheNextRun) {
  const Place sydney{"Sydney", -33.87, 151.21, "Australia/Sydney"};
  RememberPlace(sydney);
  auto w = OpenedWindow();
  EXPECT_EQ(w->CurrentPlace(), sydney);
  for (const char* bar : kLatitudeBars) {
    EXPECT_EQ(w->Control<QScrollBar>(bar)->value(), 112) << bar;  // 34.0°S
  }
  EXPECT_TRUE(ClockTimeItem(*w)->isEnabled());
  EXPECT_FALSE(w->ClockTimeShown());  // each run starts in solar time

  // A setting no longer valid is passed over.
  QSettings().setValue(QStringLiteral("place/timeZone"), QStringLiteral("Atlantis/Capital"));
  EXPECT_FALSE(RememberedPlace().has_value());
  auto next = OpenedWindow();
  EXPECT_FALSE(next->CurrentPlace().has_value());
  EXPECT_EQ(next->Control<QScrollBar>("LatitudeScrollBarA")->value(), 270);
}

// ---- Clock time ------------------------------------------------------------------

// Solar noon in minutes after midnight on the clock of a zone `zoneHours`
// ahead of Greenwich, by the formulas of NOAA's solar calculator.
double NoaaSolarNoon(int year, int month, int day, double longitude, double zoneHours) {
  const auto rad = [](double d) { return d * M_PI / 180; };
  int y = year;
  int m = month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100;
  const int b = 2 - a + a / 4;
  const double julianDay = std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + day +
                           b - 1524.5 + (12 - zoneHours) / 24;
  const double t = (julianDay - 2451545) / 36525;
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
  const double anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double obliquity = 23 +
                           (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60 +
                           0.00256 * std::cos(rad(125.04 - 1934.136 * t));
  const double v = std::pow(std::tan(rad(obliquity) / 2), 2);
  const double equation =
      4 *
      (v * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(anomaly)) +
       4 * e * v * std::sin(rad(anomaly)) * std::cos(2 * rad(l0)) -
       0.5 * v * v * std::sin(4 * rad(l0)) - 1.25 * e * e * std::sin(2 * rad(anomaly))) *
      180 / M_PI;
  return 720 - 4 * longitude - equation + zoneHours * 60;
}

std::vector<DrawCall> RecordCanvas(CorvanelWindow& w, const char* canvas) {
  Graphics g(nullptr, 700, 685);
  g.StartRecording();
  w.CanvasControl(QString::fromLatin1(canvas))->PaintOn(g);
  return g.TakeRecording();
}

// The header's line of the noon on the place's clock, or "".
std::string NoonLine(const std::vector<DrawCall>& rec) {
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText && call.Text.starts_with("Noon ")) return call.Text;
  }
  return {};
}

TEST(ClockTime, SolarNoonOnThePlacesClockAgreesWithTheStandardCalculator) {
  const struct {
    Place place;
    int month, day;
    std::int64_t modelDay;
    double zoneHours;  // summer time included
    const char* zone;
  } cases[] = {
      {{"New York", 40.71, -74.01, "America/New_York"}, 6, 21, 172, -4, "EDT"},
      {{"New York", 40.71, -74.01, "America/New_York"}, 12, 21, 355, -5, "EST"},
      // Madrid keeps Central European time far west of 15°E: noon after 14:00.
      {{"Madrid", 40.42, -3.70, "Europe/Madrid"}, 6, 21, 172, 2, "CEST"},
      {{"Madrid", 40.42, -3.70, "Europe/Madrid"}, 12, 21, 355, 1, "CET"},
      {{"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"}, 6, 21, 172, 0, "GMT"},
      {{"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"}, 2, 11, 42, 0, "GMT"},
      {{"Sydney", -33.87, 151.21, "Australia/Sydney"}, 12, 21, 355, 11, "AEDT"},
      {{"Sydney", -33.87, 151.21, "Australia/Sydney"}, 6, 21, 172, 10, "AEST"},
      // A half-hour zone.
      {{"Kolkata", 22.57, 88.36, "Asia/Kolkata"}, 6, 21, 172, 5.5, "IST"},
      {{"Kolkata", 22.57, 88.36, "Asia/Kolkata"}, 11, 3, 307, 5.5, "IST"},
  };
  auto w = OpenedWindow();
  w->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
  const int year = QDate::currentDate().year();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.place.Name.toStdString() << " " << c.month << "/" << c.day);
    w->SetPlace(c.place);
    if (!w->ClockTimeShown()) w->RunMenuHandler(QStringLiteral("ViewClockTime"));
    w->Control<QScrollBar>("DayScrollBarC")->setValue(static_cast<int>(c.modelDay));
    const std::string line = NoonLine(RecordCanvas(*w, "DailyTrendsCanvas"));
    const QRegularExpressionMatch noon =
        QRegularExpression(QStringLiteral("^Noon (\\d+):(\\d\\d) (\\w+)$"))
            .match(QString::fromStdString(line));
    ASSERT_TRUE(noon.hasMatch()) << line;
    EXPECT_EQ(noon.captured(3).toStdString(), c.zone);
    const double shown = noon.captured(1).toInt() * 60 + noon.captured(2).toInt();
    const double expected = NoaaSolarNoon(year, c.month, c.day, c.place.Longitude, c.zoneHours);
    EXPECT_NEAR(shown, expected, 2.0) << line << "; the calculator's noon at minute " << expected;
  }
}

// Clock Time reaches every time of day the Applications tab tells: its
// time label, its diagram's header, its description and the bar's value.
TEST(ClockTime, TheApplicationsTimeIsTheClocks) {
  auto w = OpenedWindow();
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(2);  // Sundials
  w->Control<QScrollBar>("DayScrollBarE")->setValue(172);
  w->Control<QScrollBar>("TimeScrollBarE")->setValue(180);  // solar noon
  w->SetPlace({"New York", 40.71, -74.01, "America/New_York"});
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  const std::vector<DrawCall> rec = RecordCanvas(*w, "ApplicationsCanvas");
  // 12:00 solar is 12:58 EDT: 4 minutes earlier for lying 1° east of the
  // zone's meridian (75°W), 1.7 minutes later for the sundial running
  // behind, and an hour of summer time.
  EXPECT_EQ(w->Control<QLabel>("TimeOutLabelE")->text(), "12:58");
  EXPECT_TRUE(std::any_of(rec.begin(), rec.end(), [](const DrawCall& call) {
    return call.Op == DrawOp::DrawText && call.Text == "Jun 21  12:58 EDT";
  }));
  EXPECT_TRUE(w->ApplicationsCanvas_Description().contains("Jun 21 at 12:58 EDT at 40.5°N"))
      << w->ApplicationsCanvas_Description().toStdString();
  EXPECT_EQ(BarValueText(*w, *BarCaptionOf("TimeScrollBarE"), 180), "12:58");
  EXPECT_EQ(BarValueText(*w, *BarCaptionOf("TimeScrollBarE"), 0), "0:58");
}

// What a time of day shows everywhere: the Daily Trends views with their
// hour labels and descriptions, the Applications dial topics.
struct Shown {
  std::vector<std::vector<std::string>> texts;
  QStringList words;

  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown WhatIsShown(CorvanelWindow& w) {
  Shown shown;
  w.Control<QCheckBox>("ShowTimeCheckBox")->setChecked(true);
  for (int view = 0; view <= 2; ++view) {
    w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(view);
    shown.texts.emplace_back();
    for (const DrawCall& call : RecordCanvas(w, "DailyTrendsCanvas")) {
      if (call.Op == DrawOp::DrawText) shown.texts.back().push_back(call.Text);
    }
    shown.words << w.DailyTrendsCanvas_Description();
  }
  for (int topic = 2; topic <= 3; ++topic) {
    w.Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(topic);
    shown.texts.emplace_back();
    for (const DrawCall& call : RecordCanvas(w, "ApplicationsCanvas")) {
      if (call.Op == DrawOp::DrawText) shown.texts.back().push_back(call.Text);
    }
    shown.words << w.ApplicationsCanvas_Description() << w.Control<QLabel>("TimeOutLabelE")->text()
                << BarValueText(w, *BarCaptionOf("TimeScrollBarE"), 100);
  }
  return shown;
}

TEST(ClockTime, WithoutAPlaceOrWithClockTimeOffNothingChanges) {
  auto w = OpenedWindow();
  w->Control<QScrollBar>("DayScrollBarC")->setValue(172);
  w->Control<QScrollBar>("DayScrollBarE")->setValue(172);
  for (const char* bar : kLatitudeBars) w->Control<QScrollBar>(bar)->setValue(261);
  const Shown before = WhatIsShown(*w);
  EXPECT_EQ(before.words[4], QStringLiteral("12:00"));  // the time label

  w->SetPlace({"New York", 40.71, -74.01, "America/New_York"});
  EXPECT_EQ(WhatIsShown(*w), before);
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  const Shown clock = WhatIsShown(*w);
  EXPECT_NE(clock, before);
  EXPECT_EQ(clock.words[4], QStringLiteral("12:58"));
  EXPECT_TRUE(clock.words[0].contains("sunrise 5:31")) << clock.words[0].toStdString();
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_EQ(WhatIsShown(*w), before);
}

}  // namespace
}  // namespace corvanel
