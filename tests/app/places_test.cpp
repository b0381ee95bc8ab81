// The place's data: the machine's own zone as the C library reads TZ,
// every listed place found by its row again once remembered, and what the
// settings file holds, read as the file holds it and told as it is, a
// place preset for every user told to each once.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/place_controller.h"
#include "app/place_dialog.h"
#include "app/places.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

// ---- The machine's zone ------------------------------------------------------

// TZ as the C library takes it: a zone's name, a path to a zone's file
// (either after a ':'), or a rule of its own, found among the known zones
// by its clock this year.
TEST(MachineZone, IsFoundHoweverTZNamesIt) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString link = folder.filePath(QStringLiteral("localtime"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/Asia/Kolkata"), link));
  const QString copy = folder.filePath(QStringLiteral("copied"));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Kolkata"), copy));
  const struct {
    QByteArray tz;
    const char* found;
  } rows[] = {
      {"Asia/Tokyo", "Asia/Tokyo"},
      {":Asia/Tokyo", "Asia/Tokyo"},
      {"Europe/Kiev", "Europe/Kyiv"},
      {"EST5EDT", "EST5EDT"},
      {"GMT", "Etc/GMT"},
      {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
      {":/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
      {"/usr/share/zoneinfo/posix/Asia/Tokyo", "Asia/Tokyo"},
      {"/usr/share/zoneinfo/Asia/../Asia/Tokyo", "Asia/Tokyo"},
      // A link in the database names its zone; one outside it is followed.
      {"/usr/share/zoneinfo/Arctic/Longyearbyen", "Arctic/Longyearbyen"},
      {link.toUtf8(), "Asia/Kolkata"},
      // Rules: by the rule's own name, its clock with the same short names,
      // or, of no name known, its offset.
      {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "CET"},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", "Pacific/Auckland"},
      {"JST-9", "Asia/Tokyo"},
      {"<+0545>-5:45", "Asia/Kathmandu"},
      {"UTC0", "Etc/UTC"},
      {"XYZ-9", "UTC+09:00"},
      // None known.
      {copy.toUtf8(), ""},
      {"/nonexistent/zone", ""},
  };
  const QByteArray machine = qgetenv("TZ");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tz.toStdString());
    qputenv("TZ", r.tz);
    EXPECT_EQ(SystemZoneId(), r.found);
  }
  machine.isNull() ? qunsetenv("TZ") : qputenv("TZ", machine);
}

// ---- Every listed place, remembered ---------------------------------------

// Each place of the list is remembered under its own row's zone and comes
// back as it was; the places whose zone the database keeps as a link to
// another ("Arctic/Longyearbyen" to Berlin's) find their row again in the
// dialog, chosen there by a click, as earlier runs that kept them under
// the other zone's name do.
TEST(ListedPlaces, EachIsFoundByItsRowAgain) {
  QSettings().clear();
  const std::vector<ZonePlace> places = SystemPlaces();
  ASSERT_GT(places.size(), 300u);
  std::vector<const ZonePlace*> linked;
  for (const ZonePlace& row : places) {
    SCOPED_TRACE(row.Text().toStdString());
    const Place place{row.City, row.Latitude, row.Longitude,
                      KnownZoneId(row.TimeZone).value_or(QByteArray())};
    EXPECT_EQ(place.TimeZone, row.TimeZone);
    RememberPlace(place);
    EXPECT_EQ(RememberedPlace(), place);
    if (CanonicalZoneId(row.TimeZone) != row.TimeZone) linked.push_back(&row);
  }
  EXPECT_GE(linked.size(), 10u);

  for (const ZonePlace* row : linked) {
    SCOPED_TRACE(row->Text().toStdString());
    {
      PlaceDialog dialog(nullptr, places, std::nullopt, "Etc/UTC");
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("PlaceList"));
      ASSERT_NE(list, nullptr);
      const QModelIndex index =
          list->model()
              ->match(list->model()->index(0, 0), Qt::DisplayRole, row->Text(), 1, Qt::MatchExactly)
              .value(0);
      ASSERT_TRUE(index.isValid());
      list->scrollTo(index);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
      ASSERT_EQ(dialog.ChosenPlace().Name, row->City);
      EXPECT_EQ(dialog.ChosenPlace().TimeZone, row->TimeZone);
      RememberPlace(dialog.ChosenPlace());
      dialog.reject();
    }
    const std::optional<Place> remembered = RememberedPlace();
    ASSERT_TRUE(remembered.has_value());
    PlaceDialog reopened(nullptr, places, remembered, "Etc/UTC");
    EXPECT_EQ(reopened.ChosenPlaceName(), row->City + QStringLiteral(", ") + row->Country);
    // As an earlier run kept it.
    RememberPlace({row->City, row->Latitude, row->Longitude, CanonicalZoneId(row->TimeZone)});
    EXPECT_EQ(RememberedPlace()->TimeZone, row->TimeZone);
  }
  QSettings().clear();
}

// ---- What the settings hold -------------------------------------------------

