// The "Overview" tab: its page, chosen by the page's menu.
#include <QComboBox>

#include "app/corvanel_window.h"
#include "content/overview_page.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

std::int64_t PageRow(const CorvanelWindow& w) {
  return w.Control<QComboBox>(QStringLiteral("IntroductionPopupMenu"))->currentIndex();
}

}  // namespace

void CorvanelWindow::IntroductionCanvas_Paint(Canvas& canvas, Graphics& g) {
  DrawOverviewPage(g, PageRow(*this), canvas.DrawingSize().height());
}

void CorvanelWindow::IntroductionPopupMenu_Change() {
  RequestRedraw(QStringLiteral("IntroductionCanvas"));
}

QString CorvanelWindow::IntroductionCanvas_Description() const {
  return DescribeOverviewPage(PageRow(*this));
}

}  // namespace corvanel
