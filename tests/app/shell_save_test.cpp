// "Save Diagram": refusal on "Overview", the dialog's question and answer,
// a written picture that shows the tab's drawing at 800 x 700 (as pixels,
// or as a PDF or SVG vector picture read back for its texts and shapes),
// and every way a write can fail: the message says why and names the file,
// a file already there keeps its bytes and nothing half-written is left.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "app/drawn_texts.h"
#include "failing_folders.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "platform/file_output.h"
#include "shell_fixture.h"
#include "support/link_chain.h"
#include "support/vector_readback.h"

namespace corvanel {
namespace {

using test_support::FailingFolder;
using test_support::Failure;

// Share of the picture's pixels that have exactly this colour.
double Share(const QImage& image, QRgb colour) {
  qint64 count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
    }
  }
  return static_cast<double>(count) / (image.width() * image.height());
}

class SaveDiagramTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QSettings().remove(QStringLiteral("save"));
  }

  QImage SaveTab(int tab, const QString& fileName) {
    SelectTab(tab);
    answerPath = dir.filePath(fileName);
    EXPECT_TRUE(window->FileSaveDiagram_Action());
    EXPECT_EQ(messages, QStringList{"Picture was saved"});
    return QImage(answerPath);
  }

  QTemporaryDir dir;
};

TEST_F(SaveDiagramTest, RefusedOnOverviewWithoutDialog) {
  SelectTab(kOverviewTab);
  answerPath = dir.filePath("never.png");
  EXPECT_FALSE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{"Picture can't be saved from this tab panel."});
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(answerPath));
}

// Only formats that hold the whole 800 x 700 picture: no icons, which are
// at most 256 pixels a side.
TEST_F(SaveDiagramTest, DialogOffersWritableFormatsPngFirst) {
  // Every tab but the Overview saves.
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (tab == kOverviewTab) continue;
    SelectTab(tab);
    EXPECT_TRUE(window->FileSaveDiagram_Action()) << tab;
  }
  ASSERT_EQ(dialogs.size(), kTabCount - 1);
  EXPECT_EQ(dialogs.front().value(0), "PNG (*.png)");
  EXPECT_EQ(dialogs.front().value(1), "PDF (*.pdf)");
  EXPECT_EQ(dialogs.front().value(2), "SVG (*.svg)");
  EXPECT_TRUE(dialogs.front().contains("BMP (*.bmp)"));
  EXPECT_EQ(dialogs.front().filter("(*.svg)").size(), 1);
  EXPECT_TRUE(dialogs.front().filter("(*.ico)").isEmpty());
  EXPECT_TRUE(dialogs.front().filter("(*.cur)").isEmpty());
}

// A cancel is not a failure: nothing to say, nothing written, and the next
// dialog still opens where the last save went.
TEST_F(SaveDiagramTest, CancelledDialogSaysNothing) {
  SaveTab(kEarthOrbitTab, "orbit.png");
  messages.clear();
  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  answerPath.clear();
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(dialogs.size(), 2);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(saveQuestions.back().ProposedPath, dir.filePath("Earth's Orbit.png"));
}

// The dialog opens in the folder of the last save, which a failed save
// does not change; once that folder is gone, in the Pictures folder (or
// the home folder where there is none); the name comes from the tab.
TEST_F(SaveDiagramTest, DialogOpensWhereTheLastSaveWent) {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString fallback = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
  SelectTab(kEarthViewTab);
  answerPath.clear();
  window->FileSaveDiagram_Action();
  EXPECT_EQ(saveQuestions.back().ProposedPath, QDir(fallback).filePath("Earth View.png"));

  QTemporaryDir elsewhere;
  SaveTab(kEarthViewTab, "view.pdf");
  answerPath = elsewhere.filePath("no-such-folder/view.png");
  window->FileSaveDiagram_Action();
  SelectTab(kYearlyTrendsTab);
  answerPath.clear();
  window->FileSaveDiagram_Action();
  EXPECT_EQ(saveQuestions.back().ProposedPath, dir.filePath("Yearly Trends.png"));

  // Kept between runs: what a new run reads.
  EXPECT_EQ(QSettings().value("save/lastFolder").toString(), dir.path());
  ASSERT_TRUE(QDir(dir.path()).removeRecursively());
  window->FileSaveDiagram_Action();
  EXPECT_EQ(saveQuestions.back().ProposedPath, QDir(fallback).filePath("Yearly Trends.png"));
}

