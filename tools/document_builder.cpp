/*
 * Turns a small line-based markup into a QTextDocument: Build reads the source line by line and
 * hands each element to a method that writes it through the shared cursor_. pageBreak_ holds a
 * pending break until the next block, frame or table takes it. fresh_ marks an empty block the
 * cursor already sits in after a hint box or table, which the next element fills instead of adding
 * another. bullets_, numbers_ and lastNumber_ decide whether a list item extends a list or starts
 * one. Figures and ruled lines are inline objects sized and painted by FigureObject once
 * RegisterDocumentObjects attaches it.
 */
#include "document_builder.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

#include "drawing/graphics.h"
#include "figures.h"

namespace corvanel::assets {

namespace {

// Ids from Qt's user ranges, clear of Qt's own; a figure is one object character whose format
// carries its name under kFigureName.
constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureName = QTextFormat::UserProperty + 1;
// A horizontal line drawn at the bottom of its box: the title's underline
// and the lines students write their answers on.
constexpr int kRuleObject = QTextFormat::UserObject + 2;
constexpr int kRuleSize = QTextFormat::UserProperty + 2;
constexpr int kRuleThickness = QTextFormat::UserProperty + 3;
constexpr int kRuleColor = QTextFormat::UserProperty + 4;
constexpr int kRuleCount = QTextFormat::UserProperty + 5;  // lines in the box, evenly spaced

}  // namespace

// A rule's box is the size stored with it. A figure is 92% of the page width, its height scaled to
// the figure's own proportions: on a 500-wide page, a figure half as high as kFigureWidth gets 460
// by 230. An unknown name is sized as if 400 high.
QSizeF FigureObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  if (format.objectType() == kRuleObject) return format.property(kRuleSize).toSizeF();
  const FigureEntry* entry = FindFigure(format.property(kFigureName).toString());
  const double width = doc->pageSize().width() * 0.92;
  return {width, width * (entry != nullptr ? entry->height : 400) / kFigureWidth};
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
  if (format.objectType() == kRuleObject) {
    const double thickness = format.doubleProperty(kRuleThickness);
    // A count below 1 still draws one line. Lines sit at equal steps, the last on the box's
    // bottom: 3 lines in a 72-high box end at 24, 48 and 72, each band drawn upward from there.
    const int count = std::max(1, format.intProperty(kRuleCount));
    for (int i = 1; i <= count; ++i) {
      const double y = rect.top() + rect.height() * i / count;
      painter->fillRect(QRectF(rect.left(), y - thickness, rect.width(), thickness),
                        format.colorProperty(kRuleColor));
    }
    return;
  }
  const FigureEntry* entry = FindFigure(format.property(kFigureName).toString());
  if (entry == nullptr) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->translate(rect.topLeft());
  // One factor for both axes maps the kFigureWidth-wide drawing onto the box at the aspect
  // intrinsicSize gave it; the restore keeps this transform from later painting.
  painter->scale(rect.width() / kFigureWidth, rect.width() / kFigureWidth);
  {
    // The context paints what waits when it goes, before the restore.
    Graphics g(painter, static_cast<int>(kFigureWidth), static_cast<int>(entry->height));
    entry->draw(g);
  }
  painter->restore();
}

// The layout sizes and paints the figure and rule objects only through a handler registered for
// their types.
void RegisterDocumentObjects(QTextDocument& doc, FigureObject& handler) {
  doc.documentLayout()->registerHandler(kFigureObject, &handler);
  doc.documentLayout()->registerHandler(kRuleObject, &handler);
}

// The format is a copy, so a pending page break is added to it and then cleared for this element
// only. A fresh block is formatted in place; inserting another would leave an empty paragraph.
void DocumentBuilder::NewBlock(QTextBlockFormat block, const QTextCharFormat& chars) {
  if (pageBreak_) {
    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  if (fresh_) {
    cursor_.setBlockFormat(block);
    cursor_.setBlockCharFormat(chars);
    cursor_.setCharFormat(chars);
    fresh_ = false;
  } else {
    cursor_.insertBlock(block, chars);
  }
}

// **bold** and *italic*, nothing else: the sources are prose.
void DocumentBuilder::AppendInline(const QString& text, const QTextCharFormat& base) {
  // Text between markers gathers in run and is written when a marker toggles style: "a **b** *c*"
  // gives "a " plain, "b" bold, " " plain, "c" italic. Every asterisk counts as a marker and is
  // never printed.
  bool bold = false;
  bool italic = false;
  QString run;
  auto flush = [&] {
    if (run.isEmpty()) return;
    QTextCharFormat f = base;
    if (bold) f.setFontWeight(QFont::Bold);
    // Italic flips the base, so *text* in an italic caption comes out upright.
    if (italic) f.setFontItalic(!base.fontItalic());
    cursor_.insertText(run, f);
    run.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.mid(i, 2) == QLatin1String("**")) {
      flush();
      bold = !bold;
      ++i;
    } else if (text[i] == QLatin1Char('*')) {
      flush();
      italic = !italic;
    } else {
      run += text[i];
    }
  }
  flush();
}

