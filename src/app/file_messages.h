// The words of the messages that tell why Save Diagram or Print Diagram did
// not write its file: the reason in the system's terms, and what became of
// the file the user named.
#pragma once

#include <QString>

#include "platform/file_output.h"

namespace corvanel {

// "there is no space left on the device", "permission was denied", …: the
// reason, to follow "was not saved: ".
QString ReasonWords(const FileOutcome& outcome, const QString& path);

// What a failure left at `path`: "The file "…" is unchanged." when a file
// is there, "No file was made at "…"." when none is, "The link "…" is
// unchanged." for a link that leads nowhere, or that the incomplete file
// (past the links of the name) was removed.
QString FileLeftWords(const FileOutcome& outcome, const QString& path);

// `opening` ("The picture was not saved") with the reason, then, after a
// blank line (two CR, the window's line break), what became of the file.
QString FailureMessage(const QString& CR, const QString& opening, const QString& reason,
                       const FileOutcome& outcome, const QString& path);

}  // namespace corvanel
