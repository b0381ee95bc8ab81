// The challenge menus of the five diagram tabs, driven through the real
// window: what each row writes into the tab's text area, in what style.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>

#include "app/window_fit.h"
#include "content/content_fixture.h"
#include "content/teaching_texts.h"
#include "model/tab_numbers.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

struct ChallengeTab {
  const char* Menu;
  const char* Area;
  int Tab;
};

constexpr ChallengeTab kTabs[] = {
    {"ChallengePopupMenuA", "ChallengeTextAreaA", kEarthOrbitTab},
    {"ChallengePopupMenuB", "ChallengeTextAreaB", kEarthViewTab},
    {"ChallengePopupMenuC", "ChallengeTextAreaC", kDailyTrendsTab},
    {"ChallengePopupMenuD", "ChallengeTextAreaD", kYearlyTrendsTab},
    {"ChallengePopupMenuE", "ChallengeTextAreaE", kApplicationsTab},
};

class ChallengeMenus : public ContentTest {
 protected:
  void TearDown() override {
    for (const ChallengeTab& t : kTabs) Menu(t.Menu)->setCurrentIndex(0);
    Menu("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
    Menu("ApplicationsPopupMenu")->setCurrentIndex(0);
  }

  // The whole text in "Helvetica" 16, plain.
  void ExpectChallengeStyle(const QTextEdit& area) {
    for (const StyledCharacter& c : StyledCharacters(area)) {
      ASSERT_EQ(c.Family, "Helvetica") << QString(c.Character).toStdString();
      ASSERT_EQ(c.PixelSize, 16) << QString(c.Character).toStdString();
      ASSERT_FALSE(c.Bold) << QString(c.Character).toStdString();
    }
  }
};

TEST_F(ChallengeMenus, RowsAreChallengesThenEachChallenge) {
  for (const ChallengeTab& t : kTabs) {
    QStringList rows{"Challenges"};
    for (const ChallengeEntry& c : TeachingTexts(t.Tab).Challenges) rows << c.MenuRow;
    QComboBox* menu = Menu(t.Menu);
    QStringList shown;
    for (int i = 0; i < menu->count(); ++i) shown << menu->itemText(i);
    EXPECT_EQ(shown, rows) << t.Menu;
  }
  // The "Daily Trends" list, stored with a line break after its last row,
  // gives no empty row after "13) Declination".
  EXPECT_EQ(Menu("ChallengePopupMenuC")->count(), 14);
  EXPECT_EQ(Menu("ChallengePopupMenuC")->itemText(13), "13) Declination");
}

// Row 0 the introduction, a challenge row its question alone, no row and a
// row after the last challenge nothing; always "Helvetica" 16 over all.
TEST_F(ChallengeMenus, EachRowWritesItsText) {
  for (const ChallengeTab& t : kTabs) {
    SCOPED_TRACE(t.Menu);
    const TabTeachingTexts& texts = TeachingTexts(t.Tab);
    QTextEdit* area = Area(t.Area);
    const int last = static_cast<int>(texts.Challenges.size());

    Choose(t.Menu, 1);
    EXPECT_EQ(WrittenText(*area), texts.Challenges[0].Question);
    EXPECT_EQ(area->document()->blockCount(), 1);
    ExpectChallengeStyle(*area);

    Choose(t.Menu, last);
    EXPECT_EQ(WrittenText(*area), texts.Challenges.back().Question);
    ExpectChallengeStyle(*area);

    // Back on "Challenges": the introduction for the view or topic at row 0,
    // its last line the footer with an empty line above it.
    Choose(t.Menu, 0);
    EXPECT_EQ(WrittenText(*area), IntroductionText(texts, 0, "\r"));
    const QStringList lines = area->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.back(), "Key terms and articles are in the menu bar.");
    EXPECT_EQ(lines[lines.size() - 2], "");
    ExpectChallengeStyle(*area);

    Menu(t.Menu)->setCurrentIndex(-1);
    EXPECT_TRUE(area->toPlainText().isEmpty());
    ExpectChallengeStyle(*area);

    // A row after the last challenge, as an empty last row would give.
    Menu(t.Menu)->addItem(QString());
    Menu(t.Menu)->setCurrentIndex(last + 1);
    EXPECT_TRUE(area->toPlainText().isEmpty());
    Menu(t.Menu)->setCurrentIndex(0);
    Menu(t.Menu)->removeItem(last + 1);
    EXPECT_EQ(Menu(t.Menu)->currentIndex(), 0);
  }
}

// "Challenges" writes the same text the window wrote at start-up, but for
// the one word the start-up copy of "Earth's Orbit" says differently.
TEST_F(ChallengeMenus, ChallengesRowMatchesTheStartUpText) {
  for (const ChallengeTab& t : kTabs) {
    Choose(t.Menu, 0);
    const QString text = WrittenText(*Area(t.Area));
    EXPECT_EQ(text, IntroductionText(TeachingTexts(t.Tab), 0, "\r")) << t.Menu;
    EXPECT_EQ(text.contains("orbits the Sun"), t.Tab == kEarthOrbitTab) << t.Menu;
  }
}

