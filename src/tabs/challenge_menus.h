// The challenge menu of a diagram tab: row 0 "Challenges" writes the tab's
// introduction into the tab's text area (the one its view or topic menu
// chooses, where the tab has several), row k the question of challenge k
// alone, any other row nothing at all.
#pragma once

namespace corvanel {

class TabHost;
struct TabDefinition;

void ChallengeMenuChanged(TabHost& host, const TabDefinition& tab);

}  // namespace corvanel
