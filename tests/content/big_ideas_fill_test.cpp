// The six logo canvases fill the Big Ideas window and bring it to the front:
// clicked through the real window, read back from the window's text area.
#include <QApplication>
#include <QPointer>
#include <QTextCursor>

#include "app/big_ideas_window.h"
#include "content/content_fixture.h"
#include "content/teaching_texts.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

struct Logo {
  const char* Canvas;
  const char* Menu;  // null on "Overview"
  int Tab;
};

constexpr Logo kLogos[] = {
    {"QuenmoorCanvas0", nullptr, kOverviewTab},
    {"QuenmoorCanvasA", "ChallengePopupMenuA", kEarthOrbitTab},
    {"QuenmoorCanvasB", "ChallengePopupMenuB", kEarthViewTab},
    {"QuenmoorCanvasC", "ChallengePopupMenuC", kDailyTrendsTab},
    {"QuenmoorCanvasD", "ChallengePopupMenuD", kYearlyTrendsTab},
    {"QuenmoorCanvasE", "ChallengePopupMenuE", kApplicationsTab},
};

class BigIdeasFill : public ContentTest {
 protected:
  void TearDown() override {
    for (const Logo& logo : kLogos) {
      if (logo.Menu != nullptr) Menu(logo.Menu)->setCurrentIndex(0);
    }
    if (BigIdeasWindow* window = BigIdeasWindow::ExistingInstance()) window->hide();
  }

  // Clicks the logo where the user would; the handler's answer.
  bool Click(const Logo& logo, std::int64_t x = 75, std::int64_t y = 27) {
    return w->Control<Canvas>(logo.Canvas)->MouseDown(x, y);
  }

  static QTextEdit* BigIdeasArea() {
    BigIdeasWindow* window = BigIdeasWindow::ExistingInstance();
    return window != nullptr ? window->BigIdeasTextArea() : nullptr;
  }

  // The text, bold over exactly its first nine characters, "Helvetica" 20
  // over all of it.
  static void ExpectBigIdeas(const QString& expected) {
    QTextEdit* area = BigIdeasArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(WrittenText(*area), expected);
    const std::vector<StyledCharacter> characters = StyledCharacters(*area);
    ASSERT_GT(characters.size(), 9u);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const StyledCharacter& c = characters[i];
      ASSERT_EQ(c.Bold, i < 9) << i << " '" << QString(c.Character).toStdString() << "'";
      ASSERT_EQ(c.PixelSize, 20) << i;
      ASSERT_EQ(c.Family, "Helvetica") << i;
    }
  }
};

// Every logo, with "Challenges", with a challenge, and with no row: the text
// begins with the answer only where a challenge is chosen.
TEST_F(BigIdeasFill, EachLogoWithAndWithoutAChallenge) {
  for (const Logo& logo : kLogos) {
    SCOPED_TRACE(logo.Canvas);
    const TabTeachingTexts& texts = TeachingTexts(logo.Tab);
    const QString bigIdeas = "Big Ideas\r\r" + texts.BigIdeas.join("\r\r");

    EXPECT_FALSE(Click(logo));
    ExpectBigIdeas(bigIdeas);
    EXPECT_TRUE(BigIdeasWindow::ExistingInstance()->isVisible());
    if (logo.Menu == nullptr) continue;

    const int k = static_cast<int>(texts.Challenges.size()) / 2 + 1;
    const ChallengeEntry& challenge = texts.Challenges[static_cast<std::size_t>(k - 1)];
    Choose(logo.Menu, k);
    EXPECT_FALSE(Click(logo));
    ExpectBigIdeas(challenge.Heading + "\r\r" + challenge.Answers.join("\r\r") + "\r\r" + bigIdeas);

    Menu(logo.Menu)->setCurrentIndex(-1);
    EXPECT_FALSE(Click(logo, 0, 0));
    ExpectBigIdeas(bigIdeas);
    Menu(logo.Menu)->setCurrentIndex(0);
  }
}

// Rows 10 to 13 of "Daily Trends": bold stops before the ")"; rows 1 to 9
// take it in. The "Big Ideas" heading after an answer is plain.
TEST_F(BigIdeasFill, BoldCoversNineCharacters) {
  const Logo& daily = kLogos[3];
  for (int row : {1, 9, 10, 13}) {
    SCOPED_TRACE(row);
    Choose(daily.Menu, row);
    Click(daily);
    const QString text = WrittenText(*BigIdeasArea());
    ExpectBigIdeas(BigIdeasText(TeachingTexts(kDailyTrendsTab), row, "\r"));
    EXPECT_EQ(text.left(9),
              row < 10 ? QString("Answer %1)").arg(row) : QString("Answer %1").arg(row));
    EXPECT_TRUE(text.contains("\r\rBig Ideas\r\r"));
  }
  // Challenge 11: heading, empty line, answer, empty line, "Big Ideas".
  const ChallengeEntry& noon = TeachingTexts(kDailyTrendsTab).Challenges[10];
  EXPECT_TRUE(noon.Heading.startsWith("Answer 11) Local Noon: "));
  Choose(daily.Menu, 11);
  Click(daily);
  EXPECT_TRUE(WrittenText(*BigIdeasArea())
                  .startsWith(noon.Heading + "\r\r" + noon.Answers[0] + "\r\rBig Ideas\r\r"));
}

// A new text never takes the earlier one's bold, even with the cursor left
// inside it; the window's design size 18 never shows.
TEST_F(BigIdeasFill, NewTextKeepsNothingOfTheOld) {
  const Logo& orbit = kLogos[1];
  Choose(orbit.Menu, 3);
  Click(orbit);
  QTextEdit* area = BigIdeasArea();
  QTextCursor cursor(area->document());
  cursor.setPosition(4);
  area->setTextCursor(cursor);
  area->insertPlainText("typed ");

  Click(kLogos[0]);
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kOverviewTab), 0, "\r"));
  // Changing the menu alone leaves the window's text as it was.
  Choose(orbit.Menu, 4);
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kOverviewTab), 0, "\r"));
  Click(orbit);
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kEarthOrbitTab), 4, "\r"));
  // Two clicks give the same text, not two copies.
  Click(orbit);
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kEarthOrbitTab), 4, "\r"));
}

// The window comes up in front and active whether it was hidden or left
// open behind the main window.
TEST_F(BigIdeasFill, WindowComesToTheFront) {
  BigIdeasWindow* window = BigIdeasWindow::BigIdeasWindowInstance();
  window->hide();
  w->activateWindow();
  QApplication::processEvents();
  Click(kLogos[2]);
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window);

  // Left open, the main window brought in front of it: a click raises it.
  w->raise();
  w->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), w);
  Click(kLogos[4]);
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window);
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kYearlyTrendsTab), 0, "\r"));
}

// After the title bar's close button ended the window, a click makes a new
// one and fills it.
TEST_F(BigIdeasFill, ClosedWindowIsMadeAnew) {
  Click(kLogos[5]);
  QPointer<BigIdeasWindow> first = BigIdeasWindow::ExistingInstance();
  ASSERT_TRUE(first->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(first.isNull());

  Choose("ChallengePopupMenuE", 3);
  Click(kLogos[5]);
  BigIdeasWindow* second = BigIdeasWindow::ExistingInstance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  ExpectBigIdeas(BigIdeasText(TeachingTexts(kApplicationsTab), 3, "\r"));
  EXPECT_TRUE(WrittenText(*BigIdeasArea()).contains("\r\rAround 58 and 59°N.\r\rBig Ideas"));
}

}  // namespace
}  // namespace corvanel
