// A support document's source, in a small markup, laid out as a text
// document: headings, paragraphs, lists, hint boxes, formulas, tables,
// figures and ruled answer lines.
//
//   # Title                  the document's title (first line)
//   ## Heading / ### Sub     headings
//   text lines               a paragraph (lines are joined until a blank line)
//   - item                   bullet item (indented lines continue it)
//   1. item                  numbered item ("1." starts a new numbering)
//   > text                   hint or note box
//   = formula                a formula on its own line, centred
//   | a | b |                table row (the first row is the header; |---| rows are skipped)
//   [figure name | caption]  one of the figures (figures.h)
//   [lines N]                N ruled lines for a student's answer
//   [pagebreak]              the next block starts a new page
//   **bold**, *italic*       inside any text
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextObjectInterface>

#include "asset_fonts.h"

class QTextDocument;
class QTextList;

namespace corvanel::assets {

// A block that must stay on one page with the block after it: headings, and
// questions with their hint and answer lines.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 6;

struct Styles {
  QString sans = SansFamily();
  QString serif = SerifFamily();
  double indentPt = 22;                    // one list level
  double indent = indentPt * 96.0 / 72.0;  // the same in layout units
  QColor heading{24, 54, 108};
  QColor accent{230, 120, 20};
  QColor hintText{70, 70, 80};
  QColor hintBack{242, 246, 252};
};

// Lets the text layout place a drawing or a rule like a character and paint
// it with the document's own painter, so it stays vector in the PDF.
class FigureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                  const QTextFormat& format) override;
};

// The figure and rule objects the builder inserts; the handler must be
// registered with the document's layout before it is laid out.
void RegisterDocumentObjects(QTextDocument& doc, FigureObject& handler);

// Fills a document from its source, block by block. Build gives the title
// (the "# " line) or an error naming what it could not read.
class DocumentBuilder {
 public:
  // devicePerPoint: units of the paint device in one typographic point.
  DocumentBuilder(QTextDocument& doc, const Styles& styles, double devicePerPoint)
      : doc_(doc), styles_(styles), cursor_(&doc), devicePerPoint_(devicePerPoint) {}

  bool Build(const QString& source, QString& title, QString& error);

 private:
  QTextCharFormat BodyChar() const {
    QTextCharFormat f;
    f.setFontFamilies({styles_.serif});
    f.setFontPointSize(11);
    f.setForeground(QColor(25, 25, 30));
    return f;
  }
  QTextBlockFormat BodyBlock() const {
    QTextBlockFormat f;
    f.setTopMargin(0);
    f.setBottomMargin(Pt(7));
    f.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    return f;
  }
  // The layout takes left margins of blocks and drawn objects in the
  // device's own units, but the space between blocks (the larger of one's
  // bottom and the next one's top margin), frame and table margins,
  // paddings, borders and the list indent in pixels of a 96 dpi screen,
  // which it scales to the device.
  static double Pt(double points) { return points * 96.0 / 72.0; }
  double DevPt(double points) const { return points * devicePerPoint_; }

  void NewBlock(QTextBlockFormat block, const QTextCharFormat& chars);
  void AppendInline(const QString& text, const QTextCharFormat& base);
  void Heading(int level, const QString& text);
  void Paragraph(const QString& text);
  void ListItem(const QString& text, bool numbered, int number);
  void Hint(const QString& text);
  void Formula(const QString& text);
  void Lines(int count);
  bool Figure(const QString& directive, QString& error);
  void Table(const QList<QStringList>& rows);
  void InsertRule(double width, double height, double thickness, const QColor& color,
                  int count = 1);
  void KeepPreviousWithNext();

  QTextDocument& doc_;
  const Styles& styles_;
  QTextCursor cursor_;
  bool fresh_ = true;  // the cursor's block is empty and unused
  bool pageBreak_ = false;
  QTextList* bullets_ = nullptr;
  QTextList* numbers_ = nullptr;
  int lastNumber_ = 0;
  double devicePerPoint_;
};

}  // namespace corvanel::assets
