/*
 * Converts UTF-8 literals to a QStringList, one paragraph each, in the given order.
 */
#include "content/tab_texts.h"

namespace corvanel {

QStringList Paragraphs(std::initializer_list<const char*> texts) {
  QStringList paragraphs;
  paragraphs.reserve(static_cast<qsizetype>(texts.size()));
  for (const char* text : texts) paragraphs << QString::fromUtf8(text);
  return paragraphs;
}

}  // namespace corvanel
