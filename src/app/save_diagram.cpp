// "Save Diagram": the current tab's diagram or page, painted at 800 x 700
// and written where the user chooses, in a format Qt can write.
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "app/corvanel_window.h"
#include "platform/graphics.h"
#include "platform/system_services.h"

namespace corvanel {

namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 700;

// One filter per writable format, PNG first.
QStringList PictureFilters() {
  QStringList filters;
  const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
  if (formats.contains("png")) {
    filters << QStringLiteral("PNG (*.png)");
  }
  for (const QByteArray& format : formats) {
    if (format == "png") {
      continue;
    }
    const QString suffix = QString::fromLatin1(format);
    filters << QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix);
  }
  return filters;
}

}  // namespace

bool CorvanelWindow::FileSaveDiagram_Action() {
  const std::int64_t tab = CurrentTab();
  if (tab == 0) {
    ShowMessage(this, QStringLiteral("Picture can't be saved from this tab panel."));
    return false;
  }

  // Painted before the dialog so the picture shows the tab as it is now.
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    Graphics g(&painter, kPictureWidth, kPictureHeight);
    PaintTabOn(tab, g);
  }

  const QString path = AskSavePicturePath(this, PictureFilters());
  // Only a file really written counts as saved.
  if (!path.isEmpty() && picture.save(path)) {
    ShowMessage(this, QStringLiteral("Picture was saved"));
  } else {
    ShowMessage(this, QStringLiteral("Picture was not saved") + CR + CR +
                          QStringLiteral("If using PC and image not saved, check that have a "
                                         "recent version of QuickTime.  If not, save as BMP "
                                         "file."));
  }
  return true;
}

}  // namespace corvanel
