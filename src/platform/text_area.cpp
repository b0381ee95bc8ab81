#include "platform/text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/edge_lock_layout.h"
#include "platform/system_services.h"
#include "platform/zoom_style.h"

namespace corvanel {

namespace {

// Lines 1.2 font sizes apart, as print sets body text. The text face's own
// spacing (1.375 sizes for Helvetica's stand-in) would push the last lines
// of the introductions out of their areas.
constexpr double kLineSpacing = 1.2;

QTextBlockFormat LineSpacing(int pixelSize) {
  QTextBlockFormat lines;
  lines.setLineHeight(std::round(kLineSpacing * std::max(pixelSize, 1)),
                      QTextBlockFormat::FixedHeight);
  return lines;
}

// A word this long fills more than a line of an area at its usual sizes.
constexpr int kLongestWord = 400;

// Whether some word (a run without spaces) is longer than a line. Such a
// word is broken anywhere anyway; looking for a word's end on every line
// of it would take seconds for a long pasted run.
bool HoldsAWordLongerThanALine(const QString& text) {
  if (text.size() <= kLongestWord) return false;
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestWord) return true;
  }
  return false;
}

QTextOption::WrapMode WrapFor(bool longWord) {
  return longWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Set before a text is laid out, which it is as soon as it is in.
void WrapWordsOf(QTextEdit* area, bool longWord) {
  if (area->wordWrapMode() != WrapFor(longWord)) area->setWordWrapMode(WrapFor(longWord));
}

bool HoldsAWordLongerThanALine(const QTextDocument& text) {
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    if (block.length() > kLongestWord && HoldsAWordLongerThanALine(block.text())) return true;
  }
  return false;
}

}  // namespace

void SetStyledText(QTextEdit* area, const QString& text, const QString& font, int pixelSize) {
  if (area == nullptr) return;
  QFont qfont(font);
  qfont.setPixelSize(std::max(pixelSize, 1));
  qfont.setBold(false);
  QTextCharFormat format;
  format.setFont(qfont);

  // The text area keeps the format at its cursor across a new text (a bold
  // start would spread over it): start plain and set the format over all.
  area->setCurrentCharFormat(format);
  WrapWordsOf(area, HoldsAWordLongerThanALine(text));
  area->setPlainText(text);
  QTextCursor cursor(area->document());
  cursor.select(QTextCursor::Document);
  // One edit, so the text is laid out once for both formats.
  cursor.beginEditBlock();
  cursor.setCharFormat(format);
  cursor.mergeBlockFormat(LineSpacing(pixelSize));
  cursor.endEditBlock();
  // Text typed at the cursor takes the same format. (Not through the first
  // block's char format: changing it leaves that paragraph unlaid in an
  // area on screen, so it would not show.)
  area->setCurrentCharFormat(format);
}

void SetBoldRange(QTextEdit* area, int start, int length) {
  if (area == nullptr || length <= 0) return;
  const int end = area->document()->characterCount() - 1;  // the last paragraph mark
  if (end <= 0) return;
  const int from = std::clamp(start, 0, end);
  const int to =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(start) + length, from, end));
  if (from >= to) return;
  QTextCursor cursor(area->document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
}

namespace {

bool CarriesData(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
  // After an edit (typed, cut, undone): words kept whole again once no
  // long run is left.
  connect(document(), &QTextDocument::contentsChanged, this,
          [this] { WrapWordsOf(this, HoldsAWordLongerThanALine(*document())); });
}

// The text's layout lets go of the zoomed resolution before it goes.
TextArea::~TextArea() { document()->documentLayout()->setPaintDevice(nullptr); }

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
  return CarriesData(source) && QTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (!CarriesData(source)) return;
  const QString text = source->hasText() ? source->text() : QString();
  // Too long a text comes in cut, as plain text; so does styled text
  // whose markup alone is too long, though its text may fit.
  if (text.size() > Room() || (acceptRichText() && source->hasHtml() &&
                               source->html().size() > qsizetype{4} * kMostCharacters)) {
    InsertCut(text);
    return;
  }
  if (HoldsAWordLongerThanALine(text)) WrapWordsOf(this, true);
  QTextEdit::insertFromMimeData(source);
}