TEST_F(SaveDiagramTest, WrittenPictureShowsTheOrbitDiagram) {
  // The picture's size does not follow the window's.
  window->resize(1200, 900);
  const QImage picture = SaveTab(kEarthOrbitTab, "orbit.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(800, 700));
  // The orbit diagram stands on black, not on an empty white picture.
  EXPECT_GT(Share(picture, qRgb(0, 0, 0)), 0.5);
}

TEST_F(SaveDiagramTest, WrittenPictureShowsTheAboutPage) {
  const QImage picture = SaveTab(kAboutTab, "about.bmp");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(800, 700));
  EXPECT_GT(Share(picture, qRgb(245, 245, 200)), 0.5);
}

// The About page is laid out for the picture, not for its canvas: no line
// runs off the picture's right or bottom edge, and the picture is the same
// whatever size the canvas has on screen.
TEST_F(SaveDiagramTest, WrittenAboutPageHoldsTheWholePageWhateverTheCanvas) {
  const QImage picture = SaveTab(kAboutTab, "about.png");
  ASSERT_EQ(picture.size(), QSize(800, 700));
  const QImage rightEdge = picture.copy(788, 0, 12, 700);
  const QImage bottomEdge = picture.copy(0, 688, 800, 12);
  EXPECT_EQ(Share(rightEdge, qRgb(245, 245, 200)), 1.0);
  EXPECT_EQ(Share(bottomEdge, qRgb(245, 245, 200)), 1.0);

  auto* canvas = window->Control<Canvas>("AboutCanvas");
  const QSize shown = canvas->size();
  for (const QSize size : {QSize(984, 634), QSize(1284, 900)}) {
    canvas->resize(size);
    messages.clear();
    EXPECT_EQ(SaveTab(kAboutTab, "other.png"), picture) << size.width() << " x " << size.height();
  }
  canvas->resize(shown);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts the tab's paint draws that the picture does not hold.
QStringList MissingTexts(CorvanelWindow& window, int tab, const QStringList& held) {
  QStringList missing;
  const QString all = held.join(QLatin1Char('\n')).simplified();
  for (const DrawnText& text : TabTexts(window, tab, QSize(800, 700))) {
    if (!all.contains(text.Text.simplified())) missing << text.Text;
  }
  return missing;
}

// Each diagram, in a view where the screen takes its shortcuts (Earth View
// from above a pole lays its rings as one picture, Daily Trends copies its
// small hourly Suns), saved as PDF and SVG: one page or view box of 800 x
// 700 holding the texts the paint draws, as text, and shapes, never a
// picture; the About page holds its logo, a picture by nature.
TEST_F(SaveDiagramTest, VectorPicturesHoldTheTabsTextsAndShapes) {
  window->Control<QComboBox>("EarthViewPopupMenu")->setCurrentIndex(3);
  window->Control<QComboBox>("ViewEarthPopupMenu")->setCurrentIndex(1);
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (tab == kOverviewTab) continue;
    SCOPED_TRACE(::testing::Message() << "tab " << tab);
    const int pictures = tab == kAboutTab ? 1 : 0;
    messages.clear();
    SaveTab(tab, QStringLiteral("tab%1.pdf").arg(tab));
    const QByteArray pdf = ReadAll(answerPath);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(test_support::PdfMediaBox(pdf), QRectF(0, 0, 600, 525));  // 800 x 700 pixels
    EXPECT_EQ(test_support::PdfImageCount(pdf), pictures);
    EXPECT_FALSE(test_support::PdfHasTransparentPictures(pdf));
    const QList<QList<test_support::PdfLine>> pages = test_support::PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 1);
    QStringList lines;
    for (const test_support::PdfLine& line : pages[0]) lines << line.Text;
    EXPECT_EQ(MissingTexts(*window, tab, lines), QStringList());

    messages.clear();
    SaveTab(tab, QStringLiteral("tab%1.svg").arg(tab));
    const test_support::SvgContent svg = test_support::ReadSvg(ReadAll(answerPath));
    ASSERT_TRUE(svg.Valid);
    EXPECT_EQ(svg.ViewBox, "0 0 800 700");
    EXPECT_EQ(svg.Elements.value("image"), pictures);
    EXPECT_GT(svg.Shapes(), 0);
    EXPECT_EQ(MissingTexts(*window, tab, svg.Texts), QStringList());
  }
  window->Control<QComboBox>("EarthViewPopupMenu")->setCurrentIndex(0);
  window->Control<QComboBox>("ViewEarthPopupMenu")->setCurrentIndex(0);
}

