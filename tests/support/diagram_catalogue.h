// The diagrams and pages the quality harness drives, each with the controls
// that set its parameters, as the tabs' registry and their control rows
// give them: a tab joins the sweeps and the benchmark by its registry entry.
#pragma once

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvanel {

class CorvanelWindow;

struct DiagramUnderTest {
  std::string Name;  // "EarthOrbit", "OverviewPage": for traces and benchmark names
  std::int64_t Tab;
  const char* Canvas;
  bool Page;  // a page of text rather than a diagram
  QSize DesignSize;
  const char* DayBar;       // null when the diagram has no day
  const char* LatitudeBar;  // null when the diagram has no latitude
  const char* TimeBar;      // null when the diagram has no time of day
  const char* ViewMenu;     // null when the diagram has one view
  // The tab's check boxes, in creation order.
  std::vector<const char*> CheckBoxes;
  // Its check boxes act on what each other draws, beyond pairs: the sweeps
  // take every combination of them rather than CheckStates' pairs.
  bool ChecksActTogether = false;
  // Further scroll bars and sliders (a second latitude, the time of day,
  // lengths, a size): each is dragged through its whole range on the key
  // days and latitudes, with every menu row and check-box state.
  std::vector<const char*> OtherBars = {};
  // Further menus (a second view menu, a season), the challenge menu left
  // out: every row of each is combined with every row of the view menu.
  std::vector<const char*> OtherMenus = {};
};

// In tab order.
const std::vector<DiagramUnderTest>& DiagramsUnderTest();
// The entry of that name; throws std::out_of_range when there is none.
const DiagramUnderTest& DiagramNamed(const std::string& name);

// Every combination of menu rows: the view menu's rows with -1 (no row
// chosen) first, crossed with every row of each further menu. Each entry
// lists the view menu's row, then one row per further menu.
std::vector<std::vector<int>> MenuRows(CorvanelWindow& w, const DiagramUnderTest& d);

// The states of a diagram's check boxes the sweeps paint (bit i for check
// box i): each box on and off, and each pair of boxes in all four of their
// states, in a few states rather than every combination; every
// combination where the boxes act together.
std::vector<unsigned> CheckStates(const DiagramUnderTest& d);
// Such states for that many boxes, pairs only.
std::vector<unsigned> PairwiseCheckStates(std::size_t boxes);

// A readable name of one entry of MenuRows, for traces and benchmark names.
std::string MenuRowsName(const std::vector<int>& rows);

// Sets the diagram's controls as a user would leave them: day and latitude
// through their bars (so the bars' handlers run), the menus' rows (one
// entry of MenuRows) and the check boxes' states (bit i of checks for check
// box i).
void SetParameters(CorvanelWindow& w, const DiagramUnderTest& d, std::int64_t day,
                   std::int64_t latitudeScroll, const std::vector<int>& menuRows, unsigned checks);

}  // namespace corvanel
