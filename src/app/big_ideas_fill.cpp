// The logo canvases of the "Overview" tab and the five diagram tabs: a click
// fills the Big Ideas window with the tab's Big Ideas, led by the answer to
// the challenge chosen in the tab's challenge menu, and brings it up.
#include <QComboBox>
#include <QTextEdit>

#include "app/big_ideas_window.h"
#include "content/teaching_texts.h"
#include "controls/tab_host.h"
#include "platform/text_area.h"
#include "tabs/tab_definition.h"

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

}  // namespace

bool ShowBigIdeasOf(const TabHost& host, const TabDefinition& tab) {
  // The window first: a closed one is made anew before anything is read.
  BigIdeasWindow* window = BigIdeasWindow::BigIdeasWindowInstance();
  const std::int64_t row =
      tab.ChallengeMenu != nullptr ? host.Control<QComboBox>(tab.ChallengeMenu)->currentIndex() : 0;
  ShowBigIdeas(window, BigIdeasText(tab.Texts(), row, host.CR), host.Control<QWidget>(tab.Logo));
  return false;
}

}  // namespace corvanel
