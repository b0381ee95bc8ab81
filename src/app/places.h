// The user's place: where the class is and the time zone its clocks keep.
// The places offered come from the system's time-zone database (Debian's
// tzdata): each zone's principal city with its latitude and longitude. The
// chosen place is remembered in the program's settings.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/solar_time.h"

namespace corvanel {

struct Place {
  QString Name;          // the city chosen from the list; empty for typed coordinates
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, east positive
  QByteArray TimeZone;   // an IANA identifier, "America/New_York"; empty for no clock
  friend bool operator==(const Place&, const Place&) = default;
};

// A row of the time-zone tables: a zone's principal city.
struct ZonePlace {
  QString City;     // "New York", from the zone's last part
  QString Country;  // "United States", or the country code where none is known
  QString Comment;  // "Eastern (most areas)" where a country has several zones
  double Latitude = 0;
  double Longitude = 0;
  QByteArray TimeZone;
  // "New York, United States — Eastern (most areas)".
  QString Text() const;
};

// ISO 6709 as the tables write it, ±DDMM±DDDMM or ±DDMMSS±DDDMMSS:
// latitude and longitude in degrees; none for any other text.
std::optional<std::pair<double, double>> ParseIso6709(const QString& coordinates);

// iso3166.tab: country code to name.
QHash<QString, QString> ParseCountryTable(const QString& text);

// zone1970.tab or zone.tab: one place a row, comments and malformed rows
// left out; the first country code names the country.
std::vector<ZonePlace> ParseZoneTable(const QString& text,
                                      const QHash<QString, QString>& countries);

// The places of the database in that folder: zone1970.tab's rows, then
// zone.tab's cities whose zone it does not list itself (since 1970 some
// zones keep the same clocks as another, as Reykjavík does Abidjan's),
// sorted by city. Empty where the tables cannot be read.
std::vector<ZonePlace> SystemPlaces(const QString& folder = QStringLiteral("/usr/share/zoneinfo"));

// The zone's current name where the database keeps the one given as a
// link to it ("Europe/Kiev" is "Europe/Kyiv", "UTC" is "Etc/UTC"), from the
// links its tzdata.zi lists; the name itself otherwise.
QByteArray CanonicalZoneId(const QByteArray& id,
                           const QString& folder = QStringLiteral("/usr/share/zoneinfo"));

// The older names the database keeps for the zone, "Europe/Kiev" for
// "Europe/Kyiv"; none where it keeps none.
QList<QByteArray> OldZoneIds(const QByteArray& id,
                             const QString& folder = QStringLiteral("/usr/share/zoneinfo"));

// The current name of a zone of a place, given its name or an older one:
// only a zone Qt lists ("Asia/Tokyo", "UTC+05:30") or "Etc/UTC", found by
// its text alone. None for any other text: a word ("Tokyo"), a path, a
// zone of no place ("localtime", "Factory").
std::optional<QByteArray> KnownZoneId(const QByteArray& text);

// The zones whose clocks keep universal time all year, as Abidjan's and
// Reykjavík's do, from the database's tzdata.zi.
QSet<QByteArray> UniversalTimeZones(const QString& folder = QStringLiteral("/usr/share/zoneinfo"));

// The machine's own zone, by its current name; empty where it is none of
// the known zones.
QByteArray SystemZoneId();

// Whether the zone is a known one (its text, its current name or an older
// one) and Qt can keep its clock.
bool IsUsableZone(const QByteArray& id);

// A zone's name as a reader says it: "America, Argentina, Buenos Aires".
QString SpokenZoneId(const QByteArray& id);

// The text, or its first `most` characters and an ellipsis: what comes
// from outside is shown no longer than that.
QString ShortText(const QString& text, qsizetype most);
// The longest place name shown.
constexpr qsizetype kLongestName = 80;

// Whether the coordinates lie on the globe and the zone can be used; a
// place without a zone (no time-zone data on the machine) has no clock.
bool IsValidPlace(const Place& place);

// The zone's short name as a clock time is told with it: the database's
// own ("EST", "CEST"), or where it has only numbers ("+0545", "-03") the
// offset from universal time, "UTC+5:45", "UTC-3", "UTC".
QString ZoneNameText(const QString& abbreviation, int offsetSeconds);

// The place remembered in the settings (organisation "Quenmoor",
// application "Corvanel", keys "place/..."): the place, if one is there
// that can be used, else why the one there cannot be (empty when none is),
// each value shown as the text the file holds.
struct RememberedPlaceRead {
  std::optional<Place> Found;
  QString Problem;
  // Whether it is the place preset for every user of the computer, where
  // the user's own settings hold none.
  bool Preset = false;
};
RememberedPlaceRead ReadRememberedPlace();
inline std::optional<Place> RememberedPlace() { return ReadRememberedPlace().Found; }
void RememberPlace(const Place& place);

// The calendar year whose summer-time rules the clocks follow: this one.
int ClockYear();

// How near the clock times come, as the Place dialog tells it, from the
// figures a test holds: "this model gives them within 4 minutes up to 45°
// of latitude, 10 minutes up to 65°, and less closely toward the poles".
QString ClockAccuracyText();

// The latitude bar's value for a latitude, to the nearest half degree.
int LatitudeScrollValue(double latitude);

// The place's clock on a day of the model's year (1 to 365) in that
// calendar year: the zone's standard offset, summer time and short name
// at the start of the solar day whose noon its clocks show on that date,
// and each change within its hours.
PlaceClock ClockOfPlace(const Place& place, std::int64_t day, int year);

}  // namespace corvanel
