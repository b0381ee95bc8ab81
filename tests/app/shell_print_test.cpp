// "Print Diagram…": each tab printed into a PDF through the print dialog's
// seam, read back: one page of the chosen paper, the texts the tab's own
// paint draws at the size the fit gives them, nothing printed when
// cancelled; a PDF file that cannot be written whole, and a job the print
// system does not take (the print seam stands in for it), told by name
// and reason.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/drawn_texts.h"
#include "failing_folders.h"
#include "model/tab_numbers.h"
#include "platform/file_output.h"
#include "shell_fixture.h"
#include "support/link_chain.h"
#include "support/pdf_text.h"
#include "support/vector_readback.h"

namespace corvanel {
namespace {

using test_support::Failure;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
using test_support::FailingFolder;

class PrintDiagramTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QSettings().remove(QStringLiteral("print"));
    // The program's own PDF files go to a temporary folder of the test's
    // own, which anyone may write in (as the system's is).
    previousTemp_ = qgetenv("TMPDIR");
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    qputenv("TMPDIR", temp.path().toLocal8Bit());
  }

  void TearDown() override {
    window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
    qputenv("TMPDIR", previousTemp_);
    ShellTest::TearDown();
  }

  // Prints the tab into a PDF and returns the file's bytes.
  QByteArray Print(int tab, const QString& fileName) {
    SelectTab(tab);
    printPath = dir.filePath(fileName);
    EXPECT_TRUE(window->FilePrintDiagram_Action());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    QFile file(printPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
  }

  // The printable area of the paper in points, as the print fit sees it.
  QRectF PrintableArea(QPageLayout::Orientation orientation) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(printPaper);
    printer.setPageOrientation(orientation);
    return printer.pageLayout().paintRect(QPageLayout::Point);
  }

  // Last week's handout, already where the PDF is to go.
  static bool PutHandout(const QString& path) {
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write("last week's handout") > 0;
  }

  // The files the program left in the temporary folder.
  QStringList ProgramsOwnFiles() const {
    return QDir(temp.path()).entryList({"corvanel*"}, QDir::Files | QDir::Hidden);
  }

  QTemporaryDir dir;
  QTemporaryDir temp;

 private:
  QByteArray previousTemp_;
};

// Every tab prints one page of the chosen paper with the texts its paint
// draws, scaled as the diagram is: an 800 x 700 diagram, or a text page at
// its designed size, as large as the printable area allows.
TEST_F(PrintDiagramTest, EveryTabPrintsItsOwnPaintOnOnePage) {
  const struct {
    int tab;
    double logicalWidth;
    double logicalHeight;
  } tabs[] = {{kOverviewTab, 962, 561},     {kEarthOrbitTab, 800, 700},
              {kEarthViewTab, 800, 700},    {kDailyTrendsTab, 800, 700},
              {kYearlyTrendsTab, 800, 700}, {kApplicationsTab, 800, 700},
              {kAboutTab, 984, 690}};
  for (const auto& t : tabs) {
    SCOPED_TRACE(::testing::Message() << "tab " << t.tab);
    messages.clear();
    const QByteArray pdf = Print(t.tab, QStringLiteral("tab%1.pdf").arg(t.tab));
    // Diagrams and pages are wider than tall: the paper is proposed turned.
    ASSERT_FALSE(printOrientations.isEmpty());
    EXPECT_EQ(printOrientations.back(), QPageLayout::Landscape);
    const QList<QList<test_support::PdfLine>> pages = test_support::PdfPageLines(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QSizeF paper = printPaper.size(QPageSize::Point).transposed();
    EXPECT_EQ(test_support::PdfMediaBox(pdf).size().toSize(), paper.toSize());
    // Diagrams and texts print as shapes and text; the About page's logo
    // is a picture by nature, but an opaque one: a picture with
    // transparency would make a printer's driver turn the whole page into
    // one picture.
    EXPECT_EQ(test_support::PdfImageCount(pdf), t.tab == kAboutTab ? 1 : 0);
    EXPECT_FALSE(test_support::PdfHasTransparentPictures(pdf));

    const QRectF area = PrintableArea(QPageLayout::Landscape);
    const double scale = std::min(area.width() / t.logicalWidth, area.height() / t.logicalHeight);
    const std::vector<DrawnText> drawn = TabTexts(
        *window, t.tab, QSize(static_cast<int>(t.logicalWidth), static_cast<int>(t.logicalHeight)));
    ASSERT_FALSE(drawn.empty());
    for (const DrawnText& text : drawn) {
      SCOPED_TRACE(text.Text.toStdString());
      // Qt maps the space glyph to a tab for a reader: compare words. A
      // line that is the text itself comes first: a short text such as "0"
      // is also inside many longer lines of other sizes.
      const QString words = text.Text.simplified();
      const test_support::PdfLine* line = nullptr;
      for (const test_support::PdfLine& l : pages[0]) {
        if (l.Text.simplified() == words) line = &l;
      }
      for (const test_support::PdfLine& l : pages[0]) {
        if (line == nullptr && l.Text.simplified().contains(words)) line = &l;
      }
      ASSERT_NE(line, nullptr);
      EXPECT_NEAR(line->Size, text.Size * scale, 0.02 * text.Size * scale);
    }
  }
}

TEST_F(PrintDiagramTest, CancelledDialogPrintsNothing) {
  SelectTab(kEarthOrbitTab);
  printPath.clear();
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  EXPECT_EQ(printOrientations.size(), 1);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_EQ(ProgramsOwnFiles(), QStringList());
}

// The document's name, which the dialog also proposes as the PDF file's
// name, holds no colon: FAT disks and Windows shares refuse one.
TEST_F(PrintDiagramTest, DocumentNameIsAFileName) {
  SelectTab(kEarthOrbitTab);
  window->FilePrintDiagram_Action();
  EXPECT_EQ(printDocNames, QStringList{"Corvanel - Earth's Orbit"});
}

// The share of a page, drawn small, that is black.
double BlackShare(const QPicture& page, const QRect& area) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(400.0 / area.width(), 300.0 / area.height());
  painter.drawPicture(0, 0, page);
  painter.end();
  qint64 black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) black += (image.pixel(x, y) & 0xffffff) == 0 ? 1 : 0;
  }
  return static_cast<double>(black) / (image.width() * image.height());
}

