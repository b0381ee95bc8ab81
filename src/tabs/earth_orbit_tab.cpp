// The "Earth's Orbit" tab: the Earth on its orbit for the chosen day and
// latitude, seen from above, the side or below.
#include <QCheckBox>
#include <QComboBox>

#include <array>

#include "content/tab_texts.h"
#include "controls/control_change.h"
#include "controls/tab_host.h"
#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "drawing/graphics.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// Names the diagram canvas. The day bar, the latitude bar, the view menu and both check boxes list
// it under Redraws, so each of them repaints it. TabOfCanvas finds this tab by the same string and
// returns the first tab that matches, so the name must not be reused by another tab.
constexpr const char* kCanvas = "EarthOrbitCanvas";
// Its rows read View from Above, View from Side and View from Below. ReadInputs passes the current
// row, 0 to 2, on as the view, so reordering the rows changes which picture each row draws.
constexpr const char* kViewMenu = "OrbitViewPopupMenu";
// Runs from day 1 to 365 and starts at 1, matching the day label's starting text Jan 1. The two
// day arrow canvases step it, and a page step moves 15 days.
constexpr const char* kDayBar = "DayScrollBarA";
// Runs from 0 to 360 and starts at 270, beside a value label that starts as 45.0°N, so a new
// starting value needs new label text. It shows TabLatitude, and the registry throws at start-up
// unless this tab is marked as keeping a latitude.
constexpr const char* kLatitudeBar = "LatitudeScrollBarA";
// Row 0 of this menu is the Challenges heading, and the four challenges follow from row 1.
constexpr const char* kChallengeMenu = "ChallengePopupMenuA";
// The challenge menu writes into this text area. It is locked to the top, right and bottom, so it
// stretches with the window's height.
constexpr const char* kChallengeTextArea = "ChallengeTextAreaA";
// TabOfLogo finds this tab by this canvas's name to open the tab's Big Ideas.
constexpr const char* kLogo = "QuenmoorCanvasA";

// The tab's labels are navy.
constexpr Rgb kNavy{0, 0, 63};

