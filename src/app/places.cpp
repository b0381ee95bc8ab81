#include "app/places.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

#include "model/solar_model.h"

namespace corvanel {

namespace {

// "DDMM" or "DDMMSS" after a sign, with `degreeDigits` digits of degrees.
std::optional<double> Angle(const QString& text, int degreeDigits) {
  const qsizetype digits = text.size() - 1;
  if (digits != degreeDigits + 2 && digits != degreeDigits + 4) return std::nullopt;
  if (text[0] != QLatin1Char('+') && text[0] != QLatin1Char('-')) return std::nullopt;
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (!text[i].isDigit()) return std::nullopt;
  }
  const double degrees = text.mid(1, degreeDigits).toDouble();
  const double minutes = text.mid(1 + degreeDigits, 2).toDouble();
  const double seconds = digits == degreeDigits + 4 ? text.mid(3 + degreeDigits, 2).toDouble() : 0;
  if (minutes >= 60 || seconds >= 60) return std::nullopt;
  const double angle = degrees + minutes / 60 + seconds / 3600;
  return text[0] == QLatin1Char('-') ? -angle : angle;
}

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The rows of a tab-separated table, comments and blank lines left out.
QList<QStringList> Rows(const QString& text) {
  QList<QStringList> rows;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    rows << line.split(QLatin1Char('\t'));
  }
  return rows;
}

}  // namespace

QString ZonePlace::Text() const {
  QString text = City + QStringLiteral(", ") + Country;
  if (!Comment.isEmpty()) text += QStringLiteral(" — ") + Comment;
  return text;
}

std::optional<std::pair<double, double>> ParseIso6709(const QString& coordinates) {
  // The longitude begins at the second sign.
  qsizetype split = -1;
  for (qsizetype i = 1; i < coordinates.size(); ++i) {
    if (coordinates[i] == QLatin1Char('+') || coordinates[i] == QLatin1Char('-')) {
      split = i;
      break;
    }
  }
  if (split < 0) return std::nullopt;
  const auto latitude = Angle(coordinates.left(split), 2);
  const auto longitude = Angle(coordinates.mid(split), 3);
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) {
    return std::nullopt;
  }
  return std::pair{*latitude, *longitude};
}

QHash<QString, QString> ParseCountryTable(const QString& text) {
  QHash<QString, QString> countries;
  for (const QStringList& row : Rows(text)) {
    if (row.size() >= 2) countries.insert(row[0], row[1]);
  }
  return countries;
}

std::vector<ZonePlace> ParseZoneTable(const QString& text,
                                      const QHash<QString, QString>& countries) {
  std::vector<ZonePlace> places;
  for (const QStringList& row : Rows(text)) {
    if (row.size() < 3 || row[2].isEmpty()) continue;
    const auto at = ParseIso6709(row[1]);
    if (!at) continue;
    const QString code = row[0].section(QLatin1Char(','), 0, 0);
    ZonePlace place;
    place.City = row[2].section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
    place.Country = countries.value(code, code);
    place.Comment = row.size() > 3 ? row[3] : QString();
    place.Latitude = at->first;
    place.Longitude = at->second;
    place.TimeZone = row[2].toUtf8();
    places.push_back(place);
  }
  return places;
}

std::vector<ZonePlace> SystemPlaces(const QString& folder) {
  const QHash<QString, QString> countries =
      ParseCountryTable(ReadText(folder + QStringLiteral("/iso3166.tab")));
  std::vector<ZonePlace> places =
      ParseZoneTable(ReadText(folder + QStringLiteral("/zone1970.tab")), countries);
  QSet<QByteArray> zones;
  for (const ZonePlace& place : places) zones.insert(place.TimeZone);
  for (ZonePlace& place :
       ParseZoneTable(ReadText(folder + QStringLiteral("/zone.tab")), countries)) {
    if (zones.contains(place.TimeZone)) continue;
    zones.insert(place.TimeZone);
    places.push_back(std::move(place));
  }
  std::stable_sort(places.begin(), places.end(), [](const ZonePlace& a, const ZonePlace& b) {
    const int city = QString::localeAwareCompare(a.City, b.City);
    return city != 0 ? city < 0 : QString::localeAwareCompare(a.Text(), b.Text()) < 0;
  });
  return places;
}

