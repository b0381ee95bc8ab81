/*
 * Writes challenge areas in one font and size, and builds two tabs' introductions from their
 * teaching-text tables with the caller's line break.
 */
#include "content/challenge_text.h"

#include <QTextEdit>

#include "content/tab_texts.h"
#include "content/teaching_texts.h"
#include "platform/text_area.h"

namespace corvanel {

namespace {

constexpr int kChallengeTextSize = 16;

}  // namespace

void SetChallengeText(QTextEdit* area, const QString& text) {
  // Every writer gets the same 16-point size from this one constant.
  SetStyledText(area, text, QStringLiteral("Helvetica"), kChallengeTextSize);
}

QString DailyTrendsIntroduction(std::int64_t viewRow, const QString& lineBreak) {
  return IntroductionText(DailyTrendsTexts(), viewRow, lineBreak);
}

QString ApplicationsTopicIntroduction(std::int64_t topicRow, const QString& lineBreak) {
  return IntroductionText(ApplicationsTopicTexts(), topicRow, lineBreak);
}

}  // namespace corvanel
