// The Applications canvas's paint: reads the tab's controls, shows the
// controls of the chosen topic and hides the others, writes the time label
// of the dial topics (in solar or clock time), and draws the diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "app/corvanel_window.h"
#include "diagrams/applications/applications_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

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

// What the paint and the description read from the tab's controls.
ApplicationsInputs ReadInputs(const CorvanelWindow& w) {
  ApplicationsInputs in;
  in.Topic = w.Control<QComboBox>(QStringLiteral("ApplicationsPopupMenu"))->currentIndex();
  in.Season = w.Control<QComboBox>(QStringLiteral("SeasonPopupMenu"))->currentIndex();
  in.LatitudeScroll = BarValue(w, "LatitudeScrollBarE");
  in.Day = BarValue(w, "DayScrollBarE");
  in.TimeStep = BarValue(w, "TimeScrollBarE");
  in.WindowLength = BarValue(w, "WindowLengthScrollBar");
  in.AwningLength = BarValue(w, "AwningLengthScrollBar");
  in.AwningSeparation = BarValue(w, "AwningSeparationScrollBar");
  in.AwningLengthMaximum = BarMaximum(w, "AwningLengthScrollBar");
  in.AwningSeparationMaximum = BarMaximum(w, "AwningSeparationScrollBar");
  in.WindowLengthText = LabelText(w, "AppWindowLengthOutLabel");
  in.AwningLengthText = LabelText(w, "AppAwningLengthOutLabel");
  in.AwningSeparationText = LabelText(w, "AppAwningSeparationOutLabel");
  in.DateText = LabelText(w, "DayOutLabelE");
  in.LatitudeText = LabelText(w, "LatitudeOutLabelE");
  in.ShowShadowLength =
      w.Control<QCheckBox>(QStringLiteral("ShowRelativeShadowLengthsCheckBox"))->isChecked();
  in.Clock = w.ClockOnDay(in.Day);
  return in;
}

}  // namespace

void CorvanelWindow::ApplicationsCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  const ApplicationsInputs in = ReadInputs(*this);

  ShowTopicControls(*this, in.Topic);
  if (IsDialTopic(in.Topic)) {
    auto* time = Control<QLabel>(QStringLiteral("TimeOutLabelE"));
    const QString text = QString::fromStdString(ShownTimeOfDay(Model, in));
    if (time->text() != text) time->setText(text);
  }
  DrawApplications(g, Model, in);
}

QString CorvanelWindow::TimeOfDayShown(std::int64_t timeStep) const {
  ApplicationsInputs in = ReadInputs(*this);
  in.TimeStep = timeStep;
  return QString::fromStdString(ShownTimeOfDay(Model, in));
}

QString CorvanelWindow::ApplicationsCanvas_Description() const {
  // On a copy: describing leaves the window's model as the last paint left it.
  SolarModelState model = Model;
  const QSize size = CanvasControl(QStringLiteral("ApplicationsCanvas"))->DrawingSize();
  return QString::fromStdString(
      DescribeApplications(model, ReadInputs(*this), size.width(), size.height()));
}

}  // namespace corvanel
