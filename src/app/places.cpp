#include "app/places.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Where the system keeps the time-zone database.
constexpr char kZoneFolder[] = "/usr/share/zoneinfo";

// The database's names, read once a folder from its tzdata.zi: its zones,
// from the lines "Z name ...", and its links, each old name to the
// current one, from the lines "L target name".
struct ZoneNames {
  QSet<QByteArray> Zones;
  QHash<QByteArray, QByteArray> Links;
};

const ZoneNames& DatabaseNames(const QString& folder) {
  static QHash<QString, ZoneNames> namesOf;
  auto known = namesOf.find(folder);
  if (known == namesOf.end()) {
    ZoneNames names;
    for (const QString& line : ReadText(folder + QStringLiteral("/tzdata.zi")).split(u'\n')) {
      const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
      if (words.size() >= 2 && words[0] == QLatin1String("Z")) {
        names.Zones.insert(words[1].toUtf8());
      }
      if (words.size() == 3 && words[0] == QLatin1String("L")) {
        names.Links.insert(words[2].toUtf8(), words[1].toUtf8());
      }
    }
    known = namesOf.insert(folder, names);
  }
  return *known;
}

// The places listed, read once.
const std::vector<ZonePlace>& ListedPlaces() {
  static const std::vector<ZonePlace> places = SystemPlaces();
  return places;
}

// The zones of the places listed, each as the tables name it.
const QSet<QByteArray>& PlaceZones() {
  static const QSet<QByteArray> zones = [] {
    QSet<QByteArray> ids;
    for (const ZonePlace& place : ListedPlaces()) ids.insert(place.TimeZone);
    return ids;
  }();
  return zones;
}

// "UTC+5:45", "UTC-3", "UTC+13:45", as the clock times name a zone of
// numbers, and Qt's "UTC+05:45": the offset in seconds, within the 14
// hours either way that any clock keeps.
std::optional<int> UtcOffset(const QByteArray& text) {
  static const QRegularExpression form(QStringLiteral("^UTC([+-])(\\d{1,2})(?::(\\d\\d))?$"));
  const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
  if (!match.hasMatch()) return std::nullopt;
  const int hours = match.captured(2).toInt();
  const int minutes = match.captured(3).toInt();
  if (minutes >= 60 || hours * 60 + minutes > 14 * 60) return std::nullopt;
  return (match.captured(1) == QLatin1String("-") ? -60 : 60) * (hours * 60 + minutes);
}

// The zone of a known name. A zone of numbers is made from its offset,
// without the file Qt would first look for under its name.
QTimeZone ZoneOf(const QByteArray& id) {
  const std::optional<int> offset = UtcOffset(id);
  return offset ? QTimeZone(*offset) : QTimeZone(id);
}

}  // namespace

QByteArray CanonicalZoneId(const QByteArray& id, const QString& folder) {
  return DatabaseNames(folder).Links.value(id, id);
}

QList<QByteArray> OldZoneIds(const QByteArray& id, const QString& folder) {
  QList<QByteArray> old = DatabaseNames(folder).Links.keys(id);
  std::sort(old.begin(), old.end());
  return old;
}

std::optional<QByteArray> KnownZoneId(const QByteArray& text) {
  // Qt reads a zone's rules from a file named after it: a name from
  // outside ("../../etc/passwd", a named pipe, "localtime") must be found
  // among the database's names before anything is opened, so none is ever
  // a path. Qt lists the places' zones and "UTC" with its offsets; the
  // database names the rest ("GMT", "CET", "EST5EDT", "Etc/GMT+12"), all
  // but "Factory", which keeps no place's clock.
  static const QSet<QByteArray> listed = [] {
    QSet<QByteArray> ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) ids.insert(id);
    ids.unite(DatabaseNames(QLatin1String(kZoneFolder)).Zones);
    ids.insert(QByteArrayLiteral("Etc/UTC"));
    ids.remove(QByteArrayLiteral("Factory"));
    return ids;
  }();
  // A listed place's zone as the list names it, though the database keeps
  // it as a link ("Arctic/Longyearbyen" keeps Berlin's clocks): its row is
  // found by it again.
  if (PlaceZones().contains(text)) return text;
  const QByteArray id = CanonicalZoneId(text);
  if (listed.contains(id)) return id;
  // A zone of numbers by the name the clock times give it: "UTC+5:45" is
  // Qt's "UTC+05:45".
  if (const std::optional<int> offset = UtcOffset(text)) {
    if (*offset == 0) return QByteArrayLiteral("Etc/UTC");
    const int minutes = std::abs(*offset) / 60;
    return QByteArray(*offset < 0 ? "UTC-" : "UTC+") +
           QString::asprintf("%02d:%02d", minutes / 60, minutes % 60).toLatin1();
  }
  return std::nullopt;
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

