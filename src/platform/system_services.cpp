#include "platform/system_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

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

bool RealOpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

SystemServices& Current() {
  static SystemServices services{RealShowMessage, RealAskSavePicturePath, RealOpenDocument};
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

bool OpenDocument(const QString& path) { return Current().openDocument(path); }

SystemServices ReplaceSystemServices(SystemServices services) {
  SystemServices& current = Current();
  SystemServices previous = current;
  current.showMessage = services.showMessage ? std::move(services.showMessage) : RealShowMessage;
  current.askSavePicturePath =
      services.askSavePicturePath ? std::move(services.askSavePicturePath) : RealAskSavePicturePath;
  current.openDocument =
      services.openDocument ? std::move(services.openDocument) : RealOpenDocument;
  return previous;
}

}  // namespace corvanel
