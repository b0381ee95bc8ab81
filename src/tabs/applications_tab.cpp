// The "Applications" tab: awning design, sundials and the shadows of
// buildings, chosen by the topic menu. Its paint reads the tab's controls,
// shows the controls of the chosen topic and hides the others, writes the
// time label of the dial topics (in solar or clock time), and draws the
// diagram.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include <array>

#include "content/challenge_text.h"
#include "content/tab_texts.h"
#include "controls/control_change.h"
#include "controls/tab_host.h"
#include "diagrams/applications/applications_diagram.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// Named by the definition's Canvas and by the Redraws field of every control row that repaints the
// diagram, so renaming it here moves all of them together.
constexpr const char* kCanvas = "ApplicationsCanvas";
// Its current row index is the topic read by ReadInputs and TopicChanged and named to the
// definition as ViewMenu; its rows run Design Awning, Test Awning, Sundials, Impact of Shadows.
constexpr const char* kViewMenu = "ApplicationsPopupMenu";
// The day, latitude and time bars are named once because both their control rows and the
// definition's DayBar, LatitudeBar and TimeBar refer to them.
constexpr const char* kDayBar = "DayScrollBarE";
constexpr const char* kLatitudeBar = "LatitudeScrollBarE";
constexpr const char* kTimeBar = "TimeScrollBarE";
// The challenge menu and text area go into the definition, where the shared challenge handler
// looks them up by these names.
constexpr const char* kChallengeMenu = "ChallengePopupMenuE";
constexpr const char* kChallengeTextArea = "ChallengeTextAreaE";
constexpr const char* kLogo = "QuenmoorCanvasE";

// Which topics use a control: the season menu only the awning's design,
// the awning bars both awning topics, the day and time the dial topics.
enum class UsedBy { DesignAwning, AwningTopics, DialTopics };

// Pairs a control's object name with the group of topics that uses it; ShowTopicControls looks
// each name up on the host.
struct TopicControl {
  const char* Name;
  UsedBy Use;
};

// The latitude bar, its labels and step canvases, the diagram canvas and the challenge controls
// are not listed, so a topic change never hides them. AppAwningSeparationLabel starts hidden in
// its row, but because it is listed here for the awning topics, the first paint of an awning topic
// shows it.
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

// Sundials and Impact of Shadows share the day and time controls, the shadow length box and the
// time label.
bool IsDialTopic(std::int64_t topic) { return topic == kSundials || topic == kImpactOfShadows; }

// No row counts with the awning topics; a row past the last touches nothing.
bool SetsControls(std::int64_t topic) { return topic < kSundials || IsDialTopic(topic); }

// Decides visibility from the group alone. For example, with the Sundials topic only DialTopics
// controls come out shown, while the awning bars and the season menu are hidden.
bool Shown(UsedBy use, std::int64_t topic) {
  switch (use) {
    case UsedBy::DesignAwning:
      return topic == kDesignAwning;
    case UsedBy::AwningTopics:
      return topic < kSundials;
    case UsedBy::DialTopics:
      return IsDialTopic(topic);
  }
  // Reached only for a UsedBy value outside the three enumerators; returning false hides such a
  // control.
  return false;
}

void ShowTopicControls(const TabHost& w, std::int64_t topic) {
  // For a row where SetsControls is false, the function returns before the loop and leaves each
  // listed control as the previous topic set it.
  if (!SetsControls(topic)) return;
  for (const TopicControl& control : kTopicControls) {
    // Each listed control is set explicitly, shown or hidden, so none keeps the state a previous
    // topic gave it.
    ShowControl(w, control.Name, Shown(control.Use, topic));
  }
}

// Finds the label by object name and returns its current text as a UTF-8 std::string. The diagram
// thus gets a value exactly as the tab displays it, rather than reformatting the bar value itself.
std::string LabelText(const TabHost& w, const char* name) {
  return w.Control<QLabel>(QString::fromUtf8(name))->text().toStdString();
}

// Reads the maximum from the live bar, which starts at its row's Maximum: 150 for the awning
// length and 100 for the separation.
std::int64_t BarMaximum(const TabHost& w, const char* name) {
  return w.Control<QScrollBar>(QString::fromUtf8(name))->maximum();
}