// Earth's Orbit prints in light colours on white unless the user unticks
// "Light background (saves ink)", which is shown ticked at first and kept
// for the next print; the About page prints on white.
TEST_F(PrintDiagramTest, LightBackgroundSavesInkUnlessUnticked) {
  QList<double> black;
  QList<bool> creamPage;
  printerName = "Office";
  printJob = [&](QPrinter& printer, const PagePaint& paint) {
    QPicture page;
    QPainter painter(&page);
    paint(painter);
    painter.end();
    black << BlackShare(page, printer.pageLayout().paintRectPixels(printer.resolution()));
    return PrintAnswer{};
  };
  SelectTab(kEarthOrbitTab);
  window->FilePrintDiagram_Action();
  printLight = false;
  window->FilePrintDiagram_Action();
  printLight.reset();
  window->FilePrintDiagram_Action();
  EXPECT_EQ(printLightShown, (QList<bool>{true, true, false}));
  ASSERT_EQ(black.size(), 3);
  EXPECT_LT(black[0], 0.05);
  EXPECT_GT(black[1], 0.3);
  EXPECT_TRUE(messages.isEmpty());

  // The About page: its pale yellow only on screen.
  printLight = true;
  std::vector<Rgb> pages;
  printJob = [&](QPrinter& printer, const PagePaint& paint) {
    QImage image(printer.pageLayout().paintRectPixels(printer.resolution()).size() / 8,
                 QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.scale(1.0 / 8, 1.0 / 8);
    paint(painter);
    painter.end();
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    pages.push_back({middle.red(), middle.green(), middle.blue()});
    return PrintAnswer{};
  };
  SelectTab(kAboutTab);
  window->FilePrintDiagram_Action();
  printLight = false;
  window->FilePrintDiagram_Action();
  EXPECT_EQ(pages, (std::vector<Rgb>{{255, 255, 255}, {245, 245, 200}}));
}

// What the print system answers for a job on a printer, and the message:
// nothing when it took the job; else the printer by name and the reason
// in the system's own words.
TEST_F(PrintDiagramTest, PrintSystemsAnswerIsTold) {
  const struct {
    PrintAnswer answer;
    const char* message;
  } cases[] = {
      {{PrintOutcome::Printed, {}}, nullptr},
      {{PrintOutcome::Refused, "Destination \"Office\" is not accepting jobs."},
       "The diagram was not printed: the printer \"Office\" did not take it.\r\rThe print "
       "system says: Destination \"Office\" is not accepting jobs."},
      {{PrintOutcome::Refused, "The printer or class does not exist."},
       "The diagram was not printed: the printer \"Office\" did not take it.\r\rThe print "
       "system says: The printer or class does not exist."},
      {{PrintOutcome::Refused, {}},
       "The diagram was not printed: the printer \"Office\" did not take it."},
      {{PrintOutcome::NotStarted, {}},
       "The diagram was not printed: the printer \"Office\" could not be started."},
      {{PrintOutcome::Held, "Paused by the teacher"},
       "The diagram waits to be printed: the printer \"Office\" is stopped. It prints once the "
       "printer is started again.\r\rThe print system says: Paused by the teacher"},
      // The print server stopped: not a printer gone.
      {{PrintOutcome::Unanswered, {}, {}},
       "The diagram was not printed: the print system is not answering."},
      {{PrintOutcome::Unanswered, {}, "printing.school.example"},
       "The diagram was not printed: the print server \"printing.school.example\" is not "
       "answering."},
  };
  printerName = "Office";
  SelectTab(kEarthViewTab);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message == nullptr ? "printed" : c.message);
    QStringList printedOn;
    printJob = [&](QPrinter& printer, const PagePaint&) {
      printedOn << printer.printerName();
      return c.answer;
    };
    messages.clear();
    EXPECT_TRUE(window->FilePrintDiagram_Action());
    EXPECT_EQ(printedOn, QStringList{"Office"});
    EXPECT_EQ(messages, c.message == nullptr ? QStringList() : QStringList{c.message});
  }
}

