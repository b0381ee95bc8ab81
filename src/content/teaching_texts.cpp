/*
 * Turns a tab's TabTeachingTexts into the strings its text areas show. Introductions get the
 * shared footer appended and are joined with a doubled line break. The opening introduction
 * prefers the tab's own copy over the first menu row's. A challenge row selects either the
 * introduction (row 0) or one question. The Big Ideas text puts the chosen challenge's answer
 * block before the shared heading and paragraphs. No function keeps state: each rebuilds its text
 * from the constant texts on every call.
 */
#include "content/teaching_texts.h"

namespace corvanel {

const char* const kIntroductionFooter = "Key terms and articles are in the menu bar.";
const char* const kBigIdeasHeading = "Big Ideas";

ChallengeEntry MakeChallenge(const char* menuRow, const char* question, QStringList answers) {
  // Heading starts empty and is set below, because it is built from the already converted MenuRow
  // and Question fields.
  ChallengeEntry entry{
      QString::fromUtf8(menuRow), QString::fromUtf8(question), {}, std::move(answers)};
  entry.Heading = QStringLiteral("Answer ") + entry.MenuRow + QStringLiteral(": ") + entry.Question;
  return entry;
}

QString IntroductionText(const TabTeachingTexts& texts, std::int64_t menuRow,
                         const QString& lineBreak) {
  // Without a lookup every menu row maps to introduction 0, so menuRow is ignored.
  const int index = texts.IntroductionFor != nullptr ? texts.IntroductionFor(menuRow) : 0;
  // A lookup result of -1, or any index past the list, yields the empty text instead of an
  // out-of-range read.
  if (index < 0 || static_cast<std::size_t>(index) >= texts.Introductions.size()) {
    return {};
  }
  QStringList paragraphs = texts.Introductions[static_cast<std::size_t>(index)];
  paragraphs << QString::fromUtf8(kIntroductionFooter);
  return paragraphs.join(lineBreak + lineBreak);
}

QStringList OpeningIntroductionParagraphs(const TabTeachingTexts& texts) {
  if (texts.Introductions.empty()) return {};
  // The first introduction is the one that menu row 0 selects.
  const std::size_t first =
      texts.IntroductionFor != nullptr ? static_cast<std::size_t>(texts.IntroductionFor(0)) : 0;
  QStringList paragraphs = !texts.OpeningIntroduction.isEmpty() ? texts.OpeningIntroduction
                                                                : texts.Introductions.at(first);
  paragraphs.append(QString::fromUtf8(kIntroductionFooter));
  return paragraphs;
}

QString OpeningIntroduction(const TabTeachingTexts& texts, const QString& lineBreak) {
  return OpeningIntroductionParagraphs(texts).join(lineBreak + lineBreak);
}

QString ChallengeAreaText(const TabTeachingTexts& texts, std::int64_t challengeRow,
                          std::int64_t introductionMenuRow, const QString& lineBreak) {
  // Row 0 is the introduction, not a challenge, so it defers to the separate introduction menu
  // row.
  if (challengeRow == 0) {
    return IntroductionText(texts, introductionMenuRow, lineBreak);
  }
  // With four challenges, rows 1 to 4 map to entries 0 to 3; row 5 or a negative row falls through
  // to the empty text.
  if (challengeRow >= 1 && challengeRow <= static_cast<std::int64_t>(texts.Challenges.size())) {
    return texts.Challenges[static_cast<std::size_t>(challengeRow - 1)].Question;
  }
  return {};
}

QString BigIdeasText(const TabTeachingTexts& texts, std::int64_t challengeRow,
                     const QString& lineBreak) {
  const QString blank = lineBreak + lineBreak;
  QString text;
  if (challengeRow >= 1 && challengeRow <= static_cast<std::int64_t>(texts.Challenges.size())) {
    const ChallengeEntry& challenge = texts.Challenges[static_cast<std::size_t>(challengeRow - 1)];
    text += challenge.Heading + blank;
    for (const QString& answer : challenge.Answers) text += answer + blank;
  }
  // join puts blank only between Big Ideas paragraphs, so the text ends right after the last one;
  // with no answer block the text begins at the heading.
  text += QString::fromUtf8(kBigIdeasHeading) + blank + texts.BigIdeas.join(blank);
  return text;
}

}  // namespace corvanel
