// "Save Diagram": the current tab's diagram or page, painted at 800 x 700
// and written where the user chooses: as a PDF or SVG vector picture, or
// in a picture format Qt can write.
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "app/corvanel_window.h"
#include "platform/graphics.h"
#include "platform/system_services.h"
#include "platform/vector_pictures.h"

namespace corvanel {

namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 700;

// The vector formats, written by the program itself, by file suffix.
enum class VectorFormat { None, Pdf, Svg };

VectorFormat VectorFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return VectorFormat::Pdf;
  if (suffix == QLatin1String("svg")) return VectorFormat::Svg;
  return VectorFormat::None;
}

// One filter per writable format, PNG first, then the vector pictures.
QStringList PictureFilters() {
  QStringList filters;
  const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
  if (formats.contains("png")) {
    filters << QStringLiteral("PNG (*.png)");
  }
  filters << QStringLiteral("PDF (*.pdf)") << QStringLiteral("SVG (*.svg)");
  for (const QByteArray& format : formats) {
    if (format == "png" || format == "pdf" || format == "svg") {
      continue;
    }
    const QString suffix = QString::fromLatin1(format);
    filters << QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix);
  }
  return filters;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  // Written whole or not at all: a failed write leaves no broken file.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

bool CorvanelWindow::FileSaveDiagram_Action() {
  const std::int64_t tab = CurrentTab();
  if (tab == 0) {
    ShowMessage(this, QStringLiteral("Picture can't be saved from this tab panel."));
    return false;
  }

  // Painted before the dialog so the picture shows the tab as it is now,
  // in each of the formats the user may choose.
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    Graphics g(&painter, kPictureWidth, kPictureHeight);
    PaintTabOn(tab, g);
  }
  const QSize size(kPictureWidth, kPictureHeight);
  const QString title = QStringLiteral("Corvanel: %1").arg(TabTitle(tab));
  const SurfacePaint paint = [this, tab](Graphics& g) { PaintTabOn(tab, g); };
  const QByteArray pdf = PdfPicture(size, title, paint);
  const QByteArray svg = SvgPicture(size, title, paint);

  const QString path = AskSavePicturePath(this, PictureFilters());
  bool saved = false;
  if (!path.isEmpty()) {
    // Only a file really written counts as saved.
    switch (VectorFormatOf(path)) {
      case VectorFormat::Pdf:
        saved = WriteFile(path, pdf);
        break;
      case VectorFormat::Svg:
        saved = WriteFile(path, svg);
        break;
      case VectorFormat::None:
        saved = picture.save(path);
        break;
    }
  }
  if (saved) {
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