qsizetype TextArea::Room() const {
  const QTextCursor cursor = textCursor();
  // The last paragraph mark is no character of the text.
  const qsizetype kept =
      document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max<qsizetype>(0, kMostCharacters - kept);
}

void TextArea::InsertCut(const QString& text) {
  qsizetype taken = std::min(text.size(), Room());
  // Never half a character outside the basic plane.
  if (taken > 0 && taken < text.size() && text.at(taken - 1).isHighSurrogate()) --taken;
  const QString part = text.left(taken);
  if (!part.isEmpty()) {
    if (HoldsAWordLongerThanALine(part)) WrapWordsOf(this, true);
    QTextCursor cursor = textCursor();
    cursor.insertText(part);
    setTextCursor(cursor);
  }
  if (taken == text.size()) return;
  const QLocale numbers(QLocale::English, QLocale::UnitedStates);
  const QString most = numbers.toString(kMostCharacters);
  const QString message =
      part.isEmpty() ? QStringLiteral(
                           "This text area is full: it holds at most %1 characters. None of "
                           "the pasted text was added.")
                           .arg(most)
                     : QStringLiteral(
                           "This text area holds at most %1 characters. Only the first %2 "
                           "characters of the pasted text were added.")
                           .arg(most, numbers.toString(static_cast<qlonglong>(taken)));
  // Told once the paste or drop is over: a drop still holds the pointer
  // while it is handed over.
  QTimer::singleShot(0, this, [this, message] { ShowMessage(window(), message); });
}

// Lays each piece of the text's zoomed size over it, where the text is
// laid out: the text keeps its own sizes.
class TextArea::Magnifier : public QSyntaxHighlighter {
 public:
  Magnifier(QTextDocument* text, double zoom) : QSyntaxHighlighter(text), zoom_(zoom) {}

 protected:
  void highlightBlock(const QString& /*text*/) override {
    const QTextBlock block = currentBlock();
    const int plain = document()->defaultFont().pixelSize();
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextFragment fragment = piece.fragment();
      const QTextCharFormat own = fragment.charFormat();
      const int pixels = own.hasProperty(QTextFormat::FontPixelSize)
                             ? own.intProperty(QTextFormat::FontPixelSize)
                             : plain;
      if (pixels <= 0) continue;
      QTextCharFormat zoomed;
      zoomed.setProperty(QTextFormat::FontPixelSize, ZoomedLength(pixels, zoom_));
      setFormat(fragment.position() - block.position(), fragment.length(), zoomed);
    }
  }

 private:
  double zoom_;
};

void TextArea::SetZoom(double zoom) {
  if (!(zoom > 0.0) || zoom == zoom_) return;
  zoom_ = zoom;
  QTextDocument* text = document();
  QAbstractTextDocumentLayout* layout = text->documentLayout();
  // Each paragraph given its new sizes moves every paragraph after it:
  // laid out as they went, a text of many paragraphs took seconds to
  // minutes. With the page's size held at none they are given unlaid, and
  // the text is laid out once, whole, as the page gets its size back.
  const QSizeF page = text->pageSize();
  const int scrolled = verticalScrollBar()->value();
  text->setPageSize(QSizeF(0, 0));
  if (zoom == 1.0) {
    // Nothing over the text at its own size: it shows as it always has.
    layout->setPaintDevice(nullptr);
  } else {
    // Laid out at the zoomed resolution.
    zoomedResolution_ = ZoomedResolution(zoom);
    layout->setPaintDevice(&zoomedResolution_);
  }
  delete std::exchange(magnifier_, nullptr);
  if (zoom != 1.0) {
    magnifier_ = new Magnifier(text, zoom);
    magnifier_->rehighlight();
  }
  text->setPageSize(page);
  // Whole before the area is scrolled back where it was: laid out in steps,
  // its first step's height would pull the scroll bar up.
  layout->documentSize();
  verticalScrollBar()->setValue(scrolled);
}

void TextArea::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    event->ignore();
    return;
  }
  QTextEdit::wheelEvent(event);
}

}  // namespace corvanel