// The suffix the dialog hands back chooses the format, whatever its case.
TEST_F(SaveDiagramTest, SuffixChoosesTheFormat) {
  SaveTab(kDailyTrendsTab, "UPPER.PDF");
  EXPECT_TRUE(ReadAll(answerPath).startsWith("%PDF"));
  messages.clear();
  SaveTab(kDailyTrendsTab, "picture.Svg");
  EXPECT_TRUE(test_support::ReadSvg(ReadAll(answerPath)).Valid);
  messages.clear();
  SaveTab(kDailyTrendsTab, "picture.png");
  EXPECT_EQ(QImage(answerPath).size(), QSize(800, 700));
}

// Every format the dialog offers comes back whole: each picture decodes
// at 800 x 700, the PDF is one whole page, the SVG parses and draws.
TEST_F(SaveDiagramTest, EveryOfferedFormatReadsBackWhole) {
  SelectTab(kDailyTrendsTab);
  answerPath.clear();
  window->FileSaveDiagram_Action();
  ASSERT_EQ(dialogs.size(), 1);
  for (const QString& filter : dialogs.front()) {
    const QString suffix = filter.section("*.", 1).chopped(1);
    SCOPED_TRACE(suffix.toStdString());
    messages.clear();
    SaveTab(kDailyTrendsTab, "picture." + suffix);
    const QByteArray bytes = ReadAll(answerPath);
    if (suffix == "pdf") {
      EXPECT_TRUE(IsWholePdf(bytes));
      EXPECT_EQ(test_support::PdfPageLines(bytes).size(), 1);
    } else if (suffix == "svg") {
      EXPECT_TRUE(test_support::ReadSvg(bytes).Valid);
      EXPECT_TRUE(QSvgRenderer(bytes).isValid());
    } else {
      QImageReader reader(answerPath);
      EXPECT_EQ(reader.read().size(), QSize(800, 700)) << reader.errorString().toStdString();
    }
  }
}

// The share of an SVG picture drawn back at 800 x 700 that is black.
double BlackShareOfSvg(const QByteArray& svg) {
  QImage image(800, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QSvgRenderer(svg).render(&painter);
  painter.end();
  return Share(image, qRgb(0, 0, 0));
}

// PDF and SVG pictures of Earth's Orbit come on white unless the user
// unticks "Light background (saves ink)"; a PNG stays as the screen shows
// it. The choice is shown ticked at first and kept for the next dialog.
TEST_F(SaveDiagramTest, VectorPicturesSaveInkUnlessUnticked) {
  SaveTab(kEarthOrbitTab, "light.svg");
  EXPECT_TRUE(saveQuestions.back().LightBackground);
  EXPECT_LT(BlackShareOfSvg(ReadAll(answerPath)), 0.05);
  messages.clear();
  EXPECT_GT(Share(SaveTab(kEarthOrbitTab, "screen.png"), qRgb(0, 0, 0)), 0.5);

  answerLight = false;
  messages.clear();
  SaveTab(kEarthOrbitTab, "dark.svg");
  EXPECT_GT(BlackShareOfSvg(ReadAll(answerPath)), 0.5);
  answerLight.reset();
  messages.clear();
  SaveTab(kEarthOrbitTab, "again.svg");
  EXPECT_FALSE(saveQuestions.back().LightBackground);
}

// A name whose suffix names no format Corvanel writes is refused before
// anything is written: a file of that name keeps its bytes.
TEST_F(SaveDiagramTest, UnknownSuffixIsRefusedBeforeWriting) {
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"handout.xyz", "the format \"xyz\" is not one Corvanel can write"},
      {"handout.ico", "the format \"ico\" is not one Corvanel can write"},
      {"handout", "the file name has no suffix, such as \".png\", to name its format"},
  };
  SelectTab(kEarthOrbitTab);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answerPath = dir.filePath(c.name);
    QFile old(answerPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the teacher's own file");
    old.close();
    messages.clear();
    EXPECT_TRUE(window->FileSaveDiagram_Action());
    EXPECT_EQ(messages, QStringList{QStringLiteral("The picture was not saved: %1.\r\rThe file "
                                                   "\"%2\" is unchanged.")
                                        .arg(c.reason, answerPath)});
    EXPECT_EQ(ReadAll(answerPath), "the teacher's own file");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.name});
    QFile::remove(answerPath);
  }
}