// A temporary folder on a full disk: the page for a printer, or the PDF
// for a file, could not be made there, and the message says so (the
// printer was never reached); a file already there keeps its bytes.
TEST_F(PrintDiagramTest, AFullTemporaryFolderIsTheReason) {
  FailingFolder full(Failure::FullDisk);
  if (full.Unavailable() != nullptr) GTEST_SKIP() << full.Unavailable();
  full.PutThenFail("other.txt", "x");
  qputenv("TMPDIR", full.Folder().toLocal8Bit());
  SelectTab(kEarthOrbitTab);
  printPath = dir.filePath("orbit.pdf");
  ASSERT_TRUE(PutHandout(printPath));
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  printPath.clear();
  printerName = "Taking";
  printJob = [](QPrinter&, const PagePaint&) { return PrintAnswer{PrintOutcome::NoTempFile, {}}; };
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  const QString where = "the temporary folder \"" + full.Folder() + "\"";
  EXPECT_EQ(
      messages,
      (QStringList{"The diagram was not printed: the PDF could not be made in " + where +
                       ".\r\rThe file \"" + dir.filePath("orbit.pdf") + "\" is unchanged.",
                   "The diagram was not printed: the page could not be made in " + where + "."}));
  EXPECT_EQ(ReadAll(dir.filePath("orbit.pdf")), "last week's handout");
}

// Qt ends a print into a PDF file as done even when the disk took only
// part of it: a file that comes out short is caught and never replaces
// the one already there.
TEST_F(PrintDiagramTest, PdfThatCameOutShortIsCaught) {
  printJob = [](QPrinter& printer, const PagePaint& paint) {
    QPainter painter(&printer);
    paint(painter);
    painter.end();
    QFile file(printer.outputFileName());
    file.resize(8192);
    return PrintAnswer{};
  };
  SelectTab(kEarthOrbitTab);
  printPath = dir.filePath("orbit.pdf");
  ASSERT_TRUE(PutHandout(printPath));
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  EXPECT_EQ(messages,
            QStringList{"The diagram was not printed: the PDF could not be made in the temporary "
                        "folder \"" +
                        temp.path() + "\".\r\rThe file \"" + printPath + "\" is unchanged."});
  EXPECT_EQ(ReadAll(printPath), "last week's handout");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"orbit.pdf"});
  EXPECT_EQ(ProgramsOwnFiles(), QStringList());
}

