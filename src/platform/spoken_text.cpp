#include "platform/spoken_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace corvanel {

namespace {

// One rewrite: every match of the pattern becomes the replacement (with
// \1, \2 for the pattern's groups).
struct Rewrite {
  const char* Pattern;
  const char* Replacement;
};

// In this order: units and abbreviations before the signs they hold,
// degrees before the numbers they follow, parentheses last but one, and
// the spaces and commas tidied at the end.
constexpr std::array<Rewrite, 32> kRewrites{{
    {R"(kWh/m(²|\^2))", "kilowatt hours per square meter"},
    {R"(\bWh/m(²|\^2))", "watt hours per square meter"},
    {R"(\bW/m(²|\^2))", "watts per square meter"},
    {R"(\bm(²|\^2))", "square meters"},
    {R"((\d) ?hr\b)", "\\1 hours"},
    {R"((\d) AU\b)", "\\1 astronomical units"},
    {R"(\bN\. Hemisphere)", "Northern Hemisphere"},
    {R"(\bS\. Hemisphere)", "Southern Hemisphere"},
    {R"(\bN/S\b)", "north south"},
    {R"(\bE/W\b)", "east west"},
    {R"(\s?[°º] ?N\b)", " degrees north"},
    {R"(\s?[°º] ?S\b)", " degrees south"},
    {R"(\s?[°º] ?E\b)", " degrees east"},
    {R"(\s?[°º] ?W\b)", " degrees west"},
    {R"(\s?[°º])", " degrees"},
    {R"((\d) ?%)", "\\1 percent"},
    {R"((^|[\s(,"“])[-−](\d))", "\\1minus \\2"},
    {R"((^|[\s(,"“])\+(\d))", "\\1plus \\2"},
    {R"(#(\d))", "\\1"},
    {R"(\s*=\s*)", " is "},
    {R"(\s*&\s*)", " and "},
    {R"((\p{L})/(\p{L}))", "\\1 \\2"},
    // A menu's path: "View → Clock Time".
    {R"(\s*→\s*)", ", "},
    {R"((\d)\s?[–—]\s?(\d))", "\\1 to \\2"},
    {R"((\p{L})[-–—](\p{L}))", "\\1 \\2"},
    {R"(\s+[-–—]+\s+)", ", "},
    {R"(^(\d+)\)\s*)", "\\1, "},
    {R"(\)\s*(?=[.,;:!?]|$))", ""},
    {R"(\s*[()]\s*)", ", "},
    {R"([:;](\s|$))", ",\\1"},
    {R"(["“”…]|\.\.\.)", ""},
    {R"(\s*,(\s*,)+)", ","},
}};

const std::vector<std::pair<QRegularExpression, QString>>& CompiledRewrites() {
  static const auto compiled = [] {
    std::vector<std::pair<QRegularExpression, QString>> list;
    for (const Rewrite& r : kRewrites) {
      list.emplace_back(QRegularExpression(QString::fromUtf8(r.Pattern),
                                           QRegularExpression::UseUnicodePropertiesOption),
                        QString::fromUtf8(r.Replacement));
    }
    return list;
  }();
  return compiled;
}

// Every match replaced by what `said` makes of it.
QString ReplaceEach(const QString& text, const QRegularExpression& pattern,
                    const std::function<QString(const QRegularExpressionMatch&)>& said) {
  QString result;
  qsizetype last = 0;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += text.mid(last, match.capturedStart() - last);
    result += said(match);
    last = match.capturedEnd();
  }
  return result + text.mid(last);
}

// A time of day as it is said: "13 28", "6 oh 5", "9 o'clock", "noon",
// "midnight".
QString SpokenTime(const QRegularExpressionMatch& match) {
  const int hours = match.captured(1).toInt();
  const QString minutes = match.captured(2);
  if (minutes == QLatin1String("00")) {
    if (hours == 0 || hours == 24) return QStringLiteral("midnight");
    if (hours == 12) return QStringLiteral("noon");
    return QStringLiteral("%1 o'clock").arg(hours);
  }
  if (minutes.startsWith(QLatin1Char('0'))) {
    return QStringLiteral("%1 oh %2").arg(hours).arg(minutes.mid(1));
  }
  return QStringLiteral("%1 %2").arg(hours).arg(minutes);
}

// A decimal as it is said: "45 point 0", "0 point 9 8 3"; the digits after
// the point one by one. One shown without its whole part (".5", as the
// awning's lengths are) is said with its 0.
QString SpokenDecimal(const QRegularExpressionMatch& match) {
  const QString whole = match.captured(1);
  QString said = (whole.isEmpty() ? QStringLiteral("0") : whole) + QStringLiteral(" point");
  for (const QChar digit : match.captured(2)) said += QLatin1Char(' ') + digit;
  return said;
}

// A file's name ends in a suffix of a letter and up to four letters or
// digits ("orbit.png", "notes.txt"); one typed as a number ("1.2.3") has
// none.
bool EndsInSuffix(const QString& text) {
  static const QRegularExpression kSuffix(QStringLiteral(R"([^/]\.[A-Za-z][A-Za-z0-9]{0,4}$)"));
  return text.contains(kSuffix);
}

bool StartsAtAFolder(const QString& text) {
  static const QRegularExpression kFolder(QStringLiteral(R"(^(~|\.\.?)?/.)"));
  return text.contains(kFolder) || text == QLatin1String("~");
}

bool IsSuffixAlone(const QString& text) {
  static const QRegularExpression kSuffixAlone(QStringLiteral(R"(^\.[A-Za-z][A-Za-z0-9]{0,4}$)"));
  return text.contains(kSuffixAlone);
}

