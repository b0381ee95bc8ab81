// The teaching texts of the "Overview" tab and the five diagram tabs, and
// how they are put together: a challenge text area's text for a row of the
// tab's challenge menu, and the Big Ideas text for a logo click.
//
// The texts are constants. Paragraphs are joined by the main window's line
// break (CR); two in a row leave one empty line between paragraphs.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace corvanel {

// The line that closes every introduction, behind two line breaks.
extern const char* const kIntroductionFooter;
// The heading of every Big Ideas text.
extern const char* const kBigIdeasHeading;

struct ChallengeEntry {
  QString MenuRow;  // "3) Orbit", as the challenge menu shows it
  QString Question;
  // "Answer " + MenuRow + ": " + Question, held whole.
  QString Heading;
  QStringList Answers;
};

// Builds an entry, its heading from its menu row and question.
ChallengeEntry MakeChallenge(const char* menuRow, const char* question, QStringList answers);

struct TabTeachingTexts {
  // The tab's introductions, each as its paragraphs without the footer line.
  std::vector<QStringList> Introductions = {};
  // Which introduction a row of the tab's view or topic menu gives, or -1 for
  // none (the empty text). Tabs with one introduction leave it null.
  int (*IntroductionFor)(std::int64_t menuRow) = nullptr;
  // The introduction the window writes as it opens, where its copy differs
  // from the first row's ("Earth's Orbit": the Earth orbits "its Sun"
  // there, "the Sun" in the challenge menu's copy); empty: the same.
  QStringList OpeningIntroduction = {};
  // Challenge k (1 to the count) is entry k - 1 and menu row k.
  std::vector<ChallengeEntry> Challenges = {};
  QStringList BigIdeas = {};
};

// The introduction for a row of the tab's view or topic menu (ignored on a
// tab with one introduction), its paragraphs and then the footer line, each
// two line breaks apart; the empty text where the row gives none.
QString IntroductionText(const TabTeachingTexts& texts, std::int64_t menuRow,
                         const QString& lineBreak);

// The introduction the window writes into the tab's text area as it opens,
// as its paragraphs with the footer line last: that of the first row of the
// view or topic menu, unless the tab keeps its own copy; none for a tab
// without introductions.
QStringList OpeningIntroductionParagraphs(const TabTeachingTexts& texts);
// The same, joined by two line breaks each.
QString OpeningIntroduction(const TabTeachingTexts& texts, const QString& lineBreak);

// What a challenge menu's row writes into its text area: row 0 the
// introduction, row k the question of challenge k alone, any other row
// the empty text.
QString ChallengeAreaText(const TabTeachingTexts& texts, std::int64_t challengeRow,
                          std::int64_t introductionMenuRow, const QString& lineBreak);

// The Big Ideas text for a chosen challenge row: the answer block of that
// challenge when there is one (its heading and its paragraphs, each followed
// by two line breaks), then "Big Ideas", two line breaks and the tab's Big
// Ideas paragraphs two line breaks apart, with nothing after the last.
QString BigIdeasText(const TabTeachingTexts& texts, std::int64_t challengeRow,
                     const QString& lineBreak);

}  // namespace corvanel
