// "Print Diagram…": the current tab's diagram or page, drawn by its own
// paint at the printer's resolution and fitted to the printable area of
// the page the user chooses in the print dialog. A print the system did
// not take, or a PDF file that did not come out whole, is told by name.
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryFile>

#include "app/corvanel_window.h"
#include "app/file_messages.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/file_output.h"
#include "platform/system_services.h"
#include "platform/vector_pictures.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

// A diagram prints as it is saved, at 800 x 700; one the tab prints on the
// whole page (the Daily Trends templates) fills it, 700 across as on
// screen.
constexpr QSize kDiagramSize(800, 700);
constexpr int kTemplateWidth = 700;

// The print dialog's "Light background (saves ink)", kept between runs.
const QString kLightBackgroundKey = QStringLiteral("print/lightBackground");

const QString kNotPrinted = QStringLiteral("The diagram was not printed");

// Why a page was not made: the temporary folder it is made in, by name.
QString TempFolderWords(const QString& what) {
  return QStringLiteral("the %1 could not be made in the temporary folder \"%2\"")
      .arg(what, QDir::toNativeSeparators(QDir::tempPath()));
}

// Prints into the PDF file the user named. Qt writes the file itself and
// ends as done whatever the disk took: the page goes into a file of the
// program's own, which is read back, checked whole and only then written
// in the target's place. Returns the message, or nothing when printed.
QString PrintToFile(QPrinter& printer, const PagePaint& page, const QString& CR) {
  const QString target = printer.outputFileName();
  QTemporaryFile staged(QDir::temp().filePath(QStringLiteral("corvanel-print-XXXXXX.pdf")));
  QByteArray pdf;
  if (staged.open()) {
    staged.close();
    printer.setOutputFileName(staged.fileName());
    const PrintAnswer answer = PrintPage(printer, page);
    printer.setOutputFileName(target);
    QFile written(staged.fileName());
    if (answer.Outcome == PrintOutcome::Printed && written.open(QIODevice::ReadOnly)) {
      pdf = written.readAll();
    }
  }
  if (!IsWholePdf(pdf)) {
    return FailureMessage(CR, kNotPrinted, TempFolderWords(QStringLiteral("PDF")), {}, target);
  }
  const FileOutcome outcome = WriteWholeFile(target, pdf);
  if (!outcome.Ok()) {
    return FailureMessage(CR, kNotPrinted, ReasonWords(outcome, target), outcome, target);
  }
  return {};
}

// Prints on the printer and tells what the print system said when it did
// not take the job; nothing when it did.
QString PrintOnPaper(QPrinter& printer, const PagePaint& page, const QString& CR) {
  const PrintAnswer answer = PrintPage(printer, page);
  const QString name = printer.printerName();
  QString message;
  switch (answer.Outcome) {
    case PrintOutcome::Printed:
      return {};
    case PrintOutcome::NotStarted:
      message =
          QStringLiteral("%1: the printer \"%2\" could not be started.").arg(kNotPrinted, name);
      break;
    case PrintOutcome::Refused:
      message = QStringLiteral("%1: the printer \"%2\" did not take it.").arg(kNotPrinted, name);
      break;
    case PrintOutcome::Unanswered:
      return answer.Server.isEmpty()
                 ? QStringLiteral("%1: the print system is not answering.").arg(kNotPrinted)
                 : QStringLiteral("%1: the print server \"%2\" is not answering.")
                       .arg(kNotPrinted, answer.Server);
    case PrintOutcome::NoTempFile:
      return QStringLiteral("%1: %2.").arg(kNotPrinted, TempFolderWords(QStringLiteral("page")));
    case PrintOutcome::Held:
      message = QStringLiteral(
                    "The diagram waits to be printed: the printer \"%1\" is stopped. It prints "
                    "once the printer is started again.")
                    .arg(name);
      break;
  }
  if (!answer.SystemWords.isEmpty()) {
    message += CR + CR + QStringLiteral("The print system says: %1").arg(answer.SystemWords);
  }
  return message;
}

}  // namespace

bool CorvanelWindow::FilePrintDiagram_Action() {
  const std::int64_t tab = CurrentTab();
  const TabDefinition& shown = TabAt(tab);
  const bool fullPage = shown.PrintsWholePage != nullptr && shown.PrintsWholePage(*this);
  // A text page prints at its designed size, laid out as on screen.
  const QSize fixed =
      shown.Page ? Layouter()->DesignRect(CanvasControl(shown.Canvas)).size() : kDiagramSize;

  QPrinter printer(QPrinter::HighResolution);
  // Also the name the dialog proposes for a PDF file: no colon, which some
  // disks refuse in a file name.
  printer.setDocName(QStringLiteral("Corvanel - %1").arg(TabTitle(tab)));
  printer.setCreator(QStringLiteral("Corvanel"));
  // The page turned to the picture's shape, unless the user turns it back.
  printer.setPageOrientation(!fullPage && fixed.width() > fixed.height() ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  QSettings settings;
  bool light = settings.value(kLightBackgroundKey, true).toBool();
  if (!AskPrinter(this, printer, light)) {
    return true;  // cancelled: nothing printed, nothing to say
  }
  settings.setValue(kLightBackgroundKey, light);

  const PagePaint page = [this, tab, fullPage, fixed, light, &printer](QPainter& painter) {
    const QRectF area(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QSize size = fullPage ? SizeWithProportionsOf(area, kTemplateWidth) : fixed;
    PaintFitted(painter, area, size, [this, tab, light](Graphics& g) {
      g.SetLightBackground(light);
      PaintTabOn(tab, g);
    });
  };
  const QString problem = printer.outputFileName().isEmpty() ? PrintOnPaper(printer, page, CR)
                                                             : PrintToFile(printer, page, CR);
  if (!problem.isEmpty()) ShowMessage(this, problem);
  return true;
}

}  // namespace corvanel
