// What the "Daily Trends" view menu and the "Applications" topic menu do
// before their diagram redraws, and the time the "Applications" time bar
// reads as.
#pragma once

#include <QString>

#include <cstdint>

namespace corvanel {

class TabHost;

void ApplicationsTopicChanged(TabHost& host);
QString ApplicationsTimeOfDay(const TabHost& host, std::int64_t timeStep);

}  // namespace corvanel
