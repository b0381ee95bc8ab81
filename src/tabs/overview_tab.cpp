// The "Overview" tab: its page, text or picture as the page's menu
// chooses, and the Big Ideas of the whole program behind its logo.
#include <QComboBox>

#include <array>

#include "content/overview_page.h"
#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "platform/canvas.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// The page's canvas. The page menu lists it under Redraws, so choosing a row repaints it.
constexpr const char* kCanvas = "IntroductionCanvas";
constexpr const char* kPageMenu = "IntroductionPopupMenu";
// TabOfLogo finds this tab by this name to open the Big Ideas.
constexpr const char* kLogo = "QuenmoorCanvas0";

// The page's controls.
constexpr std::array<ControlRow, 3> kControls{{
    {.Name = kCanvas, .Kind = K::Canvas, .Order = 13, .Rect = {31, 66, 962, 561}, .Locks = LTRB},
    {.Name = kPageMenu,
     .Kind = K::PopupMenu,
     .Order = 14,
     .Rect = {312, 669, 400, 20},
     .Locks = LTRB,
     .Rows = "Overview of Corvanel\nTime Lapse Image of Sunset over North Carolina",
     .FontSize = 16,
     .Redraws = kCanvas,
     .Description = "Choose what the Overview page shows."},
    {.Name = kLogo,
     .Kind = K::Canvas,
     .Order = 40,
     .Rect = {804, 651, 150, 55},
     .Locks = RB,
     .HelpTag = kLogoHelp},
}};

// The page menu's row: 0 for the overview text and 1 for the time-lapse picture. QComboBox gives
// -1 when no row is current, and that value is passed on unchanged.
std::int64_t PageRow(const TabHost& host) {
  return host.Control<QComboBox>(kPageMenu)->currentIndex();
}

// The only paint among these tabs that reads the canvas: the page is laid out to the canvas's
// drawing height.
void Paint(TabHost& host, Canvas& canvas, Graphics& g) {
  DrawOverviewPage(g, PageRow(host), canvas.DrawingSize().height());
}

QString Describe(const TabHost& host) { return DescribeOverviewPage(PageRow(host)); }

// Page is set, so the tab reads and prints as text, except where this hook says the chosen row is
// a picture.
bool ShowsPicture(const TabHost& host) { return OverviewPageIsPicture(PageRow(host)); }

}  // namespace

// This tab has no bars and no challenge menu; the page menu stands as its view menu.
const TabDefinition& OverviewTab() {
  static constexpr TabDefinition tab{
      .Title = "Overview",
      .Controls = kControls,
      .Canvas = kCanvas,
      .Page = true,
      .ShowsPicture = ShowsPicture,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kPageMenu,
      .Logo = kLogo,
      .Texts = OverviewTexts,
  };
  return tab;
}

}  // namespace corvanel
