// Folders where writing a file fails as it does on a classroom machine: a
// disk with no room left, a folder the user may not write in, a
// write-protected disk, a folder that is gone, a file standing where the
// folder should be, and a plain folder for a write that the system stops
// part way (the test puts that writer in place).
// The disks are real: small tmpfs mounts, made when the test runs as root
// (which may mount); elsewhere those cases are skipped. Root may write
// anywhere, so the locked folder is written as the unprivileged "nobody".
#pragma once

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include "platform/file_output.h"

namespace corvanel::test_support {

enum class Failure {
  WriterStops,
  FullDisk,
  NoPermission,
  ReadOnlyDisk,
  MissingFolder,
  FileInTheWay
};

class FailingFolder {
 public:
  explicit FailingFolder(Failure kind) : kind_(kind) {
    // Others may pass through the base, so that "nobody" reaches the
    // locked folder within it.
    QFile::setPermissions(base_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                            QFile::ExeGroup);
    folder_ = base_.filePath(kind == Failure::MissingFolder ? "gone" : "folder");
    if (kind == Failure::MissingFolder) return;
    if (kind == Failure::FileInTheWay) {
      QFile inTheWay(folder_);
      if (inTheWay.open(QIODevice::WriteOnly)) inTheWay.write("notes");
      return;
    }
    QDir().mkpath(folder_);
    if (kind == Failure::FullDisk || kind == Failure::ReadOnlyDisk) {
      if (geteuid() != 0) {
        unavailable_ = "a real disk needs root, which may mount one";
      } else if (mount("tmpfs", folder_.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
        unavailable_ = "tmpfs could not be mounted here";
      } else {
        mounted_ = true;
      }
    }
  }

  ~FailingFolder() {
    if (kind_ == Failure::NoPermission) {
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (mounted_) umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
  }

  FailingFolder(const FailingFolder&) = delete;
  FailingFolder& operator=(const FailingFolder&) = delete;

  // Why this case cannot be made here; empty when it can.
  const char* Unavailable() const { return unavailable_; }
  QString Folder() const { return folder_; }
  QString FilePath(const QString& name) const { return QDir(folder_).filePath(name); }

  // Puts a file there, then makes the folder fail: fills the disk to its
  // last page, write-protects it, or locks the folder. Nothing to put in a
  // missing folder or one a file stands in the way of.
  void PutThenFail(const QString& name, const QByteArray& bytes) {
    if (kind_ != Failure::MissingFolder && kind_ != Failure::FileInTheWay) {
      QFile file(FilePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    if (kind_ == Failure::FullDisk && mounted_) {
      struct statvfs disk {};
      statvfs(folder_.toLocal8Bit().constData(), &disk);
      const qint64 left = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_bsize);
      // One page stays free: a write gets part way before the disk is full.
      QFile filler(FilePath(".filler"));
      if (filler.open(QIODevice::WriteOnly)) filler.write(QByteArray(left - 4096, 'f'));
    } else if (kind_ == Failure::ReadOnlyDisk && mounted_) {
      mount(nullptr, folder_.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    } else if (kind_ == Failure::NoPermission) {
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }
  }

  // Runs `action` as the case needs: in the locked folder as "nobody" when
  // the test is root, as the test's own user otherwise.
  template <typename Action>
  void Run(Action&& action) const {
    const bool asNobody = kind_ == Failure::NoPermission && geteuid() == 0;
    if (asNobody) setfsuid(65534);
    std::forward<Action>(action)();
    if (asNobody) setfsuid(0);
  }

  // Every file in the folder (the base, for a missing folder or a file in
  // its way) with its bytes, the filler left out.
  QMap<QString, QByteArray> Contents() const {
    QMap<QString, QByteArray> contents;
    const bool noFolder = kind_ == Failure::MissingFolder || kind_ == Failure::FileInTheWay;
    const QString where = noFolder ? base_.path() : folder_;
    for (const QString& name :
         QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (name == QLatin1String(".filler")) continue;
      QFile file(QDir(where).filePath(name));
      contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
    }
    return contents;
  }

 private:
  Failure kind_;
  QTemporaryDir base_;
  QString folder_;
  const char* unavailable_ = nullptr;
  bool mounted_ = false;
};

// A writer standing in for a disk that fills after `room` bytes: it takes
// that much and refuses the rest.
inline std::function<FileOutcome(QFileDevice&, const QByteArray&)> DiskFullAfter(qint64 room) {
  return [room](QFileDevice& file, const QByteArray& bytes) {
    file.write(bytes.left(room));
    file.flush();
    return FileOutcome{FileProblem::NoSpace, {}, false};
  };
}

// The message a failure in `folder` gives: `opening` ("The picture was not
// saved"), the reason (%1: the missing folder, or the file in its way) and
// what became of `path`.
inline QString FailureText(const QString& opening, const char* reason, const FailingFolder& folder,
                           Failure kind, const QString& path) {
  QString words = QString::fromUtf8(reason);
  const bool noFolder = kind == Failure::MissingFolder || kind == Failure::FileInTheWay;
  if (noFolder) words = words.arg(folder.Folder());
  const QString left = noFolder ? QStringLiteral("No file was made at \"%1\".").arg(path)
                                : QStringLiteral("The file \"%1\" is unchanged.").arg(path);
  return QStringLiteral("%1: %2.\r\r%3").arg(opening, words, left);
}

}  // namespace corvanel::test_support
