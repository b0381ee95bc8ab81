#include "app/accessibility_table.h"

#include <algorithm>
#include <vector>

#include "app/control_table.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

constexpr BarWords kDayWords{"the first day", "the last day", "One day earlier", "One day later"};
constexpr BarWords kLatitudeWords{"the South Pole", "the North Pole", "Half a degree south",
                                  "Half a degree north"};
constexpr BarWords kTimeWords{"the start of the day", "the end of the day", "4 minutes earlier",
                              "4 minutes later"};

}  // namespace

BarWords BarWordsOf(const ControlRow& bar) {
  switch (bar.Shows) {
    case BarShows::Date:
      return kDayWords;
    case BarShows::TabLatitude:
    case BarShows::Latitude:
      return kLatitudeWords;
    case BarShows::TimeOfDay:
      return kTimeWords;
    // The awning bars and the slider have no steppers.
    case BarShows::Number:
    case BarShows::Tenths:
      break;
  }
  return {};
}

QString CaptionOf(const ControlRow& bar) {
  return bar.Caption != nullptr ? QString::fromUtf8(ControlRowNamed(bar.Caption).Text) : QString();
}

QString StepperName(const ControlRow& stepper) {
  const QString caption = CaptionOf(ControlRowNamed(stepper.Steps)).toLower();
  return (stepper.Direction == StepDirection::Decrease ? QStringLiteral("Previous ")
                                                       : QStringLiteral("Next ")) +
         caption;
}

QString StepperDescription(const ControlRow& stepper) {
  const BarWords words = BarWordsOf(ControlRowNamed(stepper.Steps));
  return QString::fromUtf8(stepper.Direction == StepDirection::Decrease ? words.StepDown
                                                                        : words.StepUp);
}

QString CanvasName(const TabDefinition& tab) {
  return QString::fromUtf8(tab.Title) +
         (tab.Page ? QStringLiteral(" page") : QStringLiteral(" diagram"));
}

namespace {

// Where Tab stops besides the canvases: a bar or slider with its steppers,
// a pop-up menu, a check box, a text area.
bool TakesTab(ControlKind kind) {
  switch (kind) {
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
    case ControlKind::PopupMenu:
    case ControlKind::CheckBox:
    case ControlKind::TextArea:
      return true;
    case ControlKind::TabPanel:
    case ControlKind::Canvas:
    case ControlKind::Label:
      break;
  }
  return false;
}

// One stop of the column, or a bar with its steppers, where it stands.
struct Stop {
  QRect Rect;
  QStringList Names;
};

// Two stops share a row when they overlap by half the height of the
// lower of the two or more.
bool SameRow(const QRect& a, const QRect& b) {
  const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  return 2 * overlap >= std::min(a.height(), b.height());
}

}  // namespace

QStringList KeyboardOrder(int tab) {
  const TabDefinition& shown = TabAt(tab);
  QStringList order{QString::fromUtf8(shown.Canvas)};

  std::vector<Stop> stops;
  for (const ControlRow& row : ControlTable()) {
    if (row.Tab != tab || !TakesTab(row.Kind)) continue;
    Stop stop{row.Rect, {QString::fromUtf8(row.Name)}};
    for (const ControlRow* stepper : StepperRows()) {
      if (QLatin1String(stepper->Steps) != QLatin1String(row.Name)) continue;
      const QString name = QString::fromUtf8(stepper->Name);
      stop.Rect |= stepper->Rect;
      if (stepper->Direction == StepDirection::Decrease) {
        stop.Names.prepend(name);
      } else {
        stop.Names.append(name);
      }
    }
    stops.push_back(stop);
  }
  // Rows from the top; each row from the left.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.Rect.top() < b.Rect.top(); });
  for (std::size_t first = 0; first < stops.size();) {
    std::size_t end = first + 1;
    while (end < stops.size() && SameRow(stops[first].Rect, stops[end].Rect)) ++end;
    std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(first),
                     stops.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Stop& a, const Stop& b) { return a.Rect.left() < b.Rect.left(); });
    for (std::size_t i = first; i < end; ++i) order << stops[i].Names;
    first = end;
  }

  if (shown.Logo != nullptr) order << QString::fromUtf8(shown.Logo);
  return order;
}

}  // namespace corvanel