// What the paint and the description read from the tab's controls.
ApplicationsInputs ReadInputs(const TabHost& w) {
  // Filled fresh from the controls on each call; nothing is kept between paints.
  ApplicationsInputs in;
  // The topic is the menu's row index, so the menu's row order must match the topic constants
  // compared in Shown.
  in.Topic = w.Control<QComboBox>(kViewMenu)->currentIndex();
  // Read under every topic, even when the menu is hidden: 0 Summer Solstice, 1 Equinox, 2 Winter
  // Solstice, by the menu's rows.
  in.Season = w.Control<QComboBox>(QStringLiteral("SeasonPopupMenu"))->currentIndex();
  // This is the raw bar value, not degrees. The start value 270 goes with the label's 45.0°N, and
  // each step is 0.5° by the step canvases' help tags, so 0 through 360 span 90°S to 90°N.
  in.LatitudeScroll = BarValue(w, kLatitudeBar);
  in.Day = BarValue(w, kDayBar);
  // Each time step is four minutes by its step canvases' help tags, so 0 through 360 span 24
  // hours, and the start value 180 lies 12 hours in.
  in.TimeStep = BarValue(w, kTimeBar);
  in.WindowLength = BarValue(w, "WindowLengthScrollBar");
  in.AwningLength = BarValue(w, "AwningLengthScrollBar");
  in.AwningSeparation = BarValue(w, "AwningSeparationScrollBar");
  // The awning maxima are passed with the values, so the diagram never needs the bars themselves.
  in.AwningLengthMaximum = BarMaximum(w, "AwningLengthScrollBar");
  in.AwningSeparationMaximum = BarMaximum(w, "AwningSeparationScrollBar");
  // These texts come from the value labels that the tenths bars fill. For example, the window
  // bar's start value 40 is shown, and passed on, as 4.0.
  in.WindowLengthText = LabelText(w, "AppWindowLengthOutLabel");
  in.AwningLengthText = LabelText(w, "AppAwningLengthOutLabel");
  in.AwningSeparationText = LabelText(w, "AppAwningSeparationOutLabel");
  in.DateText = LabelText(w, "DayOutLabelE");
  in.LatitudeText = LabelText(w, "LatitudeOutLabelE");
  in.ShowShadowLength =
      w.Control<QCheckBox>(QStringLiteral("ShowRelativeShadowLengthsCheckBox"))->isChecked();
  // ClockOnDay takes the day read above, so this line must stay after the day bar's read.
  in.Clock = w.ClockOnDay(in.Day);
  return in;
}

// The time a value of the time bar shows, as the paint writes it.
QString TimeOfDay(const TabHost& host, std::int64_t timeStep) {
  // ShownTimeOfDay takes the whole input set, so every control's current value is read and only
  // the time step is replaced with the one asked about.
  ApplicationsInputs in = ReadInputs(host);
  in.TimeStep = timeStep;
  return QString::fromStdString(ShownTimeOfDay(host.Model, in));
}

// A new topic puts its introduction into the tab's text area before the
// diagram redraws; the diagram's paint switches the tab's controls.
void TopicChanged(TabHost& host) {
  // The new topic is read from the menu itself rather than passed in with the change.
  const std::int64_t topic = host.Control<QComboBox>(kViewMenu)->currentIndex();
  SetChallengeText(host.Control<QTextEdit>(kChallengeTextArea),
                   ApplicationsTopicIntroduction(topic, host.CR));
}

