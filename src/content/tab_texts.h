// The teaching texts of each tab, one builder per tab; each tab's entry in
// the tabs' registry names its own.
#pragma once

#include "content/teaching_texts.h"

namespace corvanel {

const TabTeachingTexts& OverviewTexts();
const TabTeachingTexts& EarthOrbitTexts();
const TabTeachingTexts& EarthViewTexts();
const TabTeachingTexts& DailyTrendsTexts();
const TabTeachingTexts& YearlyTrendsTexts();
const TabTeachingTexts& ApplicationsTexts();
// The introductions the "Applications" topic menu writes: the "Sundials"
// one names the Sun marker "yellow" where the challenge menu's says
// "yellowish".
const TabTeachingTexts& ApplicationsTopicTexts();

// UTF-8 literals to paragraphs.
QStringList Paragraphs(std::initializer_list<const char*> texts);

}  // namespace corvanel