// Quoted, a path, a file's name or a suffix is the whole quotation, spaces
// and all ("/home/ana/My Pictures/orbit chart.png", "../other/l1", ".png").
// A zone ("Europe/Oslo") is no path: it starts at no folder and names no
// file.
bool IsQuotedPath(const QString& quoted) {
  return StartsAtAFolder(quoted) || EndsInSuffix(quoted) || IsSuffixAlone(quoted);
}

// Unquoted, a path is one word: from the root, the home folder or the
// current one ("/tmp/orbit.png", "~/Pictures", "../l41"), a file's name,
// with or without folders ("F/chain.png", "chart-1.png"), or a suffix.
bool IsWordPath(const QString& word) {
  static const QRegularExpression kLetter(QStringLiteral(R"(\p{L})"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  return StartsAtAFolder(word) || IsSuffixAlone(word) ||
         (EndsInSuffix(word) && word.left(word.lastIndexOf(QLatin1Char('.'))).contains(kLetter));
}

// The paths in a text, as ranges of it: each quoted one, then each word
// that is one, less the marks of the sentence around it.
std::vector<std::pair<qsizetype, qsizetype>> PathsIn(const QString& text) {
  static const QRegularExpression kQuoted(QStringLiteral(R"(["“]([^"“”\n]+)["”])"));
  static const QRegularExpression kWord(QStringLiteral(R"([^\s"“”]+)"));
  static const QRegularExpression kAround(QStringLiteral(R"(^\(*(.*?)[.,;:!?)]*$)"));
  std::vector<std::pair<qsizetype, qsizetype>> paths;
  std::vector<bool> taken(static_cast<std::size_t>(text.size()), false);
  for (auto it = kQuoted.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch quoted = it.next();
    if (!IsQuotedPath(quoted.captured(1))) continue;
    paths.emplace_back(quoted.capturedStart(1), quoted.capturedLength(1));
    for (qsizetype i = quoted.capturedStart(); i < quoted.capturedEnd(); ++i) {
      taken[static_cast<std::size_t>(i)] = true;
    }
  }
  for (auto it = kWord.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch word = it.next();
    if (taken[static_cast<std::size_t>(word.capturedStart())]) continue;
    const QRegularExpressionMatch bare = kAround.match(word.captured());
    if (!IsWordPath(bare.captured(1))) continue;
    paths.emplace_back(word.capturedStart() + bare.capturedStart(1), bare.capturedLength(1));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The text with each path set aside: one sign no rewrite touches stands in
// for each, in order, and `Restored` puts them back.
struct PathsAside {
  QString Text;
  QChar Mark;
  QStringList Paths;

  explicit PathsAside(const QString& shown) : Text(shown) {
    const auto paths = PathsIn(shown);
    if (paths.empty()) return;
    // A sign of the private use area that the text does not hold.
    char16_t mark = 0xE000;
    while (shown.contains(QChar(mark))) ++mark;
    Mark = QChar(mark);
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
      Paths.prepend(shown.mid(it->first, it->second));
      Text.replace(it->first, it->second, Mark);
    }
  }

  QString Restored(const QString& said) const {
    if (Paths.isEmpty()) return said;
    QString restored;
    qsizetype next = 0;
    for (const QChar c : said) {
      if (c == Mark && next < Paths.size()) {
        restored += Paths[next++];
      } else {
        restored += c;
      }
    }
    return restored;
  }
};

QString InWords(const QString& shown) {
  static const QRegularExpression kTime(QStringLiteral(R"(\b(\d{1,2}):(\d\d)\b)"));
  // Not after a letter: "v.2" is no number.
  static const QRegularExpression kDecimal(QStringLiteral(R"((?<![\p{L}\d])(\d*)\.(\d+))"),
                                           QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression kSpaces(QStringLiteral(R"(\s+)"));
  static const QRegularExpression kSpaceBeforeMark(QStringLiteral(R"(\s+([,.!?]))"));
  static const QRegularExpression kLeadingComma(QStringLiteral(R"(^[\s,]+)"));

  QString text = ReplaceEach(shown, kTime, SpokenTime);
  // Again while points are left: "1.2.3" is said "1 point 2 point 3".
  for (QString before; before != text;) {
    before = text;
    text = ReplaceEach(text, kDecimal, SpokenDecimal);
  }
  for (const auto& [pattern, replacement] : CompiledRewrites()) {
    text.replace(pattern, replacement);
  }
  text.replace(kSpaces, QStringLiteral(" "));
  text.replace(kSpaceBeforeMark, QStringLiteral("\\1"));
  text.replace(kLeadingComma, QString());
  return text.trimmed();
}

}  // namespace

QString SpokenText(const QString& shown) {
  const PathsAside aside(shown);
  return aside.Restored(InWords(aside.Text));
}

QString SpokenText(const QString& shown, const QLocale& locale) {
  if (locale.decimalPoint() != QLatin1String(",")) return SpokenText(shown);
  // A comma between digits only: "1, 2" stays a list.
  static const QRegularExpression kCommaDecimal(
      QStringLiteral(R"((?<![\p{L}\d,.])(\d*),(\d+)(?![\d,]|\.\d))"),
      QRegularExpression::UseUnicodePropertiesOption);
  const PathsAside aside(shown);
  QString text = aside.Text;
  text.replace(kCommaDecimal, QStringLiteral("\\1.\\2"));
  return aside.Restored(InWords(text));
}

}  // namespace corvanel
