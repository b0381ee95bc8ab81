// The "Yearly Trends" tab: year-long patterns of two latitudes, day/night
// heating, the seasons and the climate regimes. Distances, energies and
// season lengths in the answers are those of the solar model; the real
// Earth's season lengths stand beside the model's.
#include "content/tab_texts.h"

namespace corvanel {

namespace {

// The orbit's part in the heating, told for the day/night cycles (challenge
// 2) and for the seasons (challenge 3): one paragraph but for its last words.
QString EccentricityParagraph(const char* heating) {
  // The fixed text is converted from UTF-8 because it holds typographic apostrophes. Only the
  // final word varies: challenge 2 passes "diurnal" and challenge 3 "seasonal", which ends the
  // paragraph "...the range of seasonal heating of a latitude over the year." The literal pieces
  // supply the spaces on both sides, so the argument must be a single bare word. The 7% follows
  // from the inverse square of the stated distances: (1.017 / 0.983)² ≈ 1.070.
  return QString::fromUtf8(
             "The Earth’s orbit is not circular, but slightly elliptical. When the Earth is "
             "nearer the Sun, the Sun’s radiation is more concentrated, because its intensity "
             "falls off with the square of the distance. The Earth is nearest the Sun at "
             "perihelion, in early January (about 0.983 astronomical units, 147 million km), and "
             "farthest at aphelion, in early July (about 1.017 astronomical units, 152 million "
             "km), so sunlight at perihelion is about 7% more intense. That is why the South "
             "Pole’s greatest total daily solar energy, at its summer solstice in December, is "
             "higher than the North Pole’s in June: about 13.5 kWh/m² against 12.7 kWh/m² in "
             "this simulation. So the eccentricity of the orbit affects the range of ") +
         QString::fromUtf8(heating) + QStringLiteral(" heating of a latitude over the year.");
}

}  // namespace

// Built on the first call as a function-local static, so the texts exist once and the returned
// reference stays valid for the rest of the program. The designated initializers name only
// Introductions, Challenges and BigIdeas, in the struct's declaration order as C++ requires.
// IntroductionFor therefore stays null and OpeningIntroduction stays empty. As a result,
// IntroductionText ignores the menu row and gives the single introduction, and the window opens
// with that same introduction plus the footer.
const TabTeachingTexts& YearlyTrendsTexts() {
  // Challenge k sits at entry k - 1, so menu rows "1)" to "4)" line up with entries 0 to 3, and a
  // heading reads, for example, "Answer 4) Climate Regimes: What factors create...". The answers
  // of challenges 2 and 3 are concatenated lists, so the shared eccentricity paragraph lands
  // between their own paragraphs. Worked figures for challenge 2: at latitude 40 the noon Sun
  // angles are 90 - 40 + 23.5 = 73.5° and 90 - 40 - 23.5 = 26.5°. Also, sin 66.5° ≈ 0.917 gives
  // the equator's 91.7%, and sin 23.5° ≈ 0.40 the poles' 40%.
  static const TabTeachingTexts texts{
      .Introductions = {Paragraphs({
          "Compare yearly patterns between two latitudes on the Earth.  See which have greater "
          "seasonal changes and compare the timing of seasonal patterns between hemispheres.",
          "If you have explored “Earth’s Orbit”, “Earth View”, and “Daily Trends”, try "
          "predicting trends before selecting new latitudes.",
      })},
      .Challenges =
          {
              MakeChallenge(
                  "1) Symmetry of Patterns",
                  "Compare 15°N to 15°S, 30°N to 30°S, 60°N to 60°S and 75°N to 75°S. How do "
                  "the patterns differ? How are they alike? Are the values exactly symmetric "
                  "around the seasons? Which latitudes show seasonal asymmetries?",
                  Paragraphs({
                      "The north/south latitude pairs are offset by two seasons, about six months, "
                      "and otherwise are nearly identical. The clearest asymmetry is in the total "
                      "daily solar energy: the southern summers get more of it and the southern "
                      "winters less than the northern ones, because of the eccentricity of the "
                      "Earth’s orbit. It shows at all latitudes, but most at low ones, where the "
                      "seasons change the energy least.",
                  })),
              MakeChallenge(
                  "2) Diurnal Heating Patterns",
                  "What factors create the largest day/night temperature differences? The "
                  "least?",
                  Paragraphs({
                      "Half the Earth is illuminated by the Sun at any time. A surface that "
                      "absorbs sunlight warms up, and in darkness it cools by giving off its own "
                      "radiation (see “Beam Spread and Energy Budgets” under Support Documents "
                      "in the menu bar). As the Earth rotates, most latitudes pass through the "
                      "lit half and the dark half every day, which creates day/night, or "
                      "diurnal, heating cycles.",
                      "Diurnal heating depends on the hours of daylight: a place heats while the "
                      "Sun is above the horizon and cools while it is dark. There is no diurnal "
                      "cooling at the poles while the Sun stays up for 24 hours, which there "
                      "lasts about six months.",
                      "The higher the Sun is above the horizon, the less its beam spreads over "
                      "the ground and the more intense the heating around local noon. A "
                      "latitude’s noon Sun angles at the two solstices are 90° - latitude + "
                      "obliquity and 90° - latitude - obliquity, with the obliquity 23.5° and "
                      "southern latitudes taken as positive. A value above 90° means the Sun is "
                      "past the zenith: subtract it from 180° (in the tropics the Sun also "
                      "passes straight overhead between the solstices). A value below 0° means "
                      "the Sun stays below the horizon all day.",
                      "The lowest the Sun is at local noon at the equator is 66.5° (90° - "
                      "23.5°), at the solstices, and even then it delivers 91.7% of the "
                      "radiation of an overhead Sun. The equator also has 12 hours of sunlight "
                      "every day of the year. So we might expect the equator to have the largest "
                      "day/night heating cycles. Water, with one of the highest heat capacities "
                      "of any natural material, changes that: the oceans and the moist air of "
                      "the tropics store heat and damp the cycle, a story for another time.",
                      "At the poles, the local noon Sun angle ranges from 23.5° at the summer "
                      "solstice to 0° at the equinoxes. The poles have about six months of light "
                      "and six months of darkness, yet because of beam spread they receive at "
                      "most 40% of the sunlight an overhead Sun would bring, and snow and ice "
                      "reflect much of that back to space. While the Sun stays up there is no "
                      "day/night cycle, only steady, weak heating; while it stays down, the "
                      "surface cools continually by giving off radiation.",
                      "The area between 23.5° and 66.5° latitude, north and south, has the "
                      "largest yearly range of local noon Sun angle: twice the obliquity, 47°. "
                      "These midlatitudes also see large changes in the hours of sunlight, from "
                      "long summer days to short winter days. So the strength of their diurnal "
                      "heating changes the most over the year.",
                  }) + QStringList{EccentricityParagraph("diurnal")} +
                      Paragraphs({
                          "Combining these, Earth’s tropics experience consistent day/night "
                          "heating cycles all year, with close to 12 hours of daylight every day "
                          "and a Sun near the zenith at local noon. The midlatitudes experience a "
                          "large yearly range of day/night cycles: long days with a high Sun in "
                          "summer, long nights with a low Sun in winter. The polar regions "
                          "experience little to no diurnal heating: up to six months of daylight "
                          "and up to six months of darkness, with the Sun always low in the sky. "
                          "Repeated through the year, these daily patterns of heating and "
                          "cooling set the stage for the climate regimes of challenge 4.",
                      })),
              MakeChallenge(
                  "3) Seasons",
                  "What factors create the largest temperature differences between seasons?",
                  Paragraphs({
                      "If the entire latitude circle is in the illuminated half, that latitude "
                      "has 24 hours of daylight; if it is entirely in shadow, 24 hours of "
                      "darkness. The seasons come from the cyclical, uneven illumination of the "
                      "two hemispheres caused by the obliquity, the tilt of the Earth’s axis. "
                      "With no obliquity, and an orbit as nearly circular as the Earth’s, there "
                      "would be just one season everywhere, all year long: hot in the tropics, "
                      "temperate in the midlatitudes and frigid in the polar regions. Summer is "
                      "the season with the most sunlight, with the longest days and the highest "
                      "Sun. Winter has the least, with the shortest days and the lowest Sun. "
                      "Spring and fall are the transitional seasons, with days close to 12 "
                      "hours long and the Sun at middling heights.",
                  }) + QStringList{EccentricityParagraph("seasonal")} +
                      Paragraphs({
                          "Earth’s obliquity alters the intensity of the seasonal change in the "
                          "midlatitudes: the greater the tilt, the stronger the contrast between "
                          "summer and winter. The eccentricity alters the durations of the "
                          "seasons. This simulation moves the Earth along its orbit at an even "
                          "pace, so its seasons differ in length only because the Sun stands off "
                          "the center of the orbit: the line through the two equinoxes cuts the "
                          "orbit into unequal parts, and the part with aphelion, the northern "
                          "spring and summer, is the longer. In this simulation the Northern "
                          "Hemisphere’s winter lasts 90 days, spring 92, summer 93 and fall 90. "
                          "The real Earth also moves faster when it is nearer the Sun, around "
                          "perihelion in early January, which adds to the difference: winter "
                          "lasts about 89.0 days, spring 92.8, summer 93.6 and fall 89.8. The "
                          "seasons are still of similar length, and where they fall in the year "
                          "shifts only slowly, over thousands of years.",
                      })),
              MakeChallenge(
                  "4) Climate Regimes",
                  "What factors create the Earth’s climate regimes: the tropics, midlatitudes "
                  "and polar regions?",
                  Paragraphs({
                      "Based on analyzing diurnal heating/cooling cycles and the seasons, the "
                      "Earth has three climate regimes. The tropics are consistently warm: they "
                      "get about 12 hours of daylight every day and a high noon Sun all year, so "
                      "every day brings strong heating and the seasons differ little. The "
                      "temperate midlatitudes have four distinct seasons, because the strength "
                      "of their day/night heating changes greatly over the year, with long days "
                      "and a high Sun in summer and short days and a low Sun in winter. The "
                      "frigid polar regions have long periods of darkness, up to six months at "
                      "the poles, and a Sun that stays low even in summer. Their winters are "
                      "bitterly cold, and their short summers climb only a little above "
                      "freezing, staying colder over ice than over land.",
                  })),
          },
      .BigIdeas = Paragraphs({
          "Ultimately, the day/night heating cycles create the seasonal temperature changes and "
          "the climate regimes.",
          "Earth’s rotation, its spherical shape, the tilt of its axis and its orbit around the "
          "Sun create the diurnal heating/cooling cycles, the seasonal temperature changes and "
          "the climate regimes.",
          "There is a symmetry of the seasons between the hemispheres.",
          "The equator does not have its most intense Sun at a solstice, but at the equinoxes.",
          "Outside the tropics (poleward of 23.5° north and south), diurnal heating changes "
          "fastest near the equinoxes and slowest around the solstices.",
      }),
  };
  // The model season lengths in challenge 3 add up to 90 + 92 + 93 + 90 = 365 days and the real
  // ones to 365.2, so changing one season's figure shifts the total. With four challenges,
  // ChallengeAreaText gives a question for rows 1 to 4 and the empty text for any other nonzero
  // row. BigIdeasText appends all five Big Ideas paragraphs after any answer block.
  return texts;
}

}  // namespace corvanel
