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
  TooManyLinks,      // the name leads through more links than the system follows
  LinkLoop,          // the name's links lead round in a loop, to no file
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
  // The file the bytes went to, past any links the name leads through;
  // empty when the write went nowhere.
  QString Path = {};

  bool Ok() const { return Problem == FileProblem::None; }
};

// The problem a file device reports after a failed open, write or flush.
FileOutcome ProblemOf(const QFileDevice& file);

// Where a file written at `path` really lands: a name that is a symbolic
// link is followed to its target, even where no file is yet, through at
// most as many links as the system follows (40), each read as the system
// reads it (from the folder the link really is in); any other name is
// itself. A name that leads through more links, or round in a loop, lands
// nowhere: Problem says which, and Path is the name itself. The question
// before a save, the write and the check after it all take this one
// answer.
struct WrittenFile {
  QString Path;
  FileProblem Problem = FileProblem::None;
};
WrittenFile WrittenFileOf(const QString& path);

// The most links the system follows for one name.
inline constexpr int kMostLinks = 40;

// Why the folder a file is written in cannot hold it: missing, or a file in
// the way of it (Detail: that file's path); None when it is a folder.
FileOutcome FolderProblem(const QString& folder);

// Writes `bytes` to `path` (past its links: WrittenFileOf) whole or not at
// all. On any failure the file there is as it was and no temporary file is
// left; after the new file has replaced it, its size is checked against
// the bytes written, and only that file is ever removed, never a link.
FileOutcome WriteWholeFile(const QString& path, const QByteArray& bytes);

// True when `pdf` holds a whole PDF file: its header, and at its very end
// the trailer whose cross-reference table lies where the trailer says and
// points each object at that object. A file cut short or missing a piece
// fails.
bool IsWholePdf(const QByteArray& pdf);

}  // namespace corvanel
