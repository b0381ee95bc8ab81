// The logo canvases of the "Overview" tab and the five diagram tabs: a click
// fills the Big Ideas window with the tab's Big Ideas, led by the answer to
// the challenge chosen in the tab's challenge menu, and brings it up.
#include <QComboBox>
#include <QTextEdit>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "content/teaching_texts.h"
#include "platform/text_area.h"

namespace corvanel {

namespace {

constexpr int kBigIdeasTextSize = 20;
// Bold covers the first nine characters whatever they are: "Big Ideas", or
// "Answer 3)" (and "Answer 13", without its ")") when an answer leads.
constexpr int kBoldLength = 9;

// Writes the text into the window's text area and shows the window; the
// focus comes back to the logo when it hides.
void ShowBigIdeas(BigIdeasWindow* window, const QString& text, QWidget* logo) {
  window->ReturnFocusTo(logo);
  QTextEdit* area = window->BigIdeasTextArea();
  SetStyledText(area, text, QStringLiteral("Helvetica"), kBigIdeasTextSize);
  SetBoldRange(area, 0, kBoldLength);
  // Every show brings the window to the front, so one left behind the main
  // window still answers the click.
  window->show();
}

// challengeMenu: the tab's challenge menu, or null on the "Overview" tab.
bool LogoClicked(const CorvanelWindow& w, int tab, const char* logo, const char* challengeMenu) {
  // The window first: a closed one is made anew before anything is read.
  BigIdeasWindow* window = BigIdeasWindow::BigIdeasWindowInstance();
  const std::int64_t row =
      challengeMenu != nullptr
          ? w.Control<QComboBox>(QString::fromUtf8(challengeMenu))->currentIndex()
          : 0;
  ShowBigIdeas(window, BigIdeasText(TeachingTexts(tab), row, w.CR),
               w.Control<QWidget>(QString::fromUtf8(logo)));
  return false;
}

}  // namespace

bool CorvanelWindow::QuenmoorCanvas0_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 0, "QuenmoorCanvas0", nullptr);
}
bool CorvanelWindow::QuenmoorCanvasA_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 1, "QuenmoorCanvasA", "ChallengePopupMenuA");
}
bool CorvanelWindow::QuenmoorCanvasB_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 2, "QuenmoorCanvasB", "ChallengePopupMenuB");
}
bool CorvanelWindow::QuenmoorCanvasC_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 3, "QuenmoorCanvasC", "ChallengePopupMenuC");
}
bool CorvanelWindow::QuenmoorCanvasD_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 4, "QuenmoorCanvasD", "ChallengePopupMenuD");
}
bool CorvanelWindow::QuenmoorCanvasE_MouseDown(std::int64_t, std::int64_t) {
  return LogoClicked(*this, 5, "QuenmoorCanvasE", "ChallengePopupMenuE");
}

}  // namespace corvanel
