// The teaching texts as data: what each tab holds, how its texts begin, how
// the introductions and Big Ideas texts are put together, and that every
// writer of a challenge text area uses the same words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control_table.h"
#include "content/challenge_text.h"
#include "content/teaching_texts.h"
#include "model/tab_numbers.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

const QString kFooter = "Key terms and articles are in the menu bar.";

// The tabs with teaching texts, and those of them with a challenge menu,
// as the registry lists them.
std::vector<std::int64_t> TabsWhere(bool (*has)(const TabDefinition&)) {
  std::vector<std::int64_t> tabs;
  for (std::int64_t tab = 0; tab < kTabCount; ++tab) {
    if (has(TabAt(tab))) tabs.push_back(tab);
  }
  return tabs;
}
std::vector<std::int64_t> TabsWithTexts() {
  return TabsWhere([](const TabDefinition& tab) { return tab.Texts != nullptr; });
}
std::vector<std::int64_t> TabsWithChallenges() {
  return TabsWhere([](const TabDefinition& tab) { return tab.ChallengeMenu != nullptr; });
}

// How each text of a tab begins, in order.
struct TabOpenings {
  TabNumber Tab;
  std::vector<std::vector<const char*>> Introductions;
  std::vector<const char*> Questions;
  std::vector<std::vector<const char*>> Answers;
  std::vector<const char*> BigIdeas;
};

const std::vector<TabOpenings>& Openings() {
  static const std::vector<TabOpenings> openings{
      {kOverviewTab,
       {},
       {},
       {},
       {"The Earth is rotating and orbiting", "To understand the apparent motion of",
        "Sunrise/sunset are usually", "You can calculate your"}},
      {kEarthOrbitTab,
       {{"Explore how the Earth orbits the"}},
       {"On January 1, what latitude(s) has(have)", "Based on your experience living on",
        "Which way does the Earth orbit", "When do the equinoxes occur?"},
       {{"The percentage of a latitude circle"},
        {"If you answered “counterclockwise”, then you"},
        {"Using the Orbit View simulation shows"},
        {"The solstices occur when the Earth’s", "The equinoxes occur about March 20",
         "March 20 (+/- a day) is", "Each of these days represents the"}},
       {"Half the globe is illuminated by", "Throughout its orbit, the Earth’s axis",
        "The Earth is 93 million miles", "From a perspective outside our orbit,",
        "Eccentricity is the deviation of Earth’s"}},
      {kEarthViewTab,
       {{"This view is from the Earth’s", "How intensely sunlight"}},
       {"How is the horizon oriented relative", "How is the zenith oriented relative",
        "What latitudes experience 100% peak solar", "What latitudes experience the greatest total",
        "What time is sunrise and sunset", "What time is sunrise and sunset",
        "At an equinox, what is the"},
       {{"At the equator the horizon is"},
        {"At the equator the zenith is"},
        {"100% peak solar energy occurs when"},
        {"The Poles during their corresponding summer"},
        {"One third of the 49°N"},
        {"Two thirds of the 49°N latitude"},
        {"During the equinox, the Sun is"}},
       {"Being on Earth it appears the", "The Earth is 93 million miles",
        "Our 24-hour day is based on", "Symmetry of Day: For a given",
        "Symmetry of seasons: maximum hours daylight", "Total daily solar energy depends on"}},
      {kDailyTrendsTab,
       {{"Explore how to make detailed measurements", "The yellow circles represent the hourly"},
        {"Explore how to make detailed measurements", "Use this graph to identify the"},
        {"Explore how to make detailed measurements", "Working with declination circles by hand"}},
       {"What time is sunrise and sunset", "What time is sunrise and sunset",
        "At an equinox, what is the", "What is the local noon sun", "What is the local noon sun",
        "What is the relationship of the", "What is the relationship of the",
        "How does the Sun appear to", "What is the average amount of", "If you are standing at the",
        "If local noon occurs when the", "What latitudes in the Southern Hemisphere",
        "When does the declination change most"},
       {{"Using the “North/South View”,"},
        {"Using the “North/South View”,"},
        {"During the equinox, the Sun is"},
        {"90° - 30° + 23.5° ="},
        {"90° - 30° + 23.5° ="},
        {"In the Northern Hemisphere, which has"},
        {"90° - abs(Latitude)"},
        {"The Sun stays on the"},
        {"Answer: All latitudes experience an average"},
        {"Your first step will always be"},
        {"Sun time cannot exist at either"},
        {"All latitudes between the equator (0°)"},
        {"Looking at the graph of the"}},
       {"Local perspective is critical to think", "At some point in time during"}},
      {kYearlyTrendsTab,
       {{"Compare yearly patterns between two latitudes", "If you have explored"}},
       {"Compare 15°N to 15°S,", "What factors create the", "What factors create the",
        "What factors create the Earth’s"},
       {{"The north/south latitude pairs are offset"},
        {"Half the Earth is illuminated by", "Diurnal heating depends on",
         "The higher the Sun is above", "The lowest the Sun is at", "At the poles, the local noon",
         "The area between 23.5° and 66.5°", "The Earth’s orbit is not circular,",
         "Combining these, Earth’s tropics experience consistent"},
        {"If the entire latitude circle is", "The Earth’s orbit is not circular,",
         "Earth’s obliquity alters the intensity of"},
        {"Based on analyzing diurnal heating/cooling cycles"}},
       {"Ultimately, the day/night heating cycles", "Earth’s rotation, its spherical shape,",
        "There is a symmetry", "The equator does not have", "Outside the tropics (poleward of"}},
      {kApplicationsTab,
       {{"We use the timing of shadows,", "Design awnings to allow sunlight to"},
        {"We use the timing of shadows,", "Sundials have been used as a",
         "The yellowish circle represents the location"},
        {"We use the timing of shadows,", "Shadows of buildings impact how we",
         "The yellowish circle represents the location"}},
       {"You are to photograph the north-facing", "You are going hiking on January 1",
        "You are on a long plane", "You are on a long plane", "A useful survival tip to find"},
       {{"A few hours right after sunrise and"},
        {"The sun is shining nearly directly"},
        {"Around 58 and 59°N."},
        {"Roughly 22.5°N."},
        {"This does hold for all latitudes"}},
       {"Applications that utilize, capture, or block", "Plants need sunlight.",
        "Solar panels convert solar energy"}},
  };
  return openings;
}

