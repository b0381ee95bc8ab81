// Shared with every writer of a challenge text area: the start-up write,
// the challenge menus, the "Daily Trends" view menu and the "Applications"
// topic menu all write the same way, and the two menus write introductions
// from the tabs' own teaching texts, so a view or topic shows the same
// words whichever control wrote them.
#pragma once

#include <QString>

#include <cstdint>

class QTextEdit;

namespace corvanel {

// Replaces the area's whole text and sets "Helvetica" 16 over all of it,
// plain: nothing of an earlier text's style carries over.
void SetChallengeText(QTextEdit* area, const QString& text);

// The "Daily Trends" introduction for a row of its view menu: the sky-view
// paragraph below row 3 (no row chosen included), the graph paragraph at
// row 3 and the template paragraph above it; footer line last.
QString DailyTrendsIntroduction(std::int64_t viewRow, const QString& lineBreak);

// The "Applications" introduction for a row of its topic menu, as the topic
// menu writes it: its "Sundials" text names the Sun marker "yellow" where
// the challenge menu's says "yellowish"; the other topics read the same.
// Empty for a row other than 0 to 3.
QString ApplicationsTopicIntroduction(std::int64_t topicRow, const QString& lineBreak);

}  // namespace corvanel
