// The program's pictures, drawn at build time so that no binary file lives
// in the source tree: "sunset", the Overview's time-lapse of a sunset,
// "Quenmoorsmall", the maker's logo for the 150 x 55 logo canvases, and the
// application icon the desktop shows.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace corvanel::assets {

QImage MakeSunset();
QImage MakeLogo();
// Writes sunset.png and Quenmoorsmall.png into the folder; false (with a
// message) when one cannot be written.
bool WritePictures(const QString& folder);

// The application icon, size x size pixels.
QImage MakeAppIcon(int size);
// Writes the icon at each size as <folder>/<size>x<size>/apps/<name>.png,
// the desktop's icon-theme layout; false (with a message) when one cannot
// be written.
bool WriteAppIcons(const QString& folder, const QString& name, const QList<int>& sizes);

}  // namespace corvanel::assets