void ExpectOpenings(const QStringList& texts, const std::vector<const char*>& openings) {
  ASSERT_EQ(texts.size(), static_cast<qsizetype>(openings.size()));
  for (std::size_t i = 0; i < openings.size(); ++i) {
    EXPECT_TRUE(texts[static_cast<qsizetype>(i)].startsWith(QString::fromUtf8(openings[i])))
        << "text " << i + 1 << ": " << texts[static_cast<qsizetype>(i)].toStdString();
  }
}

// Every text of each tab, in order, begins with its given opening words,
// and there are as many of each kind as the tab has.
TEST(TeachingTexts, EachTabHoldsItsTextsInOrder) {
  for (const TabOpenings& tab : Openings()) {
    SCOPED_TRACE(tab.Tab);
    const TabTeachingTexts& texts = TeachingTexts(tab.Tab);
    ASSERT_EQ(texts.Introductions.size(), tab.Introductions.size());
    for (std::size_t i = 0; i < tab.Introductions.size(); ++i) {
      ExpectOpenings(texts.Introductions[i], tab.Introductions[i]);
    }
    ASSERT_EQ(texts.Challenges.size(), tab.Questions.size());
    for (std::size_t k = 0; k < tab.Questions.size(); ++k) {
      SCOPED_TRACE(k + 1);
      ExpectOpenings({texts.Challenges[k].Question}, {tab.Questions[k]});
      ExpectOpenings(texts.Challenges[k].Answers, tab.Answers[k]);
    }
    ExpectOpenings(texts.BigIdeas, tab.BigIdeas);
  }
  EXPECT_THROW(TeachingTexts(kAboutTab), std::out_of_range);
  EXPECT_THROW(TeachingTexts(-1), std::out_of_range);
}