namespace {

// The zone a file of the database is: its name in the database's folder,
// or in the folder the links lead to (/etc/localtime to
// /usr/share/zoneinfo/Etc/UTC), the links within the folder kept, as they
// name the zone ("Arctic/Longyearbyen"). None for a file elsewhere.
std::optional<QByteArray> ZoneOfFile(QString path) {
  const QString folder = QStringLiteral("%1/").arg(QLatin1String(kZoneFolder));
  for (int link = 0; link < 8 && !path.isEmpty(); ++link) {
    path = QDir::cleanPath(path);
    if (path.startsWith(folder)) {
      QString name = path.mid(folder.size());
      // The same zones again, counted in the leap seconds or not.
      for (const QString& kind : {QStringLiteral("posix/"), QStringLiteral("right/")}) {
        if (name.startsWith(kind)) name = name.mid(kind.size());
      }
      return KnownZoneId(name.toUtf8());
    }
    path = QFileInfo(path).symLinkTarget();
  }
  return std::nullopt;
}

// A clock through a year: its offset and short name at the start, then
// each change.
struct YearOfClock {
  std::vector<std::pair<qint64, int>> Offsets;  // from the moment, seconds ahead
  QStringList Names;
};

YearOfClock ClockThroughYear(const QTimeZone& zone, int year) {
  const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
  YearOfClock clock;
  clock.Offsets.emplace_back(from.toSecsSinceEpoch(), zone.offsetFromUtc(from));
  clock.Names << zone.abbreviation(from);
  for (const QTimeZone::OffsetData& change : zone.transitions(from, from.addYears(1))) {
    clock.Offsets.emplace_back(change.atUtc.toSecsSinceEpoch(), change.offsetFromUtc);
    clock.Names << change.abbreviation;
  }
  return clock;
}

// The known zone that keeps the clock a rule of the C library's keeps
// ("EST5EDT,M3.2.0,M11.1.0", "JST-9"), this year: the same offsets
// changing at the same moments, and of those by preference one of the
// same short names. The rule's own names are tried first ("EST5EDT",
// "CET" of "CET-1CEST,M3.5.0,M10.5.0/3"), then the listed places' zones
// in the list's order, then the database's others; a clock of no change
// and no such name is its offset's zone ("UTC+09:00").
std::optional<QByteArray> ZoneKeepingClock(const QByteArray& rule, const QTimeZone& machine) {
  if (!machine.isValid()) return std::nullopt;
  const int year = ClockYear();
  const YearOfClock clock = ClockThroughYear(machine, year);
  QList<QByteArray> candidates;
  const QByteArray name = rule.left(rule.indexOf(','));
  const QByteArray standard =
      name.left(std::find_if(name.begin(), name.end(),
                             [](char c) { return (c < 'A' || c > 'Z') && (c < 'a' || c > 'z'); }) -
                name.begin());
  for (const QByteArray& id : {name, standard}) {
    if (const std::optional<QByteArray> known = KnownZoneId(id)) candidates << *known;
  }
  for (const ZonePlace& place : ListedPlaces()) candidates << place.TimeZone;
  QList<QByteArray> others = DatabaseNames(QLatin1String(kZoneFolder)).Zones.values();
  std::sort(others.begin(), others.end());
  candidates << others;
  std::optional<QByteArray> sameOffsets;
  for (const QByteArray& id : candidates) {
    if (!IsUsableZone(id)) continue;
    const YearOfClock other = ClockThroughYear(ZoneOf(id), year);
    if (other.Offsets != clock.Offsets) continue;
    if (other.Names == clock.Names) return KnownZoneId(id);
    if (!sameOffsets) sameOffsets = KnownZoneId(id);
  }
  if (clock.Offsets.size() == 1) {
    const int minutes = clock.Offsets[0].second / 60;
    return KnownZoneId(
        QByteArray(minutes < 0 ? "UTC-" : "UTC+") +
        QString::asprintf("%d:%02d", std::abs(minutes) / 60, std::abs(minutes) % 60).toLatin1());
  }
  return sameOffsets;
}

}  // namespace

QByteArray SystemZoneId() {
  // The C library takes TZ as a zone's name, a path to a zone's file, or a
  // rule of its own; Qt gives it without the ':' that may lead it.
  const QByteArray id = QTimeZone::systemTimeZoneId();
  static QHash<QByteArray, QByteArray> found;
  const auto known = found.constFind(id);
  if (known != found.cend()) return *known;
  std::optional<QByteArray> zone = KnownZoneId(id);
  if (!zone && id.startsWith('/')) zone = ZoneOfFile(QFile::decodeName(id));
  if (!zone && !id.startsWith('/')) zone = ZoneKeepingClock(id, QTimeZone::systemTimeZone());
  return *found.insert(id, zone.value_or(QByteArray()));
}

