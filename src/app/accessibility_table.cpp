#include "app/accessibility_table.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <vector>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/steppers.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

using W = CorvanelWindow;

// Latitudes in degrees, half a degree a step; the awning lengths count
// tenths; the time of day in hours, 4 minutes a step.
constexpr double kLatitudeScale = 0.5;
constexpr double kLatitudeOffset = -90.0;
constexpr double kTenths = 0.1;
constexpr double kTimeStepHours = 1.0 / 15.0;

constexpr std::array<BarCaption, 15> kBarCaptions{{
    {"DayScrollBarA", "DayLabelA", "DayOutLabelA"},
    {"LatitudeScrollBarA", "LatitudeLabelA", "LatitudeOutLabelA", kLatitudeScale, kLatitudeOffset},
    {"DayScrollBarB", "DayLabelB", "DayOutLabelB"},
    {"LatitudeScrollBarB", "LatitudeLabelB", "LatitudeOutLabelB", kLatitudeScale, kLatitudeOffset},
    {"DayScrollBarC", "DayLabelC", "DayOutLabelC"},
    {"LatitudeScrollBarC", "LatitudeLabelC", "LatitudeOutLabelC", kLatitudeScale, kLatitudeOffset},
    {"SunSizeSlider", "SunSizeLabel", nullptr},
    {"YearlyLatScrollBar1", "YearlyLatLabel1", "YearlyLatOutLabel1", kLatitudeScale,
     kLatitudeOffset},
    {"YearlyLatScrollBar2", "YearlyLatLabel2", "YearlyLatOutLabel2", kLatitudeScale,
     kLatitudeOffset},
    {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE", kLatitudeScale, kLatitudeOffset},
    {"WindowLengthScrollBar", "AppWindowLengthLabel", "AppWindowLengthOutLabel", kTenths},
    {"AwningLengthScrollBar", "AppAwningLengthLabel", "AppAwningLengthOutLabel", kTenths},
    {"AwningSeparationScrollBar", "AppAwningSeparationLabel", "AppAwningSeparationOutLabel",
     kTenths},
    {"DayScrollBarE", "DayLabelE", "DayOutLabelE"},
    // The diagram's paint writes the time label, later than the bar moves:
    // the text comes from the bar's value, as the paint makes it.
    {"TimeScrollBarE", "TimeLabelE", nullptr, kTimeStepHours, 0.0, &W::TimeOfDayShown},
}};

constexpr const char* kChallengeTextName = "Challenge text";
constexpr const char* kChallengeTextDescription =
    "The tab's introduction, or the question of the challenge chosen above.";

constexpr std::array<PlainDescription, 7> kPlainDescriptions{{
    {"IntroductionPopupMenu", "", "Choose what the Overview page shows."},
    {"EarthViewPopupMenu", "", "Choose what the Earth View diagram shows."},
    {"ChallengeTextAreaA", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaB", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaC", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaD", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaE", kChallengeTextName, kChallengeTextDescription},
}};

}  // namespace

std::span<const BarCaption> BarCaptions() { return kBarCaptions; }

const BarCaption* BarCaptionOf(const QString& bar) {
  for (const BarCaption& row : kBarCaptions) {
    if (bar == QLatin1String(row.Bar)) return &row;
  }
  return nullptr;
}

QString CaptionOf(const BarCaption& row) {
  return QString::fromUtf8(ControlRow(QString::fromUtf8(row.Caption)).Text);
}

QString BarValueText(const CorvanelWindow& w, const BarCaption& row, std::int64_t value) {
  if (row.ValueLabel != nullptr) {
    return w.Control<QLabel>(QString::fromUtf8(row.ValueLabel))->text();
  }
  if (row.ValueText != nullptr) return (w.*row.ValueText)(value);
  return QString::number(value);
}

QString StepperName(const StepperSpec& stepper) {
  const BarCaption* bar = BarCaptionOf(QString::fromUtf8(stepper.Bar));
  const QString caption = bar != nullptr ? CaptionOf(*bar).toLower() : QString();
  return (stepper.Direction == StepDirection::Decrease ? QStringLiteral("Previous ")
                                                       : QStringLiteral("Next ")) +
         caption;
}

QString CanvasName(const TabSpec& tab) {
  return QString::fromUtf8(tab.Title) +
         (tab.Page ? QStringLiteral(" page") : QStringLiteral(" diagram"));
}

std::span<const PlainDescription> PlainDescriptions() { return kPlainDescriptions; }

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
  const TabSpec& shown = TabAt(tab);
  QStringList order{QString::fromUtf8(shown.Canvas)};

  std::vector<Stop> stops;
  for (const ControlSpec& spec : ControlTable()) {
    if (spec.Tab != tab || !TakesTab(spec.Kind)) continue;
    Stop stop{spec.Rect, {QString::fromUtf8(spec.Name)}};
    for (const StepperSpec& stepper : Steppers()) {
      if (QLatin1String(stepper.Bar) != QLatin1String(spec.Name)) continue;
      const QString name = QString::fromUtf8(stepper.Name);
      stop.Rect |= ControlRow(name).Rect;
      if (stepper.Direction == StepDirection::Decrease) {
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