// The heading of each answer is "Answer ", the menu row, ": " and the
// question, exactly; the menu rows are the challenge menus' own.
TEST(TeachingTexts, HeadingsAreMenuRowAndQuestion) {
  for (const std::int64_t tab : TabsWithChallenges()) {
    SCOPED_TRACE(tab);
    const QStringList rows = MenuRows(ControlRowNamed(TabAt(tab).ChallengeMenu).Rows);
    const TabTeachingTexts& texts = TeachingTexts(tab);
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(texts.Challenges.size()) + 1);
    EXPECT_EQ(rows[0], "Challenges");
    for (std::size_t k = 0; k < texts.Challenges.size(); ++k) {
      const ChallengeEntry& c = texts.Challenges[k];
      EXPECT_EQ(c.MenuRow, rows[static_cast<qsizetype>(k) + 1]);
      EXPECT_EQ(c.Heading, "Answer " + c.MenuRow + ": " + c.Question);
    }
  }
  // The two headings whose stated lengths were one off: prefix + question.
  const TabTeachingTexts& applications = TeachingTexts(kApplicationsTab);
  EXPECT_TRUE(applications.Challenges[2].Heading.startsWith("Answer 3) Stranded Island 1: You"));
  EXPECT_EQ(applications.Challenges[2].Heading.size(),
            29 + applications.Challenges[2].Question.size());
  EXPECT_EQ(applications.Challenges[3].Heading.size(),
            29 + applications.Challenges[3].Question.size());
}

// Paragraphs hold no line break, except the fourth Big Ideas paragraph of
// "Earth View", whose two lines follow each other directly; no paragraph
// begins or ends with a blank, and none but the introductions (which keep
// the window's own wording, two blanks between sentences included) holds
// two blanks in a row.
TEST(TeachingTexts, ParagraphsAreSingleClean) {
  for (const std::int64_t tab : TabsWithTexts()) {
    SCOPED_TRACE(tab);
    const TabTeachingTexts& texts = TeachingTexts(tab);
    QStringList all = texts.BigIdeas;
    QStringList introductions;
    for (const QStringList& introduction : texts.Introductions) introductions += introduction;
    all += introductions;
    for (const ChallengeEntry& c : texts.Challenges) all += QStringList{c.Question} + c.Answers;
    for (const QString& text : all) {
      SCOPED_TRACE(text.toStdString());
      EXPECT_FALSE(text.isEmpty());
      EXPECT_EQ(text, text.trimmed());
      EXPECT_TRUE(introductions.contains(text) || !text.contains("  "));
      EXPECT_FALSE(text.contains('\n'));
      EXPECT_FALSE(text.contains(QChar(0x00BA)));  // degrees are "°", never the ordinal "º"
      const bool splitOne = tab == kEarthViewTab && text == texts.BigIdeas.value(3);
      EXPECT_EQ(text.count('\r'), splitOne ? 1 : 0);
    }
  }
  const QString symmetry = TeachingTexts(kEarthViewTab).BigIdeas[3];
  const QStringList lines = symmetry.split('\r');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith("and "));
  EXPECT_TRUE(lines[1].startsWith("sunrise"));
}

// Texts told twice are one text: the Sun's distance on "Earth's Orbit" and
// "Earth View", and the orbit paragraph of challenges 2 and 3 of "Yearly
// Trends", which differ in their last sentence only.
TEST(TeachingTexts, SharedParagraphs) {
  EXPECT_EQ(TeachingTexts(kEarthViewTab).BigIdeas[1], TeachingTexts(kEarthOrbitTab).BigIdeas[2]);
  const QString diurnal = TeachingTexts(kYearlyTrendsTab).Challenges[1].Answers[6];
  const QString seasonal = TeachingTexts(kYearlyTrendsTab).Challenges[2].Answers[1];
  EXPECT_TRUE(diurnal.endsWith("the range of diurnal heating of a latitude over the year."));
  EXPECT_EQ(QString(diurnal).replace("diurnal heating", "seasonal heating"), seasonal);
  // Every row of a challenge menu has its own question.
  for (const std::int64_t tab : TabsWithTexts()) {
    QStringList questions;
    for (const ChallengeEntry& c : TeachingTexts(tab).Challenges) questions << c.Question;
    EXPECT_EQ(questions.removeDuplicates(), 0) << tab;
  }
}

