#include "support/diagram_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include <string>

#include "app/corvanel_window.h"

namespace corvanel {

const std::vector<DiagramUnderTest>& DiagramsUnderTest() {
  static const std::vector<DiagramUnderTest> diagrams{
      {"EarthOrbit",
       1,
       "EarthOrbitCanvas",
       QSize(800, 685),
       "DayScrollBarA",
       "LatitudeScrollBarA",
       "OrbitViewPopupMenu",
       {"ShowSpecialLatitudesCheckBox", "OrbitPerpendicularCheckBox"}},
      {"EarthView",
       2,
       "EarthViewCanvas",
       QSize(700, 685),
       "DayScrollBarB",
       "LatitudeScrollBarB",
       "EarthViewPopupMenu",
       {"ReferenceLatitudesCheckBox", "LongitudeCheckBox"},
       {},
       {"ViewEarthPopupMenu"}},
      {"DailyTrends",
       3,
       "DailyTrendsCanvas",
       QSize(700, 685),
       "DayScrollBarC",
       "LatitudeScrollBarC",
       "ViewDeclinationCirclePopupMenu",
       {"ShowTimeCheckBox", "DirectionCheckBox", "AnalemmaCheckBox"},
       {"SunSizeSlider"},
       {}},
      {"YearlyTrends",
       4,
       "YearlyTrendsCanvas",
       QSize(700, 687),
       nullptr,
       "YearlyLatScrollBar1",
       "YearlyTrendsPopupMenu",
       {},
       {"YearlyLatScrollBar2"},
       {}},
      {"Applications",
       5,
       "ApplicationsCanvas",
       QSize(700, 685),
       "DayScrollBarE",
       "LatitudeScrollBarE",
       "ApplicationsPopupMenu",
       {"ShowRelativeShadowLengthsCheckBox"},
       {"TimeScrollBarE", "WindowLengthScrollBar", "AwningLengthScrollBar",
        "AwningSeparationScrollBar"},
       {"SeasonPopupMenu"}},
      // The two text pages: the Overview's menu chooses text or picture.
      {"OverviewPage",
       0,
       "IntroductionCanvas",
       QSize(962, 561),
       nullptr,
       nullptr,
       "IntroductionPopupMenu",
       {}},
      {"AboutPage", 6, "AboutCanvas", QSize(984, 690), nullptr, nullptr, nullptr, {}},
  };
  return diagrams;
}

std::vector<std::vector<int>> MenuRows(CorvanelWindow& w, const DiagramUnderTest& d) {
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

std::string MenuRowsName(const std::vector<int>& rows) {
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
    w.Control<QCheckBox>(d.CheckBoxes[i])->setChecked((checks >> i) & 1U);
  }
}

}  // namespace corvanel
