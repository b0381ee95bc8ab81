// Chains of symbolic links as a user may leave them on a disk: each link
// names the next by its name alone, read from the folder it is in.
#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <unistd.h>

namespace corvanel::test_support {

// A symbolic link at `link` holding `text` as written (QFile::link makes
// every target absolute); false when it could not be made.
inline bool MakeLink(const QString& text, const QString& link) {
  return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(link).constData()) == 0;
}

// `count` links in `folder`, "l1" → "l2" → … → "l<count>" → `target` (as
// written: a name in the folder, a relative or an absolute path); the path
// of "l1", or an empty text when a link could not be made.
inline QString MakeLinkChain(const QString& folder, int count, const QString& target) {
  const QDir dir(folder);
  QString next = target;
  for (int i = count; i >= 1; --i) {
    const QString name = QStringLiteral("l%1").arg(i);
    if (!MakeLink(next, dir.filePath(name))) return {};
    next = name;
  }
  return dir.filePath(next);
}

// The text each link in `folder` holds, by name: what a test compares
// before and after, to see that no link was touched.
inline QMap<QString, QString> LinksIn(const QString& folder) {
  QMap<QString, QString> links;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::Hidden)) {
    QByteArray text(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(dir.filePath(name)).constData(),
                                      text.data(), static_cast<size_t>(text.size()));
    if (length > 0) links.insert(name, QFile::decodeName(text.left(length)));
  }
  return links;
}

}  // namespace corvanel::test_support
