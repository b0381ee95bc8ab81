#include "app/introductions.h"

#include "content/tab_texts.h"
#include "content/teaching_texts.h"

namespace corvanel {

QStringList OpenIntroductionParagraphs(int tab) {
  if (tab < 1 || tab > 5) {
    return {};
  }
  // The window opens on the first row of each view or topic menu, and its
  // copy of the texts is the challenge menus' own, but for one word: the
  // Earth orbits "its Sun" here.
  const TabTeachingTexts& texts = TeachingTexts(tab);
  const std::size_t first =
      texts.IntroductionFor != nullptr ? static_cast<std::size_t>(texts.IntroductionFor(0)) : 0;
  QStringList paragraphs =
      tab == 1 ? EarthOrbitOpeningIntroduction() : texts.Introductions.at(first);
  paragraphs.append(QString::fromUtf8(kIntroductionFooter));
  return paragraphs;
}

QString OpenIntroduction(int tab, const QString& lineBreak) {
  return OpenIntroductionParagraphs(tab).join(lineBreak + lineBreak);
}

}  // namespace corvanel
