// Makes the program's pictures and support documents at build time, so that
// no binary file has to live in the source tree.
//
//   corvanel_make_assets pictures <folder>          sunset.png, Quenmoorsmall.png
//   corvanel_make_assets icon <folder> <name> <size>...
//                                                   <folder>/<size>x<size>/apps/<name>.png
//   corvanel_make_assets document <source> <pdf>    one support document
//
// The pictures are drawn by pictures.cpp; a document's markup is read by
// document_builder.cpp (which places the drawings of figures.cpp) and
// written as a PDF by document_writer.cpp.
#include <QGuiApplication>
#include <QHashFunctions>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "document_writer.h"
#include "pictures.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: corvanel_make_assets pictures <folder>\n"
               "       corvanel_make_assets icon <folder> <name> <size>...\n"
               "       corvanel_make_assets document <source> <pdf>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed: everything is drawn off screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The offscreen platform's note about a missing runtime folder would
  // show on every build; real problems still get through.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("QStandardPaths:"))) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
  });
  // Qt orders some of what it writes (a PDF's fonts) by hashing; one seed
  // for every run makes two builds of one source write the same bytes.
  QHashSeed::setDeterministicGlobalSeed();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("pictures")) {
    return corvanel::assets::WritePictures(args[2]) ? 0 : 1;
  }
  if (args.size() >= 5 && args[1] == QLatin1String("icon")) {
    QList<int> sizes;
    for (const QString& arg : args.mid(4)) {
      bool ok = false;
      const int size = arg.toInt(&ok);
      if (!ok || size < 1 || size > 1024) return Usage();
      sizes << size;
    }
    return corvanel::assets::WriteAppIcons(args[2], args[3], sizes) ? 0 : 1;
  }
  if (args.size() == 4 && args[1] == QLatin1String("document")) {
    return corvanel::assets::WriteDocument(args[2], args[3]) ? 0 : 1;
  }
  return Usage();
}
