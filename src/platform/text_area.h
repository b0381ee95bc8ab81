// Styled text of a multi-line text area: a whole new text with one font and
// size over all of it, and bold over a range of characters.
#pragma once

#include <QString>

class QTextEdit;

namespace corvanel {

// Replaces the whole text and sets the font family and pixel size over all
// of it, not bold, its lines 1.2 sizes apart. A carriage return starts a
// new paragraph.
void SetStyledText(QTextEdit* area, const QString& text, const QString& font, int pixelSize);

// Sets bold over `length` characters from `start` (clamped to the text).
void SetBoldRange(QTextEdit* area, int start, int length);

}  // namespace corvanel
