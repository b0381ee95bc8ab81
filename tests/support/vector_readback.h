// Reading back a PDF or SVG picture: its page, its texts, its shapes and
// any pictures it holds.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

#include "support/pdf_text.h"

namespace corvanel {

namespace test_support {

// The first page's media box, in points.
inline QRectF PdfMediaBox(const QByteArray& pdf) {
  static const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
  const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
  if (!m.hasMatch()) return {};
  return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// How many pictures the PDF holds: its image objects, less those that
// only carry another picture's transparency.
inline int PdfImageCount(const QByteArray& pdf) {
  static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\b"));
  static const QRegularExpression mask(QStringLiteral("/SMask\\s+\\d+\\s+0\\s+R"));
  const QString text = QString::fromLatin1(pdf);
  return static_cast<int>(text.count(image) - text.count(mask));
}

inline bool PdfHasImages(const QByteArray& pdf) { return PdfImageCount(pdf) > 0; }

// Whether a picture in the PDF carries transparency (a soft mask), which
// makes a printer's driver turn the whole page into one picture.
inline bool PdfHasTransparentPictures(const QByteArray& pdf) {
  static const QRegularExpression mask(QStringLiteral("/SMask\\s+\\d+\\s+0\\s+R"));
  return QString::fromLatin1(pdf).contains(mask);
}

// The box of the first page's text: from the leftmost to the rightmost
// start of a run of glyphs, and from the lowest to the highest baseline.
inline QRectF PdfTextBounds(const QByteArray& pdf) {
  const QList<PdfLine> lines = PdfPageLines(pdf).value(0);
  if (lines.isEmpty()) return {};
  double left = lines[0].Left, right = lines[0].Right;
  double low = lines[0].Baseline, high = lines[0].Baseline;
  for (const PdfLine& line : lines) {
    left = std::min(left, line.Left);
    right = std::max(right, line.Right);
    low = std::min(low, line.Baseline);
    high = std::max(high, line.Baseline);
  }
  return QRectF(QPointF(left, low), QPointF(right, high));
}

// What an SVG picture holds.
struct SvgContent {
  bool Valid = false;
  QString ViewBox;
  QStringList Texts;             // the text of each <text>
  QHash<QString, int> Elements;  // how many of each element

  int Shapes() const {
    int n = 0;
    for (const char* shape : {"path", "polyline", "polygon", "rect", "circle", "ellipse", "line"}) {
      n += Elements.value(QString::fromLatin1(shape));
    }
    return n;
  }
};

inline SvgContent ReadSvg(const QByteArray& svg) {
  SvgContent content;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    ++content.Elements[name];
    if (name == QLatin1String("svg")) {
      content.ViewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
    } else if (name == QLatin1String("text")) {
      content.Texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  content.Valid = !xml.hasError() && content.Elements.value(QStringLiteral("svg")) == 1;
  return content;
}

}  // namespace test_support
}  // namespace corvanel
