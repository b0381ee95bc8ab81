// "Print Diagram…": the current tab's diagram or page, drawn by its own
// paint at the printer's resolution and fitted to the printable area of
// the page the user chooses in the print dialog.
#include <QComboBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "app/corvanel_window.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/graphics.h"
#include "platform/system_services.h"
#include "platform/vector_pictures.h"

namespace corvanel {

namespace {

constexpr std::int64_t kOverviewTab = 0;
constexpr std::int64_t kAboutTab = 6;

// A diagram prints as it is saved, at 800 x 700; the Daily Trends
// templates fill the whole page, 700 across as on screen.
constexpr QSize kDiagramSize(800, 700);
constexpr int kTemplateWidth = 700;

}  // namespace

bool CorvanelWindow::FilePrintDiagram_Action() {
  const std::int64_t tab = CurrentTab();
  const bool text = tab == kOverviewTab || tab == kAboutTab;
  const bool fullPage =
      tab == kDailyTrendsTab &&
      IsPrintTemplate(Control<QComboBox>("ViewDeclinationCirclePopupMenu")->currentIndex());
  // A text page prints at its designed size, laid out as on screen.
  const QSize fixed = text ? Layouter()
                                 ->DesignRect(CanvasControl(
                                     tab == kOverviewTab ? "IntroductionCanvas" : "AboutCanvas"))
                                 .size()
                           : kDiagramSize;

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Corvanel: %1").arg(TabTitle(tab)));
  printer.setCreator(QStringLiteral("Corvanel"));
  // The page turned to the picture's shape, unless the user turns it back.
  printer.setPageOrientation(!fullPage && fixed.width() > fixed.height() ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  if (!AskPrinter(this, printer)) {
    return true;  // cancelled: nothing printed, nothing to say
  }

  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    const QRectF area(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QSize size = fullPage ? SizeWithProportionsOf(area, kTemplateWidth) : fixed;
    PaintFitted(painter, area, size, [this, tab](Graphics& g) { PaintTabOn(tab, g); });
    printed = painter.end();
  }
  if (!printed) {
    const QString reason =
        printer.outputFormat() == QPrinter::PdfFormat
            ? QStringLiteral("The file \"%1\" could not be written.").arg(printer.outputFileName())
            : QStringLiteral(
                  "The printer \"%1\" could not print it. Check that it is switched on "
                  "and ready, then print again.")
                  .arg(printer.printerName());
    ShowMessage(this, QStringLiteral("Diagram was not printed") + CR + CR + reason);
  }
  return true;
}

}  // namespace corvanel
