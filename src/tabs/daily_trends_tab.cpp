// The "Daily Trends" tab: the Sun's daily path through the sky for the
// chosen day and latitude, the year's declination curve and the printable
// templates.
#include <QCheckBox>
#include <QComboBox>
#include <QTextEdit>

#include <array>

#include "content/challenge_text.h"
#include "content/tab_texts.h"
#include "controls/control_change.h"
#include "controls/tab_host.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "drawing/graphics.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

constexpr const char* kCanvas = "DailyTrendsCanvas";
constexpr const char* kViewMenu = "ViewDeclinationCirclePopupMenu";
constexpr const char* kDayBar = "DayScrollBarC";
constexpr const char* kLatitudeBar = "LatitudeScrollBarC";
constexpr const char* kChallengeMenu = "ChallengePopupMenuC";
constexpr const char* kChallengeTextArea = "ChallengeTextAreaC";
constexpr const char* kLogo = "QuenmoorCanvasC";

// Which of the tab's controls each group of views reads: the views from
// the side all of them, the map view all but the analemma, the declination
// graph the day only, the printable templates the grid box only. The
// latitude controls serve every view.
struct ViewControl {
  const char* Name;
  bool SideViews;
  bool MapView;
  bool DeclinationGraph;
  bool Templates;
};

constexpr std::array<ViewControl, 12> kViewControls{{
    {"DayLabelC", true, true, true, false},
    {kDayBar, true, true, true, false},
    {"DayDecreaseCanvasC", true, true, true, false},
    {"DayIncreaseCanvasC", true, true, true, false},
    {"DayOutLabelC", true, true, true, false},
    {"NoSunLabel", true, true, false, false},
    {"MaxSunLabel", true, true, false, false},
    {"SunSizeSlider", true, true, false, false},
    {"SunSizeLabel", true, true, false, false},
    {"ShowTimeCheckBox", true, true, false, false},
    {"DirectionCheckBox", true, true, false, true},
    {"AnalemmaCheckBox", true, false, false, false},
}};

// The grid box names the grid of each sky view; the other views keep the
// caption it has.
constexpr std::array<const char*, 3> kGridCaptions{"North/South Grid", "East/West Grid",
                                                   "Direction Grid"};

// The view menu fits the tab's explanation, the grid box's caption and the
// controls shown to the chosen view, before the diagram redraws.
void ViewChanged(TabHost& host) {
  const auto row = [&host] { return host.Control<QComboBox>(kViewMenu)->currentIndex(); };

  SetChallengeText(host.Control<QTextEdit>(kChallengeTextArea),
                   DailyTrendsIntroduction(row(), host.CR));

  const int captionRow = row();
  if (captionRow >= 0 && captionRow < static_cast<int>(kGridCaptions.size())) {
    host.Control<QCheckBox>(QStringLiteral("DirectionCheckBox"))
        ->setText(QString::fromUtf8(kGridCaptions[static_cast<std::size_t>(captionRow)]));
  }

  for (const ViewControl& control : kViewControls) {
    const int r = row();
    const bool shown = r < 2    ? control.SideViews
                       : r == 2 ? control.MapView
                       : r == 3 ? control.DeclinationGraph
                                : control.Templates;
    ShowControl(host, control.Name, shown);
  }
}

