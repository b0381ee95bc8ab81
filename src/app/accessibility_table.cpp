#include "app/accessibility_table.h"

#include <QLabel>

#include <array>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "controls/steppers.h"

namespace corvanel {

namespace {

using W = CorvanelWindow;

constexpr std::array<BarCaption, 15> kBarCaptions{{
    {"DayScrollBarA", "DayLabelA", "DayOutLabelA"},
    {"LatitudeScrollBarA", "LatitudeLabelA", "LatitudeOutLabelA"},
    {"DayScrollBarB", "DayLabelB", "DayOutLabelB"},
    {"LatitudeScrollBarB", "LatitudeLabelB", "LatitudeOutLabelB"},
    {"DayScrollBarC", "DayLabelC", "DayOutLabelC"},
    {"LatitudeScrollBarC", "LatitudeLabelC", "LatitudeOutLabelC"},
    {"SunSizeSlider", "SunSizeLabel", nullptr},
    {"YearlyLatScrollBar1", "YearlyLatLabel1", "YearlyLatOutLabel1"},
    {"YearlyLatScrollBar2", "YearlyLatLabel2", "YearlyLatOutLabel2"},
    {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE"},
    {"WindowLengthScrollBar", "AppWindowLengthLabel", "AppWindowLengthOutLabel"},
    {"AwningLengthScrollBar", "AppAwningLengthLabel", "AppAwningLengthOutLabel"},
    {"AwningSeparationScrollBar", "AppAwningSeparationLabel", "AppAwningSeparationOutLabel"},
    {"DayScrollBarE", "DayLabelE", "DayOutLabelE"},
    // The diagram's paint writes the time label, later than the bar moves:
    // the text comes from the bar's value, as the paint makes it.
    {"TimeScrollBarE", "TimeLabelE", nullptr, &W::TimeOfDayShown},
}};

constexpr std::array<CanvasDescription, 7> kCanvasDescriptions{{
    {"IntroductionCanvas", "Overview page", &W::IntroductionCanvas_Description},
    {"EarthOrbitCanvas", "Earth's Orbit diagram", &W::EarthOrbitCanvas_Description},
    {"EarthViewCanvas", "Earth View diagram", &W::EarthViewCanvas_Description},
    {"DailyTrendsCanvas", "Daily Trends diagram", &W::DailyTrendsCanvas_Description},
    {"YearlyTrendsCanvas", "Yearly Trends diagram", &W::YearlyTrendsCanvas_Description},
    {"ApplicationsCanvas", "Applications diagram", &W::ApplicationsCanvas_Description},
    {"AboutCanvas", "About page", &W::AboutCanvas_Description},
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

std::span<const CanvasDescription> CanvasDescriptions() { return kCanvasDescriptions; }

std::span<const PlainDescription> PlainDescriptions() { return kPlainDescriptions; }

QStringList KeyboardOrder(int tab) {
  QStringList order;
  for (const CanvasDescription& row : kCanvasDescriptions) {
    if (ControlRow(QString::fromUtf8(row.Canvas)).Tab == tab) {
      order << QString::fromUtf8(row.Canvas);
    }
  }
  for (const char* name : FocusOrder(tab)) {
    const StepperSpec* decrease = nullptr;
    const StepperSpec* increase = nullptr;
    for (const StepperSpec& stepper : Steppers()) {
      if (QLatin1String(stepper.Bar) != QLatin1String(name)) continue;
      (stepper.Direction == StepDirection::Decrease ? decrease : increase) = &stepper;
    }
    if (decrease != nullptr) order << QString::fromUtf8(decrease->Name);
    order << QString::fromUtf8(name);
    if (increase != nullptr) order << QString::fromUtf8(increase->Name);
  }
  for (const ControlSpec& spec : ControlTable()) {
    if (IsLogoCanvas(spec) && spec.Tab == tab) order << QString::fromUtf8(spec.Name);
  }
  return order;
}

}  // namespace corvanel