// The page's controls.
constexpr std::array<ControlRow, 31> kControls{{
    {.Name = kLatitudeBar,
     .Kind = K::ScrollBar,
     .Order = 33,
     .Rect = {835, 117, 95, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 20,
     .Redraws = kCanvas,
     .Shows = BarShows::TabLatitude,
     .Caption = "LatitudeLabelE",
     .ValueLabel = "LatitudeOutLabelE"},
    {.Name = "LatitudeLabelE",
     .Kind = K::Label,
     .Order = 34,
     .Rect = {722, 115, 85, 20},
     .Locks = TR,
     .Text = "Latitude",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "LatitudeOutLabelE",
     .Kind = K::Label,
     .Order = 35,
     .Rect = {962, 115, 50, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 44,
     .Rect = {802, 681, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = kChallengeMenu,
     .Kind = K::PopupMenu,
     .Order = 52,
     .Rect = {743, 321, 250, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Photography\n2) Hiking\n3) Stranded Island 1\n4) Stranded Island 2\n"
             "5) Survival",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = kChallengeTextArea,
     .Kind = K::TextArea,
     .Order = 57,
     .Rect = {732, 353, 280, 318},
     .Locks = TRB,
     .Text =
         "We use the timing of shadows, the duration of sunlight, and the location of the Sun in "
         "the sky for buildings, technology, arts, and sports.\r\r"
         "Design awnings to allow sunlight to enter windows during the cold winter months and "
         "be blocked by the awning during the hot summer months.\r\r"
         "Key terms and articles are in the menu bar.",
     .FontSize = 18},
    {.Name = "LatitudeDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 78,
     .Rect = {806, 115, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Decrease},
    {.Name = "LatitudeIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 79,
     .Rect = {937, 115, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Increase},
    {.Name = "SeasonPopupMenu",
     .Kind = K::PopupMenu,
     .Order = 85,
     .Rect = {732, 82, 270, 20},
     .Locks = TR,
     .Rows = "Summer Solstice\nEquinox\nWinter Solstice",
     .FontSize = 16,
     .HelpTag = "Change season.",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description = "Choose the season the diagram shows."},
    {.Name = "ShowRelativeShadowLengthsCheckBox",
     .Kind = K::CheckBox,
     .Order = 86,
     .Rect = {806, 289, 140, 20},
     .Locks = TR,
     .Text = "Shadow Length",
     .FontSize = 16,
     .HelpTag = "Show relative length of shadow",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description = "Shows the relative length of the shadow."},
    {.Name = kCanvas,
     .Kind = K::Canvas,
     .Order = 87,
     .Rect = {20, 50, 700, 685},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = kViewMenu,
     .Kind = K::PopupMenu,
     .Order = 88,
     .Rect = {732, 50, 270, 20},
     .Locks = TR,
     .Rows = "Design Awning\nTest Awning\nSundials\nImpact of Shadows",
     .FontSize = 16,
     .HelpTag = "Change topic of application.",
     .Redraws = kCanvas,
     .Changed = TopicChanged,
     // The help tag does not read as a sentence.
     .Description = "Choose the application the diagram shows."},
    {.Name = "WindowLengthScrollBar",
     .Kind = K::ScrollBar,
     .Order = 89,
     .Rect = {890, 159, 75, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 100,
     .Value = 40,
     .PageStep = 20,
     .HelpTag = "Change the window height",
     .Redraws = kCanvas,
     .Shows = BarShows::Tenths,
     .Caption = "AppWindowLengthLabel",
     .ValueLabel = "AppWindowLengthOutLabel"},
    {.Name = "AwningLengthScrollBar",
     .Kind = K::ScrollBar,
     .Order = 90,
     .Rect = {890, 204, 75, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 150,
     .Value = 10,
     .PageStep = 20,
     .HelpTag = "Change the awning length, from the wall to the end of the awning",
     .Redraws = kCanvas,
     .Shows = BarShows::Tenths,
     .Caption = "AppAwningLengthLabel",
     .ValueLabel = "AppAwningLengthOutLabel"},
    {.Name = "AwningSeparationScrollBar",
     .Kind = K::ScrollBar,
     .Order = 91,
     .Rect = {890, 264, 75, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 100,
     .Value = 0,
     .PageStep = 20,
     .HelpTag = "Change the awning height, from the top of the window to the awning",
     .Redraws = kCanvas,
     .Shows = BarShows::Tenths,
     .Caption = "AppAwningSeparationLabel",
     .ValueLabel = "AppAwningSeparationOutLabel"},
    {.Name = "AppWindowLengthLabel",
     .Kind = K::Label,
     .Order = 92,
     .Rect = {732, 159, 156, 25},
     .Locks = TR,
     .Text = "Window Height",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "AppAwningLengthLabel",
     .Kind = K::Label,
     .Order = 93,
     .Rect = {722, 200, 166, 25},
     .Locks = TR,
     .Text = "Awning Length",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true},
    {.Name = "AppAwningSeparationLabel",
     .Kind = K::Label,
     .Order = 94,
     .Rect = {722, 248, 166, 50},
     .Locks = TR,
     .Text = "Awning Height",
     .FontSize = 16,
     .Align = A::Center,
     .MultiLine = true,
     .Hidden = true},
    {.Name = "AppAwningLengthOutLabel",
     .Kind = K::Label,
     .Order = 95,
     .Rect = {970, 203, 40, 20},
     .Locks = TR,
     .Text = "1.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "AppAwningSeparationOutLabel",
     .Kind = K::Label,
     .Order = 96,
     .Rect = {970, 263, 40, 20},
     .Locks = TR,
     .Text = "0.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "AppWindowLengthOutLabel",
     .Kind = K::Label,
     .Order = 97,
     .Rect = {970, 158, 40, 20},
     .Locks = TR,
     .Text = "4.0",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = kDayBar,
     .Kind = K::ScrollBar,
     .Order = 98,
     .Rect = {835, 164, 95, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 365,
     .Value = 1,
     .PageStep = 15,
     .HelpTag = kDayHelp,
     .Redraws = kCanvas,
     .Shows = BarShows::Date,
     .Caption = "DayLabelE",
     .ValueLabel = "DayOutLabelE"},
    {.Name = kTimeBar,
     .Kind = K::ScrollBar,
     .Order = 99,
     .Rect = {835, 220, 95, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 180,
     .PageStep = 20,
     .Redraws = kCanvas,
     .Shows = BarShows::TimeOfDay,
     .Caption = "TimeLabelE",
     .ValueText = TimeOfDay},
    {.Name = "DayOutLabelE",
     .Kind = K::Label,
     .Order = 100,
     .Rect = {962, 164, 60, 20},
     .Locks = TR,
     .Text = "Jan 1",
     .FontSize = 16,
     .Align = A::Center},
    // Not the start value's time: the Applications paint writes this label.
    {.Name = "TimeOutLabelE",
     .Kind = K::Label,
     .Order = 101,
     .Rect = {964, 216, 50, 20},
     .Locks = TR,
     .Text = "06",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "TimeLabelE",
     .Kind = K::Label,
     .Order = 102,
     .Rect = {732, 216, 60, 20},
     .Locks = TR,
     .Text = "Time",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayLabelE",
     .Kind = K::Label,
     .Order = 103,
     .Rect = {732, 164, 50, 20},
     .Locks = TR,
     .Text = "Day",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 104,
     .Rect = {807, 163, 20, 20},
     .Locks = TR,
     .HelpTag = "-1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Decrease},
    {.Name = "DayIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 105,
     .Rect = {938, 163, 20, 20},
     .Locks = TR,
     .HelpTag = "+1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Increase},
    {.Name = "TimeDecreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 106,
     .Rect = {806, 219, 20, 20},
     .Locks = TR,
     .HelpTag = "-4 Minutes",
     .Steps = kTimeBar,
     .Direction = StepDirection::Decrease},
    {.Name = "TimeIncreaseCanvasE",
     .Kind = K::Canvas,
     .Order = 107,
     .Rect = {937, 219, 20, 20},
     .Locks = TR,
     .HelpTag = "+4 Minutes",
     .Steps = kTimeBar,
     .Direction = StepDirection::Increase},
}};

void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  // Inputs are read once, before ShowTopicControls, so the drawing also gets the values of
  // controls that are hidden just after, such as the awning bars under a dial topic.
  const ApplicationsInputs in = ReadInputs(host);

  // Runs on every paint, so the set of visible controls follows the menu's current row whenever
  // the diagram redraws.
  ShowTopicControls(host, in.Topic);
  // Awning topics leave the time label untouched, since ShowTopicControls hides it for them.
  if (IsDialTopic(in.Topic)) {
    auto* time = host.Control<QLabel>(QStringLiteral("TimeOutLabelE"));
    const QString text = QString::fromStdString(ShownTimeOfDay(host.Model, in));
    // The text is compared first because QLabel::setText schedules a repaint of the label, and
    // setting the same text on every paint would only add work.
    if (time->text() != text) time->setText(text);
  }
  DrawApplications(g, host.Model, in);
}

QString Describe(const TabHost& host) {
  // A copy of the model is handed over, so whatever the description does with it leaves host.Model
  // as it was.
  SolarModelState model = host.Model;
  // The canvas's current drawing size is passed along, so the description follows the diagram as
  // laid out at that size.
  const QSize size = host.Control<Canvas>(kCanvas)->DrawingSize();
  return QString::fromStdString(
      DescribeApplications(model, ReadInputs(host), size.width(), size.height()));
}

}  // namespace

const TabDefinition& ApplicationsTab() {
  // A function-local static constexpr, so every call returns a reference to one definition, built
  // at compile time, that callers may keep.
  static constexpr TabDefinition tab{
      .Title = "Applications",
      .Controls = kControls,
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
      .ChallengeMenu = kChallengeMenu,
      .ChallengeTextArea = kChallengeTextArea,
      .Logo = kLogo,
      .Texts = ApplicationsTexts,
  };
  return tab;
}

}  // namespace corvanel