// A name that is a link, even one pointing where no file is yet: the
// picture goes where the link points, and the message says where, never
// only that it was saved; a link into a folder that is gone names that
// folder.
TEST_F(SaveDiagramTest, ALinkIsWrittenWhereItPointsAndTold) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
  const QString target = dir.filePath("elsewhere/orbit.png");
  answerPath = dir.filePath("link.png");
  ASSERT_TRUE(QFile::link(target, answerPath));
  SelectTab(kEarthOrbitTab);
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{"Picture was saved in \"" + target + "\", where the link \"" +
                                  answerPath + "\" points."});
  EXPECT_EQ(QImage(target).size(), QSize(800, 700));
  EXPECT_TRUE(QFileInfo(answerPath).isSymLink());

  messages.clear();
  answerPath = dir.filePath("gone.png");
  ASSERT_TRUE(QFile::link(dir.filePath("gone/orbit.png"), answerPath));
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages,
            QStringList{"The picture was not saved: the folder \"" + dir.filePath("gone") +
                        "\" does not exist.\r\rNo file was made at \"" + answerPath + "\"."});
}

// A folder F beside a folder "other", and F/chain.png a link to
// ../other/l1, the first of a chain that ends at other/final.png: within
// the 40 links the system follows, the picture replaces final.png and the
// message names it; past them, or round a loop, nothing is written and
// the message says why. No link is ever touched or removed.
TEST_F(SaveDiagramTest, AChainOfLinksIsFollowedAsFarAsTheSystemGoes) {
  const QString many = QStringLiteral(
      "The picture was not saved: \"%1\" leads through more than 40 links, more than the "
      "system follows.\r\rThe link \"%1\" is unchanged.");
  const QString loop = QStringLiteral(
      "The picture was not saved: the links from \"%1\" lead round in a loop, to no file."
      "\r\rThe link \"%1\" is unchanged.");
  const struct {
    int links;        // in all, F/chain.png's own among them; 0: a loop
    QString refusal;  // %1: the name; empty: saved
  } cases[] = {{39, {}}, {40, {}}, {41, many}, {100, many}, {0, loop}};
  SelectTab(kEarthOrbitTab);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links);
    QTemporaryDir root;
    const QDir top(QFileInfo(root.path()).canonicalFilePath());
    ASSERT_TRUE(top.mkpath("F") && top.mkpath("other"));
    const QString other = top.filePath("other");
    QFile final(top.filePath("other/final.png"));
    ASSERT_TRUE(final.open(QIODevice::WriteOnly) && final.write("notes") == 5);
    final.close();
    ASSERT_FALSE((c.links > 0 ? test_support::MakeLinkChain(other, c.links - 1, "final.png")
                              : test_support::MakeLinkChain(other, 2, "l1"))
                     .isEmpty());
    answerPath = top.filePath("F/chain.png");
    ASSERT_TRUE(test_support::MakeLink("../other/l1", answerPath));
    const QMap<QString, QString> links = test_support::LinksIn(other);

    messages.clear();
    EXPECT_TRUE(window->FileSaveDiagram_Action());
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(messages, QStringList{"Picture was saved in \"" + final.fileName() +
                                      "\", where the link \"" + answerPath + "\" points."});
      EXPECT_EQ(QImage(final.fileName()).size(), QSize(800, 700));
    } else {
      EXPECT_EQ(messages, QStringList{c.refusal.arg(answerPath)});
      EXPECT_EQ(ReadAll(final.fileName()), "notes");
    }
    EXPECT_EQ(test_support::LinksIn(top.filePath("F")),
              (QMap<QString, QString>{{"chain.png", "../other/l1"}}));
    EXPECT_EQ(test_support::LinksIn(other), links);
    EXPECT_EQ(QDir(other).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              links.size() + 1);
  }
}

