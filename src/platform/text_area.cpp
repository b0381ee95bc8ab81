#include "platform/text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/edge_lock_layout.h"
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
  if (source->hasText() && HoldsAWordLongerThanALine(source->text())) WrapWordsOf(this, true);
  QTextEdit::insertFromMimeData(source);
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
  if (zoom == 1.0) {
    // Nothing over the text at its own size: it shows as it always has.
    document()->documentLayout()->setPaintDevice(nullptr);
  } else {
    zoomedResolution_ = ZoomedResolution(zoom);
    document()->documentLayout()->setPaintDevice(&zoomedResolution_);
  }
  // Taking the sizes off and laying the new ones over lays the text out
  // anew, at the resolution just set.
  delete std::exchange(magnifier_, nullptr);
  if (zoom != 1.0) {
    magnifier_ = new Magnifier(document(), zoom);
    magnifier_->rehighlight();
  }
}

void TextArea::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    event->ignore();
    return;
  }
  QTextEdit::wheelEvent(event);
}

}  // namespace corvanel
