/*
 * Picks font families from fixed name lists against the installed fonts, and builds pixel-sized
 * fonts from them.
 */
#include "asset_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace corvanel::assets {

QString PickFamily(const QStringList& wanted) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : wanted) {
    // The test ignores case, and the name returned is the list's own spelling.
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return QGuiApplication::font().family();
}

QString SansFamily() { return PickFamily({"DejaVu Sans", "Liberation Sans", "Nimbus Sans"}); }
QString SerifFamily() {
  return PickFamily({"DejaVu Serif", "Liberation Serif", "Nimbus Roman", "DejaVu Sans"});
}

QFont PixelFont(const QString& family, double px, bool bold, bool italic) {
  QFont f(family);
  // Rounds to whole pixels with a floor of 1: 12.5 gives 13, 0.3 gives 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace corvanel::assets
