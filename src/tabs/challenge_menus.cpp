// The challenge menus of the five diagram tabs: row 0 "Challenges" writes
// the tab's introduction into the tab's text area, row k the question of
// challenge k alone, any other row nothing at all.
#include <QComboBox>
#include <QTextEdit>

#include <array>

#include "app/corvanel_window.h"
#include "content/challenge_text.h"
#include "content/teaching_texts.h"

namespace corvanel {

namespace {

struct ChallengeMenu {
  const char* Menu;
  const char* TextArea;
  int Tab;
  // The menu whose row picks the introduction, or null for one introduction.
  const char* IntroductionMenu;
};

constexpr std::array<ChallengeMenu, 5> kChallengeMenus{{
    {"ChallengePopupMenuA", "ChallengeTextAreaA", 1, nullptr},
    {"ChallengePopupMenuB", "ChallengeTextAreaB", 2, nullptr},
    {"ChallengePopupMenuC", "ChallengeTextAreaC", 3, "ViewDeclinationCirclePopupMenu"},
    {"ChallengePopupMenuD", "ChallengeTextAreaD", 4, nullptr},
    {"ChallengePopupMenuE", "ChallengeTextAreaE", 5, "ApplicationsPopupMenu"},
}};

void ChallengeChanged(CorvanelWindow& w, const ChallengeMenu& challenge) {
  QTextEdit* area = w.Control<QTextEdit>(QString::fromUtf8(challenge.TextArea));
  const std::int64_t row = w.Control<QComboBox>(QString::fromUtf8(challenge.Menu))->currentIndex();
  // The view or topic menu is read for the introduction only.
  std::int64_t introductionRow = 0;
  if (row == 0 && challenge.IntroductionMenu != nullptr) {
    introductionRow =
        w.Control<QComboBox>(QString::fromUtf8(challenge.IntroductionMenu))->currentIndex();
  }
  SetChallengeText(area,
                   ChallengeAreaText(TeachingTexts(challenge.Tab), row, introductionRow, w.CR));
}

}  // namespace

void CorvanelWindow::ChallengePopupMenuA_Change() { ChallengeChanged(*this, kChallengeMenus[0]); }
void CorvanelWindow::ChallengePopupMenuB_Change() { ChallengeChanged(*this, kChallengeMenus[1]); }
void CorvanelWindow::ChallengePopupMenuC_Change() { ChallengeChanged(*this, kChallengeMenus[2]); }
void CorvanelWindow::ChallengePopupMenuD_Change() { ChallengeChanged(*this, kChallengeMenus[3]); }
void CorvanelWindow::ChallengePopupMenuE_Change() { ChallengeChanged(*this, kChallengeMenus[4]); }

}  // namespace corvanel