namespace {

// The database's links, read once a folder from the lines "L target name":
// each old name to the current one.
const QHash<QByteArray, QByteArray>& ZoneLinks(const QString& folder) {
  static QHash<QString, QHash<QByteArray, QByteArray>> linksOf;
  auto known = linksOf.find(folder);
  if (known == linksOf.end()) {
    QHash<QByteArray, QByteArray> links;
    for (const QString& line : ReadText(folder + QStringLiteral("/tzdata.zi")).split(u'\n')) {
      if (!line.startsWith(QStringLiteral("L "))) continue;
      const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
      if (words.size() == 3) links.insert(words[2].toUtf8(), words[1].toUtf8());
    }
    known = linksOf.insert(folder, links);
  }
  return *known;
}

}  // namespace

QByteArray CanonicalZoneId(const QByteArray& id, const QString& folder) {
  return ZoneLinks(folder).value(id, id);
}

QList<QByteArray> OldZoneIds(const QByteArray& id, const QString& folder) {
  QList<QByteArray> old = ZoneLinks(folder).keys(id);
  std::sort(old.begin(), old.end());
  return old;
}

std::optional<QByteArray> KnownZoneId(const QByteArray& text) {
  // Qt reads a zone's rules from a file named after it: a name from
  // outside ("../../etc/passwd", a named pipe, "localtime") must be found
  // among the zones Qt lists before anything is opened, so none is ever
  // a path. Qt lists the places' zones and "UTC" with its offsets;
  // "UTC" itself is kept as the database's "Etc/UTC".
  static const QSet<QByteArray> listed = [] {
    QSet<QByteArray> ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) ids.insert(id);
    ids.insert(QByteArrayLiteral("Etc/UTC"));
    return ids;
  }();
  const QByteArray id = CanonicalZoneId(text);
  if (!listed.contains(id)) return std::nullopt;
  return id;
}

QSet<QByteArray> UniversalTimeZones(const QString& folder) {
  static QHash<QString, QSet<QByteArray>> zonesOf;
  auto known = zonesOf.find(folder);
  if (known != zonesOf.end()) return *known;
  // A zone is "Z name offset rules format [until]" and its later lines
  // "offset rules format [until]"; the one without an end is today's.
  QSet<QByteArray> zones;
  QByteArray zone;
  for (const QString& line : ReadText(folder + QStringLiteral("/tzdata.zi")).split(u'\n')) {
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty() && words[0] == QLatin1String("Z") && words.size() >= 5) {
      zone = words[1].toUtf8();
      words = words.mid(2);
    } else if (words.isEmpty() || words[0] == QLatin1String("R") ||
               words[0] == QLatin1String("L")) {
      zone.clear();
    }
    if (zone.isEmpty() || words.size() != 3) continue;
    if (words[0] == QLatin1String("0") && words[1] == QLatin1String("-")) zones.insert(zone);
    zone.clear();
  }
  return *zonesOf.insert(folder, zones);
}

QByteArray SystemZoneId() {
  return KnownZoneId(QTimeZone::systemTimeZoneId()).value_or(QByteArray());
}

bool IsUsableZone(const QByteArray& id) {
  const std::optional<QByteArray> known = KnownZoneId(id);
  return known.has_value() && QTimeZone(*known).isValid();
}

QString SpokenZoneId(const QByteArray& id) {
  return QString::fromUtf8(id).replace(u'/', QStringLiteral(", ")).replace(u'_', u' ');
}

QString ShortText(const QString& text, qsizetype most) {
  if (text.size() <= most) return text;
  return text.left(most).trimmed() + QStringLiteral("…");
}

bool IsValidPlace(const Place& place) {
  return std::isfinite(place.Latitude) && std::fabs(place.Latitude) <= 90 &&
         std::isfinite(place.Longitude) && std::fabs(place.Longitude) <= 180 &&
         (place.TimeZone.isEmpty() || IsUsableZone(place.TimeZone));
}

QString ZoneNameText(const QString& abbreviation, int offsetSeconds) {
  // "+0545", "-03", and Qt's own "UTC+05:45" for a zone given as an offset.
  static const QRegularExpression numbers(QStringLiteral("^(UTC|GMT)?[+-]\\d\\d(:?\\d\\d)?$"));
  if (!abbreviation.isEmpty() && !numbers.match(abbreviation).hasMatch()) return abbreviation;
  if (offsetSeconds == 0) return QStringLiteral("UTC");
  const int minutes = std::abs(offsetSeconds) / 60;
  QString text =
      QStringLiteral("UTC") + (offsetSeconds < 0 ? u'-' : u'+') + QString::number(minutes / 60);
  if (minutes % 60 != 0) text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
  return text;
}