bool IsUsableZone(const QByteArray& id) {
  const std::optional<QByteArray> known = KnownZoneId(id);
  return known.has_value() && ZoneOf(*known).isValid();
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

namespace {

// The keys of the place; the name, latitude and longitude are the place's
// own, the zone its clock.
const QString kPlaceKeys[] = {QStringLiteral("place/name"), QStringLiteral("place/latitude"),
                              QStringLiteral("place/longitude"), QStringLiteral("place/timeZone")};

// A value as the settings file holds it: a value with commas, which
// QSettings reads as a list ("EST5EDT,M3.2.0,M11.1.0"), joined again.
QString SettingText(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

// An angle of the settings: degrees, or why the text is none within
// `limit` either way.
struct SettingAngleRead {
  std::optional<double> Degrees;
  QString Problem;
};

SettingAngleRead SettingAngle(const QString& text, const char* what, double limit) {
  const QString name = QString::fromLatin1(what);
  if (text.trimmed().isEmpty()) {
    return {std::nullopt, QStringLiteral("its %1 is missing").arg(name)};
  }
  bool read = false;
  const double degrees = text.trimmed().toDouble(&read);
  const QString shown = ShortText(text, 20);
  if (!read || std::isnan(degrees)) {
    return {std::nullopt, QStringLiteral("its %1, %2, is not a number").arg(name, shown)};
  }
  if (!(std::fabs(degrees) <= limit)) {
    return {std::nullopt, QStringLiteral("its %1, %2, is out of range (-%3 to %3)")
                              .arg(name, shown, QString::number(limit))};
  }
  return {degrees, {}};
}

}  // namespace

RememberedPlaceRead ReadRememberedPlace() {
  QSettings settings;
  const bool anyKey = std::any_of(std::begin(kPlaceKeys), std::end(kPlaceKeys),
                                  [&](const QString& key) { return settings.contains(key); });
  if (!anyKey) return {};
  // The user's own file, or the one preset for every user of the
  // computer, which QSettings reads where the user's holds no place.
  QSettings own(QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName());
  own.setFallbacksEnabled(false);
  const bool preset = std::none_of(std::begin(kPlaceKeys), std::end(kPlaceKeys),
                                   [&](const QString& key) { return own.contains(key); });
  Place place;
  // The settings file may hold anything: a name too long to show is cut.
  place.Name = ShortText(SettingText(settings, kPlaceKeys[0]), kLongestName);
  const SettingAngleRead latitude =
      SettingAngle(SettingText(settings, kPlaceKeys[1]), "latitude", 90);
  const SettingAngleRead longitude =
      SettingAngle(SettingText(settings, kPlaceKeys[2]), "longitude", 180);
  const QString zone = SettingText(settings, kPlaceKeys[3]);
  QString which;
  if (preset) {
    which = place.Name.isEmpty()
                ? QStringLiteral("The place preset for this computer")
                : QStringLiteral("The place preset for this computer, %1,").arg(place.Name);
  } else {
    which = place.Name.isEmpty() ? QStringLiteral("The place remembered from the last run")
                                 : QStringLiteral("The remembered place, %1,").arg(place.Name);
  }
  const auto problem = [&](const QString& why) {
    return RememberedPlaceRead{
        std::nullopt,
        which + QStringLiteral(" was not set: ") + why +
            (preset ? QStringLiteral(". To choose a place, use View → Place…")
                    : QStringLiteral(". To choose a place again, use View → Place…")),
        preset};
  };
  for (const SettingAngleRead& angle : {latitude, longitude}) {
    if (!angle.Degrees) return problem(angle.Problem);
  }
  place.Latitude = *latitude.Degrees;
  place.Longitude = *longitude.Degrees;
  // An empty zone is a place without a clock, as on a computer without
  // the time-zone data; no zone at all is a place half written.
  if (!settings.contains(kPlaceKeys[3])) return problem(QStringLiteral("its time zone is missing"));
  if (!zone.isEmpty()) {
    place.TimeZone = KnownZoneId(zone.toUtf8()).value_or(QByteArray());
    if (place.TimeZone.isEmpty() || !IsValidPlace(place)) {
      return problem(QStringLiteral("this computer does not know its time zone, %1")
                         .arg(ShortText(zone, kLongestName)));
    }
  }
  // A listed place kept by earlier runs under the zone its own is a link
  // to ("Longyearbyen" under Europe/Berlin): its own zone, which finds its
  // row again.
  for (const ZonePlace& row : ListedPlaces()) {
    if (row.City == place.Name && row.TimeZone != place.TimeZone &&
        CanonicalZoneId(row.TimeZone) == place.TimeZone) {
      place.TimeZone = row.TimeZone;
    }
  }
  return {place, {}, preset};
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
  const QTimeZone zone = ZoneOf(place.TimeZone);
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