// A PDF file named by a chain of links goes where a saved picture would:
// to the file at its end within the 40 links the system follows, nowhere
// past them; the links stay as they were.
TEST_F(PrintDiagramTest, AChainOfLinksIsFollowedAsASavedPictureIs) {
  SelectTab(kEarthOrbitTab);
  for (const int links : {40, 41}) {
    SCOPED_TRACE(links);
    QTemporaryDir chain;
    const QString handout = QDir(chain.path()).filePath("handout.pdf");
    ASSERT_TRUE(PutHandout(handout));
    printPath = test_support::MakeLinkChain(chain.path(), links, "handout.pdf");
    const QMap<QString, QString> before = test_support::LinksIn(chain.path());
    messages.clear();
    EXPECT_TRUE(window->FilePrintDiagram_Action());
    if (links <= 40) {
      EXPECT_EQ(messages, QStringList());
      EXPECT_TRUE(IsWholePdf(ReadAll(handout)));
    } else {
      EXPECT_EQ(messages, QStringList{"The diagram was not printed: \"" + printPath +
                                      "\" leads through more than 40 links, more than the "
                                      "system follows.\r\rThe link \"" +
                                      printPath + "\" is unchanged."});
      EXPECT_EQ(ReadAll(handout), "last week's handout");
    }
    EXPECT_EQ(test_support::LinksIn(chain.path()), before);
  }
}

struct PrintFailureRow {
  const char* Name;
  Failure Kind;
  const char* Reason;  // %1: the folder
};

void PrintTo(const PrintFailureRow& row, std::ostream* os) { *os << row.Name; }

class PrintFailureTest : public PrintDiagramTest,
                         public ::testing::WithParamInterface<PrintFailureRow> {};

// Each way writing the PDF file fails: the message gives the reason and
// the file, a file already there keeps its bytes, and nothing half-written
// is left, neither there nor in the temporary folder.
TEST_P(PrintFailureTest, LeavesTheFileAsItWasAndSaysWhy) {
  const PrintFailureRow& row = GetParam();
  FailingFolder folder(row.Kind);
  if (folder.Unavailable() != nullptr) GTEST_SKIP() << folder.Unavailable();
  if (row.Kind == Failure::WriterStops) writeBytes = test_support::DiskFullAfter(4096);
  const QByteArray old = "last week's handout";
  folder.PutThenFail("handout.pdf", old);
  const QMap<QString, QByteArray> before = folder.Contents();

  SelectTab(kEarthOrbitTab);
  printPath = folder.FilePath("handout.pdf");
  folder.Run([&] { EXPECT_TRUE(window->FilePrintDiagram_Action()); });

  EXPECT_EQ(messages, QStringList{test_support::FailureText(
                          "The diagram was not printed", row.Reason, folder, row.Kind, printPath)});
  EXPECT_EQ(folder.Contents(), before);
  EXPECT_EQ(ProgramsOwnFiles(), QStringList());
}

constexpr PrintFailureRow kPrintFailureRows[] = {
    {"WriterStops", Failure::WriterStops, "there is no space left on the device"},
    {"FullDisk", Failure::FullDisk, "there is no space left on the device"},
    {"NoPermission", Failure::NoPermission, "permission was denied"},
    {"ReadOnlyDisk", Failure::ReadOnlyDisk, "the device is read-only or write-protected"},
    {"MissingFolder", Failure::MissingFolder, "the folder \"%1\" does not exist"},
    {"FileInTheWay", Failure::FileInTheWay, "a file is in the way: \"%1\" is a file, not a folder"},
};

INSTANTIATE_TEST_SUITE_P(Failures, PrintFailureTest, ::testing::ValuesIn(kPrintFailureRows),
                         [](const ::testing::TestParamInfo<PrintFailureRow>& info) {
                           return std::string(info.param.Name);
                         });

// The blank Daily Trends dials are made for printing: a dial fills the
// width of a portrait page and the height of a landscape one, drawn in
// lines, never as a picture.
TEST_F(PrintDiagramTest, DailyTrendsTemplatesFillThePage) {
  for (int view = 4; view <= 6; ++view) {
    window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(view);
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
      SCOPED_TRACE(::testing::Message() << "view " << view << " orientation " << orientation);
      printOrientation = orientation;
      const QByteArray pdf =
          Print(kDailyTrendsTab, QStringLiteral("template%1-%2.pdf").arg(view).arg(orientation));
      EXPECT_EQ(printOrientations.back(), QPageLayout::Portrait);
      EXPECT_FALSE(test_support::PdfHasImages(pdf));
      // The compass letters left and right stand just outside the dial,
      // which is as wide as the page's shorter side allows.
      const QRectF letters = test_support::PdfTextBounds(pdf);
      const QRectF area = PrintableArea(orientation);
      const double across = letters.width() / std::min(area.width(), area.height());
      EXPECT_GT(across, 0.85);
      EXPECT_LE(across, 1.0);
    }
  }
}

}  // namespace
}  // namespace corvanel
