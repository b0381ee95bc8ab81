/*
 * Keeps the introduction texts for the Applications topic menu as fixed paragraph lists, one list
 * for each of rows 0 to 3, in a table built once. ApplicationsIntroductionParagraphs looks a row
 * up after a range check. ApplicationsIntroduction joins that row's paragraphs with two copies of
 * the caller's line break between each pair.
 */
#include "diagrams/applications/topic_introductions.h"

#include <array>

namespace corvanel {

namespace {

constexpr const char* kOpening =
    "We use the timing of shadows, the duration of sunlight, and the location the Sun in the sky "
    "for buildings, technology, arts, and sports.";
constexpr const char* kAwnings =
    "Design awnings to allow sunlight to enter windows during the cold winter months and be "
    "blocked by the awning during the hot summer months.";
constexpr const char* kSundials =
    "Sundials have been used as a clock, a calendar, and even a compass. Explore shadow traces for "
    "any place on Earth on any day to see just how versatile they are.";
constexpr const char* kSunMarkerYellow =
    "The yellow circle represents the location of the Sun when it is above the horizon, and the "
    "black circle when it is below.";
constexpr const char* kBuildings =
    "Shadows of buildings impact how we design cities and energy-efficient buildings, what grows "
    "in nearby gardens, and more.";
constexpr const char* kSunMarkerYellowish =
    "The yellowish circle represents the location of the Sun when it is above the horizon, and "
    "the black circle when it is below.";
constexpr const char* kFooter = "Key terms and articles are in the menu bar.";

// Rows 0 to 3 of the topic menu; both awning topics share one text.
const std::array<QStringList, 4>& IntroductionTable() {
  // A function-local static, built on first use; both lookups below return references into this
  // one table.
  static const std::array<QStringList, 4> table{
      QStringList{kOpening, kAwnings, kFooter},
      QStringList{kOpening, kAwnings, kFooter},
      QStringList{kOpening, kSundials, kSunMarkerYellow, kFooter},
      QStringList{kOpening, kBuildings, kSunMarkerYellowish, kFooter},
  };
  return table;
}

}  // namespace

QStringList ApplicationsIntroductionParagraphs(std::int64_t topic) {
  // A negative row or one past the end, such as 4, gives an empty list instead of indexing outside
  // the table.
  if (topic < 0 || topic >= static_cast<std::int64_t>(IntroductionTable().size())) {
    return {};
  }
  return IntroductionTable()[static_cast<std::size_t>(topic)];
}

QString ApplicationsIntroduction(std::int64_t topic, const QString& lineBreak) {
  // An unknown row joins to an empty string; with lineBreak "\n", row 0 gives its three paragraphs
  // separated by "\n\n".
  return ApplicationsIntroductionParagraphs(topic).join(lineBreak + lineBreak);
}

}  // namespace corvanel
