// Files written whole: a PDF is told whole only when every byte is there,
// a file written in place of another keeps nothing of the old one, and a
// name that is a link is written where the system itself would write it,
// or not at all, with every link left as it was.
#include "platform/file_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cstdlib>

#include "drawing/graphics.h"
#include "platform/system_services.h"
#include "platform/vector_pictures.h"
#include "support/link_chain.h"

namespace corvanel {
namespace {

QByteArray SomePdf() {
  return PdfPicture(QSize(200, 100), "Whole", [](Graphics& g) {
    g.SetForeColor({0, 0, 0});
    g.DrawLine(10, 10, 190, 90);
    g.SetTextSize(16);
    g.DrawText("Day = Jun 21", 20, 50);
  });
}

// What a full disk, a failed transfer or a stray edit leaves of a PDF.
TEST(WholePdfTest, OnlyAFileWithEveryByteIsWhole) {
  const QByteArray pdf = SomePdf();
  ASSERT_GT(pdf.size(), 2000);
  EXPECT_TRUE(IsWholePdf(pdf));
  EXPECT_TRUE(IsWholePdf(pdf + "\n"));

  const qsizetype middle = pdf.indexOf(" 0 obj", pdf.size() / 2);
  ASSERT_GT(middle, 0);
  const struct {
    const char* what;
    QByteArray bytes;
  } broken[] = {
      {"empty", {}},
      {"cut at a buffer's end", pdf.left(1024)},
      {"cut in half", pdf.left(pdf.size() / 2)},
      {"last byte missing", pdf.chopped(2)},
      {"a block missing from the middle", pdf.left(middle - 200) + pdf.mid(middle)},
      {"a block of zeros in the middle",
       pdf.left(middle - 200) + QByteArray(200, '\0') + pdf.mid(middle)},
      {"not a PDF", QByteArray("PNG") + pdf.mid(3)},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.what);
    EXPECT_FALSE(IsWholePdf(b.bytes));
  }
}

// The new file takes the old one's place whole: longer or shorter, nothing
// of the old bytes remains, and no temporary file is left beside it.
TEST(WholeFileTest, ReplacesAFileWithExactlyTheNewBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("orbit.pdf");
  for (const QByteArray& bytes : {QByteArray(40000, 'a'), QByteArray("short"), SomePdf()}) {
    EXPECT_TRUE(WriteWholeFile(path, bytes).Ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"orbit.pdf"});
  }
}

