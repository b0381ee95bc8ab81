#include "platform/system_services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <utility>

namespace corvanel {

namespace {

void RealShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvanel"), text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

// The first suffix a filter such as "PNG image (*.png *.PNG)" names, or an
// empty string when it names none.
QString FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString RealAskSavePicturePath(QWidget* parent, const QStringList& filters) {
  QString selected = filters.isEmpty() ? QString() : filters.front();
  const QString path =
      QFileDialog::getSaveFileName(parent, QStringLiteral("Save Diagram"), QString(),
                                   filters.join(QStringLiteral(";;")), &selected);
  return WithFilterSuffix(path, selected);
}

bool RealAskPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Diagram"));
  // One picture on one page: no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec() == QDialog::Accepted;
}

QStringList DefaultOpenerCommand() { return {QStringLiteral("xdg-open")}; }

QStringList& OpenerCommand() {
  static QStringList command = DefaultOpenerCommand();
  return command;
}

void RealOpenDocument(const QString& path, DocumentOpened done) {
  const QStringList command = OpenerCommand();
  // No parent: the opener may outlive the program (some openers wait for
  // the viewer they start), and it deletes itself when it ends.
  auto* opener = new QProcess;
  opener->setProgram(command.front());
  opener->setArguments(command.mid(1) << path);
  // Its messages go where ours go; nothing is kept in memory.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  auto answer = std::make_shared<DocumentOpened>(std::move(done));
  auto finish = [opener, answer](DocumentOpening outcome) {
    if (*answer) {
      const DocumentOpened once = std::exchange(*answer, nullptr);
      once(outcome);
    }
    opener->deleteLater();
  };
  QObject::connect(
      opener, &QProcess::finished, opener, [finish](int exitCode, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && exitCode == 0 ? DocumentOpening::Opened
                                                               : DocumentOpening::Failed);
      });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [finish](QProcess::ProcessError e) {
    // A crash also ends in finished; only a failed start ends here alone.
    if (e == QProcess::FailedToStart) finish(DocumentOpening::OpenerMissing);
  });
  opener->start();
}

SystemServices& Current() {
  static SystemServices services{RealShowMessage, RealAskSavePicturePath, RealOpenDocument,
                                 RealAskPrinter};
  return services;
}

}  // namespace

QString WithFilterSuffix(const QString& path, const QString& filter) {
  if (path.isEmpty()) return path;
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  const QString suffix = FilterSuffix(filter);
  if (suffix.isEmpty()) return path;
  QString result = path;
  if (!result.endsWith(QLatin1Char('.'))) result += QLatin1Char('.');
  return result + suffix;
}

void ShowMessage(QWidget* parent, const QString& text) { Current().showMessage(parent, text); }

QString AskSavePicturePath(QWidget* parent, const QStringList& filters) {
  return Current().askSavePicturePath(parent, filters);
}

bool AskPrinter(QWidget* parent, QPrinter& printer) {
  return Current().askPrinter(parent, printer);
}

void OpenDocument(const QString& path, DocumentOpened done) {
  Current().openDocument(path, std::move(done));
}

QStringList DocumentOpenerCommand() { return OpenerCommand(); }

void SetDocumentOpenerCommand(const QStringList& command) {
  OpenerCommand() = command.isEmpty() ? DefaultOpenerCommand() : command;
}

SystemServices ReplaceSystemServices(SystemServices services) {
  SystemServices& current = Current();
  SystemServices previous = current;
  current.showMessage = services.showMessage ? std::move(services.showMessage) : RealShowMessage;
  current.askSavePicturePath =
      services.askSavePicturePath ? std::move(services.askSavePicturePath) : RealAskSavePicturePath;
  current.openDocument =
      services.openDocument ? std::move(services.openDocument) : RealOpenDocument;
  current.askPrinter = services.askPrinter ? std::move(services.askPrinter) : RealAskPrinter;
  return previous;
}

}  // namespace corvanel
