#include "platform/file_output.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QtGlobal>

#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>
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
  static constexpr std::array<Known, 8> kKnown{{
      {ENOSPC, FileProblem::NoSpace},
      {EDQUOT, FileProblem::NoSpace},
      {EACCES, FileProblem::PermissionDenied},
      {EPERM, FileProblem::PermissionDenied},
      {EROFS, FileProblem::ReadOnly},
      {ENOENT, FileProblem::NoFolder},
      {ENOTDIR, FileProblem::FileInTheWay},
      {ELOOP, FileProblem::TooManyLinks},
  }};
  const QString said = file.errorString();
  for (const Known& known : kKnown) {
    if (said == qt_error_string(known.Error)) return {known.Problem, {}, false};
  }
  return {FileProblem::Other, said, false};
}

namespace {

// The text a link holds, as the system reads it; empty when `link` is no
// link (any more).
QString LinkText(const QString& link) {
  QByteArray text(PATH_MAX, '\0');
  const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text.data(),
                                    static_cast<std::size_t>(text.size()));
  if (length <= 0) return {};
  text.truncate(length);
  return QFile::decodeName(text);
}

// An absolute path with its folder as the system finds it, past the links
// and ".." in it (a link's ".." is the parent of the folder it leads to);
// as written, cleaned, when that folder is not there.
QString InRealFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString name = path.mid(slash + 1);
  const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : real;
  }
  const QString real = QFileInfo(folder).canonicalFilePath();
  if (real.isEmpty()) return QDir::cleanPath(path);
  return real.endsWith(QLatin1Char('/')) ? real + name : real + QLatin1Char('/') + name;
}

}  // namespace

WrittenFile WrittenFileOf(const QString& path) {
  if (!QFileInfo(path).isSymLink()) return {path};
  QSet<QString> passed;
  QString at = InRealFolder(QFileInfo(path).absoluteFilePath());
  for (int links = 0; QFileInfo(at).isSymLink(); ++links) {
    if (passed.contains(at)) return {path, FileProblem::LinkLoop};
    if (links == kMostLinks) return {path, FileProblem::TooManyLinks};
    passed.insert(at);
    const QString text = LinkText(at);
    if (text.isEmpty()) break;  // no longer a link: the write goes here
    // A relative link is read from the folder it is in.
    at = InRealFolder(text.startsWith(QLatin1Char('/'))
                          ? text
                          : at.left(at.lastIndexOf(QLatin1Char('/')) + 1) + text);
  }
  return {at};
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
  // Resolved once: the folder checked, the file written and the file
  // checked after are this one.
  const WrittenFile written = WrittenFileOf(path);
  const auto aimed = [&written](FileOutcome outcome) {
    outcome.Path = written.Path;
    return outcome;
  };
  if (written.Problem != FileProblem::None) return {written.Problem, {}, false};
  const QFileInfo target(written.Path);
  const FileOutcome folder = FolderProblem(target.absolutePath());
  if (!folder.Ok()) return aimed(folder);
  // QSaveFile refuses an existing file it may not write, in words of its
  // own.
  if (target.exists() && !target.isWritable()) {
    const bool readOnly = QStorageInfo(target.absolutePath()).isReadOnly();
    return aimed({readOnly ? FileProblem::ReadOnly : FileProblem::PermissionDenied, {}, false});
  }

  // No link left to follow: QSaveFile writes this very name.
  QSaveFile file(written.Path);
  if (!file.open(QIODevice::WriteOnly)) return aimed(ProblemOf(file));
  const FileOutcome wrote = WriteFileBytes(file, bytes);
  if (!wrote.Ok()) {
    // The temporary file goes with `file`; the target is untouched.
    file.cancelWriting();
    return aimed(wrote);
  }
  if (!file.commit()) return aimed(ProblemOf(file));
  // The new file has replaced the old one: should it hold less than was
  // written, it is no use to anyone. Only the file just written goes, never
  // a link put in its place since.
  const QFileInfo landed(written.Path);
  if (landed.size() != bytes.size()) {
    const bool removed = !landed.isSymLink() && QFile::remove(written.Path);
    return aimed({FileProblem::Incomplete, {}, removed});
  }
  return aimed({});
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
