/*
 * Fills a diagram tab's challenge text area whenever its challenge menu changes. The handler reads
 * everything from the TabDefinition it is given, so one function serves every tab. It reads the
 * challenge row, and for row 0 also the view or topic menu's row. It passes both to
 * ChallengeAreaText with the tab's teaching texts and writes the result through SetChallengeText.
 */
#include "tabs/challenge_menus.h"

#include <QComboBox>
#include <QTextEdit>

#include "content/challenge_text.h"
#include "content/teaching_texts.h"
#include "controls/tab_host.h"
#include "tabs/tab_definition.h"

namespace corvanel {

void ChallengeMenuChanged(TabHost& host, const TabDefinition& tab) {
  QTextEdit* area = host.Control<QTextEdit>(tab.ChallengeTextArea);
  const std::int64_t row = host.Control<QComboBox>(tab.ChallengeMenu)->currentIndex();
  const TabTeachingTexts& texts = tab.Texts();
  // The view or topic menu is read for the introduction only.
  std::int64_t introductionRow = 0;
  // The view menu is looked up only for row 0 of a tab whose texts have an IntroductionFor. For
  // any other row, or a null IntroductionFor, introductionRow stays 0 and ViewMenu is never read.
  if (row == 0 && texts.IntroductionFor != nullptr) {
    introductionRow = host.Control<QComboBox>(tab.ViewMenu)->currentIndex();
  }
  SetChallengeText(area, ChallengeAreaText(texts, row, introductionRow, host.CR));
}

}  // namespace corvanel
