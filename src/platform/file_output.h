// Writing a file the user chose so that it is either whole or not there at
// all: the bytes go to a temporary file beside the target, which takes the
// target's place only once every byte is on the disk. A failure says why, in
// terms a message can give the user.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace corvanel {

enum class FileProblem {
  None,
  NoSpace,           // the device, or the user's share of it, is full
  PermissionDenied,  // the folder or the file may not be written
  ReadOnly,          // the device is read-only or write-protected
  NoFolder,          // the folder to write in does not exist
  FileInTheWay,      // a file stands where a folder of the path should be: see Detail
  Incomplete,        // the file on the disk did not hold every byte
  Other,             // see Detail
};

struct FileOutcome {
  FileProblem Problem = FileProblem::None;
  // The system's own words, for a problem it names no better.
  QString Detail;
  // True only when a file already replaced the target and came out short,
  // and was removed: a file there before is gone. Otherwise a failure
  // leaves the target as it was.
  bool TargetRemoved = false;

  bool Ok() const { return Problem == FileProblem::None; }
};

// The problem a file device reports after a failed open, write or flush.
FileOutcome ProblemOf(const QFileDevice& file);

// Where a file written at `path` really lands: a symbolic link is followed
// to its target (at any depth, even where no file is yet), as the writing
// does; any other path is itself.
QString WrittenPath(const QString& path);

// Why the folder a file is written in cannot hold it: missing, or a file in
// the way of it (Detail: that file's path); None when it is a folder.
FileOutcome FolderProblem(const QString& folder);

// Writes `bytes` to `path` whole or not at all. On any failure the file at
// `path` is as it was and no temporary file is left; after the new file has
// replaced it, its size is checked against the bytes written.
FileOutcome WriteWholeFile(const QString& path, const QByteArray& bytes);

// True when `pdf` holds a whole PDF file: its header, and at its very end
// the trailer whose cross-reference table lies where the trailer says and
// points each object at that object. A file cut short or missing a piece
// fails.
bool IsWholePdf(const QByteArray& pdf);

}  // namespace corvanel
