// The Applications canvas's paint: reads the tab's controls, shows the
// controls of the chosen topic and hides the others, writes the time label
// of the dial topics, and draws the diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "app/corvanel_window.h"
#include "diagrams/applications/applications_diagram.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {

// Which topics use a control: the season menu only the awning's design,
// the awning bars both awning topics, the day and time the dial topics.
enum class UsedBy { DesignAwning, AwningTopics, DialTopics };

struct TopicControl {
  const char* Name;
  UsedBy Use;
};

constexpr std::array<TopicControl, 21> kTopicControls{{
    {"SeasonPopupMenu", UsedBy::DesignAwning},
    {"AppAwningLengthLabel", UsedBy::AwningTopics},
    {"AppAwningLengthOutLabel", UsedBy::AwningTopics},
    {"AwningLengthScrollBar", UsedBy::AwningTopics},
    {"AppAwningSeparationLabel", UsedBy::AwningTopics},
    {"AppAwningSeparationOutLabel", UsedBy::AwningTopics},
    {"AwningSeparationScrollBar", UsedBy::AwningTopics},
    {"AppWindowLengthLabel", UsedBy::AwningTopics},
    {"AppWindowLengthOutLabel", UsedBy::AwningTopics},
    {"WindowLengthScrollBar", UsedBy::AwningTopics},
    {"DayLabelE", UsedBy::DialTopics},
    {"DayOutLabelE", UsedBy::DialTopics},
    {"DayScrollBarE", UsedBy::DialTopics},
    {"DayIncreaseCanvasE", UsedBy::DialTopics},
    {"DayDecreaseCanvasE", UsedBy::DialTopics},
    {"TimeLabelE", UsedBy::DialTopics},
    {"TimeOutLabelE", UsedBy::DialTopics},
    {"TimeScrollBarE", UsedBy::DialTopics},
    {"TimeIncreaseCanvasE", UsedBy::DialTopics},
    {"TimeDecreaseCanvasE", UsedBy::DialTopics},
    {"ShowRelativeShadowLengthsCheckBox", UsedBy::DialTopics},
}};

bool IsDialTopic(std::int64_t topic) { return topic == kSundials || topic == kImpactOfShadows; }

// No row counts with the awning topics; a row past the last touches nothing.
bool SetsControls(std::int64_t topic) { return topic < kSundials || IsDialTopic(topic); }

bool Shown(UsedBy use, std::int64_t topic) {
  switch (use) {
    case UsedBy::DesignAwning:
      return topic == kDesignAwning;
    case UsedBy::AwningTopics:
      return topic < kSundials;
    case UsedBy::DialTopics:
      return IsDialTopic(topic);
  }
  return false;
}

// Only a real change touches a control, so a paint never queues another.
void ShowTopicControls(const CorvanelWindow& w, std::int64_t topic) {
  if (!SetsControls(topic)) return;
  for (const TopicControl& control : kTopicControls) {
    auto* widget = w.Control<QWidget>(QString::fromUtf8(control.Name));
    const bool shown = Shown(control.Use, topic);
    if (widget->isHidden() == shown) widget->setVisible(shown);
  }
}

std::string LabelText(const CorvanelWindow& w, const char* name) {
  return w.Control<QLabel>(QString::fromUtf8(name))->text().toStdString();
}

std::int64_t BarValue(const CorvanelWindow& w, const char* name) {
  return w.Control<QScrollBar>(QString::fromUtf8(name))->value();
}

std::int64_t BarMaximum(const CorvanelWindow& w, const char* name) {
  return w.Control<QScrollBar>(QString::fromUtf8(name))->maximum();
}

}  // namespace

void CorvanelWindow::ApplicationsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  ApplicationsInputs in;
  in.Topic = Control<QComboBox>(QStringLiteral("ApplicationsPopupMenu"))->currentIndex();
  in.Season = Control<QComboBox>(QStringLiteral("SeasonPopupMenu"))->currentIndex();
  in.LatitudeScroll = BarValue(*this, "LatitudeScrollBarE");
  in.Day = BarValue(*this, "DayScrollBarE");
  in.TimeStep = BarValue(*this, "TimeScrollBarE");
  in.WindowLength = BarValue(*this, "WindowLengthScrollBar");
  in.AwningLength = BarValue(*this, "AwningLengthScrollBar");
  in.AwningSeparation = BarValue(*this, "AwningSeparationScrollBar");
  in.AwningLengthMaximum = BarMaximum(*this, "AwningLengthScrollBar");
  in.AwningSeparationMaximum = BarMaximum(*this, "AwningSeparationScrollBar");
  in.WindowLengthText = LabelText(*this, "AppWindowLengthOutLabel");
  in.AwningLengthText = LabelText(*this, "AppAwningLengthOutLabel");
  in.AwningSeparationText = LabelText(*this, "AppAwningSeparationOutLabel");
  in.DateText = LabelText(*this, "DayOutLabelE");
  in.LatitudeText = LabelText(*this, "LatitudeOutLabelE");
  in.ShowShadowLength =
      Control<QCheckBox>(QStringLiteral("ShowRelativeShadowLengthsCheckBox"))->isChecked();

  ShowTopicControls(*this, in.Topic);
  if (IsDialTopic(in.Topic)) {
    auto* time = Control<QLabel>(QStringLiteral("TimeOutLabelE"));
    const QString text = QString::fromStdString(TimeOfDayText(in.TimeStep));
    if (time->text() != text) time->setText(text);
  }
  DrawApplications(g, Model, in);
}

}  // namespace corvanel
