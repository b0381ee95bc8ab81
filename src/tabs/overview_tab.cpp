// The "Overview" tab: its page, text or picture as the page's menu
// chooses, and the Big Ideas of the whole program behind its logo.
#include <QComboBox>

#include "content/overview_page.h"
#include "content/tab_texts.h"
#include "controls/tab_host.h"
#include "platform/canvas.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

constexpr const char* kPageMenu = "IntroductionPopupMenu";

std::int64_t PageRow(const TabHost& host) {
  return host.Control<QComboBox>(kPageMenu)->currentIndex();
}

void Paint(TabHost& host, Canvas& canvas, Graphics& g) {
  DrawOverviewPage(g, PageRow(host), canvas.DrawingSize().height());
}

QString Describe(const TabHost& host) { return DescribeOverviewPage(PageRow(host)); }

}  // namespace

const TabSpec& OverviewTab() {
  static constexpr TabSpec tab{
      .Title = "Overview",
      .Canvas = "IntroductionCanvas",
      .Page = true,
      .Paint = Paint,
      .Describe = Describe,
      .ViewMenu = kPageMenu,
      .Logo = "QuenmoorCanvas0",
      .Texts = OverviewTexts,
  };
  return tab;
}

}  // namespace corvanel
