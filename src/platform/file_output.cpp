#include "platform/file_output.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtGlobal>

#include <array>
#include <cctype>
#include <cerrno>
#include <optional>

#include "platform/system_services.h"

namespace corvanel {

FileOutcome ProblemOf(const QFileDevice& file) {
  // Qt reports a failed system call in the system's words for its error
  // number, made by qt_error_string: compare with those words.
  struct Known {
    int Error;
    FileProblem Problem;
  };
  static constexpr std::array<Known, 7> kKnown{{
      {ENOSPC, FileProblem::NoSpace},
      {EDQUOT, FileProblem::NoSpace},
      {EACCES, FileProblem::PermissionDenied},
      {EPERM, FileProblem::PermissionDenied},
      {EROFS, FileProblem::ReadOnly},
      {ENOENT, FileProblem::NoFolder},
      {ENOTDIR, FileProblem::FileInTheWay},
  }};
  const QString said = file.errorString();
  for (const Known& known : kKnown) {
    if (said == qt_error_string(known.Error)) return {known.Problem, {}, false};
  }
  return {FileProblem::Other, said, false};
}

QString WrittenPath(const QString& path) {
  // As deep as the system itself follows links; a loop ends here too.
  constexpr int kMostLinks = 40;
  QFileInfo at(path);
  for (int depth = 0; depth < kMostLinks && at.isSymLink(); ++depth) {
    at.setFile(at.symLinkTarget());
  }
  return at.isSymLink() ? path : at.filePath();
}

FileOutcome FolderProblem(const QString& folder) {
  // The nearest part of the path that is there tells which: a file in the
  // way, or a folder that is gone.
  QFileInfo part(folder);
  while (!part.exists() && !part.isRoot()) {
    part.setFile(part.absolutePath());
  }
  if (part.isDir()) {
    return part.absoluteFilePath() == QFileInfo(folder).absoluteFilePath()
               ? FileOutcome{}
               : FileOutcome{FileProblem::NoFolder, {}, false};
  }
  if (!part.exists()) return {FileProblem::NoFolder, {}, false};
  return {FileProblem::FileInTheWay, QDir::toNativeSeparators(part.absoluteFilePath()), false};
}

FileOutcome WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(WrittenPath(path));
  const FileOutcome folder = FolderProblem(target.absolutePath());
  if (!folder.Ok()) return folder;
  // QSaveFile refuses an existing file it may not write, in words of its
  // own.
  if (target.exists() && !target.isWritable()) {
    const bool readOnly = QStorageInfo(target.absolutePath()).isReadOnly();
    return {readOnly ? FileProblem::ReadOnly : FileProblem::PermissionDenied, {}, false};
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return ProblemOf(file);
  const FileOutcome written = WriteFileBytes(file, bytes);
  if (!written.Ok()) {
    // The temporary file goes with `file`; the target is untouched.
    file.cancelWriting();
    return written;
  }
  if (!file.commit()) return ProblemOf(file);
  // The new file has replaced the old one: should it hold less than was
  // written, it is no use to anyone.
  if (QFileInfo(path).size() != bytes.size()) {
    QFile::remove(path);
    return {FileProblem::Incomplete, {}, true};
  }
  return {};
}

namespace {

// A cursor over a PDF's bytes that reads the plain tokens of its
// cross-reference table.
class PdfReader {
 public:
  PdfReader(const QByteArray& bytes, qsizetype at) : bytes_(bytes), at_(at) {}

  void SkipSpace() {
    while (at_ < bytes_.size() && std::isspace(static_cast<unsigned char>(bytes_[at_]))) ++at_;
  }
  bool Word(const char* word) {
    SkipSpace();
    if (!bytes_.mid(at_).startsWith(word)) return false;
    at_ += qstrlen(word);
    return true;
  }
  std::optional<qint64> Number() {
    SkipSpace();
    qint64 value = 0;
    const qsizetype start = at_;
    while (at_ < bytes_.size() && std::isdigit(static_cast<unsigned char>(bytes_[at_])) &&
           at_ - start < 12) {
      value = value * 10 + (bytes_[at_] - '0');
      ++at_;
    }
    if (at_ == start) return std::nullopt;
    return value;
  }
  char Letter() {
    SkipSpace();
    return at_ < bytes_.size() ? bytes_[at_++] : '\0';
  }

 private:
  const QByteArray& bytes_;
  qsizetype at_;
};

// Whether object `number` of generation `generation` begins at `offset`.
bool ObjectStartsAt(const QByteArray& pdf, qint64 offset, qint64 number, qint64 generation) {
  if (offset < 0 || offset >= pdf.size()) return false;
  PdfReader object(pdf, offset);
  return object.Number() == number && object.Number() == generation && object.Word("obj");
}

}  // namespace

bool IsWholePdf(const QByteArray& pdf) {
  if (!pdf.startsWith("%PDF-")) return false;
  const qsizetype eof = pdf.lastIndexOf("%%EOF");
  if (eof < 0 || !pdf.mid(eof + 5).trimmed().isEmpty()) return false;
  const qsizetype startxref = pdf.lastIndexOf("startxref", eof);
  if (startxref < 0) return false;
  PdfReader trailer(pdf, startxref + 9);
  const std::optional<qint64> xref = trailer.Number();
  if (!xref || *xref >= startxref) return false;

  PdfReader table(pdf, *xref);
  if (!table.Word("xref")) return false;
  int objects = 0;
  while (!table.Word("trailer")) {
    const std::optional<qint64> first = table.Number();
    const std::optional<qint64> count = table.Number();
    if (!first || !count) return false;
    for (qint64 i = 0; i < *count; ++i) {
      const std::optional<qint64> offset = table.Number();
      const std::optional<qint64> generation = table.Number();
      const char kind = table.Letter();
      if (!offset || !generation || (kind != 'n' && kind != 'f')) return false;
      if (kind == 'n') {
        if (!ObjectStartsAt(pdf, *offset, *first + i, *generation)) return false;
        ++objects;
      }
    }
  }
  return objects > 0;
}

}  // namespace corvanel
