// The "Earth View" tab: the lit Earth for the chosen day and latitude, or
// shaded by daylight and solar energy, from over the equator or a pole.
#include <QCheckBox>
#include <QComboBox>

#include <array>

#include "content/tab_texts.h"
#include "controls/control_change.h"
#include "controls/tab_host.h"
#include "diagrams/earth_view/earth_view_diagram.h"
#include "drawing/graphics.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// Names the diagram canvas. Every bar, menu and check box on this page lists it under Redraws, so
// each of them repaints it, and TabOfCanvas finds the tab by this string.
constexpr const char* kCanvas = "EarthViewCanvas";
// Its seven rows choose the quantity drawn, from Illumination At Local Noon at row 0 to Total
// Daily Solar Energy at row 6. ReadInputs passes the row on as Quantity. The vantage-point menu is
// a second menu that the definition does not name.
constexpr const char* kViewMenu = "EarthViewPopupMenu";
// Runs from 1 to 365 and starts at 1, beside a day label that starts as Jan 1. A page step moves
// 15 days, and the day arrow canvases step it.
constexpr const char* kDayBar = "DayScrollBarB";
// Runs from 0 to 360 and starts at 270, beside a label that starts as 45.0°N. A page step here
// moves 10, not the 15 of the Earth's Orbit bar. As a TabLatitude bar, it needs this tab marked as
// keeping a latitude, or the registry throws.
constexpr const char* kLatitudeBar = "LatitudeScrollBarB";
// Row 0 is the Challenges heading, and seven challenges follow it; two of them share the title Sun
// Position.
constexpr const char* kChallengeMenu = "ChallengePopupMenuB";
// Locked to the top, right and bottom, so it grows with the window's height.
constexpr const char* kChallengeTextArea = "ChallengeTextAreaB";
// TabOfLogo finds this tab by this name to open the tab's Big Ideas.
constexpr const char* kLogo = "QuenmoorCanvasB";

