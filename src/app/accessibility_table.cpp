#include "app/accessibility_table.h"

#include <QAbstractSlider>
#include <QLabel>

#include <algorithm>
#include <array>
#include <vector>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/steppers.h"

namespace corvanel {

namespace {

using W = CorvanelWindow;

// Latitudes in degrees, half a degree a step; the awning lengths count
// tenths; the time of day in hours, 4 minutes a step.
constexpr double kLatitudeScale = 0.5;
constexpr double kLatitudeOffset = -90.0;
constexpr double kTenths = 0.1;
constexpr double kTimeStepHours = 1.0 / 15.0;

// A day bar runs through one year; a latitude bar from pole to pole; the
// time bar through one day, 4 minutes a step. The awning bars and the
// slider have no steppers.
constexpr BarWords kNoWords{};
constexpr BarWords kDayWords{"the first day", "the last day"};
constexpr BarWords kLatitudeWords{"the South Pole", "the North Pole", "Half a degree south",
                                  "Half a degree north"};
constexpr BarWords kTimeWords{"the start of the day", "the end of the day", "4 minutes earlier",
                              "4 minutes later"};

constexpr std::array<BarCaption, 15> kBarCaptions{{
    {"DayScrollBarA", "DayLabelA", "DayOutLabelA", kDayWords},
    {"LatitudeScrollBarA", "LatitudeLabelA", "LatitudeOutLabelA", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"DayScrollBarB", "DayLabelB", "DayOutLabelB", kDayWords},
    {"LatitudeScrollBarB", "LatitudeLabelB", "LatitudeOutLabelB", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"DayScrollBarC", "DayLabelC", "DayOutLabelC", kDayWords},
    {"LatitudeScrollBarC", "LatitudeLabelC", "LatitudeOutLabelC", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"SunSizeSlider", "SunSizeLabel", nullptr, kNoWords},
    {"YearlyLatScrollBar1", "YearlyLatLabel1", "YearlyLatOutLabel1", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"YearlyLatScrollBar2", "YearlyLatLabel2", "YearlyLatOutLabel2", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE", kLatitudeWords, kLatitudeScale,
     kLatitudeOffset},
    {"WindowLengthScrollBar", "AppWindowLengthLabel", "AppWindowLengthOutLabel", kNoWords, kTenths},
    {"AwningLengthScrollBar", "AppAwningLengthLabel", "AppAwningLengthOutLabel", kNoWords, kTenths},
    {"AwningSeparationScrollBar", "AppAwningSeparationLabel", "AppAwningSeparationOutLabel",
     kNoWords, kTenths},
    {"DayScrollBarE", "DayLabelE", "DayOutLabelE", kDayWords},
    // The diagram's paint writes the time label, later than the bar moves:
    // the text comes from the bar's value, as the paint makes it.
    {"TimeScrollBarE", "TimeLabelE", nullptr, kTimeWords, kTimeStepHours, 0.0, &W::TimeOfDayShown},
}};

constexpr std::array<CanvasDescription, 7> kCanvasDescriptions{{
    {"IntroductionCanvas", "Overview page", &W::IntroductionCanvas_Description, true},
    {"EarthOrbitCanvas", "Earth's Orbit diagram", &W::EarthOrbitCanvas_Description},
    {"EarthViewCanvas", "Earth View diagram", &W::EarthViewCanvas_Description},
    {"DailyTrendsCanvas", "Daily Trends diagram", &W::DailyTrendsCanvas_Description},
    {"YearlyTrendsCanvas", "Yearly Trends diagram", &W::YearlyTrendsCanvas_Description},
    {"ApplicationsCanvas", "Applications diagram", &W::ApplicationsCanvas_Description},
    {"AboutCanvas", "About page", &W::AboutCanvas_Description, true},
}};

// Named without the role a reader says after the name ("Challenge text").
constexpr const char* kChallengeTextName = "Challenge";
constexpr const char* kChallengeTextDescription =
    "The tab's introduction, or the question of the challenge chosen above.";

constexpr std::array<PlainDescription, 9> kPlainDescriptions{{
    {"IntroductionPopupMenu", "", "Choose what the Overview page shows."},
    {"EarthViewPopupMenu", "", "Choose what the Earth View diagram shows."},
    {"ChallengeTextAreaA", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaB", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaC", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaD", kChallengeTextName, kChallengeTextDescription},
    {"ChallengeTextAreaE", kChallengeTextName, kChallengeTextDescription},
    // Help tags that do not read as sentences.
    {"OrbitPerpendicularCheckBox", "",
     "Shows the line through the Earth's center that is perpendicular to the orbit."},
    {"ShowTimeCheckBox", "",
     "Labels each hourly position of the Sun with its hour, 0 for midnight and 13 for 1 PM."},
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
  const auto* bar = w.Control<QAbstractSlider>(QString::fromUtf8(row.Bar));
  return QStringLiteral("%1 of %2").arg(value).arg(bar->maximum());
}

QString StepperName(const StepperSpec& stepper) {
  const BarCaption* bar = BarCaptionOf(QString::fromUtf8(stepper.Bar));
  const QString caption = bar != nullptr ? CaptionOf(*bar).toLower() : QString();
  return (stepper.Direction == StepDirection::Decrease ? QStringLiteral("Previous ")
                                                       : QStringLiteral("Next ")) +
         caption;
}

QString StepperDescription(const StepperSpec& stepper) {
  const BarCaption* bar = BarCaptionOf(QString::fromUtf8(stepper.Bar));
  if (bar == nullptr) return {};
  return QString::fromUtf8(stepper.Direction == StepDirection::Decrease ? bar->Words.StepDown
                                                                        : bar->Words.StepUp);
}

std::span<const CanvasDescription> CanvasDescriptions() { return kCanvasDescriptions; }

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
  QStringList order;
  for (const CanvasDescription& row : kCanvasDescriptions) {
    if (ControlRow(QString::fromUtf8(row.Canvas)).Tab == tab) {
      order << QString::fromUtf8(row.Canvas);
    }
  }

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

  for (const ControlSpec& spec : ControlTable()) {
    if (IsLogoCanvas(spec) && spec.Tab == tab) order << QString::fromUtf8(spec.Name);
  }
  return order;
}

}  // namespace corvanel
