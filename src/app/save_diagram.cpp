// "Save Diagram": the current tab's diagram or page, painted at 800 x 700
// and written where the user chooses: as a PDF or SVG vector picture, or
// in a picture format Qt can write that holds the whole picture. The file
// is written whole or not at all, and a failure says why.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include "app/corvanel_window.h"
#include "app/file_messages.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/file_output.h"
#include "platform/system_services.h"
#include "platform/vector_pictures.h"

namespace corvanel {

namespace {

constexpr QSize kPictureSize(800, 700);

// Where the next save dialog opens, and the background of PDF and SVG
// pictures, kept between runs.
const QString kLastFolderKey = QStringLiteral("save/lastFolder");
const QString kLightBackgroundKey = QStringLiteral("save/lightBackground");

// Picture formats Qt writes that cannot hold an 800 x 700 picture: icons
// are at most 256 pixels a side.
constexpr std::array<const char*, 2> kTooSmallFormats{"ico", "cur"};

// The formats Save Diagram writes, by suffix: PNG first, then the vector
// pictures, then every other picture format Qt can write whole.
QStringList WritableFormats() {
  QStringList formats{QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg")};
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    const QString suffix = QString::fromLatin1(format).toLower();
    const bool tooSmall = std::find(kTooSmallFormats.begin(), kTooSmallFormats.end(), format) !=
                          kTooSmallFormats.end();
    if (!tooSmall && !formats.contains(suffix)) formats << suffix;
  }
  return formats;
}

// One filter per writable format.
QStringList PictureFilters(const QStringList& formats) {
  QStringList filters;
  for (const QString& format : formats) {
    filters << QStringLiteral("%1 (*.%2)").arg(format.toUpper(), format);
  }
  return filters;
}

// The folder of the last save while it is still there, else the user's
// Pictures folder, else the home folder; the file named after the tab.
QString ProposedPath(const QSettings& settings, const QString& tabTitle) {
  QString folder = settings.value(kLastFolderKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(tabTitle + QStringLiteral(".png"));
}

// A raster picture encoded in memory, so that nothing reaches the disk
// unless the whole picture was made; empty when it could not be.
QByteArray Encoded(const QImage& picture, const QString& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format.toLatin1());
  if (!writer.write(picture)) return {};
  return bytes;
}

}  // namespace

bool CorvanelWindow::FileSaveDiagram_Action() {
  const std::int64_t tab = CurrentTab();
  if (tab == kOverviewTab) {
    ShowMessage(this, QStringLiteral("Picture can't be saved from this tab panel."));
    return false;
  }

  QSettings settings;
  const QStringList formats = WritableFormats();
  SaveQuestion question{PictureFilters(formats), ProposedPath(settings, TabTitle(tab)),
                        settings.value(kLightBackgroundKey, true).toBool()};
  const QString path = AskSavePicturePath(this, question);
  if (path.isEmpty()) return true;  // cancelled: nothing saved, nothing to say
  settings.setValue(kLightBackgroundKey, question.LightBackground);

  const QString opening = QStringLiteral("The picture was not saved");
  const QString format = QFileInfo(path).suffix().toLower();
  if (!formats.contains(format)) {
    const QString reason =
        format.isEmpty()
            ? QStringLiteral("the file name has no suffix, such as \".png\", to name its format")
            : QStringLiteral("the format \"%1\" is not one Corvanel can write")
                  .arg(QFileInfo(path).suffix());
    ShowMessage(this, FailureMessage(CR, opening, reason, {}, path));
    return true;
  }

  // Painted as the tab shows now; PDF and SVG on a light background when
  // the user chose it.
  const QString title = QStringLiteral("Corvanel: %1").arg(TabTitle(tab));
  const bool light = question.LightBackground;
  const SurfacePaint paint = [this, tab, light](Graphics& g) {
    g.SetLightBackground(light);
    PaintTabOn(tab, g);
  };
  QByteArray bytes;
  if (format == QLatin1String("pdf")) {
    bytes = PdfPicture(kPictureSize, title, paint);
  } else if (format == QLatin1String("svg")) {
    bytes = SvgPicture(kPictureSize, title, paint);
  } else {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
      QPainter painter(&picture);
      Graphics g(&painter, kPictureSize.width(), kPictureSize.height());
      PaintTabOn(tab, g);
    }
    bytes = Encoded(picture, format);
  }
  if (bytes.isEmpty()) {
    const QString reason =
        QStringLiteral("the picture could not be made as %1").arg(format.toUpper());
    ShowMessage(this, FailureMessage(CR, opening, reason, {}, path));
    return true;
  }

  const FileOutcome written = WriteWholeFile(path, bytes);
  if (!written.Ok()) {
    ShowMessage(this, FailureMessage(CR, opening, ReasonWords(written, path), written, path));
    return true;
  }
  settings.setValue(kLastFolderKey, QFileInfo(path).absolutePath());
  // Written through a link: where the picture really is, never silently
  // elsewhere.
  const QString& really = written.Path;
  ShowMessage(this, really == path ? QStringLiteral("Picture was saved")
                                   : QStringLiteral("Picture was saved in \"%1\", where the "
                                                    "link \"%2\" points.")
                                         .arg(QDir::toNativeSeparators(really),
                                              QDir::toNativeSeparators(path)));
  return true;
}

}  // namespace corvanel