// The page's controls.
constexpr std::array<ControlRow, 18> kControls{{
    {.Name = kCanvas,
     .Kind = K::Canvas,
     .Order = 15,
     .Rect = {20, 51, 700, 685},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = kDayBar,
     .Kind = K::ScrollBar,
     .Order = 16,
     .Rect = {837, 126, 100, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 365,
     .Value = 1,
     .PageStep = 15,
     .HelpTag = kDayHelp,
     .Redraws = kCanvas,
     .Shows = BarShows::Date,
     .Caption = "DayLabelB",
     .ValueLabel = "DayOutLabelB"},
    {.Name = kLatitudeBar,
     .Kind = K::ScrollBar,
     .Order = 17,
     .Rect = {837, 166, 100, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 10,
     .HelpTag = "+0.5N = ⌘N; -0.5S = ⌘S",
     .Redraws = kCanvas,
     .Shows = BarShows::TabLatitude,
     .Caption = "LatitudeLabelB",
     .ValueLabel = "LatitudeOutLabelB"},
    {.Name = "DayLabelB",
     .Kind = K::Label,
     .Order = 18,
     .Rect = {725, 126, 80, 20},
     .Locks = TR,
     .Text = "Day",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = kViewMenu,
     .Kind = K::PopupMenu,
     .Order = 19,
     .Rect = {734, 50, 270, 20},
     .Locks = TR,
     .Rows = "Illumination At Local Noon\nIllumination at Sunrise\nIllumination at Sunset\n"
             "Hours Daylight\nLocal Noon Sun Angle\nPeak Solar Energy\nTotal Daily Solar Energy",
     .FontSize = 16,
     .Redraws = kCanvas,
     .Description = "Choose what the Earth View diagram shows."},
    {.Name = "ViewEarthPopupMenu",
     .Kind = K::PopupMenu,
     .Order = 30,
     .Rect = {734, 90, 270, 20},
     .Locks = TR,
     .Rows = "View from Equator\nView from Pole",
     .FontSize = 16,
     .HelpTag = "Change vantage point while viewing Earth.",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description = "Choose where the Earth is seen from."},
    {.Name = "ReferenceLatitudesCheckBox",
     .Kind = K::CheckBox,
     .Order = 31,
     .Rect = {751, 213, 221, 20},
     .Locks = TR,
     .Text = "Draw Reference Latitudes",
     .FontSize = 16,
     .HelpTag = "Draw key latitudes for reference.",
     .Redraws = kCanvas},
    {.Name = "LatitudeOutLabelB",
     .Kind = K::Label,
     .Order = 37,
     .Rect = {962, 166, 60, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = "DayOutLabelB",
     .Kind = K::Label,
     .Order = 38,
     .Rect = {961, 126, 50, 20},
     .Locks = TR,
     .Text = "Jan 1",
     .FontSize = 16,
     .Align = A::Center},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 41,
     .Rect = {795, 680, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = kChallengeMenu,
     .Kind = K::PopupMenu,
     .Order = 49,
     .Rect = {735, 287, 270, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Horizon\n2) Zenith\n3) Peak Solar Energy\n4) Daily Solar Energy\n"
             "5) Sun Position\n6) Sun Position\n7) Sun Angle",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = "LongitudeCheckBox",
     .Kind = K::CheckBox,
     .Order = 56,
     .Rect = {751, 248, 221, 20},
     .Locks = TR,
     .Text = "Draw Longitudes",
     .FontSize = 16,
     .HelpTag = "Draw longitude lines for reference.",
     .Redraws = kCanvas},
    {.Name = kChallengeTextArea,
     .Kind = K::TextArea,
     .Order = 60,
     .Rect = {732, 319, 280, 349},
     .Locks = TRB,
     .FontSize = 18},
    {.Name = "LatitudeDecreaseCanvasB",
     .Kind = K::Canvas,
     .Order = 66,
     .Rect = {815, 166, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Decrease},
    {.Name = "LatitudeIncreaseCanvasB",
     .Kind = K::Canvas,
     .Order = 67,
     .Rect = {939, 166, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Increase},
    {.Name = "DayDecreaseCanvasB",
     .Kind = K::Canvas,
     .Order = 68,
     .Rect = {815, 126, 20, 20},
     .Locks = TR,
     .HelpTag = "-1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Decrease},
    {.Name = "DayIncreaseCanvasB",
     .Kind = K::Canvas,
     .Order = 69,
     .Rect = {939, 126, 20, 20},
     .Locks = TR,
     .HelpTag = "+1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Increase},
    {.Name = "LatitudeLabelB",
     .Kind = K::Label,
     .Order = 81,
     .Rect = {725, 165, 80, 20},
     .Locks = TR,
     .Text = "Latitude",
     .FontSize = 16,
     .Align = A::Center},
}};

// What the paint and the description read from the tab's controls.
EarthViewInputs ReadInputs(const TabHost& host) {
  // These inputs carry the latitude bar's raw value, 0 to 360, beside the day. Turning that value
  // into degrees is left to the diagram code.
  EarthViewInputs in;
  in.Day = BarValue(host, kDayBar);
  in.LatitudeScroll = BarValue(host, kLatitudeBar);
  // Two menus feed two fields. The quantity menu's row goes to Quantity, and the vantage menu's
  // row goes to View: 0 for the equator and 1 for a pole.
  in.Quantity = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.View = host.Control<QComboBox>("ViewEarthPopupMenu")->currentIndex();
  // Both check boxes start unchecked, so the first drawing has no reference latitudes and no
  // longitude lines.
  in.ReferenceLatitudes = host.Control<QCheckBox>("ReferenceLatitudesCheckBox")->isChecked();
  in.Longitudes = host.Control<QCheckBox>("LongitudeCheckBox")->isChecked();
  return in;
}

// The diagram always writes and shows the "Earth View" tab's latitude, so
// a paint made while another tab is current (Save Diagram, a redraw asked
// in code) stays within the latitude slots and draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  // Hands the surface, the window's model and the inputs straight to the diagram. It uses nothing
  // from the canvas argument; the drawing works at the size of g's surface.
  DrawEarthView(g, host.Model, ReadInputs(host));
}

// Describes from a copy of the model, so the screen-reader text never changes host.Model. It reads
// the same inputs as the paint.
QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeEarthView(model, ReadInputs(host)));
}

}  // namespace

// Returns the same static definition on every call, and the registry keeps its address.
const TabDefinition& EarthViewTab() {
  // No time bar is named, and BarsUsedIn is unset, so every one of the seven views counts as using
  // the day bar.
  static constexpr TabDefinition tab{
      .Title = "Earth View",
      .Controls = kControls,
      .Canvas = kCanvas,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kViewMenu,
      .DayBar = kDayBar,
      .LatitudeBar = kLatitudeBar,
      .ChallengeMenu = kChallengeMenu,
      .ChallengeTextArea = kChallengeTextArea,
      .Logo = kLogo,
      .Texts = EarthViewTexts,
  };
  return tab;
}

}  // namespace corvanel
