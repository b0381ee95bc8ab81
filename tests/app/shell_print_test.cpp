// "Print Diagram…": each tab printed into a PDF through the print dialog's
// seam, read back: one page of the chosen paper, the texts the tab's own
// paint draws at the size the fit gives them, nothing printed when
// cancelled, and a failure told by name.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/drawn_texts.h"
#include "shell_fixture.h"
#include "support/pdf_text.h"
#include "support/vector_readback.h"

namespace corvanel {
namespace {

class PrintDiagramTest : public ShellTest {
 protected:
  void TearDown() override {
    window->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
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

  QTemporaryDir dir;
};

// Every tab prints one page of the chosen paper with the texts its paint
// draws, scaled as the diagram is: an 800 x 700 diagram, or a text page at
// its designed size, as large as the printable area allows.
TEST_F(PrintDiagramTest, EveryTabPrintsItsOwnPaintOnOnePage) {
  const struct {
    int tab;
    double logicalWidth;
    double logicalHeight;
  } tabs[] = {{0, 962, 561}, {1, 800, 700}, {2, 800, 700}, {3, 800, 700},
              {4, 800, 700}, {5, 800, 700}, {6, 984, 690}};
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
    // is a picture by nature.
    EXPECT_EQ(test_support::PdfImageCount(pdf), t.tab == 6 ? 1 : 0);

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
  SelectTab(1);
  printPath.clear();
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  EXPECT_EQ(printOrientations.size(), 1);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A printer that cannot be started is named in the message.
TEST_F(PrintDiagramTest, FailureToPrintNamesWhereItWentWrong) {
  SelectTab(2);
  printPath = dir.filePath("no-such-folder/diagram.pdf");
  EXPECT_TRUE(window->FilePrintDiagram_Action());
  EXPECT_EQ(messages, QStringList{"Diagram was not printed\r\rThe file \"" + printPath +
                                  "\" could not be written."});
  EXPECT_FALSE(QFileInfo::exists(printPath));
}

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
          Print(3, QStringLiteral("template%1-%2.pdf").arg(view).arg(orientation));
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
