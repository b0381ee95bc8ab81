#include "tabs/tab_registry.h"

#include <array>
#include <stdexcept>
#include <string>

namespace corvanel {

// Each defined in its tab's file.
const TabSpec& OverviewTab();
const TabSpec& EarthOrbitTab();
const TabSpec& EarthViewTab();
const TabSpec& DailyTrendsTab();
const TabSpec& YearlyTrendsTab();
const TabSpec& ApplicationsTab();
const TabSpec& AboutTab();

namespace {

// Each tab under its number; the list's order is the tab panel's.
struct NumberedTab {
  TabNumber Number;
  const TabSpec& (*Spec)();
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

// Every number has its tab, at its own place in the list.
constexpr bool EachTabAtItsNumber() {
  for (std::size_t place = 0; place < kTabs.size(); ++place) {
    if (kTabs[place].Spec == nullptr) return false;
    if (kTabs[place].Number != static_cast<std::int64_t>(place)) return false;
  }
  return true;
}
static_assert(EachTabAtItsNumber(),
              "the tabs must be listed in the order of their numbers (model/tab_numbers.h)");

}  // namespace

std::span<const TabSpec* const> TabSpecs() {
  static const std::array<const TabSpec*, kTabCount> tabs = [] {
    std::array<const TabSpec*, kTabCount> specs{};
    for (std::size_t place = 0; place < kTabs.size(); ++place) {
      specs[place] = &kTabs[place].Spec();
      // A latitude bar writes its tab's slot in the model: a tab without
      // one would send it past the slots.
      for (const ControlSpec& row : specs[place]->Controls) {
        if (row.Shows == BarShows::TabLatitude &&
            !KeepsLatitude(static_cast<std::int64_t>(place))) {
          throw std::logic_error(std::string(row.Name) +
                                 " needs its tab's latitude slot: mark tab " +
                                 std::to_string(place) + " as keeping a latitude");
        }
      }
    }
    return specs;
  }();
  return tabs;
}

const TabSpec& TabAt(std::int64_t tab) {
  const std::span<const TabSpec* const> tabs = TabSpecs();
  if (tab < 0 || tab >= static_cast<std::int64_t>(tabs.size())) {
    throw std::out_of_range("no tab " + std::to_string(tab));
  }
  return *tabs[static_cast<std::size_t>(tab)];
}

namespace {

std::int64_t TabWhere(const QString& name, const char* TabSpec::*control) {
  const std::span<const TabSpec* const> tabs = TabSpecs();
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    const char* named = tabs[tab]->*control;
    if (named != nullptr && name == QLatin1String(named)) return static_cast<std::int64_t>(tab);
  }
  return -1;
}

}  // namespace

std::int64_t TabOfCanvas(const QString& canvas) { return TabWhere(canvas, &TabSpec::Canvas); }
std::int64_t TabOfLogo(const QString& logo) { return TabWhere(logo, &TabSpec::Logo); }
std::int64_t TabOfChallengeMenu(const QString& menu) {
  return TabWhere(menu, &TabSpec::ChallengeMenu);
}

const TabTeachingTexts& TeachingTexts(std::int64_t tab) {
  const TabSpec& spec = TabAt(tab);
  if (spec.Texts == nullptr) {
    throw std::out_of_range("no teaching texts for tab " + std::to_string(tab));
  }
  return spec.Texts();
}

}  // namespace corvanel
