// Fonts of the pictures and documents: the first installed family of a
// list, so the output looks the same on every machine that has the usual
// free fonts, and still builds without.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace corvanel::assets {

QString PickFamily(const QStringList& wanted);
QString SansFamily();
QString SerifFamily();
QFont PixelFont(const QString& family, double px, bool bold = false, bool italic = false);

}  // namespace corvanel::assets
