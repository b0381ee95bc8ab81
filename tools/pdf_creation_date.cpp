#include "pdf_creation_date.h"

#include <QDateTime>
#include <QTimeZone>

namespace corvanel::assets {

namespace {

constexpr qsizetype kEntrySize = 20;  // "oooooooooo ggggg n \n"
constexpr qsizetype kOffsetDigits = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r'; }

// The whole number at `at` (after any white space); `at` moves past it.
std::optional<qint64> ReadNumber(const QByteArray& pdf, qsizetype& at) {
  while (at < pdf.size() && IsSpace(pdf[at])) ++at;
  const qsizetype start = at;
  while (at < pdf.size() && IsDigit(pdf[at])) ++at;
  if (at == start) return std::nullopt;
  return pdf.mid(start, at - start).toLongLong();
}

// Moves every offset of the cross-reference table (and the table's own,
// after "startxref") that points past `from` by `shift` bytes.
bool ShiftOffsets(QByteArray& pdf, qsizetype from, qsizetype shift) {
  static const QByteArray kStartKey = "startxref";
  const qsizetype startKey = pdf.lastIndexOf(kStartKey);
  if (startKey < 0) return false;
  qsizetype at = startKey + kStartKey.size();
  const std::optional<qint64> table = ReadNumber(pdf, at);
  if (!table) return false;
  const qint64 movedTable = *table > from ? *table + shift : *table;
  if (movedTable < 0 || !pdf.mid(movedTable).startsWith("xref")) return false;

  QByteArray shifted = pdf;
  qsizetype entry = movedTable + 4;
  // Subsections: "first count", then count entries of 20 bytes each.
  while (true) {
    qsizetype header = entry;
    const std::optional<qint64> first = ReadNumber(pdf, header);
    const std::optional<qint64> count = first ? ReadNumber(pdf, header) : std::nullopt;
    if (!count) break;
    while (header < pdf.size() && IsSpace(pdf[header])) ++header;
    entry = header;
    for (qint64 i = 0; i < *count; ++i, entry += kEntrySize) {
      if (entry + kEntrySize > pdf.size()) return false;
      const char kind = pdf[entry + 17];
      if (kind != 'n' && kind != 'f') return false;
      const qint64 offset = pdf.mid(entry, kOffsetDigits).toLongLong();
      if (kind == 'n' && offset > from) {
        shifted.replace(entry, kOffsetDigits,
                        QByteArray::number(offset + shift).rightJustified(kOffsetDigits, '0'));
      }
    }
  }
  // The table's own offset, the last number in the file.
  const qsizetype number = pdf.indexOf(QByteArray::number(*table), startKey + kStartKey.size());
  shifted.replace(number, QByteArray::number(*table).size(), QByteArray::number(movedTable));
  pdf = shifted;
  return true;
}

}  // namespace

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
  // Qt writes "Z" in UTC, else the zone's offset "+hh'mm'" or "-hh'mm'".
  const qsizetype zoneLength = end - date - kDigits;
  if (!(zoneLength == 1 && pdf[end - 1] == 'Z') && zoneLength != 7) return false;
  const QByteArray pinned = QDateTime::fromSecsSinceEpoch(epochSeconds, QTimeZone::utc())
                                .toString(QStringLiteral("yyyyMMddHHmmss"))
                                .toLatin1() +
                            'Z';
  if (pinned.size() != kDigits + 1) return false;
  QByteArray result = pdf;
  result.replace(date, end - date, pinned);
  if (!ShiftOffsets(result, date, pinned.size() - (end - date))) return false;
  pdf = result;
  return true;
}

}  // namespace corvanel::assets
