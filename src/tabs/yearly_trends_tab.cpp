// The "Yearly Trends" tab: year-long graphs for two latitudes, their
// yearly ranges against latitude, the Earth–Sun distance and the equation
// of time over the year.
#include <QComboBox>
#include <QLabel>

#include <array>

#include "content/tab_texts.h"
#include "controls/control_change.h"
#include "controls/tab_host.h"
#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "drawing/graphics.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// Names the graph canvas. The view menu and both latitude bars list it under Redraws, and
// TabOfCanvas finds the tab by this string.
constexpr const char* kCanvas = "YearlyTrendsCanvas";
// Ten rows, 0 to 9: four quantities, their four ranges, Distance from Sun and Equation of Time.
// ReadInputs passes the row on, and the paint decides from it whether the latitude controls are
// shown.
constexpr const char* kViewMenu = "YearlyTrendsPopupMenu";
// Latitude 1 starts at 270, beside a label that starts as 45.0°N, and it is the bar the definition
// names as the tab's latitude bar. It shows Latitude, not TabLatitude, and keeps its value in
// TabHost::YearlyLat1, so the registry's latitude-slot check does not apply to it.
constexpr const char* kLatitudeBar1 = "YearlyLatScrollBar1";
// Latitude 2 starts at 90, beside a label that starts as 45.0°S, so the two curves open on
// opposite hemispheres. It keeps its value in TabHost::YearlyLat2.
constexpr const char* kLatitudeBar2 = "YearlyLatScrollBar2";
// Row 0 is the Challenges heading, and four challenges follow it.
constexpr const char* kChallengeMenu = "ChallengePopupMenuD";
// Locked to the top, right and bottom, so it grows with the window's height.
constexpr const char* kChallengeTextArea = "ChallengeTextAreaD";
// TabOfLogo finds this tab by this name to open the Big Ideas.
constexpr const char* kLogo = "QuenmoorCanvasD";

// The colours of the two latitudes, their curves' as well.
constexpr Rgb kLatitude1Red{251, 1, 6};
// The rows below give this blue to Latitude 2 and its value label, and give the red above to
// latitude 1's pair, so the label colour matches the colour of each curve.
constexpr Rgb kLatitude2Blue{0, 0, 254};

