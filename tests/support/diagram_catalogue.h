// The diagrams the quality harness drives, each with the controls that set
// its parameters. A diagram plugs into the sweep and the benchmark by adding
// one row here.
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace corvanel {

class CorvanelWindow;

struct DiagramUnderTest {
  const char* Name;
  std::int64_t Tab;
  const char* Canvas;
  QSize DesignSize;
  const char* DayBar;       // null when the diagram has no day
  const char* LatitudeBar;  // null when the diagram has no latitude
  const char* ViewMenu;     // null when the diagram has one view
  std::vector<const char*> CheckBoxes;
  // Further scroll bars and sliders (a second latitude, the time of day,
  // lengths, a size): each is dragged through its whole range on the key
  // days and latitudes, with every menu row and check-box combination.
  std::vector<const char*> OtherBars = {};
  // Further menus (a second view menu, a season): every row of each is
  // combined with every row of the view menu.
  std::vector<const char*> OtherMenus = {};
};

const std::vector<DiagramUnderTest>& DiagramsUnderTest();

// Every combination of menu rows: the view menu's rows with -1 (no row
// chosen) first, crossed with every row of each further menu. Each entry
// lists the view menu's row, then one row per further menu.
std::vector<std::vector<int>> MenuRows(CorvanelWindow& w, const DiagramUnderTest& d);

// A readable name of one entry of MenuRows, for traces and benchmark names.
std::string MenuRowsName(const std::vector<int>& rows);

// Sets the diagram's controls as a user would leave them: day and latitude
// through their bars (so the bars' handlers run), the menus' rows (one
// entry of MenuRows) and the check boxes' states (bit i of checks for check
// box i).
void SetParameters(CorvanelWindow& w, const DiagramUnderTest& d, std::int64_t day,
                   std::int64_t latitudeScroll, const std::vector<int>& menuRows, unsigned checks);

}  // namespace corvanel
