#include "pdf_creation_date.h"

#include <QDateTime>
#include <QTimeZone>

namespace corvanel::assets {

std::optional<qint64> SourceDateEpoch() {
  bool ok = false;
  const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
  if (!ok || seconds < 0) return std::nullopt;
  return seconds;
}

bool PinCreationDate(QByteArray& pdf, qint64 epochSeconds) {
  static const QByteArray kKey = "/CreationDate (D:";
  constexpr qsizetype kDigits = 14;  // yyyyMMddHHmmss
  const qsizetype start = pdf.indexOf(kKey);
  if (start < 0) return false;
  const qsizetype date = start + kKey.size();
  const qsizetype end = pdf.indexOf(')', date);
  if (end < 0) return false;
  const qsizetype zoneLength = end - date - kDigits;
  QByteArray zone;
  if (zoneLength == 1 && pdf[end - 1] == 'Z') {
    zone = "Z";
  } else if (zoneLength == 7) {
    zone = "+00'00'";
  } else {
    return false;
  }
  const QByteArray digits = QDateTime::fromSecsSinceEpoch(epochSeconds, QTimeZone::utc())
                                .toString(QStringLiteral("yyyyMMddHHmmss"))
                                .toLatin1();
  if (digits.size() != kDigits) return false;
  pdf.replace(date, end - date, digits + zone);
  return true;
}

}  // namespace corvanel::assets
