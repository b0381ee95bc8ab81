// The pictures embedded in the program and the support documents the build
// puts in the "docs" folder beside it.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>

#include "app/named_pictures.h"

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

TEST(SupportDocuments, EachIsAPdfBesideTheProgram) {
  const char* names[] = {
      "CorvanelKeyTerms.pdf",
      "UsingDeclinationCircles.pdf",
      "CalculatingTimeWithDeclinationCircles.pdf",
      "DeclinationCirclesAndRadiationBudgets.pdf",
      "EarthSeasons.pdf",
      "DeclinationCircleChallenges1.pdf",
      "DeclinationCircleChallenges2.pdf",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    QFile file(QString(CORVANEL_DOCS_DIR) + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GE(DeclaredPages(pdf), 1);
  }
}

}  // namespace
}  // namespace corvanel
