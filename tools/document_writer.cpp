#include "document_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <cmath>
#include <cstdio>
#include <optional>

#include "document_builder.h"
#include "pdf_creation_date.h"

namespace corvanel::assets {

namespace {

// The page a height in the laid-out document falls on.
int PageOf(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// The band of the document that page `index` shows, narrowed by a hair at
// both ends: drawing takes every paragraph that touches its band, and the
// layout may end one exactly at a page foot.
QRectF PageBand(int index, const QSizeF& page) {
  constexpr double kHair = 0.5;  // device units: 1/1200 inch at 600 dpi
  return {0, index * page.height() + kHair, page.width(), page.height() - 2 * kHair};
}

// Splits a paragraph before the character at `position`: the second part
// goes on where the first stopped, with no space above, no first-line
// indent and no bullet or number of its own, at the same left edge.
void SplitBlock(QTextDocument& doc, int position) {
  QTextCursor cursor(&doc);
  cursor.setPosition(position);
  const QTextBlock first = cursor.block();
  QTextBlockFormat head = first.blockFormat();
  QTextBlockFormat tail = head;
  if (const QTextList* list = first.textList()) {
    tail.clearProperty(QTextFormat::ObjectIndex);
    tail.setIndent(head.indent() + list->format().indent());
  }
  tail.setTopMargin(0);
  tail.setTextIndent(0);
  tail.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  head.setBottomMargin(0);
  cursor.beginEditBlock();
  cursor.insertBlock(tail, first.charFormat());
  QTextCursor(first).setBlockFormat(head);
  cursor.endEditBlock();
}

// Qt's drawing of a page also draws the last line above it of a paragraph
// that runs on from the page before; the clip hides that line, but the PDF
// stores it, so copying, searching and reading aloud meet it twice. Each
// paragraph that runs over a page foot is therefore split there, so that
// every paragraph, and each of its lines, lies on one page.
void SplitBlocksAtPageFeet(QTextDocument& doc, double pageHeight) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* lines = block.layout();
    if (lines == nullptr || lines->lineCount() < 2) continue;
    const double top = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
    const int firstPage = PageOf(top + lines->lineAt(0).y() + 1, pageHeight);
    for (int i = 1; i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      if (PageOf(top + line.y() + 1, pageHeight) != firstPage) {
        const int position = block.position() + line.textStart();
        SplitBlock(doc, position);
        // The next block is the second part, checked in its turn.
        block = doc.findBlock(position - 1);
        break;
      }
    }
  }
}

// Moves a block that must stay with the next one to a new page when the two
// would fall on different pages, together with the kept blocks just before
// it on the same page (a heading above a question).
void KeepBlocksTogether(QTextDocument& doc, double pageHeight) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  auto pageOf = [&](double y) { return PageOf(y, pageHeight); };
  auto keeps = [](const QTextBlock& b) { return b.blockFormat().boolProperty(kKeepWithNext); };
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    if (!keeps(block) || !next.isValid()) continue;
    const int page = pageOf(layout->blockBoundingRect(block).top() + 1);
    if (page == pageOf(layout->blockBoundingRect(next).bottom() - 1)) continue;
    QTextBlock first = block;
    while (first.previous().isValid() && keeps(first.previous()) &&
           pageOf(layout->blockBoundingRect(first.previous()).top() + 1) == page) {
      first = first.previous();
    }
    // Already at the top of its page: a new page would not help.
    if (layout->blockBoundingRect(first).top() - page * pageHeight < pageHeight * 0.05) continue;
    QTextBlockFormat format = first.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(first).setBlockFormat(format);
  }
}

}  // namespace

bool WriteDocument(const QString& sourcePath, const QString& pdfPath) {
  QFile in(sourcePath);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
    return false;
  }
  const QString source = QString::fromUtf8(in.readAll());

  constexpr int kDpi = 600;
  QPdfWriter writer(pdfPath);
  writer.setResolution(kDpi);
  writer.setCreator("Corvanel");
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(22, 20, 22, 16), QPageLayout::Millimeter));
  const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
  const double footerHeight = kDpi * 0.36;  // inches
  const QSizeF page(paint.width(), paint.height() - footerHeight);

  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDocumentMargin(0);
  doc.setPageSize(page);
  Styles styles;
  doc.setIndentWidth(styles.indent);
  FigureObject figures;
  RegisterDocumentObjects(doc, figures);

  DocumentBuilder builder(doc, styles, kDpi / 72.0);
  QString title;
  QString error;
  if (!builder.Build(source, title, error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(error));
    return false;
  }
  writer.setTitle(title);
  KeepBlocksTogether(doc, page.height());
  SplitBlocksAtPageFeet(doc, page.height());
  QPainter painter;
  if (!painter.begin(&writer)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pdfPath));
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const int pages = doc.pageCount();
  const QFont footerFont = [&] {
    QFont f(styles.sans);
    f.setPointSizeF(8);
    return f;
  }();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(0, -i * page.height());
    doc.drawContents(&painter, PageBand(i, page));
    painter.restore();

    const double lineY = page.height() + footerHeight * 0.35;
    painter.setPen(QPen(QColor(190, 196, 210), kDpi / 150.0));
    painter.drawLine(QPointF(0, lineY), QPointF(page.width(), lineY));
    painter.setFont(footerFont);
    painter.setPen(QColor(110, 110, 120));
    const QRectF footer(0, lineY, page.width(), footerHeight * 0.65);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, "Corvanel  ·  " + title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QString("Page %1 of %2").arg(i + 1).arg(pages));
  }
  if (!painter.end()) return false;
  // A build that pins its dates pins the document's too.
  if (const std::optional<qint64> epoch = SourceDateEpoch()) {
    QFile pdf(pdfPath);
    QByteArray bytes;
    if (pdf.open(QIODevice::ReadOnly)) bytes = pdf.readAll();
    pdf.close();
    if (!PinCreationDate(bytes, *epoch) || !pdf.open(QIODevice::WriteOnly) ||
        pdf.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "cannot pin the creation date of %s\n", qPrintable(pdfPath));
      return false;
    }
  }
  return true;
}
}  // namespace corvanel::assets
