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

std::span<const TabSpec* const> TabSpecs() {
  static const std::array<const TabSpec*, 7> tabs{
      &OverviewTab(),     &EarthOrbitTab(),   &EarthViewTab(), &DailyTrendsTab(),
      &YearlyTrendsTab(), &ApplicationsTab(), &AboutTab(),
  };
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