RememberedPlaceRead ReadRememberedPlace() {
  QSettings settings;
  if (!settings.contains(QStringLiteral("place/timeZone"))) return {};
  bool latitudeRead = false;
  bool longitudeRead = false;
  Place place;
  // The settings file may hold anything: a name too long to show is cut.
  place.Name = ShortText(settings.value(QStringLiteral("place/name")).toString(), kLongestName);
  place.Latitude = settings.value(QStringLiteral("place/latitude")).toDouble(&latitudeRead);
  place.Longitude = settings.value(QStringLiteral("place/longitude")).toDouble(&longitudeRead);
  const QString zone = settings.value(QStringLiteral("place/timeZone")).toString();
  place.TimeZone =
      zone.isEmpty() ? QByteArray() : KnownZoneId(zone.toUtf8()).value_or(QByteArray());
  const QString which = place.Name.isEmpty()
                            ? QStringLiteral("The place remembered from the last run")
                            : QStringLiteral("The remembered place, %1,").arg(place.Name);
  const QString again = QStringLiteral(" To choose a place again, use View → Place…");
  if (!latitudeRead || !longitudeRead || !IsValidPlace({{}, place.Latitude, place.Longitude, {}})) {
    return {std::nullopt, which +
                              QStringLiteral(" was not set: its latitude or longitude cannot "
                                             "be read.") +
                              again};
  }
  if (!zone.isEmpty() && (place.TimeZone.isEmpty() || !IsValidPlace(place))) {
    return {std::nullopt,
            which +
                QStringLiteral(" was not set: this computer does not know its time zone, %1.")
                    .arg(ShortText(zone, kLongestName)) +
                again};
  }
  return {place, {}};
}

void RememberPlace(const Place& place) {
  QSettings settings;
  settings.setValue(QStringLiteral("place/name"), place.Name);
  settings.setValue(QStringLiteral("place/latitude"), place.Latitude);
  settings.setValue(QStringLiteral("place/longitude"), place.Longitude);
  settings.setValue(QStringLiteral("place/timeZone"), QString::fromUtf8(place.TimeZone));
}

int ClockYear() { return QDate::currentDate().year(); }

QString ClockAccuracyText() {
  QString text = QStringLiteral("this model gives them");
  for (const RiseAndSetAccuracy& band : kRiseAndSetAccuracy) {
    text += &band == kRiseAndSetAccuracy
                ? QStringLiteral(" within %1 minutes up to %2° of latitude")
                : QStringLiteral(", %1 minutes up to %2°");
    text = text.arg(band.Minutes).arg(band.UpToLatitude);
  }
  return text + QStringLiteral(", and less closely toward the poles");
}

int LatitudeScrollValue(double latitude) {
  return static_cast<int>(std::clamp<long>(std::lround(latitude * 2) + 180, 0, 360));
}

PlaceClock ClockOfPlace(const Place& place, std::int64_t day, int year) {
  // The model's calendar: day 60 is Mar 1 whatever the year.
  const std::int64_t d = std::clamp<std::int64_t>(day, 1, 365);
  int month = 12;
  while (kMonthStartDays[static_cast<std::size_t>(month - 1)] > d) --month;
  const QDate date(year, month,
                   static_cast<int>(d - kMonthStartDays[static_cast<std::size_t>(month - 1)] + 1));
  const QTimeZone zone(place.TimeZone);
  // The solar day whose noon the clocks show on the date: at the longitude
  // as they count their days, from the time they keep at the date's noon
  // (beyond the date line a day later or earlier than its own side's).
  const double longitude = ClockLongitude(
      place.Longitude, zone.offsetFromUtc(QDateTime(date, QTime(12, 0), zone)) / 3600.0);
  // Its hours in universal time, and an hour more either side for the
  // equation of time.
  const QDateTime midnight(date, QTime(0, 0), Qt::UTC);
  const auto start = static_cast<qint64>(std::lround(-longitude / 15.0 * 3600.0));
  const QDateTime first = midnight.addSecs(start - 3600);
  const QDateTime last = midnight.addSecs(start + 25 * 3600);
  PlaceClock clock;
  clock.Longitude = longitude;
  const int total = zone.offsetFromUtc(first);
  const int standard = zone.standardTimeOffset(first);
  clock.ZoneHours = standard / 3600.0;
  clock.SummerHours = (total - standard) / 3600.0;
  clock.Zone = ZoneNameText(zone.abbreviation(first), total).toStdString();
  for (const QTimeZone::OffsetData& change : zone.transitions(first.addSecs(1), last)) {
    clock.Changes.push_back(
        {static_cast<double>(midnight.secsTo(change.atUtc)) / 3600.0,
         change.standardTimeOffset / 3600.0, change.daylightTimeOffset / 3600.0,
         ZoneNameText(change.abbreviation, change.offsetFromUtc).toStdString()});
  }
  return clock;
}

}  // namespace corvanel
