// A support document written as a PDF: US Letter, its source laid out by
// the document builder and flowed over the pages, each line of text on one
// page only, a footer with the title and the page number on every page.
#pragma once

#include <QString>

namespace corvanel::assets {

// False (with a message) when the source cannot be read or built or the
// PDF cannot be written.
bool WriteDocument(const QString& sourcePath, const QString& pdfPath);

}  // namespace corvanel::assets