void DocumentBuilder::Heading(int level, const QString& text) {
  // Ends the bullet list so the next "- " item starts a new one; numbers_ stays, so numbering may
  // go on after a heading.
  bullets_ = nullptr;
  QTextBlockFormat block;
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontWeight(QFont::Bold);
  chars.setForeground(styles_.heading);
  block.setProperty(kKeepWithNext, true);
  if (level == 1) {
    chars.setFontPointSize(21);
    block.setBottomMargin(Pt(3));
  } else if (level == 2) {
    chars.setFontPointSize(14.5);
    block.setTopMargin(Pt(12));
    block.setBottomMargin(Pt(5));
  } else {
    chars.setFontPointSize(12);
    chars.setForeground(QColor(40, 40, 50));
    block.setTopMargin(Pt(8));
    block.setBottomMargin(Pt(3));
  }
  NewBlock(block, chars);
  AppendInline(text, chars);
  // The underline gets its own block: a page-wide rule whose box is as tall as its line.
  if (level == 1) {
    QTextBlockFormat ruleBlock;
    ruleBlock.setBottomMargin(Pt(12));
    NewBlock(ruleBlock, BodyChar());
    InsertRule(doc_.pageSize().width(), DevPt(2.4), DevPt(2.4), styles_.accent);
  }
}

void DocumentBuilder::Paragraph(const QString& text) {
  bullets_ = nullptr;
  NewBlock(BodyBlock(), BodyChar());
  AppendInline(text, BodyChar());
}

void DocumentBuilder::ListItem(const QString& text, bool numbered, int number) {
  QTextBlockFormat block = BodyBlock();
  block.setBottomMargin(Pt(numbered ? 6 : 3.5));
  block.setTopMargin(Pt(numbered ? 4 : 0));
  NewBlock(block, BodyChar());
  if (numbered) {
    // A new numbered list starts when the number is 1, at the first numbered item, or when it does
    // not follow the last: "1.", "2.", a paragraph, "3." stays one list.
    if (number == 1 || numbers_ == nullptr || number != lastNumber_ + 1) {
      QTextListFormat format;
      format.setStyle(QTextListFormat::ListDecimal);
      format.setIndent(1);
      format.setNumberSuffix(".");
      numbers_ = cursor_.createList(format);
    } else {
      numbers_->add(cursor_.block());
    }
    lastNumber_ = number;
    // A numbered item ends any bullet list, so later bullets start a new one.
    bullets_ = nullptr;
  } else {
    if (bullets_ == nullptr) {
      QTextListFormat format;
      format.setStyle(QTextListFormat::ListDisc);
      format.setIndent(1);
      bullets_ = cursor_.createList(format);
    } else {
      bullets_->add(cursor_.block());
    }
  }
  AppendInline(text, BodyChar());
}