// Row 0 of each challenge menu: the introduction, an empty line, the
// footer; the lengths of the introductions every writer shares.
TEST(TeachingTexts, IntroductionsWithTheirFooter) {
  struct Case {
    TabNumber Tab;
    std::int64_t MenuRow;
    int Length;
    const char* Middle;  // the paragraph that depends on the row
  };
  const Case cases[] = {
      {kEarthOrbitTab, 0, 254, "Explore how the Earth orbits the Sun."},
      {kEarthOrbitTab, 5, 254, "Explore how the Earth orbits the Sun."},  // one introduction
      {kDailyTrendsTab, 0, 392, "The yellow circles"},
      {kDailyTrendsTab, 2, 392, "The yellow circles"},
      {kDailyTrendsTab, -1, 392, "The yellow circles"},  // no view chosen
      {kDailyTrendsTab, 3, 363, "Use this graph"},
      {kDailyTrendsTab, 4, 372, "Working with declination circles"},
      {kDailyTrendsTab, 6, 372, "Working with declination circles"},
      {kDailyTrendsTab, 99, 372, "Working with declination circles"},
      {kYearlyTrendsTab, 0, 337, "If you have explored"},
      {kApplicationsTab, 0, 324, "Design awnings"},
      {kApplicationsTab, 1, 324, "Design awnings"},
      {kApplicationsTab, 2, 471, "The yellowish circle"},
      {kApplicationsTab, 3, 432, "The yellowish circle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Tab) + " row " + std::to_string(c.MenuRow));
    const QString text = IntroductionText(TeachingTexts(c.Tab), c.MenuRow, "\r");
    EXPECT_EQ(text.size(), c.Length);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Middle)));
    EXPECT_TRUE(text.endsWith("\r\r" + kFooter));
    EXPECT_FALSE(text.startsWith('\r'));
    EXPECT_FALSE(text.contains("\r\r\r"));
  }
  EXPECT_EQ(IntroductionText(TeachingTexts(kEarthViewTab), 0, "|"),
            TeachingTexts(kEarthViewTab).Introductions[0].join("||") + "||" + kFooter);
  // Topics other than the menu's four give the empty text.
  for (std::int64_t row : {-1, 4, 100}) {
    EXPECT_TRUE(IntroductionText(TeachingTexts(kApplicationsTab), row, "\r").isEmpty()) << row;
    EXPECT_TRUE(ApplicationsTopicIntroduction(row, "\r").isEmpty()) << row;
  }
}

// The topic menu's copy differs from the challenge menu's by one word in
// its "Sundials" text only; the view menu's copy is the challenge menu's.
TEST(TeachingTexts, TopicAndViewMenusWriteTheSameIntroductions) {
  for (std::int64_t topic : {0, 1, 3}) {
    EXPECT_EQ(ApplicationsTopicIntroduction(topic, "\r"),
              IntroductionText(TeachingTexts(kApplicationsTab), topic, "\r"))
        << topic;
  }
  const QString topicSundials = ApplicationsTopicIntroduction(2, "\r");
  EXPECT_EQ(topicSundials.size(), 468);
  EXPECT_TRUE(topicSundials.contains("\r\rThe yellow circle represents the location"));
  EXPECT_EQ(QString(topicSundials).replace("The yellow circle", "The yellowish circle"),
            IntroductionText(TeachingTexts(kApplicationsTab), 2, "\r"));
  for (std::int64_t view = -1; view <= 7; ++view) {
    EXPECT_EQ(DailyTrendsIntroduction(view, "\r"),
              IntroductionText(TeachingTexts(kDailyTrendsTab), view, "\r"))
        << view;
  }
}

