/*
 * Builds the Daily Trends tab's text for a view-menu row. It joins a shared introduction, one
 * paragraph chosen by the row's group, and a closing pointer to the menu bar, with a doubled line
 * break between each.
 */
#include "diagrams/daily_trends/view_introductions.h"

namespace corvanel {

namespace {

const char* const kIntroduction =
    "Explore how to make detailed measurements of the Sun's location in the sky throughout the "
    "Day and year. Humans have used the Sun's position in the sky to navigate and keep track of "
    "time and dates for millennia.";

const char* const kSkyViews =
    "The yellow circles represent the hourly positions of the Sun when it is above the horizon, "
    "and the gray circles when below the horizon.";

const char* const kDeclinationGraph =
    "Use this graph to identify the declination for a given day or identify the day(s) for a "
    "given declination.";

const char* const kTemplates =
    "Working with declination circles by hand is a useful way to learn the concepts. Save and "
    "print copies for practice.";

const char* const kKeyTerms = "Key terms and articles are in the menu bar.";

}  // namespace

QString DailyTrendsViewIntroduction(int row, const QString& lineBreak) {
  // Templates is the fallback, so every row above 3 gets it, while any row below 3, negatives
  // included, gets the sky-view paragraph.
  const char* own = kTemplates;
  if (row < 3) {
    own = kSkyViews;
  } else if (row == 3) {
    own = kDeclinationGraph;
  }
  // The caller's break string is doubled to leave a blank line between paragraphs.
  const QString paragraphBreak = lineBreak + lineBreak;
  return QString::fromUtf8(kIntroduction) + paragraphBreak + QString::fromUtf8(own) +
         paragraphBreak + QString::fromUtf8(kKeyTerms);
}

}  // namespace corvanel
