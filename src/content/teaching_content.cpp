// The teaching content, for now its frame: the "Overview" and "About"
// pages, the logo canvases that open the Big Ideas window, and the
// challenge menus, which for now write the tab's introduction only.
#include <QComboBox>
#include <QTextEdit>

#include <array>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/introductions.h"
#include "app/named_pictures.h"
#include "platform/graphics.h"
#include "platform/text_area.h"

namespace corvanel {

namespace {

// Shared by the painted canvases and the styled text areas, so the introductions, the Big Ideas
// and the painted page use one face.
constexpr const char* kFont = "Helvetica";
constexpr int kChallengeTextSize = 16;
constexpr int kBigIdeasTextSize = 20;
// "Big Ideas", the heading the Big Ideas text starts with, is bold.
constexpr int kBigIdeasHeadingLength = 9;

// The About page puts the logo lower when the canvas is tall enough.
constexpr int kAboutTallHeight = 690;

// Names the popup menu and the text area of one challenge column, and the tab whose opening
// introduction goes into that area.
struct ChallengeMenu {
  const char* Menu;
  const char* TextArea;
  int Tab;
};

// Index order matters: the five change handlers at the end take entries 0 to 4 for menus A to E,
// and each entry's tab number is its index plus one.
constexpr std::array<ChallengeMenu, 5> kChallengeMenus{{
    {"ChallengePopupMenuA", "ChallengeTextAreaA", 1},
    {"ChallengePopupMenuB", "ChallengeTextAreaB", 2},
    {"ChallengePopupMenuC", "ChallengeTextAreaC", 3},
    {"ChallengePopupMenuD", "ChallengeTextAreaD", 4},
    {"ChallengePopupMenuE", "ChallengeTextAreaE", 5},
}};

// Only the first row writes: it replaces the area's text with the tab's opening introduction,
// built with the window's CR. Any other row leaves the area showing what it had.
void ChallengeChanged(CorvanelWindow& w, const ChallengeMenu& challenge) {
  const int row = w.Control<QComboBox>(QString::fromUtf8(challenge.Menu))->currentIndex();
  if (row == 0) {
    SetStyledText(w.Control<QTextEdit>(QString::fromUtf8(challenge.TextArea)),
                  OpenIntroduction(challenge.Tab, w.CR), QString::fromUtf8(kFont),
                  kChallengeTextSize);
  }
}

// Writes the heading and two CRs, then bolds the first 9 characters, the length of "Big Ideas" (3
// + 1 + 5). It shows the one shared window, and every logo canvas returns this false.
bool ShowBigIdeas(const CorvanelWindow& w) {
  BigIdeasWindow* window = BigIdeasWindow::BigIdeasWindowInstance();
  QTextEdit* area = window->BigIdeasTextArea();
  SetStyledText(area, QStringLiteral("Big Ideas") + w.CR + w.CR, QString::fromUtf8(kFont),
                kBigIdeasTextSize);
  SetBoldRange(area, 0, kBigIdeasHeadingLength);
  window->show();
  return false;
}

}  // namespace

// Row 0 paints a white page with "Corvanel" in black at (20, 40). Row 1 stretches the sunset
// picture to the whole canvas without keeping its proportions. Any other row paints nothing.
void CorvanelWindow::IntroductionCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  const int row = Control<QComboBox>(QStringLiteral("IntroductionPopupMenu"))->currentIndex();
  if (row == 0) {
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor({0, 0, 0});
    g.SetTextFont(kFont);
    g.SetTextSize(20);
    g.SetBold(false);
    g.DrawText("Corvanel", 20, 40);
  } else if (row == 1) {
    // A picture that could not be loaded leaves the page blank.
    if (const QImage* sunset = NamedPicture(QStringLiteral("sunset"))) {
      g.DrawPicture(*sunset, 0, 0, g.Width(), g.Height());
    }
  }
}

// The pale fill is painted every time. The 150 × 55 logo at x 250 sits at 440 on a canvas shorter
// than 690 and at 520 otherwise, so a 600-high canvas puts it at 440.
void CorvanelWindow::AboutCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  g.SetForeColor({245, 245, 200});
  g.FillRect(0, 0, g.Width(), g.Height());
  if (const QImage* logo = NamedPicture(QStringLiteral("Quenmoorsmall"))) {
    const double top = g.Height() < kAboutTallHeight ? 440 : 520;
    g.DrawPicture(*logo, 250, top, 150, 55);
  }
}

// The paint handler reads the menu's row itself, so a change only has to ask for a redraw.
void CorvanelWindow::IntroductionPopupMenu_Change() {
  RequestRedraw(QStringLiteral("IntroductionCanvas"));
}

bool CorvanelWindow::QuenmoorCanvas0_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}
bool CorvanelWindow::QuenmoorCanvasA_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}
bool CorvanelWindow::QuenmoorCanvasB_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}
bool CorvanelWindow::QuenmoorCanvasC_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}
bool CorvanelWindow::QuenmoorCanvasD_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}
bool CorvanelWindow::QuenmoorCanvasE_MouseDown(std::int64_t, std::int64_t) {
  return ShowBigIdeas(*this);
}

void CorvanelWindow::ChallengePopupMenuA_Change() { ChallengeChanged(*this, kChallengeMenus[0]); }
void CorvanelWindow::ChallengePopupMenuB_Change() { ChallengeChanged(*this, kChallengeMenus[1]); }
void CorvanelWindow::ChallengePopupMenuC_Change() { ChallengeChanged(*this, kChallengeMenus[2]); }
void CorvanelWindow::ChallengePopupMenuD_Change() { ChallengeChanged(*this, kChallengeMenus[3]); }
void CorvanelWindow::ChallengePopupMenuE_Change() { ChallengeChanged(*this, kChallengeMenus[4]); }

}  // namespace corvanel