// The start-up write keeps its own copy of the introductions: the same
// words, but for "its Sun" on "Earth's Orbit"; the "Applications" text area
// holds the same "Design Awning" introduction from its design settings.
TEST(TeachingTexts, StartUpCopyDiffersByOneWord) {
  for (const std::int64_t tab : TabsWithChallenges()) {
    const QString ours = IntroductionText(TeachingTexts(tab), 0, "\r");
    QString startUp = OpeningIntroduction(TeachingTexts(tab), "\r");
    if (tab == kEarthOrbitTab) {
      ASSERT_EQ(startUp.count("orbits its Sun"), 1);
      startUp.replace("orbits its Sun", "orbits the Sun");
    }
    EXPECT_EQ(startUp, ours) << tab;
  }
  EXPECT_EQ(QString::fromUtf8(ControlRowNamed("ChallengeTextAreaE").Text),
            IntroductionText(TeachingTexts(kApplicationsTab), 0, "\r"));
}

// Row k writes question k alone; row 0 the introduction; any other row
// nothing.
TEST(TeachingTexts, ChallengeAreaTextByRow) {
  const TabTeachingTexts& orbit = TeachingTexts(kEarthOrbitTab);
  EXPECT_EQ(ChallengeAreaText(orbit, 0, 0, "\r"), IntroductionText(orbit, 0, "\r"));
  EXPECT_EQ(ChallengeAreaText(orbit, 1, 0, "\r"), orbit.Challenges[0].Question);
  EXPECT_EQ(ChallengeAreaText(orbit, 4, 0, "\r"), orbit.Challenges[3].Question);
  for (std::int64_t row : {-1, 5, 6}) {
    EXPECT_TRUE(ChallengeAreaText(orbit, row, 0, "\r").isEmpty()) << row;
  }
  // The view row counts for the introduction only.
  const TabTeachingTexts& daily = TeachingTexts(kDailyTrendsTab);
  EXPECT_EQ(ChallengeAreaText(daily, 0, 3, "\r"), IntroductionText(daily, 3, "\r"));
  EXPECT_EQ(ChallengeAreaText(daily, 13, 3, "\r"), daily.Challenges[12].Question);
  EXPECT_TRUE(ChallengeAreaText(daily, 14, 3, "\r").isEmpty());
  EXPECT_TRUE(ChallengeAreaText(TeachingTexts(kApplicationsTab), 0, 4, "\r").isEmpty());
}

// The answer block, one empty line after the heading and after each
// paragraph, then "Big Ideas" and its paragraphs; nothing after the last.
TEST(TeachingTexts, BigIdeasTextComposition) {
  const TabTeachingTexts& orbit = TeachingTexts(kEarthOrbitTab);
  const ChallengeEntry& seasons = orbit.Challenges[3];
  ASSERT_EQ(seasons.Answers.size(), 4);
  EXPECT_EQ(BigIdeasText(orbit, 4, "|"), seasons.Heading + "||" + seasons.Answers[0] + "||" +
                                             seasons.Answers[1] + "||" + seasons.Answers[2] + "||" +
                                             seasons.Answers[3] + "||Big Ideas||" +
                                             orbit.BigIdeas.join("||"));
  EXPECT_EQ(BigIdeasText(orbit, 0, "|"), "Big Ideas||" + orbit.BigIdeas.join("||"));
  for (std::int64_t row : {-1, 5}) {
    EXPECT_EQ(BigIdeasText(orbit, row, "|"), BigIdeasText(orbit, 0, "|")) << row;
  }
  // "Overview" has no challenges: whatever the row, Big Ideas alone.
  const TabTeachingTexts& overview = TeachingTexts(kOverviewTab);
  EXPECT_EQ(BigIdeasText(overview, 1, "\r"), "Big Ideas\r\r" + overview.BigIdeas.join("\r\r"));
  // "Earth View" keeps the single line break inside its fourth paragraph.
  const QString view = BigIdeasText(TeachingTexts(kEarthViewTab), 0, "\r");
  EXPECT_TRUE(view.contains("and \rsunrise"));
  EXPECT_FALSE(view.endsWith('\r'));
  // Lengths count characters: "°" and curly quotes are one each.
  const QString withDegrees = BigIdeasText(TeachingTexts(kApplicationsTab), 3, "\r");
  EXPECT_TRUE(withDegrees.contains("\r\rAround 58 and 59°N.\r\rBig Ideas\r\r"));
  EXPECT_EQ(withDegrees.size(), withDegrees.toStdU32String().size());
}

}  // namespace
}  // namespace corvanel
