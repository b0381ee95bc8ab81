// The pictures and the icon embedded in the program and the support
// documents the build puts in the "docs" folder beside it.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include "app/corvanel_app.h"
#include "content/named_pictures.h"
#include "support/pdf_text.h"

namespace corvanel {
namespace {

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

TEST(NamedPictures, SunsetIsAFullPicture) {
  const QImage* sunset = NamedPicture("sunset");
  ASSERT_NE(sunset, nullptr);
  ASSERT_FALSE(sunset->isNull());
  // Drawn for a canvas of about 962 x 561: wide, and big enough to stretch.
  EXPECT_GE(sunset->width(), 800);
  EXPECT_GT(sunset->width(), sunset->height());
  EXPECT_GE(DistinctColours(*sunset), 64);
}

TEST(NamedPictures, LogoFitsItsCanvases) {
  const QImage* logo = NamedPicture("Quenmoorsmall");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->size(), QSize(150, 55));
  EXPECT_GE(DistinctColours(*logo), 8);
}

TEST(NamedPictures, LoadedOnceAndShared) {
  const QImage* first = NamedPicture("Quenmoorsmall");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NamedPicture("Quenmoorsmall"), first);
  EXPECT_EQ(NamedPicture("sunset"), NamedPicture("sunset"));
  EXPECT_NE(NamedPicture("sunset"), first);
}

TEST(NamedPictures, UnknownNameGivesNothing) {
  EXPECT_EQ(NamedPicture("no such picture"), nullptr);
  EXPECT_EQ(NamedPicture("no such picture"), nullptr);
  EXPECT_EQ(NamedPicture(""), nullptr);
  // Names are exact, letter case included.
  EXPECT_EQ(NamedPicture("quenmoorsmall"), nullptr);
}

// The icon every window shows is the one the desktop shows: drawn at each
// of the desktop's usual sizes, a picture on a clear ground at each.
TEST(ApplicationIcon, DrawnAtEachDesktopSize) {
  const QIcon icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_GE(DistinctColours(image), size < 32 ? 16 : 64);
  }
}

// The page count a PDF declares in its page tree, or 0.
int DeclaredPages(const QByteArray& pdf) {
  const qsizetype tree = pdf.indexOf("/Type /Pages");
  if (tree < 0) return 0;
  const qsizetype count = pdf.indexOf("/Count ", tree);
  if (count < 0) return 0;
  qsizetype end = count + 7;
  while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
  return pdf.mid(count + 7, end - count - 7).toInt();
}

const char* const kDocumentNames[] = {
    "CorvanelKeyTerms",
    "UsingDeclinationCircles",
    "CalculatingTimeWithDeclinationCircles",
    "DeclinationCirclesAndRadiationBudgets",
    "EarthSeasons",
    "DeclinationCircleChallenges1",
    "DeclinationCircleChallenges2",
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
  return file.readAll();
}

TEST(SupportDocuments, EachIsAPdfBesideTheProgram) {
  for (const char* name : kDocumentNames) {
    SCOPED_TRACE(name);
    QFile file(QString(CORVANEL_DOCS_DIR) + "/" + name + ".pdf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GE(DeclaredPages(pdf), 1);
  }
}

// The paragraphs and list items of a document's source, as a reader sees
// them: markup taken out, lines joined by single blanks. Headings, hints,
// formulas, tables, figures and answer lines are left out.
QStringList SourceParagraphs(const QString& source) {
  static const QRegularExpression item(R"(^(?:- |\d+\.\s+)(.*)$)");
  QStringList paragraphs;
  QString current;
  auto finish = [&] {
    if (!current.isEmpty()) paragraphs << current.remove('*').simplified();
    current.clear();
  };
  for (const QString& raw : source.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || QStringLiteral("#>=|[").contains(line.front())) {
      finish();
      continue;
    }
    if (const QRegularExpressionMatch m = item.match(line); m.hasMatch()) {
      finish();
      current = m.captured(1);
    } else {
      current += (current.isEmpty() ? "" : " ") + line;
    }
  }
  finish();
  return paragraphs;
}

// Each line of text is stored on the one page that shows it: none lies
// hidden outside a page's clip (where copying, searching and reading aloud
// would still meet it), every paragraph and list item of the source reads
// once, whole, and each page ends with its footer, the title and
// "Page i of n".
TEST(SupportDocuments, EachLineOfTextIsOnOnePageOnly) {
  for (const char* name : kDocumentNames) {
    SCOPED_TRACE(name);
    const QString source =
        QString::fromUtf8(ReadFile(QString(CORVANEL_DOC_SOURCES_DIR) + "/" + name + ".md"));
    const QList<QList<test_support::PdfLine>> pages =
        test_support::PdfPageLines(ReadFile(QString(CORVANEL_DOCS_DIR) + "/" + name + ".pdf"));
    ASSERT_GE(pages.size(), 2);
    QStringList body;
    for (qsizetype i = 0; i < pages.size(); ++i) {
      ASSERT_FALSE(pages[i].isEmpty());
      const QString footer = pages[i].back().Text.simplified();
      EXPECT_TRUE(footer.startsWith("Corvanel")) << footer.toStdString();
      EXPECT_TRUE(footer.endsWith(QString("Page %1 of %2").arg(i + 1).arg(pages.size())))
          << footer.toStdString();
      for (qsizetype l = 0; l + 1 < pages[i].size(); ++l) {
        const test_support::PdfLine& line = pages[i][l];
        EXPECT_TRUE(line.Shown) << "stored hidden on page " << i + 1 << ": "
                                << line.Text.simplified().toStdString();
        body << line.Text;
      }
    }
    // Compared in compatibility form, so that ligatures read as their
    // letters, and without blanks: a line may also break after a slash.
    auto plain = [](const QString& s) {
      return s.normalized(QString::NormalizationForm_KC).remove(QRegularExpression("\\s"));
    };
    const QString text = plain(body.join(' '));
    int checked = 0;
    for (const QString& paragraph : SourceParagraphs(source)) {
      if (paragraph.size() < 30) continue;
      ++checked;
      EXPECT_EQ(text.count(plain(paragraph)), 1) << paragraph.toStdString();
    }
    EXPECT_GE(checked, 10);
  }
}

}  // namespace
}  // namespace corvanel
