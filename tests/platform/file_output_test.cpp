// Files written whole: a PDF is told whole only when every byte is there,
// and a file written in place of another keeps nothing of the old one.
#include "platform/file_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "drawing/graphics.h"
#include "platform/vector_pictures.h"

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

}  // namespace
}  // namespace corvanel
