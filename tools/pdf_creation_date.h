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

// Rewrites the PDF's creation date as the given time in UTC. The date keeps
// its length ("Z" stays "Z", an offset "+hh'mm'" becomes "+00'00'"), so the
// offsets in the PDF's cross-reference table stay right. False when the PDF
// holds no creation date of the form Qt writes.
bool PinCreationDate(QByteArray& pdf, qint64 epochSeconds);

}  // namespace corvanel::assets