// The settings file as written, by hand or by an earlier run.
void WriteSettings(const QByteArray& text) {
  QSettings().clear();
  QSettings().sync();
  QFile file(QSettings().fileName());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// Each value is read as the file holds it, a zone with commas whole, and
// what cannot be used is told by what it is.
TEST(RememberedPlace, EachValueIsReadAndToldAsTheFileHoldsIt) {
  const QByteArray madrid = "[place]\nname=Madrid\n";
  const struct {
    QByteArray file;
    const char* zone;     // taken, or null where the place is not
    const char* problem;  // its end after the place's name, or ""
  } rows[] = {
      {madrid + "latitude=40.4\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", "Europe/Madrid", ""},
      {madrid + "latitude=40.4\nlongitude=-3.68\ntimeZone=\n", "", ""},  // no clock
      {madrid + "latitude=40.4\nlongitude=-3.68\ntimeZone=CET\n", "CET", ""},
      {madrid + "latitude=40.4\nlongitude=-3.68\ntimeZone=UTC+1\n", "UTC+01:00", ""},
      {madrid + "latitude=40.4\nlongitude=-3.68\ntimeZone=EST5EDT,M3.2.0,M11.1.0\n", nullptr,
       "this computer does not know its time zone, EST5EDT,M3.2.0,M11.1.0."},
      {madrid + "latitude=40.4\nlongitude=-3.68\n", nullptr, "its time zone is missing."},
      {madrid + "latitude=95\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr,
       "its latitude, 95, is out of range (-90 to 90)."},
      {madrid + "latitude=40.4\nlongitude=-200\ntimeZone=Europe/Madrid\n", nullptr,
       "its longitude, -200, is out of range (-180 to 180)."},
      {madrid + "latitude=inf\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr,
       "its latitude, inf, is out of range (-90 to 90)."},
      {madrid + "latitude=north\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr,
       "its latitude, north, is not a number."},
      {madrid + "latitude=nan\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr,
       "its latitude, nan, is not a number."},
      {madrid + "latitude=40,4\nlongitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr,
       "its latitude, 40,4, is not a number."},
      {madrid + "longitude=-3.68\ntimeZone=Europe/Madrid\n", nullptr, "its latitude is missing."},
      // Nothing of a place: nothing to tell.
      {"[place]\nclockTime=true\n", nullptr, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file.toStdString());
    WriteSettings(r.file);
    const RememberedPlaceRead read = ReadRememberedPlace();
    EXPECT_FALSE(read.Preset);
    ASSERT_EQ(read.Found.has_value(), r.zone != nullptr) << read.Problem.toStdString();
    if (r.zone != nullptr) {
      EXPECT_EQ(read.Found->TimeZone, r.zone);
    }
    const QString told = *r.problem == '\0'
                             ? QString()
                             : QStringLiteral(
                                   "The remembered place, Madrid, was not set: %1 To "
                                   "choose a place again, use View → Place…")
                                   .arg(QString::fromUtf8(r.problem));
    EXPECT_EQ(read.Problem, told);
  }
  QSettings().clear();
}

// A place preset for every user of the computer that cannot be set is
// told as the computer's, once to each user, and again only when the
// preset changes; a place the user chose is taken over it.
TEST(RememberedPlace, APresetThatCannotBeSetIsToldToEachUserOnce) {
  QSettings().clear();
  QSettings().sync();
  const QString userFile = QSettings().fileName();
  const QString userFolder =
      userFile.left(userFile.size() - QStringLiteral("/Quenmoor/Corvanel.conf").size());
  const QTemporaryDir computer;
  ASSERT_TRUE(computer.isValid());
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::SystemScope, computer.path());
  }
  const auto preset = [&](const QByteArray& zone) {
    QSettings settings(QSettings::SystemScope, QStringLiteral("Quenmoor"),
                       QStringLiteral("Corvanel"));
    settings.setValue(QStringLiteral("place/name"), QStringLiteral("Madrid"));
    settings.setValue(QStringLiteral("place/latitude"), 40.4);
    settings.setValue(QStringLiteral("place/longitude"), -3.68);
    settings.setValue(QStringLiteral("place/timeZone"), QString::fromUtf8(zone));
  };
  const auto toldAtStart = [] {
    auto w = std::make_unique<CorvanelWindow>();
    OpenOnScreen(*w, QSize(1280, 1024));
    const auto* bar = w->findChild<QStatusBar*>();
    return bar != nullptr ? bar->currentMessage() : QString();
  };

  preset("Europe/Madrid");
  ReadRememberedPlace();
  EXPECT_TRUE(ReadRememberedPlace().Preset);
  EXPECT_EQ(ReadRememberedPlace().Found, (Place{"Madrid", 40.4, -3.68, "Europe/Madrid"}));

  preset("Europe/Madird");
  const QString why =
      "The place preset for this computer, Madrid, was not set: this computer does not know its "
      "time zone, Europe/Madird. To choose a place, use View → Place…";
  EXPECT_EQ(ReadRememberedPlace().Problem, why);
  EXPECT_EQ(toldAtStart(), why);
  EXPECT_EQ(toldAtStart(), "");
  preset("Europe/Madrd");
  EXPECT_TRUE(toldAtStart().contains("Europe/Madrd"));
  EXPECT_EQ(toldAtStart(), "");

  // The user's own place comes first.
  RememberPlace({"Sydney", -33.87, 151.21, "Australia/Sydney"});
  EXPECT_FALSE(ReadRememberedPlace().Preset);
  EXPECT_EQ(ReadRememberedPlace().Found->Name, "Sydney");

  QSettings(QSettings::SystemScope, QStringLiteral("Quenmoor"), QStringLiteral("Corvanel")).clear();
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::SystemScope, userFolder);
  }
  QSettings().clear();
}

}  // namespace
}  // namespace corvanel
