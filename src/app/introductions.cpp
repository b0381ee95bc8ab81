#include "app/introductions.h"

#include <array>

namespace corvanel {

namespace {

// One row per diagram tab, 1 to 5; paragraphs in order.
const std::array<QStringList, 5>& IntroductionTable() {
  static const std::array<QStringList, 5> table = {
      QStringList{
          "Explore how the Earth orbits its Sun. Note how the Earth's axial tilt orients the "
          "illuminated half of the globe. The tilt, or obliquity, shifts the amount of heating "
          "between the hemispheres during the year.",
          "Key terms and articles are in the menu bar.",
      },
      QStringList{
          "This view is from the Earth's perspective, so the Sun appears to be moving. This is "
          "like riding in a car: the landscape appears to move relative to the people inside it, "
          "while it is the car that moves.",
          "How intensely sunlight heats the ground depends on the orientation of the horizon to "
          "the Sun. If sunlight is parallel to the horizon, there is no heating. The most intense "
          "heating happens when the sunlight is perpendicular to the horizon.",
          "Key terms and articles are in the menu bar.",
      },
      QStringList{
          "Explore how to make detailed measurements of the Sun's location in the sky throughout "
          "the day and year. Humans have used the Sun's position in the sky to navigate and keep "
          "track of time and dates for millennia.",
          "The yellow circles represent the hourly positions of the Sun when it is above the "
          "horizon, and the gray circles when below the horizon.",
          "Key terms and articles are in the menu bar.",
      },
      QStringList{
          "Compare yearly patterns between two latitudes on the Earth. See which have greater "
          "seasonal changes, and compare the timing of seasonal patterns between hemispheres.",
          "If you have explored 'Earth's Orbit', 'Earth View', and 'Daily Trends', try "
          "predicting trends before selecting new latitudes.",
          "Key terms and articles are in the menu bar.",
      },
      QStringList{
          "We use the timing of shadows, the duration of sunlight, and the place of the Sun in "
          "the sky for buildings, technology, arts, and sports.",
          "Design awnings to allow sunlight to enter windows during the cold winter months and "
          "be blocked by the awning during the hot summer months.",
          "Key terms and articles are in the menu bar.",
      },
  };
  return table;
}

}  // namespace

QStringList OpenIntroductionParagraphs(int tab) {
  if (tab < 1 || tab > 5) {
    return {};
  }
  return IntroductionTable()[static_cast<std::size_t>(tab - 1)];
}

QString OpenIntroduction(int tab, const QString& lineBreak) {
  return OpenIntroductionParagraphs(tab).join(lineBreak + lineBreak);
}

}  // namespace corvanel
