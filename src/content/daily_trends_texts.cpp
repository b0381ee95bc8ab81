// The "Daily Trends" tab: the Sun's daily path through the sky, the year's
// declination curve and the printable templates. Its introduction follows
// the view menu. Times, hours, angles and directions in the answers are
// those of the solar model for the places and days asked about.
#include "content/tab_texts.h"

namespace corvanel {

namespace {

// The view menu's rows 0 to 2 are the sky views, row 3 the declination
// graph and the rows after it the templates; no row chosen counts as a sky
// view.
int IntroductionForView(std::int64_t viewRow) {
  // Any row below 3, negative ones included, gets introduction 0, the sky-view paragraph about the
  // yellow and gray hourly circles, so the first three rows of the view menu and a menu with no
  // row chosen all show the same words. Since the test is a plain comparison, there is no lower
  // limit: a row of -1 or -100 reads exactly like row 0.
  if (viewRow < 3) return 0;
  // Row 3 alone, the declination graph, gets introduction 1, the paragraph about reading a
  // declination for a day or the days for a declination.
  if (viewRow == 3) return 1;
  // Every row after 3 gets introduction 2 with no upper limit, so each template row shares the one
  // paragraph about printing practice copies; row 5, for example, reads the opening and then that
  // template paragraph, and so would a row of 40 if the menu ever had one.
  return 2;
}

}  // namespace

// Built once, on the first call, from function-local statics, and returned by reference, so every
// caller, among them DailyTrendsIntroduction in challenge_text.cpp, shares the same object.
// Introductions holds three entries, indexed by IntroductionForView's results 0, 1 and 2;
// Challenges holds thirteen, numbered 1 to 13 in their titles; BigIdeas holds two paragraphs. The
// order of the three introductions must match those indices, or a view would show another view's
// paragraph.
const TabTeachingTexts& DailyTrendsTexts() {
  // The opening paragraph is a static of its own, declared before texts so that it is initialized
  // first within this function; all three introductions begin with a copy of it, so a change to
  // these words shows in every view of the tab at once.
  static const QString opening = QString::fromUtf8(
      "Explore how to make detailed measurements of the Sun’s location in the sky throughout the "
      "day and year. Humans have used the Sun’s position in the sky to navigate and keep track of "
      "time and dates for millennia.");
  // Each introduction is a one-item list holding the opening joined with the list of one view's
  // paragraph, so the opening always comes first and the view's paragraph second. The answers are
  // fixed text: their numbers, such as 90° - 30° + 23.5° = 83.5° for 30°N at the northern summer
  // solstice, are written out rather than computed, so changing the solar model leaves them as
  // they are. The challenges keep the order of their numbered titles.
  static const TabTeachingTexts texts{
      .Introductions =
          {
              QStringList{opening} +
                  Paragraphs({"The yellow circles represent the hourly positions of the Sun when "
                              "it is above the horizon, and the gray circles when below the "
                              "horizon."}),
              QStringList{opening} +
                  Paragraphs({"Use this graph to identify the declination for a given day or "
                              "identify the day(s) for a given declination."}),
              QStringList{opening} +
                  Paragraphs({"Working with declination circles by hand is a useful way to "
                              "learn the concepts. Save and print copies for practice."}),
          },
      .IntroductionFor = IntroductionForView,
      .Challenges =
          {
              MakeChallenge(
                  "1) Sun Position",
                  "What time is sunrise and sunset at 64°S on February 13? How many hours of "
                  "daylight are there? In what directions does the Sun rise and set? Is the Sun "
                  "north or south at local noon?",
                  Paragraphs({
                      "Using the “North/South View”, sunrise is at about 4 AM and sunset at "
                      "about 20, that is 8 PM: 16 hours of daylight. The Sun rises about 33° "
                      "south of east and sets about 33° south of west. At local noon it stands "
                      "to the north, 40° above the horizon.",
                  })),
              MakeChallenge(
                  "2) Sun Position",
                  "What time is sunrise and sunset at 64°S on July 14? How many hours of "
                  "daylight are there? In what directions does the Sun rise and set? Is the Sun "
                  "north or south at local noon?",
                  Paragraphs({
                      "Using the “North/South View”, sunrise is at about 9:40 AM and sunset at "
                      "about 14:20, that is 2:20 PM: 4 hours 40 minutes of daylight. The Sun "
                      "rises about 58° north of east and sets about 58° north of west. At local "
                      "noon it stands to the north, only 4° above the horizon.",
                  })),
              MakeChallenge(
                  "3) Sun Angle",
                  "At an equinox, what is the local noon Sun angle (the angle of the Sun above "
                  "the horizon) at the equator? At the North Pole? At 30°S? How does the local "
                  "noon Sun angle relate to latitude?",
                  Paragraphs({
                      "During the equinox, the Sun is directly over the equator. At local noon it "
                      "stands 90° above the horizon at the equator, 0° (on the horizon) at the "
                      "North Pole and 60° above the horizon at 30°S: on an equinox the local noon "
                      "Sun angle is 90° - abs(latitude).",
                  })),
              MakeChallenge(
                  "4) Sun Angle",
                  "What is the local noon sun angle at 30°N on the Northern Hemisphere’s summer "
                  "solstice? On its winter solstice? How do latitude and declination together "
                  "set the local noon Sun angle of any place at any time of year?",
                  Paragraphs({
                      "90° - 30° + 23.5° = 83.5° on the summer solstice and 90° - 30° - 23.5° = "
                      "36.5° on the winter solstice. In the Northern Hemisphere (positive "
                      "latitudes) the local noon Sun angle is 90° - latitude + declination.",
                  })),
              MakeChallenge(
                  "5) Sun Angle",
                  "What is the local noon sun angle at 30°S on the Southern Hemisphere’s summer "
                  "solstice? On its winter solstice? How do latitude and declination together "
                  "set the local noon Sun angle of any place in the Southern Hemisphere at any "
                  "time of year?",
                  Paragraphs({
                      "90° - 30° + 23.5° = 83.5° on the southern summer solstice in December and "
                      "90° - 30° - 23.5° = 36.5° on the southern winter solstice in June. In the "
                      "Southern Hemisphere (negative latitudes) it is 90° + latitude - "
                      "declination.",
                  })),
              MakeChallenge(
                  "6) Local Noon",
                  "What is the relationship of the local noon Sun angle to the place and the "
                  "time of year?",
                  Paragraphs({
                      "In the Northern Hemisphere, which has positive latitudes, the local noon "
                      "Sun angle is 90° - latitude + declination; in the Southern Hemisphere, "
                      "with negative latitudes, it is 90° + latitude - declination. Subtract a "
                      "result above 90° from 180°.",
                  })),
              MakeChallenge(
                  "7) Horizon",
                  "What is the relationship of the angle between the declination circle and the "
                  "horizon to the place and the time of year?",
                  Paragraphs({"90° - abs(Latitude)"})),
              MakeChallenge("8) Poles",
                            "How does the Sun appear to move at the North Pole on March 21?",
                            Paragraphs({
                                "The Sun stays on the horizon all day, circling once around you.",
                            })),
              MakeChallenge(
                  "9) Hours Daylight",
                  "What is the average amount of sunshine per day over a year at the equator? At "
                  "the South Pole?",
                  Paragraphs({
                      "Answer: All latitudes experience an average of about 12 hours of sunlight "
                      "a day over a year. The equator gets 12 hours every day, while the poles "
                      "get about six months of continuous sunlight followed by six months of "
                      "darkness.",
                  })),
              MakeChallenge(
                  "10) Poles",
                  "If you are standing at the South Pole, in which direction does your first "
                  "step take you?",
                  Paragraphs({
                      "Your first step will always be toward the north, since every line of "
                      "longitude meets at the South Pole: every direction along the ground leads "
                      "north, and no step can take you farther south. Straight up is not south; "
                      "it is where the Earth’s axis points, toward the south celestial pole at "
                      "the zenith. Near the poles magnetic compasses work poorly, so travelers "
                      "there need special compasses.",
                  })),
              MakeChallenge(
                  "11) Local Noon",
                  "If local noon occurs when the Sun crosses your line of longitude, does local "
                  "noon exist at the North Pole?",
                  Paragraphs({
                      "Sun time cannot exist at either pole in the usual way. All lines of "
                      "longitude meet at the poles, so by this definition it is always local "
                      "noon while the Sun is above the horizon. Yet the Sun stays at the same "
                      "height all day and never reaches a highest point, so by the same "
                      "definition there is no local noon at all.",
                  })),
              MakeChallenge(
                  "12) Local Noon",
                  "What latitudes in the Southern Hemisphere have the Sun to their south at "
                  "local noon at some time of the year?",
                  Paragraphs({
                      "All latitudes between the equator (0°) and 23.5°S, the Tropic of "
                      "Capricorn; at the Tropic itself the noon Sun only reaches the zenith. The "
                      "equator belongs to neither hemisphere.",
                  })),
              MakeChallenge(
                  "13) Declination",
                  "When does the declination change most quickly? Which seasons begin at that "
                  "time of year?",
                  Paragraphs({
                      "Looking at the graph of the daily solar declination, the curve is "
                      "steepest, changing about 0.4° a day, at the equinoxes. In March spring "
                      "begins in the Northern Hemisphere and fall in the Southern; in September "
                      "fall begins in the north and spring in the south.",
                  })),
          },
      .BigIdeas = Paragraphs({
          "Local perspective is critical to think about where the Sun is seen in the sky at a "
          "given time: what matters is how your local horizon and zenith are oriented to the "
          "Earth’s axis of rotation and where the Earth is in its orbit. Every flat picture of "
          "the sky distorts something. In the “Map View” the Sun’s angle above the horizon "
          "changes faster toward the edges than toward the center; in the “East/West View” the "
          "directions east and west change most toward the edges of the horizon; and in the "
          "“North/South View” north and south do.",
          "At some point in time during the year, the Sun can be north, south, east and west of "
          "any place on the globe, except exactly at the poles, where there is only one "
          "direction: south at the North Pole and north at the South Pole.",
      }),
  };
  // Returns the one static object; the reference stays valid for the rest of the run, and no copy
  // is made for the caller.
  return texts;
}

}  // namespace corvanel