// The page's controls.
constexpr std::array<ControlRow, 22> kControls{{
    {.Name = kCanvas,
     .Kind = K::Canvas,
     .Order = 2,
     .Rect = {20, 50, 700, 685},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = kDayBar,
     .Kind = K::ScrollBar,
     .Order = 3,
     .Rect = {835, 91, 100, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 365,
     .Value = 1,
     .PageStep = 15,
     .HelpTag = kDayHelp,
     .Redraws = kCanvas,
     .Shows = BarShows::Date,
     .Caption = "DayLabelC",
     .ValueLabel = "DayOutLabelC"},
    {.Name = kLatitudeBar,
     .Kind = K::ScrollBar,
     .Order = 4,
     .Rect = {835, 132, 100, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 10,
     .Redraws = kCanvas,
     .Shows = BarShows::TabLatitude,
     .Caption = "LatitudeLabelC",
     .ValueLabel = "LatitudeOutLabelC"},
    {.Name = "DayLabelC",
     .Kind = K::Label,
     .Order = 5,
     .Rect = {723, 90, 85, 20},
     .Locks = TR,
     .Text = "Day",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DirectionCheckBox",
     .Kind = K::CheckBox,
     .Order = 6,
     .Rect = {773, 268, 220, 20},
     .Locks = TR,
     .Text = "Direction and Angle Grids",
     .FontSize = 16,
     .HelpTag = "Draw grid to measure sun angle and directions shown at the ends of the horizon.",
     .Redraws = kCanvas},
    {.Name = kViewMenu,
     .Kind = K::PopupMenu,
     .Order = 7,
     .Rect = {740, 50, 270, 20},
     .Locks = TR,
     .Rows = "North/South View\nEast/West View\nMap View From Above\nDaily Solar Declination\n"
             "Design N/S Template for Printing\nDesign E/W Template for Printing\n"
             "Design Map View Template",
     .FontSize = 16,
     .HelpTag = "Change vantage point viewing declination circles.",
     .Redraws = kCanvas,
     .Changed = ViewChanged,
     // The help tag does not read as a sentence.
     .Description = "Choose the view of the declination circles, or a template to print."},
    {.Name = "SunSizeSlider",
     .Kind = K::Slider,
     .Order = 8,
     .Rect = {824, 201, 100, 23},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 16,
     .Value = 10,
     .PageStep = 2,
     .HelpTag = "Change size of hourly sun.",
     .Redraws = kCanvas,
     .Shows = BarShows::Number,
     .Caption = "SunSizeLabel"},
    {.Name = "SunSizeLabel",
     .Kind = K::Label,
     .Order = 9,
     .Rect = {780, 179, 177, 20},
     .Locks = TR,
     .Text = "Size of Hourly Sun",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "NoSunLabel",
     .Kind = K::Label,
     .Order = 10,
     .Rect = {766, 199, 50, 20},
     .Locks = TR,
     .Text = "None",
     .FontSize = 14,
     .Align = A::Right},
    {.Name = "MaxSunLabel",
     .Kind = K::Label,
     .Order = 11,
     .Rect = {930, 199, 50, 20},
     .Locks = TR,
     .Text = "Max",
     .FontSize = 14,
     .Align = A::Left},
    {.Name = "ShowTimeCheckBox",
     .Kind = K::CheckBox,
     .Order = 12,
     .Rect = {773, 236, 220, 20},
     .Locks = TR,
     .Text = "Hours of Sun Position",
     .FontSize = 16,
     .HelpTag = "Label hourly position of sun: 0 = 00 hours or midnight, 13 = 1 PM, etc.",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description =
         "Labels each hourly position of the Sun with its hour, 0 for midnight and 13 for 1 PM."},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 42,
     .Rect = {795, 685, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = "LatitudeOutLabelC",
     .Kind = K::Label,
     .Order = 45,
     .Rect = {960, 130, 64, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayOutLabelC",
     .Kind = K::Label,
     .Order = 46,
     .Rect = {960, 90, 64, 20},
     .Locks = TR,
     .Text = "Jan 1",
     .FontSize = 16,
     .Align = A::Center},
    // The stored list ends with a line break after its last row.
    {.Name = kChallengeMenu,
     .Kind = K::PopupMenu,
     .Order = 50,
     .Rect = {754, 308, 250, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Sun Position\n2) Sun Position\n3) Sun Angle\n4) Sun Angle\n"
             "5) Sun Angle\n6) Local Noon\n7) Horizon\n8) Poles\n9) Hours Daylight\n10) Poles\n"
             "11) Local Noon\n12) Local Noon\n13) Declination\n",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = kChallengeTextArea,
     .Kind = K::TextArea,
     .Order = 59,
     .Rect = {732, 340, 281, 333},
     .Locks = TRB,
     .FontSize = 18},
    {.Name = "LatitudeDecreaseCanvasC",
     .Kind = K::Canvas,
     .Order = 70,
     .Rect = {810, 130, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Decrease},
    {.Name = "LatitudeIncreaseCanvasC",
     .Kind = K::Canvas,
     .Order = 71,
     .Rect = {940, 130, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Increase},
    {.Name = "DayDecreaseCanvasC",
     .Kind = K::Canvas,
     .Order = 72,
     .Rect = {810, 90, 20, 20},
     .Locks = TR,
     .HelpTag = "-1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Decrease},
    {.Name = "DayIncreaseCanvasC",
     .Kind = K::Canvas,
     .Order = 73,
     .Rect = {940, 90, 20, 20},
     .Locks = TR,
     .HelpTag = "+1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Increase},
    {.Name = "LatitudeLabelC",
     .Kind = K::Label,
     .Order = 82,
     .Rect = {723, 130, 85, 20},
     .Locks = TR,
     .Text = "Latitude",
     .FontSize = 16,
     .Align = A::Center},
    // Its own row of the right-hand column, between the latitude and the
    // Sun's size.
    {.Name = "AnalemmaCheckBox",
     .Kind = K::CheckBox,
     .Order = 108,
     .Rect = {773, 154, 220, 20},
     .Locks = TR,
     .Text = "Show Analemma",
     .FontSize = 16,
     .HelpTag = "Mark the Sun at mean noon on every day of the year, the figure eight of the "
                "analemma.",
     .Redraws = kCanvas},
}};

std::int64_t View(const TabHost& host) {
  return host.Control<QComboBox>(kViewMenu)->currentIndex();
}

// What the paint and the description read from the tab's controls.
DailyTrendsInputs ReadInputs(const TabHost& host) {
  DailyTrendsInputs in;
  in.Day = BarValue(host, kDayBar);
  in.View = View(host);
  in.LatitudeScroll = BarValue(host, kLatitudeBar);
  in.Grid = host.Control<QCheckBox>("DirectionCheckBox")->isChecked();
  in.SunSize = BarValue(host, "SunSizeSlider");
  in.ShowHours = host.Control<QCheckBox>("ShowTimeCheckBox")->isChecked();
  in.ShowAnalemma = host.Control<QCheckBox>("AnalemmaCheckBox")->isChecked();
  in.Clock = host.ClockOnDay(in.Day);
  in.ClockPlace = in.Clock ? host.ClockPlaceName() : host.PlaceNameAtLatitude(in.LatitudeScroll);
  return in;
}

// The diagram always shows the "Daily Trends" tab's latitude, so a paint
// made while another tab is current (Save Diagram, a render off screen)
// draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  DrawDailyTrends(g, host.Model, ReadInputs(host));
}

QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeDailyTrends(model, ReadInputs(host)));
}

// The templates are printed to be cut out: on the whole page.
bool PrintsWholePage(const TabHost& host) { return IsPrintTemplate(View(host)); }

}  // namespace

const TabDefinition& DailyTrendsTab() {
  static constexpr TabDefinition tab{
      .Title = "Daily Trends",
      .Controls = kControls,
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = kLatitudeBar,
      // The templates hide the day.
      .BarsUsedIn = MenuRowRange{kNorthSouthView, kDeclinationGraph},
      .ClockTime = true,
      .PrintsWholePage = PrintsWholePage,
      .ChallengeMenu = kChallengeMenu,
      .ChallengeTextArea = kChallengeTextArea,
      .Logo = kLogo,
      .Texts = DailyTrendsTexts,
  };
  return tab;
}

}  // namespace corvanel
