/*
 * Holds the harness's table of diagrams and sets or reads each diagram's controls through the
 * window, found by the object names in its row; a null name means the diagram lacks that control.
 */
#include "quality/diagram_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include "app/corvanel_window.h"

namespace corvanel {

const std::vector<DiagramUnderTest>& DiagramsUnderTest() {
  // Built once on first call and kept for the run, so callers may hold the returned reference.
  static const std::vector<DiagramUnderTest> diagrams{
      {"EarthOrbit",
       1,
       "EarthOrbitCanvas",
       QSize(800, 685),
       "DayScrollBarA",
       "LatitudeScrollBarA",
       "OrbitViewPopupMenu",
       {"ShowSpecialLatitudesCheckBox", "OrbitPerpendicularCheckBox"}},
  };
  return diagrams;
}

std::vector<int> ViewRows(CorvanelWindow& w, const DiagramUnderTest& d) {
  // -1 leads so a sweep also paints with no row chosen; without a view menu it is the only row.
  std::vector<int> rows{-1};
  if (d.ViewMenu == nullptr) {
    return rows;
  }
  const int count = w.Control<QComboBox>(d.ViewMenu)->count();
  for (int row = 0; row < count; ++row) {
    rows.push_back(row);
  }
  return rows;
}

void SetParameters(CorvanelWindow& w, const DiagramUnderTest& d, std::int64_t day,
                   std::int64_t latitudeScroll, int viewRow, unsigned checks) {
  if (d.DayBar != nullptr) {
    w.Control<QScrollBar>(d.DayBar)->setValue(static_cast<int>(day));
  }
  if (d.LatitudeBar != nullptr) {
    w.Control<QScrollBar>(d.LatitudeBar)->setValue(static_cast<int>(latitudeScroll));
  }
  if (d.ViewMenu != nullptr) {
    w.Control<QComboBox>(d.ViewMenu)->setCurrentIndex(viewRow);
  }
  for (std::size_t i = 0; i < d.CheckBoxes.size(); ++i) {
    // For example, checks 0b10 turns the first box off and the second on.
    w.Control<QCheckBox>(d.CheckBoxes[i])->setChecked((checks >> i) & 1U);
  }
}

}  // namespace corvanel