using test_support::LinksIn;
using test_support::MakeLink;
using test_support::MakeLinkChain;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A name is followed to where the system's own reading of it lands: each
// link read from the folder it really is in (".." past a linked folder is
// that folder's parent), through at most 40 links; more, or a loop, lands
// nowhere.
TEST(WrittenFileTest, FollowsLinksAsTheSystemDoesAndNoFurther) {
  QTemporaryDir dir;
  const QDir root(QFileInfo(dir.path()).canonicalFilePath());
  ASSERT_TRUE(root.mkpath("other") && root.mkpath("deep/real/F") && root.mkpath("deep/other"));
  QFile(root.filePath("other/final.png")).open(QIODevice::WriteOnly);
  QFile(root.filePath("deep/other/final.png")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(MakeLink("deep/real/F", root.filePath("F")));
  // From inside deep/real/F, "../../other" is deep/other, not other.
  ASSERT_TRUE(MakeLink("../../other/final.png", root.filePath("F/through.png")));
  ASSERT_TRUE(MakeLink("other/none.png", root.filePath("dangling.png")));
  ASSERT_TRUE(MakeLink(root.filePath("gone/none.png"), root.filePath("gone.png")));
  ASSERT_TRUE(MakeLink("self.png", root.filePath("self.png")));
  const QString other = root.filePath("other");
  const auto chain = [&](int links) {
    const QDir folder(root.filePath(QStringLiteral("chain%1").arg(links)));
    folder.mkpath(".");
    return MakeLinkChain(folder.path(), links, other + "/final.png");
  };
  const struct {
    QString name;
    QString lands;  // empty: nowhere
    FileProblem problem;
  } cases[] = {
      {other + "/final.png", other + "/final.png", FileProblem::None},
      {root.filePath("F/through.png"), root.filePath("deep/other/final.png"), FileProblem::None},
      {root.filePath("dangling.png"), other + "/none.png", FileProblem::None},
      {root.filePath("gone.png"), root.filePath("gone/none.png"), FileProblem::None},
      {chain(1), other + "/final.png", FileProblem::None},
      {chain(39), other + "/final.png", FileProblem::None},
      {chain(40), other + "/final.png", FileProblem::None},
      {chain(41), {}, FileProblem::TooManyLinks},
      {chain(100), {}, FileProblem::TooManyLinks},
      {root.filePath("self.png"), {}, FileProblem::LinkLoop},
      {root.mkpath("loop") ? MakeLinkChain(root.filePath("loop"), 3, "l1") : QString(),
       {},
       FileProblem::LinkLoop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.mid(root.path().size()).toStdString());
    ASSERT_FALSE(c.name.isEmpty());
    const WrittenFile written = WrittenFileOf(c.name);
    EXPECT_EQ(written.Problem, c.problem);
    EXPECT_EQ(written.Path, c.lands.isEmpty() ? c.name : c.lands);
    // The system's own reading agrees: it reaches the file, or refuses.
    char reached[PATH_MAX];
    const bool reads = ::realpath(QFile::encodeName(c.name).constData(), reached) != nullptr;
    if (c.problem != FileProblem::None) {
      EXPECT_FALSE(reads);
    } else if (QFileInfo::exists(written.Path)) {
      EXPECT_EQ(QFile::decodeName(reached), written.Path);
    }
  }
}

// Written through a chain of links: within the system's 40 the file at the
// end takes the bytes; past them, or round a loop, nothing is written.
// Either way every link holds what it held, and nothing else is left.
TEST(WholeFileTest, WritesThroughLinksOnlyWhereTheyLead) {
  const struct {
    int links;  // 0: a loop of three
    FileProblem problem;
  } cases[] = {
      {39, FileProblem::None},          {40, FileProblem::None},    {41, FileProblem::TooManyLinks},
      {100, FileProblem::TooManyLinks}, {0, FileProblem::LinkLoop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links);
    QTemporaryDir dir;
    QFile final(dir.filePath("final.png"));
    ASSERT_TRUE(final.open(QIODevice::WriteOnly) && final.write("notes") == 5);
    final.close();
    const QString name = c.links > 0 ? MakeLinkChain(dir.path(), c.links, "final.png")
                                     : MakeLinkChain(dir.path(), 3, "l1");
    const QMap<QString, QString> links = LinksIn(dir.path());
    const FileOutcome outcome = WriteWholeFile(name, "the picture");
    EXPECT_EQ(outcome.Problem, c.problem);
    EXPECT_FALSE(outcome.TargetRemoved);
    EXPECT_EQ(ReadAll(final.fileName()), c.problem == FileProblem::None ? "the picture" : "notes");
    EXPECT_EQ(LinksIn(dir.path()), links);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              links.size() + 1);
  }
}

// A file that came out short through a link is removed: the file the
// bytes went to, never the link.
TEST(WholeFileTest, AShortFileIsRemovedNeverTheLinkToIt) {
  SystemServices halfWriter;
  halfWriter.writeFileBytes = [](QFileDevice& file, const QByteArray& bytes) {
    file.write(bytes.left(bytes.size() / 2));
    return FileOutcome{};
  };
  const SystemServices real = ReplaceSystemServices(halfWriter);
  QTemporaryDir dir;
  const QString name = MakeLinkChain(dir.path(), 2, "final.png");
  const FileOutcome outcome = WriteWholeFile(name, "the picture");
  ReplaceSystemServices(real);
  EXPECT_EQ(outcome.Problem, FileProblem::Incomplete);
  EXPECT_TRUE(outcome.TargetRemoved);
  EXPECT_EQ(outcome.Path, QFileInfo(dir.filePath("final.png")).absoluteFilePath());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("final.png")));
  EXPECT_EQ(LinksIn(dir.path()), (QMap<QString, QString>{{"l1", "l2"}, {"l2", "final.png"}}));
}

}  // namespace
}  // namespace corvanel
