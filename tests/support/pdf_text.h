// Reads the text of a PDF written by Qt, page by page, as lines a reader
// would copy: the glyph runs set at one height make one line, and whether
// the page's clip shows it. It knows what the support documents hold:
// plain-text objects, deflated content streams, fonts with a ToUnicode map,
// text placed by Tm and Td, and cm, q, Q and rectangular clip paths.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvanel::test_support {

namespace pdf_detail {

// An affine matrix as PDF writes it: [a b c d e f].
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // this x then m (PDF order: the left matrix acts first).
  Matrix Then(const Matrix& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
            c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
  }
  QPointF Map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
};

class Reader {
 public:
  explicit Reader(const QByteArray& pdf) {
    static const QRegularExpression start(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\b"));
    const QString text = QString::fromLatin1(pdf);
    for (auto it = start.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const qsizetype from = m.capturedEnd();
      const qsizetype to = pdf.indexOf("endobj", from);
      if (to > from) objects_.insert(m.captured(1).toInt(), pdf.mid(from, to - from));
    }
  }

  QByteArray Object(int number) const { return objects_.value(number); }

  // The object a key of a dictionary refers to ("/Key 12 0 R"), or -1.
  static int Reference(const QByteArray& body, const char* key) {
    const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = ref.match(QString::fromLatin1(body));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  // A stream's data, inflated when it is deflated.
  QByteArray Stream(const QByteArray& body) const {
    qsizetype from = body.indexOf("stream");
    if (from < 0) return {};
    from += 6;
    if (body.mid(from, 2) == "\r\n")
      from += 2;
    else if (body.mid(from, 1) == "\n")
      from += 1;
    qsizetype length = -1;
    if (const int ref = Reference(body, "Length"); ref >= 0) {
      length = Object(ref).trimmed().toLongLong();
    } else {
      static const QRegularExpression direct(QStringLiteral("/Length\\s+(\\d+)"));
      const QRegularExpressionMatch m = direct.match(QString::fromLatin1(body));
      if (m.hasMatch()) length = m.captured(1).toLongLong();
    }
    if (length < 0) length = body.indexOf("endstream", from) - from;
    QByteArray data = body.mid(from, length);
    if (!body.contains("/FlateDecode")) return data;
    // qUncompress wants the size first; it grows its buffer when too small.
    const quint32 guess = static_cast<quint32>(data.size()) * 8 + 1024;
    QByteArray sized;
    sized.append(static_cast<char>(guess >> 24)).append(static_cast<char>(guess >> 16));
    sized.append(static_cast<char>(guess >> 8)).append(static_cast<char>(guess));
    return qUncompress(sized + data);
  }

  // The page objects in reading order.
  QList<int> Pages() const {
    QList<int> pages;
    for (auto it = objects_.cbegin(); it != objects_.cend(); ++it) {
      if (!it.value().contains("/Type /Pages")) continue;
      static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
      static const QRegularExpression ref(QStringLiteral("(\\d+) 0 R"));
      const QString list = kids.match(QString::fromLatin1(it.value())).captured(1);
      for (auto r = ref.globalMatch(list); r.hasNext();) pages << r.next().captured(1).toInt();
    }
    return pages;
  }

  // Glyph code -> text, for each font name of a page's resources.
  QHash<QString, QHash<int, QString>> Fonts(const QByteArray& page) const {
    QByteArray resources = page;
    if (const int ref = Reference(page, "Resources"); ref >= 0) resources = Object(ref);
    QHash<QString, QHash<int, QString>> fonts;
    const qsizetype at = resources.indexOf("/Font");
    if (at < 0) return fonts;
    const QString dict = QString::fromLatin1(resources.mid(at, resources.indexOf(">>", at) - at));
    static const QRegularExpression entry(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
    for (auto it = entry.globalMatch(dict); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const int cmap = Reference(Object(m.captured(2).toInt()), "ToUnicode");
      if (cmap >= 0) fonts.insert(m.captured(1), ToUnicode(Stream(Object(cmap))));
    }
    return fonts;
  }

 private:
  static QString Utf16(const QString& hex) {
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
      text += QChar(static_cast<char16_t>((static_cast<uchar>(bytes[i]) << 8) |
                                          static_cast<uchar>(bytes[i + 1])));
    }
    return text;
  }

  static QHash<int, QString> ToUnicode(const QByteArray& cmap) {
    QHash<int, QString> map;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pair(QStringLiteral("<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>"));
    for (auto it = chars.globalMatch(text); it.hasNext();) {
      const QString body = it.next().captured(1);
      for (auto p = pair.globalMatch(body); p.hasNext();) {
        const QRegularExpressionMatch m = p.next();
        map.insert(m.captured(1).toInt(nullptr, 16), Utf16(m.captured(2)));
      }
    }
    static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression range(
        QStringLiteral("<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>\\s*(<[0-9a-fA-F]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hex(QStringLiteral("<([0-9a-fA-F]+)>"));
    for (auto it = ranges.globalMatch(text); it.hasNext();) {
      const QString body = it.next().captured(1);
      for (auto r = range.globalMatch(body); r.hasNext();) {
        const QRegularExpressionMatch m = r.next();
        const int first = m.captured(1).toInt(nullptr, 16);
        const int last = m.captured(2).toInt(nullptr, 16);
        const QString target = m.captured(3);
        if (target.startsWith('[')) {
          int code = first;
          for (auto h = hex.globalMatch(target); h.hasNext() && code <= last; ++code) {
            map.insert(code, Utf16(h.next().captured(1)));
          }
        } else {
          const QString start = Utf16(target.mid(1, target.size() - 2));
          for (int code = first; code <= last && !start.isEmpty(); ++code) {
            QString text = start;
            text.back() = QChar(static_cast<char16_t>(start.back().unicode() + code - first));
            map.insert(code, text);
          }
        }
      }
    }
    return map;
  }

  QHash<int, QByteArray> objects_;
};

// The content stream's tokens: numbers, names, hex strings, array brackets
// and operators.
inline QList<QByteArray> Tokens(const QByteArray& content) {
  QList<QByteArray> tokens;
  auto delimiter = [](char c) { return QByteArray("()<>[]{}/% \t\r\n\f").contains(c); };
  for (qsizetype i = 0; i < content.size();) {
    const char c = content[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
      ++i;
    } else if (c == '%') {
      while (i < content.size() && content[i] != '\n') ++i;
    } else if (c == '<' && content.mid(i, 2) != "<<") {
      const qsizetype end = content.indexOf('>', i);
      tokens << content.mid(i, end - i + 1);
      i = end + 1;
    } else if (c == '[' || c == ']') {
      tokens << QByteArray(1, c);
      ++i;
    } else if (c == '(') {
      // Literal strings are not used for text here; skip them whole.
      int depth = 0;
      for (; i < content.size(); ++i) {
        if (content[i] == '\\')
          ++i;
        else if (content[i] == '(')
          ++depth;
        else if (content[i] == ')' && --depth == 0)
          break;
      }
      ++i;
    } else {
      qsizetype end = i + 1;
      while (end < content.size() && !delimiter(content[end])) ++end;
      if (content.mid(i, 2) == "<<" || content.mid(i, 2) == ">>") end = i + 2;
      tokens << content.mid(i, end - i);
      i = end;
    }
  }
  return tokens;
}

}  // namespace pdf_detail

// One line of a page: its baseline's height in points from the page's
// bottom, its text, and whether it starts inside the clip in force (text
// outside it is stored in the page but never seen); where its runs of
// glyphs start, leftmost and rightmost, and the size of its first run on
// the page, in points.
struct PdfLine {
  double Baseline = 0;
  QString Text;
  bool Shown = true;
  double Left = 0;
  double Right = 0;
  double Size = 0;
};

// Each page's lines, in the order they are drawn.
inline QList<QList<PdfLine>> PdfPageLines(const QByteArray& pdf) {
  using pdf_detail::Matrix;
  const pdf_detail::Reader reader(pdf);
  QList<QList<PdfLine>> pages;
  for (int pageNumber : reader.Pages()) {
    const QByteArray page = reader.Object(pageNumber);
    const auto fonts = reader.Fonts(page);
    const QByteArray content =
        reader.Stream(reader.Object(pdf_detail::Reader::Reference(page, "Contents")));
    QList<PdfLine> lines;
    struct State {
      Matrix ctm;
      std::optional<QRectF> clip;
    };
    QList<State> saved;
    Matrix ctm;
    std::optional<QRectF> clip;
    QList<QPointF> path;  // the points of the path being built, in page space
    bool clipping = false;
    auto extend = [&](double x, double y) { path << ctm.Map(x, y); };
    auto bounds = [](const QList<QPointF>& points) {
      QRectF box(points.front(), points.front());
      for (const QPointF& p : points) {
        box.setLeft(std::min(box.left(), p.x()));
        box.setRight(std::max(box.right(), p.x()));
        box.setTop(std::min(box.top(), p.y()));
        box.setBottom(std::max(box.bottom(), p.y()));
      }
      return box;
    };
    Matrix line;
    QString font;
    double fontSize = 0;
    QList<QByteArray> operands;
    QList<QByteArray> array;
    bool inArray = false;
    auto number = [&](int fromEnd) { return operands.value(operands.size() - fromEnd).toDouble(); };
    auto matrix = [&] {
      return Matrix{number(6), number(5), number(4), number(3), number(2), number(1)};
    };
    auto show = [&](const QList<QByteArray>& strings) {
      QString text;
      for (const QByteArray& s : strings) {
        if (!s.startsWith('<')) continue;
        const QByteArray codes = QByteArray::fromHex(s.mid(1, s.size() - 2));
        for (qsizetype i = 0; i + 1 < codes.size(); i += 2) {
          const int code = (static_cast<uchar>(codes[i]) << 8) | static_cast<uchar>(codes[i + 1]);
          text += fonts.value(font).value(code, QStringLiteral("\uFFFD"));
        }
      }
      const Matrix at = line.Then(ctm);
      const bool shown = !clip || clip->adjusted(-0.5, -0.5, 0.5, 0.5).contains(at.e, at.f);
      if (!lines.isEmpty() && std::abs(lines.back().Baseline - at.f) < 0.01) {
        PdfLine& last = lines.back();
        last.Text += text;
        last.Shown = last.Shown && shown;
        last.Left = std::min(last.Left, at.e);
        last.Right = std::max(last.Right, at.e);
      } else {
        const double size = fontSize * std::sqrt(std::abs(at.a * at.d - at.b * at.c));
        lines.append({at.f, text, shown, at.e, at.e, size});
      }
    };
    for (const QByteArray& token : pdf_detail::Tokens(content)) {
      if (token == "[") {
        inArray = true;
        array.clear();
      } else if (token == "]") {
        inArray = false;
        operands << "[]";
      } else if (inArray) {
        array << token;
      } else if (token.startsWith('<') || token.startsWith('/') ||
                 QByteArray("+-.0123456789").contains(token[0])) {
        operands << token;
      } else {
        if (token == "q") {
          saved << State{ctm, clip};
        } else if (token == "Q" && !saved.isEmpty()) {
          ctm = saved.back().ctm;
          clip = saved.takeLast().clip;
        } else if (token == "m" || token == "l") {
          extend(number(2), number(1));
        } else if (token == "c") {
          extend(number(2), number(1));
        } else if (token == "re") {
          extend(number(4), number(3));
          extend(number(4) + number(2), number(3) + number(1));
        } else if (token == "W" || token == "W*") {
          clipping = true;
        } else if (QByteArrayList{"n", "f", "f*", "F", "S", "s", "B", "B*", "b", "b*"}.contains(
                       token)) {
          // Painting ends the path; a clip marked on it applies from now.
          if (clipping && !path.isEmpty()) {
            const QRectF box = bounds(path);
            clip = clip ? clip->intersected(box) : box;
          }
          clipping = false;
          path.clear();
        } else if (token == "cm") {
          ctm = matrix().Then(ctm);
        } else if (token == "BT") {
          line = Matrix{};
        } else if (token == "Tm") {
          line = matrix();
        } else if (token == "Td" || token == "TD") {
          line = Matrix{1, 0, 0, 1, number(2), number(1)}.Then(line);
        } else if (token == "Tf") {
          font = QString::fromLatin1(operands.value(operands.size() - 2).mid(1));
          fontSize = number(1);
        } else if (token == "Tj") {
          show({operands.value(operands.size() - 1)});
        } else if (token == "TJ") {
          show(array);
        }
        operands.clear();
      }
    }
    pages << lines;
  }
  return pages;
}

}  // namespace corvanel::test_support
