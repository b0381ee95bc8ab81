#include "tabs/tab_registry.h"

#include <array>
#include <stdexcept>
#include <string>

namespace corvanel {

// Each defined in its tab's file.
const TabDefinition& OverviewTab();
const TabDefinition& EarthOrbitTab();
const TabDefinition& EarthViewTab();
const TabDefinition& DailyTrendsTab();
const TabDefinition& YearlyTrendsTab();
const TabDefinition& ApplicationsTab();
const TabDefinition& AboutTab();

namespace {

// Each tab under its number; the list's order is the tab panel's.
struct NumberedTab {
  TabNumber Number;
  const TabDefinition& (*Definition)();
};

constexpr std::array<NumberedTab, kTabCount> kTabs{{
    {kOverviewTab, &OverviewTab},
    {kEarthOrbitTab, &EarthOrbitTab},
    {kEarthViewTab, &EarthViewTab},
    {kDailyTrendsTab, &DailyTrendsTab},
    {kYearlyTrendsTab, &YearlyTrendsTab},
    {kApplicationsTab, &ApplicationsTab},
    {kAboutTab, &AboutTab},
}};

// Every number has its tab, at its own place in the list. A row left out
// leaves an empty one numbered 0 at the end, which this catches too (the
// functions' addresses cannot be compared in a constant expression when
// the sanitizers are on).
constexpr bool EachTabAtItsNumber() {
  for (std::size_t place = 0; place < kTabs.size(); ++place) {
    if (kTabs[place].Number != static_cast<std::int64_t>(place)) return false;
  }
  return true;
}
static_assert(EachTabAtItsNumber(),
              "the tabs must be listed in the order of their numbers (model/tab_numbers.h)");

}  // namespace

std::span<const TabDefinition* const> TabDefinitions() {
  static const std::array<const TabDefinition*, kTabCount> tabs = [] {
    std::array<const TabDefinition*, kTabCount> definitions{};
    for (std::size_t place = 0; place < kTabs.size(); ++place) {
      definitions[place] = &kTabs[place].Definition();
      // A latitude bar writes its tab's slot in the model: a tab without
      // one would send it past the slots.
      for (const ControlRow& row : definitions[place]->Controls) {
        if (row.Shows == BarShows::TabLatitude &&
            !KeepsLatitude(static_cast<std::int64_t>(place))) {
          throw std::logic_error(std::string(row.Name) +
                                 " needs its tab's latitude slot: mark tab " +
                                 std::to_string(place) + " as keeping a latitude");
        }
      }
    }
    return definitions;
  }();
  return tabs;
}

const TabDefinition& TabAt(std::int64_t tab) {
  const std::span<const TabDefinition* const> tabs = TabDefinitions();
  if (tab < 0 || tab >= static_cast<std::int64_t>(tabs.size())) {
    throw std::out_of_range("no tab " + std::to_string(tab));
  }
  return *tabs[static_cast<std::size_t>(tab)];
}

namespace {

std::int64_t TabWhere(const QString& name, const char* TabDefinition::*control) {
  const std::span<const TabDefinition* const> tabs = TabDefinitions();
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    const char* named = tabs[tab]->*control;
    if (named != nullptr && name == QLatin1String(named)) return static_cast<std::int64_t>(tab);
  }
  return -1;
}

}  // namespace

std::int64_t TabOfCanvas(const QString& canvas) { return TabWhere(canvas, &TabDefinition::Canvas); }
std::int64_t TabOfLogo(const QString& logo) { return TabWhere(logo, &TabDefinition::Logo); }
std::int64_t TabOfChallengeMenu(const QString& menu) {
  return TabWhere(menu, &TabDefinition::ChallengeMenu);
}

const TabTeachingTexts& TeachingTexts(std::int64_t tab) {
  const TabDefinition& definition = TabAt(tab);
  if (definition.Texts == nullptr) {
    throw std::out_of_range("no teaching texts for tab " + std::to_string(tab));
  }
  return definition.Texts();
}

}  // namespace corvanel
