// The main window's tabs by number: a tab's number is its place in the
// tab panel, counted from 0. The tabs' registry (tabs/tab_registry.cpp)
// lists them in this order and fails to compile when it does not; the
// diagrams, the model's per-tab slots and the window's start-up read the
// numbers here, so a new tab is numbered in one place.
#pragma once

#include <array>
#include <cstdint>

namespace corvanel {

enum TabNumber : std::int64_t {
  kOverviewTab,
  kEarthOrbitTab,
  kEarthViewTab,
  kDailyTrendsTab,
  kYearlyTrendsTab,
  kApplicationsTab,
  kAboutTab,
  kTabCount  // not a tab: how many there are
};

// The tabs whose latitude the model keeps (Latitude and LatitudeOut, by
// tab number): every diagram tab. The window starts each of them at 45°N;
// the others keep 0.0 and the empty text.
inline constexpr std::array kLatitudeTabs{kEarthOrbitTab, kEarthViewTab, kDailyTrendsTab,
                                          kYearlyTrendsTab, kApplicationsTab};

constexpr bool KeepsLatitude(std::int64_t tab) {
  for (const TabNumber kept : kLatitudeTabs) {
    if (kept == tab) return true;
  }
  return false;
}

// The highest tab number with a latitude: the upper bound of the model's
// per-tab arrays.
inline constexpr std::int64_t kLastLatitudeTab = [] {
  std::int64_t last = 0;
  for (const TabNumber kept : kLatitudeTabs) last = kept > last ? kept : last;
  return last;
}();

}  // namespace corvanel