void DocumentBuilder::Hint(const QString& text) {
  bullets_ = nullptr;
  // Keeps the sentence before the box on its page.
  KeepPreviousWithNext();
  QTextFrameFormat box;
  box.setBackground(styles_.hintBack);
  box.setBorder(Pt(0.6));
  box.setBorderBrush(QColor(200, 210, 228));
  box.setPadding(Pt(5));
  box.setLeftMargin(styles_.indent);
  box.setTopMargin(Pt(1));
  box.setBottomMargin(Pt(8));
  if (pageBreak_) {
    box.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  cursor_.insertFrame(box);
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontPointSize(9.5);
  chars.setForeground(styles_.hintText);
  QTextBlockFormat block;
  block.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
  cursor_.setBlockFormat(block);
  cursor_.setBlockCharFormat(chars);
  AppendInline(text, chars);
  // Moving to the end takes the cursor out of the frame.
  cursor_.movePosition(QTextCursor::End);
  fresh_ = true;  // the empty block after the box takes the next element
}

void DocumentBuilder::Formula(const QString& text) {
  bullets_ = nullptr;
  KeepPreviousWithNext();  // the sentence that leads into it
  QTextBlockFormat block = BodyBlock();
  block.setAlignment(Qt::AlignHCenter);
  block.setTopMargin(Pt(5));
  block.setBottomMargin(Pt(9));
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontPointSize(11.5);
  chars.setForeground(styles_.heading);
  NewBlock(block, chars);
  AppendInline(text, chars);
}

// All the lines in one block, so that they never split over two pages.
void DocumentBuilder::Lines(int count) {
  bullets_ = nullptr;
  KeepPreviousWithNext();
  QTextBlockFormat block;
  block.setLeftMargin(DevPt(styles_.indentPt));
  block.setBottomMargin(Pt(10));
  NewBlock(block, BodyChar());
  InsertRule(doc_.pageSize().width() - DevPt(styles_.indentPt), DevPt(24) * count, DevPt(0.7),
             QColor(150, 155, 170), count);
}

void DocumentBuilder::KeepPreviousWithNext() {
  // After a box or table the cursor waits in an empty block; the block to
  // keep is the one before it.
  QTextBlock block = fresh_ ? cursor_.block().previous() : cursor_.block();
  // On the first block previous() is invalid and nothing is marked; a separate cursor edits the
  // block so cursor_ stays put.
  if (!block.isValid()) return;
  QTextBlockFormat format = block.blockFormat();
  format.setProperty(kKeepWithNext, true);
  QTextCursor(block).setBlockFormat(format);
}

void DocumentBuilder::InsertRule(double width, double height, double thickness, const QColor& color,
                                 int count) {
  QTextCharFormat object;
  object.setObjectType(kRuleObject);
  object.setProperty(kRuleCount, count);
  object.setProperty(kRuleSize, QSizeF(width, height));
  object.setProperty(kRuleThickness, thickness);
  object.setProperty(kRuleColor, color);
  cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

bool DocumentBuilder::Figure(const QString& directive, QString& error) {
  bullets_ = nullptr;
  // "sky-dial | Noon sky" gives name "sky-dial" and caption "Noon sky"; with no bar the whole
  // directive is the name and no caption follows.
  const qsizetype bar = directive.indexOf('|');
  const QString name = (bar < 0 ? directive : directive.left(bar)).trimmed();
  const QString caption = bar < 0 ? QString() : directive.mid(bar + 1).trimmed();
  if (FindFigure(name) == nullptr) {
    error = "unknown figure '" + name + "'";
    return false;
  }
  QTextBlockFormat block;
  block.setAlignment(Qt::AlignHCenter);
  block.setTopMargin(Pt(6));
  // A small bottom margin keeps a caption close; non-breakable lines keep the figure's line whole.
  block.setBottomMargin(Pt(caption.isEmpty() ? 10 : 2));
  block.setNonBreakableLines(true);
  NewBlock(block, BodyChar());
  QTextCharFormat object;
  object.setObjectType(kFigureObject);
  object.setProperty(kFigureName, name);
  cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
  if (!caption.isEmpty()) {
    QTextBlockFormat captionBlock;
    captionBlock.setAlignment(Qt::AlignHCenter);
    captionBlock.setBottomMargin(Pt(12));
    QTextCharFormat chars = BodyChar();
    chars.setFontFamilies({styles_.sans});
    chars.setFontPointSize(9);
    chars.setFontItalic(true);
    chars.setForeground(QColor(80, 80, 90));
    NewBlock(captionBlock, chars);
    AppendInline(caption, chars);
  }
  return true;
}

void DocumentBuilder::Table(const QList<QStringList>& rows) {
  bullets_ = nullptr;
  qsizetype columns = 0;
  // The widest row sets the column count; shorter rows leave their last cells empty.
  for (const QStringList& row : rows) columns = std::max(columns, row.size());
  QTextTableFormat format;
  format.setBorder(0);
  format.setBorderCollapse(true);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setCellPadding(Pt(3.5));
  format.setCellSpacing(0);
  // The first row is the header, which Qt repeats at the top of each page the table spans.
  format.setHeaderRowCount(1);
  if (pageBreak_) {
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  format.setBottomMargin(Pt(9));
  format.setTopMargin(Pt(2));
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QTextTable* table =
      cursor_.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      QTextCharFormat chars = BodyChar();
      chars.setFontPointSize(10);
      // Rules between the rows only, as in a printed table.
      QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
      cellFormat.setBottomBorder(Pt(r == 0 ? 1.2 : 0.6));
      cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      cellFormat.setBottomBorderBrush(r == 0 ? styles_.heading : QColor(180, 188, 204));
      if (r == 0) {
        chars.setFontFamilies({styles_.sans});
        chars.setFontWeight(QFont::Bold);
        chars.setForeground(styles_.heading);
        cellFormat.setBackground(QColor(230, 237, 248));
      }
      cell.setFormat(cellFormat);
      cursor_ = cell.firstCursorPosition();
      AppendInline(rows[r][c], chars);
    }
  }
  cursor_.movePosition(QTextCursor::End);
  fresh_ = true;  // the empty block after the table takes the next element
}

bool DocumentBuilder::Build(const QString& source, QString& title, QString& error) {
  const QStringList lines = source.split('\n');
  static const QRegularExpression numbered(R"(^(\d+)\.\s+(.*)$)");
  static const QRegularExpression lineCount(R"(^\[lines\s+(\d+)\]$)");
  for (qsizetype i = 0; i < lines.size();) {
    const QString line = lines[i].trimmed();
    // Joins following lines with spaces: "The Sun rises" then "in the east." make one paragraph; i
    // ends past the last line taken.
    auto continuation = [&](QString text) {
      // Following lines belong to the same block until a blank line or a
      // line that starts something else.
      while (i + 1 < lines.size()) {
        const QString next = lines[i + 1].trimmed();
        if (next.isEmpty() || next.startsWith('#') || next.startsWith("- ") ||
            next.startsWith("= ") || next.startsWith('>') || next.startsWith('|') ||
            next.startsWith('[') || numbered.match(next).hasMatch()) {
          break;
        }
        text += ' ' + next;
        ++i;
      }
      ++i;
      return text;
    };
    if (line.isEmpty()) {
      ++i;
      continue;
    }
    if (line.startsWith("# ")) {
      // Every "# " line makes a level-1 heading; the last gives the returned title.
      title = line.mid(2).trimmed();
      ++i;
      Heading(1, title);
    } else if (line.startsWith("## ")) {
      ++i;
      Heading(2, line.mid(3).trimmed());
    } else if (line.startsWith("### ")) {
      ++i;
      Heading(3, line.mid(4).trimmed());
    } else if (line.startsWith("- ")) {
      ListItem(continuation(line.mid(2).trimmed()), false, 0);
    } else if (const auto m = numbered.match(line); m.hasMatch()) {
      ListItem(continuation(m.captured(2)), true, m.captured(1).toInt());
    } else if (line.startsWith("= ")) {
      ++i;
      Formula(line.mid(2).trimmed());
    } else if (line.startsWith('>')) {
      // Consecutive "> " lines make one hint; each keeps its own line.
      QString text = line.mid(1).trimmed();
      ++i;
      // A line not starting with > ends the hint, even without a blank line.
      while (i < lines.size() && lines[i].trimmed().startsWith('>')) {
        text += QChar::LineSeparator + lines[i].trimmed().mid(1).trimmed();
        ++i;
      }
      Hint(text);
    } else if (line.startsWith('|')) {
      QList<QStringList> rows;
      static const QRegularExpression rule(R"(^\|[\s\-:|]+\|$)");
      while (i < lines.size() && lines[i].trimmed().startsWith('|')) {
        const QString row = lines[i].trimmed();
        ++i;
        // Alignment rows such as "|---|:--:|" are dropped; "| a | b |" loses its outer bars and
        // splits into "a" and "b".
        if (rule.match(row).hasMatch()) continue;
        QStringList cells = row.mid(1, row.size() - 2).split('|');
        for (QString& cell : cells) cell = cell.trimmed();
        rows.append(cells);
      }
      Table(rows);
    } else if (line == QLatin1String("[pagebreak]")) {
      // Taken by the next block, hint box or table.
      pageBreak_ = true;
      ++i;
    } else if (const auto m = lineCount.match(line); m.hasMatch()) {
      Lines(m.captured(1).toInt());
      ++i;
    } else if (line.startsWith("[figure ") && line.endsWith(']')) {
      if (!Figure(line.mid(8, line.size() - 9), error)) return false;
      ++i;
    } else if (line.startsWith('[')) {
      // Returns at once; the document keeps everything written before this line.
      error = "unknown directive " + line;
      return false;
    } else {
      Paragraph(continuation(line));
    }
  }
  if (title.isEmpty()) {
    error = "the document has no '# Title' line";
    return false;
  }
  return true;
}
}  // namespace corvanel::assets
