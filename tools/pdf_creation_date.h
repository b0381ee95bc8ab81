// The creation date a PDF carries. Qt writes the time of writing; a build
// pins it to SOURCE_DATE_EPOCH, as reproducible builds ask, so that two
// builds of one source give the same bytes.
#pragma once

#include <QByteArray>

#include <optional>

namespace corvanel::assets {

// SOURCE_DATE_EPOCH as seconds since 1970, or nothing when it is unset or
// not a whole number.
std::optional<qint64> SourceDateEpoch();

// Rewrites the PDF's creation date as the given time in UTC ("Z"), whatever
// time zone Qt wrote it in, and moves the offsets of the cross-reference
// table to match, so that the same time gives the same bytes in every time
// zone. False, with the PDF as it was, when it holds no creation date or
// cross-reference table of the form Qt writes.
bool PinCreationDate(QByteArray& pdf, qint64 epochSeconds);

}  // namespace corvanel::assets
