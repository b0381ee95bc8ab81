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
};

const std::vector<DiagramUnderTest>& DiagramsUnderTest();

// Rows of the diagram's view menu, with -1 (no row chosen) first.
std::vector<int> ViewRows(CorvanelWindow& w, const DiagramUnderTest& d);

// Sets the diagram's controls as a user would leave them: day and latitude
// through their bars (so the bars' handlers run), the view row and the
// check boxes' states (bit i of checks for check box i).
void SetParameters(CorvanelWindow& w, const DiagramUnderTest& d, std::int64_t day,
                   std::int64_t latitudeScroll, int viewRow, unsigned checks);

}  // namespace corvanel
