// The "About" tab: its page.
#include <array>

#include "content/about_page.h"
#include "tabs/control_rows.h"
#include "tabs/tab_definition.h"

namespace corvanel {

namespace {

using namespace control_rows;

// The control row and the definition's Canvas both use this one constant, so they always name the
// same canvas.
constexpr const char* kCanvas = "AboutCanvas";

// The page's controls.
constexpr std::array<ControlRow, 1> kControls{{
    {.Name = kCanvas, .Kind = K::Canvas, .Order = 47, .Rect = {20, 50, 984, 690}, .Locks = LTRB},
}};

// The host and canvas go unused, since the whole picture comes from the about page's own drawing.
void Paint(TabHost& /*host*/, Canvas& /*canvas*/, Graphics& g) { DrawAboutPage(g); }

QString Describe(const TabHost& /*host*/) { return DescribeAboutPage(); }

}  // namespace

const TabDefinition& AboutTab() {
  // A function-local static constexpr, so every call returns a reference to the same definition.
  static constexpr TabDefinition tab{
      .Title = "About",
      .Controls = kControls,
      .Canvas = kCanvas,
      .Page = true,
      .Paint = Paint,
      .Describe = Describe,
  };
  return tab;
}

}  // namespace corvanel
