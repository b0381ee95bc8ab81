// The program's pictures, drawn at build time so that no binary file lives
// in the source tree: "sunset", the Overview's time-lapse of a sunset, and
// "Quenmoorsmall", the maker's logo for the 150 x 55 logo canvases.
#pragma once

#include <QImage>
#include <QString>

namespace corvanel::assets {

QImage MakeSunset();
QImage MakeLogo();
// Writes sunset.png and Quenmoorsmall.png into the folder; false (with a
// message) when one cannot be written.
bool WritePictures(const QString& folder);

}  // namespace corvanel::assets
