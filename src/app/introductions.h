// The introductions the main window writes into the five challenge text
// areas when it opens, one per diagram tab (1 to 5).
#pragma once

#include <QString>
#include <QStringList>

namespace corvanel {

// The paragraphs of a diagram tab's opening introduction; empty for any
// other tab number.
QStringList OpenIntroductionParagraphs(int tab);

// The paragraphs joined by two line breaks each.
QString OpenIntroduction(int tab, const QString& lineBreak);

}  // namespace corvanel
