// The "Applications" tab: awnings, sundials and the shadows of buildings.
// Its introduction follows the topic menu. The Sun's directions in the
// answers are those of the solar model for the places and days asked about.
#include <QString>

#include "content/tab_texts.h"

namespace corvanel {

namespace {

// The paragraphs the topics' introductions are made of.
struct IntroductionPieces {
  // Opening leads every introduction; each of the other three paragraphs appears in one topic's
  // introduction only.
  QString Opening;
  QString Awning;
  QString Sundial;
  QString Buildings;
};

// Built once, on the first call, and shared by the challenge-menu and topic-menu texts, so the two
// menus read the same paragraphs.
const IntroductionPieces& Pieces() {
  // The four paragraphs are listed in the members' order: Opening, Awning, Sundial, Buildings.
  static const IntroductionPieces pieces{
      QString::fromUtf8("We use the timing of shadows, the duration of sunlight, and the location "
                        "of the Sun in the sky for buildings, technology, arts, and sports."),
      QString::fromUtf8("Design awnings to allow sunlight to enter windows during the cold winter "
                        "months and be blocked by the awning during the hot summer months."),
      QString::fromUtf8("Sundials have been used as a clock, a calendar, and even a compass. "
                        "Explore shadow traces for any place on Earth on any day to see just how "
                        "versatile they are."),
      QString::fromUtf8("Shadows of buildings impact how we design cities and energy-efficient "
                        "buildings, what grows in nearby gardens, and more."),
  };
  // A reference into the static, so each Introductions call takes its strings from this one shared
  // set rather than building them again.
  return pieces;
}

// The legend of the diagram's Sun marker, its colour named by one word: the
// challenge menu's copy says "yellowish", the topic menu's "Sundials" text
// "yellow".
QString SunMarkerParagraph(const char* colour) {
  // Only the colour word differs between callers; the rest of the sentence is fixed, so both menus
  // describe the black circle the same way.
  return QStringLiteral("The ") + QString::fromUtf8(colour) +
         QStringLiteral(
             " circle represents the location of the Sun when it is above the horizon, and the "
             "black circle when it is below.");
}

// Topic rows 0 and 1 share the awning text; rows 2 and 3 have their own.
int IntroductionForTopic(std::int64_t topicRow) {
  // Returns an index into the list that Introductions builds: 0 for the awning text, which the
  // first two topic rows share.
  if (topicRow == 0 || topicRow == 1) return 0;
  // Row 2 is the sundial topic, whose text alone takes the marker colour passed to Introductions.
  if (topicRow == 2) return 1;
  if (topicRow == 3) return 2;
  // Any other row, negative or above 3, gets -1, which matches none of the three introductions.
  return -1;
}

// The order here must match the indices IntroductionForTopic returns: the sundial entry takes the
// caller's marker colour, the buildings entry always says "yellowish", and the awning entry has no
// marker paragraph at all.
std::vector<QStringList> Introductions(const char* sundialMarkerColour) {
  const IntroductionPieces& p = Pieces();
  return {
      {p.Opening, p.Awning},
      {p.Opening, p.Sundial, SunMarkerParagraph(sundialMarkerColour)},
      {p.Opening, p.Buildings, SunMarkerParagraph("yellowish")},
  };
}

}  // namespace

// The challenge menu's texts, built once on the first call with "yellowish" in both marker
// paragraphs, five challenges and three Big Ideas paragraphs; the returned reference stays valid
// for the rest of the run, so callers may keep it.
const TabTeachingTexts& ApplicationsTexts() {
  // Designated initializers name the members in their declared order; each challenge is given its
  // numbered title, the question and the answer's paragraphs, and the answers' times and angles
  // are written out as text, not computed here.
  static const TabTeachingTexts texts{
      .Introductions = Introductions("yellowish"),
      .IntroductionFor = IntroductionForTopic,
      .Challenges =
          {
              MakeChallenge(
                  "1) Photography",
                  "You are to photograph the north-facing side of the mountain K2 (36°N) while "
                  "the Sun shines on it. On which days of the year and at what times of day can "
                  "you do so?",
                  Paragraphs({
                      "A few hours right after sunrise and again right before sunset. The north "
                      "face is lit only while the Sun stands north of the east-west line, so be "
                      "in position at sunrise. From mid April to the end of August the Sun rises "
                      "well north of east and sets well north of west, lighting the north face "
                      "for about 1.2 to 3.7 hours after sunrise and again before sunset, longest "
                      "at the June solstice. Other dates give much less time, or none.",
                  })),
              MakeChallenge(
                  "2) Hiking",
                  "You are going hiking on January 1 at 35°S. You leave at 8 AM sun time on a "
                  "trail heading north, and ten hours later you return along the same trail, "
                  "walking south. Where is the Sun relative to you (on your left shoulder, "
                  "behind you, in front of you, and so on) when you set off, and where is it "
                  "when you return?",
                  Paragraphs({
                      "The sun is shining nearly directly on your right side when you set off, a "
                      "little behind your shoulder. On your return at 6 PM it is low in the sky, "
                      "about 20° in front of your right shoulder.",
                  })),
              MakeChallenge(
                  "3) Stranded Island 1",
                  "You are on a long plane flight on April 1 when it makes an emergency landing "
                  "on an island that nobody can identify. All you have is a stop watch. You time "
                  "the daylight from sunrise to sunset and measure just under 13 hours. What is "
                  "the latitude of the island?",
                  Paragraphs({"Around 58 and 59°N."})),
              MakeChallenge(
                  "4) Stranded Island 2",
                  "You are on a long plane flight on November 15 when it makes an emergency "
                  "landing on another island that nobody can identify. This time all you have is "
                  "a stick and a ruler. You stand the stick upright and measure its shadow at "
                  "local noon, when the shadow is shortest and points due north, which gives a "
                  "local noon Sun angle of 48.5°. What is the latitude of the island?",
                  Paragraphs({"Roughly 22.5°N."})),
              MakeChallenge(
                  "5) Survival",
                  "A useful survival tip to find directions without a compass or a watch: stand "
                  "a stick upright on level ground and mark the tip of its shadow. Wait 10 to 15 "
                  "minutes and mark the tip again. The first mark is west and the second is "
                  "east, so with the first mark on your left and the second on your right, you "
                  "face north. Does this work at all places, at all times of day and on all days "
                  "of the year?",
                  Paragraphs({
                      "This does hold for all latitudes except the poles, where east and west do "
                      "not exist, but only near the equinoxes and around midday, when the shadow "
                      "tip moves almost due east. At other times its path curves, and the error "
                      "grows with the latitude and with the distance from the equinox, to 15-35° "
                      "in the morning and afternoon: marks 15 minutes apart are off east-west by "
                      "about 18° at 9:00 and 28° at 7:00 at 45°N on June 21, by 34° at 7:00 at "
                      "60°N, and even on the equator at a solstice by 17° at 9:00. Compare the "
                      "curved shadow trace of the “Sundials” topic at 45°N in June with the "
                      "straight one on Mar 21, the March equinox in this program.",
                  })),
          },
      .BigIdeas = Paragraphs({
          "Applications that utilize, capture, or block the Sun’s energy need a thorough "
          "understanding of the location, the time of day, the day of the year and the height of "
          "the surroundings. The simulations throughout Corvanel are tools for working through "
          "such ideas and questions.",
          "Plants need sunlight. Some thrive in direct sunlight and others in indirect light, so "
          "studying the shadows of tall objects such as trees and buildings is critical to "
          "knowing which plants will thrive where.",
          "Solar panels convert solar energy into electricity, and the more intensely the Sun "
          "shines on a panel, the more electricity it makes. The best angle and facing of a "
          "panel depend on its latitude and on tall objects nearby.",
      }),
  };
  // The reference outlives the call because texts has static storage.
  return texts;
}

// The topic menu's copy: the same topic mapping and the same introductions except the sundial
// marker's "yellow"; its challenges and Big Ideas are left at their defaults.
// ApplicationsTopicIntroduction in challenge_text.cpp reads its introductions.
const TabTeachingTexts& ApplicationsTopicTexts() {
  // A separate static from the one in ApplicationsTexts, so the two menus' sundial texts can
  // differ while each is still built only once.
  static const TabTeachingTexts topicTexts{
      .Introductions = Introductions("yellow"),
      .IntroductionFor = IntroductionForTopic,
  };
  // As with ApplicationsTexts, every call returns the same object.
  return topicTexts;
}

}  // namespace corvanel
