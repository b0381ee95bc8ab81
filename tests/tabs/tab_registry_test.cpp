// The tabs' registry and their control rows as the window reads them:
// every name a tab's entry gives is a control of that tab's page, of the
// kind its use needs; a change asks its own tab's canvas to redraw; a
// stepper and a bar's labels belong to the bar's page; and each page holds
// its rows in the window's creation order.
#include <gtest/gtest.h>

#include <set>

#include "app/control_table.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

// The row of a named control, on the tab's page and of that kind.
void ExpectOnPage(const char* name, std::int64_t tab, ControlKind kind) {
  ASSERT_NE(name, nullptr);
  const ControlRow& row = ControlRowNamed(name);
  EXPECT_EQ(row.Tab, tab) << name;
  EXPECT_EQ(row.Kind, kind) << name;
}

TEST(TabRegistry, EveryControlATabNamesIsOnItsPageAndOfItsKind) {
  const std::span<const TabDefinition* const> tabs = TabDefinitions();
  ASSERT_EQ(tabs.size(), static_cast<std::size_t>(kTabCount));
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const TabDefinition& tab = *tabs[i];
    const auto t = static_cast<std::int64_t>(i);
    SCOPED_TRACE(tab.Title);
    EXPECT_FALSE(tab.Controls.empty());
    EXPECT_NE(tab.Paint, nullptr);
    EXPECT_NE(tab.Describe, nullptr);
    ExpectOnPage(tab.Canvas, t, ControlKind::Canvas);
    for (const char* bar : {tab.DayBar, tab.LatitudeBar, tab.TimeBar}) {
      if (bar != nullptr) ExpectOnPage(bar, t, ControlKind::ScrollBar);
    }
    for (const char* menu : {tab.ViewMenu, tab.ChallengeMenu}) {
      if (menu != nullptr) ExpectOnPage(menu, t, ControlKind::PopupMenu);
    }
    // A challenge menu writes into its text area and the logo shows the
    // answers: both need the tab's texts, and come together.
    EXPECT_EQ(tab.ChallengeMenu != nullptr, tab.ChallengeTextArea != nullptr);
    if (tab.ChallengeTextArea != nullptr) {
      ExpectOnPage(tab.ChallengeTextArea, t, ControlKind::TextArea);
    }
    if (tab.Logo != nullptr) ExpectOnPage(tab.Logo, t, ControlKind::Canvas);
    EXPECT_EQ(tab.Texts != nullptr, tab.Logo != nullptr);
    // Play's rows and clock time need a view menu and a day.
    EXPECT_TRUE(!tab.BarsUsedIn || tab.ViewMenu != nullptr);
    EXPECT_TRUE(!tab.ClockTime || tab.DayBar != nullptr);
  }
  EXPECT_THROW(TabAt(kTabCount), std::out_of_range);
  EXPECT_THROW(TabAt(-1), std::out_of_range);
}

TEST(TabRegistry, ChangesRedrawTheirOwnTabAndBarsKeepTheirLabelsAndSteppersOnTheirPage) {
  for (const ControlRow& row : ControlTable()) {
    SCOPED_TRACE(row.Name);
    if (row.Redraws != nullptr) {
      EXPECT_STREQ(row.Redraws, TabAt(row.Tab).Canvas);
    }
    for (const char* label : {row.Caption, row.ValueLabel}) {
      if (label != nullptr) ExpectOnPage(label, row.Tab, ControlKind::Label);
    }
    EXPECT_EQ(row.Shows == BarShows::Latitude, row.Keeps != nullptr);
    EXPECT_EQ(row.Shows == BarShows::TimeOfDay, row.ValueText != nullptr);
    if (row.Steps != nullptr) {
      ExpectOnPage(row.Steps, row.Tab, ControlKind::ScrollBar);
      EXPECT_EQ(row.Kind, ControlKind::Canvas);
    }
  }
}

// A latitude bar writes its own tab's slot in the model, whichever tab
// shows: every such tab has one, and the model's arrays reach it.
TEST(TabRegistry, EveryTabWithALatitudeBarHasItsSlotInTheModel) {
  const SolarModelState model;
  EXPECT_EQ(model.Latitude.UpperBound(), kLastLatitudeTab);
  EXPECT_EQ(model.LatitudeOut.UpperBound(), kLastLatitudeTab);
  int latitudeBars = 0;
  for (const ControlRow& row : ControlTable()) {
    if (row.Shows != BarShows::TabLatitude) continue;
    SCOPED_TRACE(row.Name);
    ++latitudeBars;
    ASSERT_GE(row.Tab, 0);
    ASSERT_LT(row.Tab, kTabCount);
    EXPECT_TRUE(KeepsLatitude(row.Tab));
    EXPECT_LE(row.Tab, kLastLatitudeTab);
    EXPECT_STREQ(TabAt(row.Tab).LatitudeBar, row.Name);
  }
  EXPECT_GT(latitudeBars, 0);
}

TEST(TabRegistry, EachPageHoldsItsRowsInTheWindowsCreationOrder) {
  std::set<int> places;
  for (const TabDefinition* tab : TabDefinitions()) {
    int last = 0;
    for (const ControlRow& row : tab->Controls) {
      if (row.Order == 0) continue;
      EXPECT_GT(row.Order, last) << row.Name;
      EXPECT_TRUE(places.insert(row.Order).second) << row.Name;
      last = row.Order;
    }
  }
  // The tab panel is made first, then every control of the pages.
  EXPECT_EQ(ControlTable().front().Kind, ControlKind::TabPanel);
  EXPECT_EQ(places.size() + 1, ControlTable().size());
  EXPECT_EQ(*places.begin(), 2);
}

}  // namespace
}  // namespace corvanel