// On "Daily Trends" and "Applications" the introduction follows the view or
// topic chosen when "Challenges" is picked.
TEST_F(ChallengeMenus, IntroductionFollowsTheViewOrTopic) {
  const struct {
    const char* Selector;
    int Row;
    int Tab;
    const char* Menu;
    const char* Area;
    const char* Says;
  } cases[] = {
      {"ViewDeclinationCirclePopupMenu", 1, kDailyTrendsTab, "ChallengePopupMenuC",
       "ChallengeTextAreaC", "The yellow circles represent"},
      {"ViewDeclinationCirclePopupMenu", 3, kDailyTrendsTab, "ChallengePopupMenuC",
       "ChallengeTextAreaC", "Use this graph"},
      {"ViewDeclinationCirclePopupMenu", 6, kDailyTrendsTab, "ChallengePopupMenuC",
       "ChallengeTextAreaC", "Working with declination circles"},
      {"ApplicationsPopupMenu", 1, kApplicationsTab, "ChallengePopupMenuE", "ChallengeTextAreaE",
       "Design awnings"},
      {"ApplicationsPopupMenu", 2, kApplicationsTab, "ChallengePopupMenuE", "ChallengeTextAreaE",
       "Sundials have been used"},
      {"ApplicationsPopupMenu", 3, kApplicationsTab, "ChallengePopupMenuE", "ChallengeTextAreaE",
       "Shadows of buildings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Selector) + " " + std::to_string(c.Row));
    Menu(c.Selector)->setCurrentIndex(c.Row);
    Choose(c.Menu, 2);
    Choose(c.Menu, 0);
    const QString text = WrittenText(*Area(c.Area));
    EXPECT_EQ(text, IntroductionText(TeachingTexts(c.Tab), c.Row, "\r"));
    EXPECT_TRUE(text.contains(c.Says));
    EXPECT_EQ(text.contains("The yellowish circle represents"),
              c.Tab == kApplicationsTab && c.Row >= 2);
  }
}

// Every change rewrites the whole text: what the user typed is gone, and a
// bold start does not spread into the new text.
TEST_F(ChallengeMenus, TypedTextAndStylesAreReplaced) {
  QTextEdit* area = Area("ChallengeTextAreaD");
  Choose("ChallengePopupMenuD", 3);
  QTextCursor cursor(area->document());
  cursor.setPosition(0);
  area->setTextCursor(cursor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(40);
  area->setCurrentCharFormat(bold);
  area->insertPlainText("my notes ");
  ASSERT_TRUE(area->toPlainText().startsWith("my notes "));

  Choose("ChallengePopupMenuD", 2);
  EXPECT_EQ(WrittenText(*area), TeachingTexts(kYearlyTrendsTab).Challenges[1].Question);
  ExpectChallengeStyle(*area);
  // Typing at the start now takes the written style too.
  EXPECT_FALSE(area->currentCharFormat().fontWeight() >= QFont::Bold);
  EXPECT_EQ(area->currentCharFormat().font().pixelSize(), 16);
}

// A challenge menu writes its own text area and nothing else: no canvas is
// redrawn, no other area changes, the view and topic menus keep their rows.
TEST_F(ChallengeMenus, ChangeTouchesNothingElse) {
  QStringList before;
  for (const ChallengeTab& t : kTabs) before << WrittenText(*Area(t.Area));
  Menu("ViewDeclinationCirclePopupMenu")->setCurrentIndex(4);
  Menu("ApplicationsPopupMenu")->setCurrentIndex(2);
  before[2] = WrittenText(*Area("ChallengeTextAreaC"));
  before[4] = WrittenText(*Area("ChallengeTextAreaE"));
  test_support::ResetRedraws(*w);

  Choose("ChallengePopupMenuB", 5);
  EXPECT_TRUE(test_support::Redraws(*w).isEmpty());
  for (int i = 0; i < 5; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(WrittenText(*Area(kTabs[i].Area)), before[i]) << kTabs[i].Area;
  }
  EXPECT_EQ(Menu("ViewDeclinationCirclePopupMenu")->currentIndex(), 4);
  EXPECT_EQ(Menu("ApplicationsPopupMenu")->currentIndex(), 2);
  EXPECT_EQ(Menu("ChallengePopupMenuB")->currentIndex(), 5);
}

// At the design size every tab's introduction shows whole, down to its
// footer line, without scrolling: as the window opens it, and as the
// challenge menu writes it for each view of "Daily Trends" and the awning
// topics of "Applications".
TEST_F(ChallengeMenus, IntroductionsFitTheirAreasAtDesignSize) {
  ASSERT_EQ(ContentHeight(*w), kMainContentHeight);
  auto expectWhole = [](QTextEdit* area, const std::string& what) {
    QApplication::processEvents();
    const QTextDocument* document = area->document();
    EXPECT_TRUE(area->toPlainText().endsWith("Key terms and articles are in the menu bar."))
        << what;
    EXPECT_LE(document->size().height(), area->viewport()->height()) << what;
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << what;
    const QRectF footer = document->documentLayout()->blockBoundingRect(document->lastBlock());
    EXPECT_LE(footer.bottom(), area->viewport()->height()) << what;
  };
  for (const ChallengeTab& t : kTabs) {
    test_support::Tabs(*w)->setCurrentIndex(t.Tab);
    expectWhole(Area(t.Area), std::string(t.Area) + " as opened");
  }
  test_support::Tabs(*w)->setCurrentIndex(kDailyTrendsTab);
  for (int view : {3, 4}) {
    Choose("ViewDeclinationCirclePopupMenu", view);
    Choose("ChallengePopupMenuC", 0);
    expectWhole(Area("ChallengeTextAreaC"), "Daily Trends view " + std::to_string(view));
  }
  test_support::Tabs(*w)->setCurrentIndex(kApplicationsTab);
  Choose("ApplicationsPopupMenu", 1);
  Choose("ChallengePopupMenuE", 0);
  expectWhole(Area("ChallengeTextAreaE"), "Test Awning");
  test_support::Tabs(*w)->setCurrentIndex(kOverviewTab);
}

}  // namespace
}  // namespace corvanel
