/*
 * Turns each tab's registry entry and its control rows into a DiagramUnderTest, building the list
 * once and caching it for every later call. MenuRows and CheckStates enumerate the menu-row
 * combinations and check-box bit masks that a sweep visits. SetParameters applies one of each,
 * plus a day and a latitude scroll, to the window's controls. It reads menuRows as the view menu's
 * row followed by one row per OtherMenus entry, which is the layout MenuRows produces.
 */
#include "support/diagram_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include <bit>
#include <stdexcept>
#include <string>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

// A null wanted name never matches, so a tab without that bar or menu excludes nothing.
bool Named(const char* name, const char* wanted) {
  return wanted != nullptr && std::string(name) == wanted;
}

DiagramUnderTest FromTab(std::int64_t tab) {
  const TabDefinition& definition = TabAt(tab);
  // "EarthOrbit" for the EarthOrbitCanvas; "OverviewPage" for a page.
  const std::string canvas = definition.Canvas;
  // If the canvas name lacks "Canvas", rfind gives npos and substr keeps the whole name.
  const std::string name = definition.Page ? std::string(definition.Title) + "Page"
                                           : canvas.substr(0, canvas.rfind("Canvas"));
  DiagramUnderTest d{name,
                     tab,
                     definition.Canvas,
                     definition.Page,
                     ControlRowNamed(definition.Canvas).Rect.size(),
                     definition.DayBar,
                     definition.LatitudeBar,
                     definition.TimeBar,
                     definition.ViewMenu,
                     {}};
  // Rows are visited in table order, so CheckBoxes[i] keeps that order and is bit i in every check
  // state.
  for (const ControlRow& row : ControlTable()) {
    if (row.Tab != tab) continue;
    switch (row.Kind) {
      case ControlKind::CheckBox:
        d.CheckBoxes.push_back(row.Name);
        break;
      case ControlKind::ScrollBar:
      case ControlKind::Slider:
        // The day and latitude bars are left out because SetParameters drives them; the time bar
        // is not excluded, so it joins OtherBars and is swept.
        if (!Named(row.Name, definition.DayBar) && !Named(row.Name, definition.LatitudeBar)) {
          d.OtherBars.push_back(row.Name);
        }
        break;
      case ControlKind::PopupMenu:
        // The view menu is crossed separately by MenuRows, and the challenge menu is never varied.
        if (!Named(row.Name, definition.ViewMenu) && !Named(row.Name, definition.ChallengeMenu)) {
          d.OtherMenus.push_back(row.Name);
        }
        break;
      default:
        break;
    }
  }
  return d;
}

}  // namespace

const std::vector<DiagramUnderTest>& DiagramsUnderTest() {
  // The list is built on the first call only, so returned references stay valid for the program's
  // life.
  static const std::vector<DiagramUnderTest> diagrams = [] {
    std::vector<DiagramUnderTest> all;
    for (std::size_t tab = 0; tab < TabDefinitions().size(); ++tab) {
      all.push_back(FromTab(static_cast<std::int64_t>(tab)));
    }
    return all;
  }();
  return diagrams;
}

const DiagramUnderTest& DiagramNamed(const std::string& name) {
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    if (d.Name == name) return d;
  }
  throw std::out_of_range("no diagram named " + name);
}

std::vector<std::vector<int>> MenuRows(CorvanelWindow& w, const DiagramUnderTest& d) {
  // With a three-row view menu this becomes {-1},{0},{1},{2}; a further two-row menu doubles that
  // to eight entries such as {1,0}.
  std::vector<std::vector<int>> combos{{-1}};
  if (d.ViewMenu != nullptr) {
    const int count = w.Control<QComboBox>(d.ViewMenu)->count();
    for (int row = 0; row < count; ++row) {
      combos.push_back({row});
    }
  }
  for (const char* menu : d.OtherMenus) {
    const int count = w.Control<QComboBox>(menu)->count();
    std::vector<std::vector<int>> crossed;
    for (const std::vector<int>& combo : combos) {
      for (int row = 0; row < count; ++row) {
        crossed.push_back(combo);
        crossed.back().push_back(row);
      }
    }
    combos = std::move(crossed);
  }
  return combos;
}

// The first state has every box off; box i is on in the rows of the i-th
// set of ceil(n/2) rows among the others. Two boxes' sets are different
// and of one size, so each holds a row the other lacks (on/off and
// off/on), and more than half the other rows each, so they share one
// (both on). The fewest n rows with enough such sets serve.
std::vector<unsigned> PairwiseCheckStates(std::size_t boxes) {
  // For zero to two boxes, every combination is at most four states.
  if (boxes <= 2) {
    std::vector<unsigned> all;
    for (unsigned state = 0; state < (1U << boxes); ++state) all.push_back(state);
    return all;
  }
  // For 3 boxes: rows=4 and size=2 give masks 3,5,6, shifted to 6,10,12; the states come out
  // 0,3,5,6, covering every pair in all four states.
  for (unsigned rows = 4;; ++rows) {
    const unsigned size = (rows + 1) / 2;
    // Subsets of rows 1 to rows - 1 as bit masks, in counting order.
    std::vector<unsigned> sets;
    // Counting stops once there is one set per box.
    for (unsigned mask = 0; mask < (1U << (rows - 1)) && sets.size() < boxes; ++mask) {
      if (static_cast<unsigned>(std::popcount(mask)) == size) sets.push_back(mask << 1);
    }
    if (sets.size() < boxes) continue;
    std::vector<unsigned> states(rows, 0U);
    for (std::size_t box = 0; box < boxes; ++box) {
      for (unsigned row = 0; row < rows; ++row) {
        if ((sets[box] >> row) & 1U) states[row] |= 1U << box;
      }
    }
    return states;
  }
}

std::vector<unsigned> CheckStates(const DiagramUnderTest& d) {
  // Boxes acting together take all 2^n states.
  if (!d.ChecksActTogether) return PairwiseCheckStates(d.CheckBoxes.size());
  std::vector<unsigned> all;
  for (unsigned state = 0; state < (1U << d.CheckBoxes.size()); ++state) all.push_back(state);
  return all;
}

std::string MenuRowsName(const std::vector<int>& rows) {
  // MenuRows always yields a non-empty entry; {2,0,1} is named "view2.0.1".
  std::string name = "view" + std::to_string(rows.at(0));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    name += "." + std::to_string(rows[i]);
  }
  return name;
}

void SetParameters(CorvanelWindow& w, const DiagramUnderTest& d, std::int64_t day,
                   std::int64_t latitudeScroll, const std::vector<int>& menuRows, unsigned checks) {
  if (d.DayBar != nullptr) {
    w.Control<QScrollBar>(d.DayBar)->setValue(static_cast<int>(day));
  }
  if (d.LatitudeBar != nullptr) {
    w.Control<QScrollBar>(d.LatitudeBar)->setValue(static_cast<int>(latitudeScroll));
  }
  if (d.ViewMenu != nullptr) {
    w.Control<QComboBox>(d.ViewMenu)->setCurrentIndex(menuRows.at(0));
  }
  for (std::size_t i = 0; i < d.OtherMenus.size(); ++i) {
    w.Control<QComboBox>(d.OtherMenus[i])->setCurrentIndex(menuRows.at(i + 1));
  }
  for (std::size_t i = 0; i < d.CheckBoxes.size(); ++i) {
    // Bit i of checks sets box i; bits past the box count are ignored.
    w.Control<QCheckBox>(d.CheckBoxes[i])->setChecked((checks >> i) & 1U);
  }
}

}  // namespace corvanel
