// The Earth View diagram, for now its frame only: the latitude of the tab
// follows its bar at every paint, and the canvas is cleared.
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {
// The diagram's own tab: a paint may run while another tab shows (Save
// Diagram, a redraw asked in code), and its latitude belongs in this slot.
constexpr std::int64_t kEarthViewTab = 2;
}  // namespace

void CorvanelWindow::EarthViewCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  Model.UpdateVariableOutput(kEarthViewTab,
                             Control<QScrollBar>(QStringLiteral("LatitudeScrollBarB"))->value());
  g.SetForeColor({255, 255, 255});
  g.FillRect(0, 0, g.Width(), g.Height());
}

}  // namespace corvanel
