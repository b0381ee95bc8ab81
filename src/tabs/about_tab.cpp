// The "About" tab: its page.
#include "app/corvanel_window.h"
#include "content/about_page.h"

namespace corvanel {

void CorvanelWindow::AboutCanvas_Paint(Canvas& /*canvas*/, Graphics& g) { DrawAboutPage(g); }

QString CorvanelWindow::AboutCanvas_Description() const { return DescribeAboutPage(); }

}  // namespace corvanel