// The page's controls.
constexpr std::array<ControlRow, 15> kControls{{
    {.Name = kCanvas,
     .Kind = K::Canvas,
     .Order = 24,
     .Rect = {15, 50, 700, 687},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = kViewMenu,
     .Kind = K::PopupMenu,
     .Order = 25,
     .Rect = {742, 50, 270, 20},
     .Locks = TR,
     .Rows = "Hours Daylight\nLocal Noon Sun Angle\nPeak Solar Energy\nTotal Daily Solar Energy\n"
             "Range of Hours of Daylight\nRange of Local Noon Sun Angle\n"
             "Range of Peak Solar Energy\nRange of Total Daily Solar Energy\nDistance from Sun\n"
             "Equation of Time",
     .FontSize = 16,
     .HelpTag = "Change variable.",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description = "Choose what the Yearly Trends graph shows."},
    {.Name = kLatitudeBar1,
     .Kind = K::ScrollBar,
     .Order = 26,
     .Rect = {836, 91, 100, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 10,
     .Redraws = kCanvas,
     .Shows = BarShows::Latitude,
     .Caption = "YearlyLatLabel1",
     .ValueLabel = "YearlyLatOutLabel1",
     .Keeps = &TabHost::YearlyLat1},
    {.Name = kLatitudeBar2,
     .Kind = K::ScrollBar,
     .Order = 27,
     .Rect = {836, 142, 100, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 90,
     .PageStep = 10,
     .Redraws = kCanvas,
     .Shows = BarShows::Latitude,
     .Caption = "YearlyLatLabel2",
     .ValueLabel = "YearlyLatOutLabel2",
     .Keeps = &TabHost::YearlyLat2},
    {.Name = "YearlyLatLabel1",
     .Kind = K::Label,
     .Order = 28,
     .Rect = {725, 90, 85, 20},
     .Locks = TR,
     .Text = "Latitude 1",
     .FontSize = 16,
     .Bold = true,
     .TextColor = kLatitude1Red,
     .Align = A::Center},
    {.Name = "YearlyLatLabel2",
     .Kind = K::Label,
     .Order = 29,
     .Rect = {725, 140, 85, 20},
     .Locks = TR,
     .Text = "Latitude 2",
     .FontSize = 16,
     .Bold = true,
     .TextColor = kLatitude2Blue,
     .Align = A::Center},
    {.Name = "YearlyLatOutLabel2",
     .Kind = K::Label,
     .Order = 32,
     .Rect = {962, 140, 60, 20},
     .Locks = TR,
     .Text = "45.0°S",
     .FontSize = 16,
     .TextColor = kLatitude2Blue,
     .Align = A::Center},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 43,
     .Rect = {810, 682, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = kChallengeMenu,
     .Kind = K::PopupMenu,
     .Order = 51,
     .Rect = {749, 191, 250, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Symmetry of Patterns\n2) Diurnal Heating Patterns\n3) Seasons\n"
             "4) Climate Regimes",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = kChallengeTextArea,
     .Kind = K::TextArea,
     .Order = 58,
     .Rect = {727, 223, 280, 447},
     .Locks = TRB,
     .FontSize = 18},
    {.Name = "YearlyLat1DecreaseCanvasD",
     .Kind = K::Canvas,
     .Order = 74,
     .Rect = {815, 90, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar1,
     .Direction = StepDirection::Decrease},
    {.Name = "YearlyLat1IncreaseCanvasD",
     .Kind = K::Canvas,
     .Order = 75,
     .Rect = {940, 90, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar1,
     .Direction = StepDirection::Increase},
    {.Name = "YearlyLat2DecreaseCanvasD",
     .Kind = K::Canvas,
     .Order = 76,
     .Rect = {817, 140, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar2,
     .Direction = StepDirection::Decrease},
    {.Name = "YearlyLat2IncreaseCanvasD",
     .Kind = K::Canvas,
     .Order = 77,
     .Rect = {940, 140, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar2,
     .Direction = StepDirection::Increase},
    {.Name = "YearlyLatOutLabel1",
     .Kind = K::Label,
     .Order = 84,
     .Rect = {962, 89, 60, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .TextColor = kLatitude1Red,
     .Align = A::Center},
}};

// The two latitudes' controls, which only the year-long graphs use.
constexpr std::array<const char*, 10> kLatitudeControls{
    "YearlyLatScrollBar1",       "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",           "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2"};

// What the paint and the description read from the tab's controls.
YearlyTrendsInputs ReadInputs(const TabHost& host) {
  // The legends are the value labels' current text, so the graph's key matches what the labels
  // beside the bars show. Row is the view menu's row, and the two bar values are raw, from 0 to
  // 360.
  YearlyTrendsInputs in;
  in.Row = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.LatitudeScroll1 = BarValue(host, kLatitudeBar1);
  in.LatitudeScroll2 = BarValue(host, kLatitudeBar2);
  in.Legend1 = host.Control<QLabel>("YearlyLatOutLabel1")->text().toStdString();
  in.Legend2 = host.Control<QLabel>("YearlyLatOutLabel2")->text().toStdString();
  return in;
}

void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  const YearlyTrendsInputs in = ReadInputs(host);

  // When LatitudeControlsShown gives a value for the row, all ten latitude controls are shown or
  // hidden together. When it gives none, their visibility stays as it was. This runs on every
  // paint, before the drawing.
  if (const std::optional<bool> shown = LatitudeControlsShown(in.Row)) {
    // The names in kLatitudeControls are written out rather than taken from the constants, so
    // renaming a control in kControls means renaming it in that list too.
    for (const char* name : kLatitudeControls) ShowControl(host, name, *shown);
  }

  // Draws with the window's model and the inputs read before the visibility change; showing or
  // hiding controls does not alter them.
  DrawYearlyTrends(g, host.Model, in);
}

// Works on a copy of the model with the same inputs as the paint, and leaves the controls'
// visibility alone.
QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeYearlyTrends(model, ReadInputs(host)));
}

}  // namespace

// No day bar or time bar is named, and LatitudeBar names only latitude 1's bar, the first of the
// two.
const TabDefinition& YearlyTrendsTab() {
  // A static constexpr local, built once and returned by reference, so the registry can keep its
  // address for the whole run.
  static constexpr TabDefinition tab{
      .Title = "Yearly Trends",
      .Controls = kControls,
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .LatitudeBar = kLatitudeBar1,
      .ChallengeMenu = kChallengeMenu,
      .ChallengeTextArea = kChallengeTextArea,
      .Logo = kLogo,
      .Texts = YearlyTrendsTexts,
  };
  return tab;
}

}  // namespace corvanel
