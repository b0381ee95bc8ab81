// The "Earth's Orbit" tab: how the orbit and the tilt of the axis make day
// and night and the seasons. Day numbers and season lengths are those the
// tab's diagram computes.
#include "content/tab_texts.h"

namespace corvanel {

namespace {

// The introduction, the Earth orbiting the Sun as named: "the Sun" in the
// challenge menu's copy, "its Sun" in the one the window writes as it opens.
QStringList Introduction(const char* sun) {
  // Builds a one-paragraph list from the fixed prefix, the Sun's name converted from UTF-8, and
  // the rest of the sentence. Called with "its Sun", the result begins "Explore how the Earth
  // orbits its Sun.  Note how", keeping the two spaces after the period that the literal carries.
  // Both uses below go through here, so a change in wording reaches the challenge menu's
  // introduction and the opening one alike.
  return {
      QStringLiteral("Explore how the Earth orbits ") + QString::fromUtf8(sun) +
      QStringLiteral(
          ".  Note how the illuminated half is oriented due to the Earth’s axial tilt.  The tilt "
          "or obliquity changes the amount of heating between the hemispheres throughout the "
          "year.")};
}

}  // namespace

// Returns one object, built on the first call and kept for the rest of the run, so callers may
// hold the reference. The Earth View texts copy the third Big Idea from here by index. The order
// of BigIdeas below is therefore part of that tab's content: inserting or removing a paragraph
// before the third one changes what Earth View shows, and leaving fewer than three paragraphs puts
// that index out of range.
const TabTeachingTexts& EarthOrbitTexts() {
  // The designated initializers must follow the order in which TabTeachingTexts declares its
  // members, and members not named keep their default values. The day numbers in the fourth answer
  // fit the season lengths it quotes: spring runs from day 80 to 172, 92 days; summer from 172 to
  // 265, 93 days; fall from 265 to 355, 90 days; winter from 355 round to day 80 of the next year,
  // 10 + 80 = 90 days; together 365.
  static const TabTeachingTexts texts{
      .Introductions = {Introduction("the Sun")},
      .OpeningIntroduction = Introduction("its Sun"),
      .Challenges =
          {
              MakeChallenge(
                  "1) Daylight Hours",
                  "On January 1, what latitude(s) has(have) 24 hours of daylight? On March 21? "
                  "On June 21?",
                  Paragraphs({
                      "The percentage of a latitude circle in the illuminated half is the "
                      "percentage of the day in daylight; a fully lit circle means 24 hours of "
                      "sunshine. January 1: from about 67°S to the South Pole. March 21: every "
                      "circle is about half lit, so every latitude has close to 12 hours of "
                      "daylight; only at the poles, where the circle shrinks to a point, does "
                      "the Sun circle along the horizon all day. In this program the Sun stands "
                      "0.04° south of the equator that day, so the South Pole counts 24 hours "
                      "of daylight and the North Pole none. June 21: from about 66.5°N to the "
                      "North Pole.",
                  })),
              MakeChallenge(
                  "2) Rotation",
                  "Based on your experience living on the Earth, which way does the Earth "
                  "rotate?",
                  Paragraphs({
                      "If you answered “counterclockwise”, then you pictured the Earth from "
                      "above the North Pole. Seen from above the South Pole, the same rotation is "
                      "clockwise, so “counterclockwise” is only half the answer. “From west to "
                      "east” is true in both hemispheres and from every point of view. Because "
                      "the Earth turns toward the east, the Sun rises in the east and sets in the "
                      "west, and the east coast of a continent sees sunrise before its west "
                      "coast does.",
                  })),
              MakeChallenge(
                  "3) Orbit", "Which way does the Earth orbit the Sun?",
                  Paragraphs({
                      "Using the Orbit View simulation shows that the Earth orbits the Sun "
                      "counterclockwise when seen from above the orbit (“View from Above”) and "
                      "clockwise when seen from below it (“View from Below”), just as it "
                      "rotates.",
                  })),
              MakeChallenge(
                  "4) Seasons",
                  "When do the equinoxes occur? When do the solstices occur? What pattern does "
                  "each show?",
                  Paragraphs({
                      "The solstices occur when the Earth’s axis is tilted most toward or most "
                      "away from the Sun. The equinoxes occur when the axis is tilted neither "
                      "toward nor away from the Sun.",
                      "The equinoxes occur about March 20 (day 80, Mar 21, in this program) and "
                      "September 22 (day 265), and the solstices about June 21 (day 172) and "
                      "December 21 (day 355), counting the days of the year as this simulation "
                      "does.",
                      "March 20 (+/- a day) is the first day of spring in the Northern "
                      "Hemisphere and of fall in the Southern Hemisphere. June 21 (+/- a day) "
                      "begins summer in the north and winter in the south. September 22 (+/- a "
                      "day) begins fall in the north and spring in the south. December 21 (+/- a "
                      "day) begins winter in the north and summer in the south. These are the "
                      "astronomical seasons; weather services often start the seasons on the "
                      "first day of the month instead.",
                      "Each of these days represents the start of a season. Counted in days, the "
                      "northern spring (92 days) and summer (93 days) are longer than fall (90 "
                      "days) and winter (90 days), because the Earth’s orbit is slightly "
                      "eccentric.",
                  })),
          },
      .BigIdeas = Paragraphs({
          "Half the globe is illuminated by the Sun at any moment, and the Earth’s rotation "
          "carries each place through the lit half and the dark half, which makes the day/night "
          "heating cycle. A latitude circle that lies wholly in the lit half has 24 hours of "
          "daylight; one wholly in shadow has 24 hours of darkness. The seasons come from the "
          "cyclic, uneven illumination of the two hemispheres caused by the obliquity, the tilt "
          "of the Earth’s axis.",
          "Throughout its orbit, the Earth’s axis keeps its tilt and points the same way in "
          "space. The Earth’s spin steadies it like a top, and the Moon, orbiting with the "
          "Earth, keeps the tilt stable.",
          "The Earth is 93 million miles (150 million kilometers) from the Sun, so far that the "
          "Sun’s rays reach the Earth parallel to each other.",
          "From a perspective outside our orbit, it is the Earth that moves around the Sun, not "
          "the Sun around the Earth.",
          "Eccentricity is the deviation of Earth’s orbit from a perfect circle: 0 is a circle, "
          "and values close to 1 are long, thin ellipses. The Earth’s eccentricity is only "
          "0.0167 (this simulation uses 0.017), so the short axis of its orbit is 99.986% as "
          "long as the long axis, and the orbit looks like a circle. On a circular orbit the "
          "Earth would advance 360/365.25 degrees, just under 1 degree, every day.",
      }),
  };
  // The reference stays valid for the whole run. The last Big Idea's figures follow from its
  // numbers: the short axis is sqrt(1 − 0.017²) ≈ 0.99986 of the long axis, the 99.986% quoted,
  // and 360 / 365.25 ≈ 0.986°, the daily advance called just under 1 degree. Changing the
  // eccentricity changes the first figure.
  return texts;
}

}  // namespace corvanel
