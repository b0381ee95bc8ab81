// The user's place: where the class is and the time zone its clocks keep.
// The places offered come from the system's time-zone database (Debian's
// tzdata): each zone's principal city with its latitude and longitude. The
// chosen place is remembered in the program's settings.
#pragma once

#include <QByteArray>
#include <QHash>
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
  QByteArray TimeZone;   // an IANA identifier, "America/New_York"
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

// Whether Qt knows the zone and the coordinates lie on the globe.
bool IsValidPlace(const Place& place);

// The place remembered in the settings (organisation "Quenmoor",
// application "Corvanel", keys "place/..."), if a valid one is there.
std::optional<Place> RememberedPlace();
void RememberPlace(const Place& place);

// The latitude bar's value for a latitude, to the nearest half degree.
int LatitudeScrollValue(double latitude);

// The place's clock on a day of the model's year (1 to 365) in that
// calendar year: the zone's standard offset, the summer time in force at
// noon that day and the zone's short name then.
PlaceClock ClockOfPlace(const Place& place, std::int64_t day, int year);

}  // namespace corvanel
