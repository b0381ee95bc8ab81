// The program's two pictures, "sunset" and "Quenmoorsmall", embedded as
// resources. Each is loaded on first use and kept for the rest of the run,
// so every caller (the six logo canvases among them) shares one object.
#pragma once

#include <QImage>
#include <QString>

namespace corvanel {

// The picture of that name (":/pictures/<name>.png"), the same pointer on
// every call once loaded; null while it cannot be loaded, and each call
// then tries again.
const QImage* NamedPicture(const QString& name);

}  // namespace corvanel
