// The support documents as the installed program finds them: in a package
// extracted into a scratch folder (CORVANEL_INSTALLED_ROOT), the program's
// lookup from its installed folder reaches every document through the
// installed data folder, and each command hands its own file to the system.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "app/support_documents.h"
#include "platform/system_services.h"

namespace corvanel {
namespace {

TEST(InstalledPackage, FindsEachDocumentThroughTheInstalledDataFolder) {
  const QString root = qEnvironmentVariable("CORVANEL_INSTALLED_ROOT");
  ASSERT_FALSE(root.isEmpty());
  const QDir tree(root);
  const QString program = tree.filePath("usr/bin");
  ASSERT_TRUE(QFileInfo(QDir(program).filePath("corvanel")).isExecutable());
  // Nothing beside the installed program: the lookup must go on.
  ASSERT_FALSE(QFileInfo::exists(QDir(program).filePath("docs")));

  QStringList opened;
  QStringList messages;
  const SystemServices previous = ReplaceSystemServices(SystemServices{
      [&](QWidget*, const QString& text) { messages << text; },
      nullptr,
      [&](const QString& path, DocumentOpened) { opened << path; },
      nullptr,
      nullptr,
      nullptr,
  });
  SetDocsSearchFolders(DocsSearchFoldersFor(program));
  const QDir docs(tree.filePath("usr/share/corvanel/docs"));
  for (const SupportDocument& document : SupportDocumentTable()) {
    SCOPED_TRACE(document.Item);
    opened.clear();
    EXPECT_FALSE(OpenSupportDocument(nullptr, QString::fromLatin1(document.Item)));
    EXPECT_EQ(opened, QStringList{docs.filePath(QString::fromLatin1(document.File))});
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  SetDocsSearchFolders({});
  ReplaceSystemServices(previous);
}

}  // namespace
}  // namespace corvanel
