// The "About" tab: its page.
#include "content/about_page.h"
#include "tabs/tab_spec.h"

namespace corvanel {

namespace {

void Paint(TabHost& /*host*/, Canvas& /*canvas*/, Graphics& g) { DrawAboutPage(g); }

QString Describe(const TabHost& /*host*/) { return DescribeAboutPage(); }

}  // namespace

const TabSpec& AboutTab() {
  static constexpr TabSpec tab{
      .Title = "About",
      .Canvas = "AboutCanvas",
      .Page = true,
      .Paint = Paint,
      .Describe = Describe,
  };
  return tab;
}

}  // namespace corvanel
