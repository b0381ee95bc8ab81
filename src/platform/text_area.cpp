#include "platform/text_area.h"

#include <QFont>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace corvanel {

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
  area->setPlainText(text);
  QTextCursor cursor(area->document());
  cursor.select(QTextCursor::Document);
  cursor.setCharFormat(format);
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

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
  return CarriesData(source) && QTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (CarriesData(source)) QTextEdit::insertFromMimeData(source);
}

}  // namespace corvanel
