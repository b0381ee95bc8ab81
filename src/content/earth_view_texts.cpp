// The "Earth View" tab: the Earth lit at local noon, sunrise or sunset with
// the observer's horizon and zenith, and the latitudes shaded by daylight,
// noon Sun angle and solar energy. Times, hours and directions in the
// answers are those of the solar model for the days asked about.
#include "content/tab_texts.h"

namespace corvanel {

// Like the other tab builders, this returns one object built on the first call and kept for the
// run. Building it calls EarthOrbitTexts, so the first call here also builds the Earth's Orbit
// texts if nothing has yet. Both are function-local statics, so neither depends on the order in
// which the two are first called. That tab's third Big Idea, on the Sun's distance and parallel
// rays, is shared rather than repeated, so rewording it there rewords it here.
const TabTeachingTexts& EarthViewTexts() {
  // No OpeningIntroduction is named, so it keeps its default value, and Introductions holds a
  // single entry of two paragraphs. The Sun-position answers follow one rule: daylight is 24 hours
  // times the lit fraction of the latitude circle, and sunrise and sunset sit half of that either
  // side of noon. At 49°N on January 1 a third is lit, 8 hours, so 12 − 4 = 8 AM and 12 + 4 = 16,
  // 4 PM. On July 4 two thirds are lit, 16 hours, giving 4 AM and 8 PM.
  static const TabTeachingTexts texts{
      .Introductions = {Paragraphs({
          "This view is from the Earth’s perspective so the Sun appears to be moving.  This is "
          "similar to what is experienced in a moving car - the landscape appears to be moving "
          "relative to those inside the car.",
          "How intensely sunlight heats the ground depends on the orientation of the horizon to "
          "the Sun. If sunlight is parallel to the horizon, there is no heating.  The most "
          "intense heating occurs when the horizon is perpendicular to the sunlight.",
      })},
      .Challenges =
          {
              MakeChallenge(
                  "1) Horizon",
                  "How is the horizon oriented relative to the Earth’s axis of rotation at the "
                  "equator? At the North Pole? At the South Pole? How does this relate to "
                  "latitude?",
                  Paragraphs({
                      "At the equator the horizon is parallel to the Earth’s axis of rotation, and "
                      "at the North and South Poles it is perpendicular to the axis. The angle "
                      "between the horizon and the axis equals the latitude, north or south.",
                  })),
              MakeChallenge(
                  "2) Zenith",
                  "How is the zenith oriented relative to the Earth’s axis of rotation at the "
                  "equator? At the North Pole? At the South Pole? How does this relate to "
                  "latitude?",
                  Paragraphs({
                      "At the equator the zenith is perpendicular to the Earth’s axis of rotation, "
                      "and at the North and South Poles it is parallel to the axis. The angle "
                      "between the zenith and the axis is 90° minus the latitude, north or south.",
                  })),
              MakeChallenge(
                  "3) Peak Solar Energy",
                  "What latitudes experience 100% peak solar energy at some time of the year? "
                  "When? Are these latitudes known for being warm?",
                  Paragraphs({
                      "100% peak solar energy occurs when the Sun is directly overhead at local "
                      "noon. That happens only between 23.5°N and 23.5°S, inclusive: in the "
                      "tropics, on one or two days a year. The tropics are known for weather "
                      "that is warm to hot all year.",
                  })),
              MakeChallenge(
                  "4) Daily Solar Energy",
                  "What latitudes experience the greatest total daily solar energy at some time "
                  "of the year? When? Are these latitudes known for being warm?",
                  Paragraphs({
                      "The Poles during their corresponding summer solstice receive the greatest "
                      "total daily solar energy, as the Sun stays up all 24 hours. Yet the poles "
                      "are not warm: snow and ice reflect much of the sunlight, the Sun stays "
                      "low, and these spells of strong sunshine are fairly short.",
                  })),
              MakeChallenge(
                  "5) Sun Position",
                  "What time is sunrise and sunset at 49°N on January 1? How many hours of "
                  "daylight are there? In what directions does the Sun rise and set? Is the Sun "
                  "north or south at local noon?",
                  Paragraphs({
                      "One third of the 49°N latitude circle is in the illuminated half on "
                      "January 1, so there are about 24 × 1/3 = 8 hours of daylight. Sunrise is "
                      "near 12 - 8/2 = 8 AM and sunset near 12 + 8/2 = 16, that is 4 PM. The Sun "
                      "rises about 37° south of east and sets about 37° south of west, and at "
                      "local noon it stands to the south.",
                  })),
              MakeChallenge(
                  "6) Sun Position",
                  "What time is sunrise and sunset at 49°N on July 4? How many hours of "
                  "daylight are there? In what directions does the Sun rise and set? Is the Sun "
                  "north or south at local noon?",
                  Paragraphs({
                      "Two thirds of the 49°N latitude circle is in the illuminated half on July "
                      "4, so there are about 24 × 2/3 = 16 hours of daylight. Sunrise is near 12 "
                      "- 16/2 = 4 AM and sunset near 12 + 16/2 = 20, that is 8 PM. The Sun rises "
                      "about 36° north of east and sets about 36° north of west, and at local "
                      "noon it stands to the south.",
                  })),
              MakeChallenge(
                  "7) Sun Angle",
                  "At an equinox, what is the local noon Sun angle (the angle of the Sun above "
                  "the horizon) at the equator? At the North Pole? At 30°N? How does the local "
                  "noon Sun angle relate to latitude?",
                  Paragraphs({
                      "During the equinox, the Sun is directly over the equator. At local noon "
                      "it stands 90° above the horizon at the equator (straight overhead), 0° "
                      "at the North Pole (on the horizon) and 60° above the horizon at 30°N. At "
                      "an equinox the local noon Sun angle is 90° - abs(latitude); the absolute "
                      "value takes care of the negative latitudes of the Southern Hemisphere.",
                  })),
          },
      .BigIdeas =
          QStringList{
              QString::fromUtf8(
                  "Being on Earth it appears the Sun moves across the sky, but this motion is "
                  "only apparent: it is the Earth that rotates and orbits. The Earth’s obliquity "
                  "changes our view of the Sun through the year."),
              // The same paragraph as on the "Earth's Orbit" tab.
              EarthOrbitTexts().BigIdeas.at(2),
          } +
          Paragraphs({
              "Our 24-hour day is based on the Sun’s apparent motion, not on one 360° turn "
              "of the Earth. While the Earth turns, it also moves along its orbit, so it must "
              "turn about 361°, a little more than once, before the Sun is back in the same "
              "place in the sky.",
              // Two lines: the time rule, then the direction rule.
              "Symmetry of Day: For a given place and day of the year, 12 - sunrise = "
              "sunset - 12 and \rsunrise is as far north or south of east as sunset is north "
              "or south of west.",
              "Symmetry of seasons: maximum hours daylight at a latitude equal its maximum "
              "hours of darkness.",
              "Total daily solar energy depends on how long the Sun is above the horizon and "
              "how high it climbs in the sky.",
          }),
  };
  // BigIdeas joins a braced two-item QStringList with Paragraphs through operator+, giving 2 + 4 =
  // 6 paragraphs in that order. The 361° figure is one turn plus a day's orbital advance: 360 +
  // 360 / 365.25 ≈ 360.99°. The "\r" in the Symmetry of Day paragraph breaks it into its two
  // lines. Its time rule matches the answers above: 12 − 8 = 16 − 12 = 4. The equinox rule gives
  // 90 − |−30| = 60° at 30°S, the same as at 30°N.
  return texts;
}

}  // namespace corvanel
