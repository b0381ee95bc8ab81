// The "Applications" tab: awning design, sundials and the shadows of
// buildings. Its paint reads the tab's controls, shows the controls of the
// chosen topic and hides the others, writes the time label of the dial
// topics (in solar or clock time), and draws the diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "diagrams/applications/applications_diagram.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "tabs/tab_spec.h"
#include "tabs/view_menus.h"

namespace corvanel {

namespace {

constexpr const char* kCanvas = "ApplicationsCanvas";
constexpr const char* kViewMenu = "ApplicationsPopupMenu";
constexpr const char* kDayBar = "DayScrollBarE";
constexpr const char* kLatitudeBar = "LatitudeScrollBarE";
constexpr const char* kTimeBar = "TimeScrollBarE";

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
void ShowTopicControls(const TabHost& w, std::int64_t topic) {
  if (!SetsControls(topic)) return;
  for (const TopicControl& control : kTopicControls) {
    auto* widget = w.Control<QWidget>(QString::fromUtf8(control.Name));
    const bool shown = Shown(control.Use, topic);
    if (widget->isHidden() == shown) widget->setVisible(shown);
  }
}

std::string LabelText(const TabHost& w, const char* name) {
  return w.Control<QLabel>(QString::fromUtf8(name))->text().toStdString();
}

std::int64_t BarValue(const TabHost& w, const char* name) {
  return w.Control<QScrollBar>(QString::fromUtf8(name))->value();
}

std::int64_t BarMaximum(const TabHost& w, const char* name) {
  return w.Control<QScrollBar>(QString::fromUtf8(name))->maximum();
}

// What the paint and the description read from the tab's controls.
ApplicationsInputs ReadInputs(const TabHost& w) {
  ApplicationsInputs in;
  in.Topic = w.Control<QComboBox>(kViewMenu)->currentIndex();
  in.Season = w.Control<QComboBox>(QStringLiteral("SeasonPopupMenu"))->currentIndex();
  in.LatitudeScroll = BarValue(w, kLatitudeBar);
  in.Day = BarValue(w, kDayBar);
  in.TimeStep = BarValue(w, kTimeBar);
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

void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  const ApplicationsInputs in = ReadInputs(host);

  ShowTopicControls(host, in.Topic);
  if (IsDialTopic(in.Topic)) {
    auto* time = host.Control<QLabel>(QStringLiteral("TimeOutLabelE"));
    const QString text = QString::fromStdString(ShownTimeOfDay(host.Model, in));
    if (time->text() != text) time->setText(text);
  }
  DrawApplications(g, host.Model, in);
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  const QSize size = host.Control<Canvas>(kCanvas)->DrawingSize();
  return QString::fromStdString(
      DescribeApplications(model, ReadInputs(host), size.width(), size.height()));
}

}  // namespace

// The time a value of the time bar shows, as the paint writes it.
QString ApplicationsTimeOfDay(const TabHost& host, std::int64_t timeStep) {
  ApplicationsInputs in = ReadInputs(host);
  in.TimeStep = timeStep;
  return QString::fromStdString(ShownTimeOfDay(host.Model, in));
}

const TabSpec& ApplicationsTab() {
  static constexpr TabSpec tab{
      .Title = "Applications",
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = kLatitudeBar,
      .TimeBar = kTimeBar,
      // The awning topics hide the day and the time.
      .BarsUsedIn = MenuRowRange{kSundials, kImpactOfShadows},
      .ClockTime = true,
      .ChallengeMenu = "ChallengePopupMenuE",
      .ChallengeTextArea = "ChallengeTextAreaE",
      .Logo = "QuenmoorCanvasE",
      .Texts = ApplicationsTexts,
  };
  return tab;
}

}  // namespace corvanel