// The page's controls.
constexpr std::array<ControlRow, 17> kControls{{
    {.Name = kCanvas,
     .Kind = K::Canvas,
     .Order = 20,
     .Rect = {20, 50, 800, 685},
     .Locks = LTRB,
     .Opaque = true},
    {.Name = kDayBar,
     .Kind = K::ScrollBar,
     .Order = 21,
     .Rect = {848, 102, 150, 16},
     .Locks = TR,
     .Minimum = 1,
     .Maximum = 365,
     .Value = 1,
     .PageStep = 15,
     .HelpTag = kDayHelp,
     .Redraws = kCanvas,
     .Shows = BarShows::Date,
     .Caption = "DayLabelA",
     .ValueLabel = "DayOutLabelA"},
    {.Name = "DayLabelA",
     .Kind = K::Label,
     .Order = 22,
     .Rect = {850, 80, 50, 20},
     .Locks = TR,
     .Text = "Day",
     .FontSize = 16,
     .TextColor = kNavy,
     .Align = A::Left},
    {.Name = kViewMenu,
     .Kind = K::PopupMenu,
     .Order = 23,
     .Rect = {832, 50, 185, 20},
     .Locks = TR,
     .Rows = "View from Above\nView from Side\nView from Below",
     .FontSize = 16,
     .HelpTag = "View the Earth from different vantage points.",
     .Redraws = kCanvas},
    {.Name = "DayOutLabelA",
     .Kind = K::Label,
     .Order = 36,
     .Rect = {940, 80, 55, 20},
     .Locks = TR,
     .Text = "Jan 1",
     .FontSize = 16,
     .TextColor = kNavy,
     .Align = A::Right},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 39,
     .Rect = {845, 680, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
    {.Name = kChallengeMenu,
     .Kind = K::PopupMenu,
     .Order = 48,
     .Rect = {832, 260, 185, 20},
     .Locks = TR,
     .Rows = "Challenges\n1) Daylight Hours\n2) Rotation\n3) Orbit\n4) Seasons",
     .FontSize = 16,
     .HelpTag = kChallengeHelp},
    {.Name = kLatitudeBar,
     .Kind = K::ScrollBar,
     .Order = 53,
     .Rect = {848, 157, 150, 16},
     .Locks = TR,
     .Minimum = 0,
     .Maximum = 360,
     .Value = 270,
     .PageStep = 15,
     .Redraws = kCanvas,
     .Shows = BarShows::TabLatitude,
     .Caption = "LatitudeLabelA",
     .ValueLabel = "LatitudeOutLabelA"},
    {.Name = "LatitudeOutLabelA",
     .Kind = K::Label,
     .Order = 54,
     .Rect = {940, 135, 55, 20},
     .Locks = TR,
     .Text = "45.0°N",
     .FontSize = 16,
     .TextColor = kNavy,
     .Align = A::Right},
    {.Name = "ShowSpecialLatitudesCheckBox",
     .Kind = K::CheckBox,
     .Order = 55,
     .Rect = {832, 225, 150, 20},
     .Locks = TR,
     .Text = "Special Latitudes",
     .FontSize = 16,
     .HelpTag = "Show useful latitudes for reference",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description = "Shows useful latitudes for reference."},
    {.Name = kChallengeTextArea,
     .Kind = K::TextArea,
     .Order = 61,
     .Rect = {832, 287, 180, 381},
     .Locks = TRB,
     .FontSize = 18},
    {.Name = "LatitudeDecreaseCanvasA",
     .Kind = K::Canvas,
     .Order = 62,
     .Rect = {825, 155, 20, 20},
     .Locks = TR,
     .HelpTag = kSouthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Decrease,
     .PlainMinus = true},
    {.Name = "LatitudeIncreaseCanvasA",
     .Kind = K::Canvas,
     .Order = 63,
     .Rect = {1000, 155, 20, 20},
     .Locks = TR,
     .HelpTag = kNorthHelp,
     .Steps = kLatitudeBar,
     .Direction = StepDirection::Increase},
    {.Name = "DayDecreaseCanvasA",
     .Kind = K::Canvas,
     .Order = 64,
     .Rect = {825, 102, 20, 20},
     .Locks = TR,
     .HelpTag = "-1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Decrease},
    {.Name = "DayIncreaseCanvasA",
     .Kind = K::Canvas,
     .Order = 65,
     .Rect = {1000, 100, 20, 20},
     .Locks = TR,
     .HelpTag = "+1 Day",
     .Steps = kDayBar,
     .Direction = StepDirection::Increase},
    {.Name = "OrbitPerpendicularCheckBox",
     .Kind = K::CheckBox,
     .Order = 80,
     .Rect = {832, 195, 181, 20},
     .Locks = TR,
     .Text = "Perpendicular to Orbit",
     .Checked = true,
     .FontSize = 16,
     .HelpTag = "Show line that is Earth-centered line that is perpendicular to orbit",
     .Redraws = kCanvas,
     // The help tag does not read as a sentence.
     .Description =
         "Shows the line through the Earth's center that is perpendicular to the orbit."},
    {.Name = "LatitudeLabelA",
     .Kind = K::Label,
     .Order = 83,
     .Rect = {850, 135, 90, 20},
     .Locks = TR,
     .Text = "Latitude",
     .FontSize = 16,
     .TextColor = kNavy,
     .Align = A::Left},
}};

// What the paint and the description read from the tab's controls.
EarthOrbitInputs ReadInputs(const TabHost& host) {
  // Collects the day, the view row and the two check boxes. The latitude bar is not read here; the
  // paint hands host.Model to the drawing beside these inputs. BarValue gives the day as the bar
  // holds it, from 1 to 365.
  EarthOrbitInputs in;
  in.Day = BarValue(host, kDayBar);
  in.View = host.Control<QComboBox>(kViewMenu)->currentIndex();
  in.SpecialLatitudes = host.Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->isChecked();
  in.Perpendicular = host.Control<QCheckBox>("OrbitPerpendicularCheckBox")->isChecked();
  return in;
}

// The diagram always shows the "Earth's Orbit" tab's latitude, so a paint
// made while another tab is current (Save Diagram, a render off screen)
// draws the same picture.
void Paint(TabHost& host, Canvas& /*canvas*/, Graphics& g) {
  // The inputs come from the controls, but the background comes from the surface, so the same
  // controls draw light or dark according to what g reports.
  EarthOrbitInputs in = ReadInputs(host);
  in.LightBackground = g.LightBackground();
  DrawEarthOrbit(g, host.Model, in);
}

// Copies the window's model and lets the description work on the copy, so this hook leaves
// host.Model as it is, as TabDefinition asks. The inputs are the ones the paint reads, without the
// background flag.
QString Describe(const TabHost& host) {
  SolarModelState model = host.Model;
  return QString::fromStdString(DescribeEarthOrbit(model, ReadInputs(host)));
}

}  // namespace

// Returns one definition for the whole run. The static local is built once, and the registry keeps
// its address.
const TabDefinition& EarthOrbitTab() {
  // Fields left out keep their defaults: there is no time bar, BarsUsedIn is unset so every view
  // uses the day bar, times are in solar time, and the tab never prints as a whole page.
  static constexpr TabDefinition tab{
      .Title = "Earth's Orbit",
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
      .Texts = EarthOrbitTexts,
  };
  return tab;
}

}  // namespace corvanel
