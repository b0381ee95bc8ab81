// The main window's tabs, in the order the tab panel shows them: a tab's
// number is its place in this list, and the list is kept in the order of
// the numbers model/tab_numbers.h gives (checked when it compiles).
#pragma once

#include <QString>

#include <cstdint>
#include <span>

#include "model/tab_numbers.h"
#include "tabs/tab_definition.h"

namespace corvanel {

std::span<const TabDefinition* const> TabDefinitions();

// The tab of that number; throws std::out_of_range for any other number.
const TabDefinition& TabAt(std::int64_t tab);

// The number of the tab whose canvas, logo or challenge menu has that
// name; -1 for none.
std::int64_t TabOfCanvas(const QString& canvas);
std::int64_t TabOfLogo(const QString& logo);
std::int64_t TabOfChallengeMenu(const QString& menu);

// The teaching texts of a tab; throws std::out_of_range for a tab without
// any.
const TabTeachingTexts& TeachingTexts(std::int64_t tab);

}  // namespace corvanel