// A file that came out short after it replaced the old one (a system that
// takes fewer bytes than it says) is removed, and the message says so.
TEST_F(SaveDiagramTest, FileThatCameOutShortIsRemovedAndTold) {
  writeBytes = [](QFileDevice& file, const QByteArray& bytes) {
    file.write(bytes.left(bytes.size() / 2));
    return FileOutcome{};
  };
  SelectTab(kEarthOrbitTab);
  answerPath = dir.filePath("orbit.pdf");
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{"The picture was not saved: the file on the disk came out "
                                  "incomplete.\r\rThe incomplete file \"" +
                                  answerPath + "\" was removed."});
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

struct FailureRow {
  const char* Name;
  Failure Kind;
  const char* Format;
  const char* Reason;  // %1: the folder
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.Name << " " << row.Format; }

class SaveFailureTest : public SaveDiagramTest, public ::testing::WithParamInterface<FailureRow> {};

// Each way a write fails, in each kind of format (a PNG smaller than the
// file's buffer, a PDF, an SVG): the message gives the reason and the file, a
// file already there keeps its bytes, no temporary file is left, and the
// next dialog does not open in the failed folder.
TEST_P(SaveFailureTest, LeavesTheFileAsItWasAndSaysWhy) {
  const FailureRow& row = GetParam();
  FailingFolder folder(row.Kind);
  if (folder.Unavailable() != nullptr) GTEST_SKIP() << folder.Unavailable();
  if (row.Kind == Failure::WriterStops) writeBytes = test_support::DiskFullAfter(4096);
  const QString name = QStringLiteral("diagram.") + row.Format;
  const QByteArray old = "the picture saved last week";
  folder.PutThenFail(name, old);
  const QMap<QString, QByteArray> before = folder.Contents();

  // Daily Trends' first template: a sparse picture whose PNG (9 KB) fits
  // the file's 16 KB buffer and reaches the disk only when flushed.
  window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(4);
  SelectTab(kDailyTrendsTab);
  answerPath = folder.FilePath(name);
  folder.Run([&] { EXPECT_TRUE(window->FileSaveDiagram_Action()); });
  window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);

  EXPECT_EQ(messages, QStringList{test_support::FailureText("The picture was not saved", row.Reason,
                                                            folder, row.Kind, answerPath)});
  EXPECT_EQ(folder.Contents(), before);
  answerPath.clear();
  window->FileSaveDiagram_Action();
  EXPECT_NE(QFileInfo(saveQuestions.back().ProposedPath).absolutePath(), folder.Folder());
}

constexpr FailureRow kFailureRows[] = {
    {"WriterStops", Failure::WriterStops, "png", "there is no space left on the device"},
    {"WriterStops", Failure::WriterStops, "pdf", "there is no space left on the device"},
    {"WriterStops", Failure::WriterStops, "svg", "there is no space left on the device"},
    {"FullDisk", Failure::FullDisk, "png", "there is no space left on the device"},
    {"FullDisk", Failure::FullDisk, "pdf", "there is no space left on the device"},
    {"FullDisk", Failure::FullDisk, "svg", "there is no space left on the device"},
    {"NoPermission", Failure::NoPermission, "png", "permission was denied"},
    {"NoPermission", Failure::NoPermission, "pdf", "permission was denied"},
    {"ReadOnlyDisk", Failure::ReadOnlyDisk, "svg", "the device is read-only or write-protected"},
    {"MissingFolder", Failure::MissingFolder, "png", "the folder \"%1\" does not exist"},
    {"MissingFolder", Failure::MissingFolder, "pdf", "the folder \"%1\" does not exist"},
    {"FileInTheWay", Failure::FileInTheWay, "png",
     "a file is in the way: \"%1\" is a file, not a folder"},
};

INSTANTIATE_TEST_SUITE_P(Failures, SaveFailureTest, ::testing::ValuesIn(kFailureRows),
                         [](const ::testing::TestParamInfo<FailureRow>& info) {
                           return std::string(info.param.Name) + "_" + info.param.Format;
                         });

}  // namespace
}  // namespace corvanel
