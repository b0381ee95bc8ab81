// "Save Diagram": refusal on "Overview", the dialog's answer, and a written
// picture that shows the tab's drawing at 800 x 700: as pixels, or as a PDF
// or SVG vector picture read back for its texts and shapes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "app/drawn_texts.h"
#include "platform/canvas.h"
#include "shell_fixture.h"
#include "support/vector_readback.h"

namespace corvanel {
namespace {

const QString kNotSaved =
    "Picture was not saved\r\rIf using PC and image not saved, check that have a recent version "
    "of QuickTime.  If not, save as BMP file.";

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
  SelectTab(0);
  answerPath = dir.filePath("never.png");
  EXPECT_FALSE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{"Picture can't be saved from this tab panel."});
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(answerPath));
}

TEST_F(SaveDiagramTest, DialogOffersWritableFormatsPngFirst) {
  for (int tab = 1; tab <= 6; ++tab) {
    SelectTab(tab);
    EXPECT_TRUE(window->FileSaveDiagram_Action()) << tab;
  }
  ASSERT_EQ(dialogs.size(), 6);
  EXPECT_EQ(dialogs.front().value(0), "PNG (*.png)");
  EXPECT_EQ(dialogs.front().value(1), "PDF (*.pdf)");
  EXPECT_EQ(dialogs.front().value(2), "SVG (*.svg)");
  EXPECT_TRUE(dialogs.front().contains("BMP (*.bmp)"));
  EXPECT_EQ(dialogs.front().filter("(*.svg)").size(), 1);
}

TEST_F(SaveDiagramTest, CancelledDialogIsNotSaved) {
  SelectTab(1);
  answerPath.clear();
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(dialogs.size(), 1);
  EXPECT_EQ(messages, QStringList{kNotSaved});
}

// A write that fails is never reported as saved.
TEST_F(SaveDiagramTest, FailedWriteIsNotSaved) {
  SelectTab(2);
  answerPath = dir.filePath("no-such-folder/diagram.png");
  EXPECT_TRUE(window->FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{kNotSaved});
  EXPECT_FALSE(QFileInfo::exists(answerPath));
}

TEST_F(SaveDiagramTest, WrittenPictureShowsTheOrbitDiagram) {
  // The picture's size does not follow the window's.
  window->resize(1200, 900);
  const QImage picture = SaveTab(1, "orbit.png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(800, 700));
  // The orbit diagram stands on black, not on an empty white picture.
  EXPECT_GT(Share(picture, qRgb(0, 0, 0)), 0.5);
}

TEST_F(SaveDiagramTest, WrittenPictureShowsTheAboutPage) {
  const QImage picture = SaveTab(6, "about.bmp");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(800, 700));
  EXPECT_GT(Share(picture, qRgb(245, 245, 200)), 0.5);
}

// The About page is laid out for the picture, not for its canvas: no line
// runs off the picture's right or bottom edge, and the picture is the same
// whatever size the canvas has on screen.
TEST_F(SaveDiagramTest, WrittenAboutPageHoldsTheWholePageWhateverTheCanvas) {
  const QImage picture = SaveTab(6, "about.png");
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
    EXPECT_EQ(SaveTab(6, "other.png"), picture) << size.width() << " x " << size.height();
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
  for (int tab = 1; tab <= 6; ++tab) {
    SCOPED_TRACE(::testing::Message() << "tab " << tab);
    const int pictures = tab == 6 ? 1 : 0;
    messages.clear();
    SaveTab(tab, QStringLiteral("tab%1.pdf").arg(tab));
    const QByteArray pdf = ReadAll(answerPath);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(test_support::PdfMediaBox(pdf), QRectF(0, 0, 600, 525));  // 800 x 700 pixels
    EXPECT_EQ(test_support::PdfImageCount(pdf), pictures);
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
  SaveTab(3, "UPPER.PDF");
  EXPECT_TRUE(ReadAll(answerPath).startsWith("%PDF"));
  messages.clear();
  SaveTab(3, "picture.Svg");
  EXPECT_TRUE(test_support::ReadSvg(ReadAll(answerPath)).Valid);
  messages.clear();
  SaveTab(3, "picture.png");
  EXPECT_EQ(QImage(answerPath).size(), QSize(800, 700));
}

TEST_F(SaveDiagramTest, FailedVectorWriteIsNotSaved) {
  for (const char* name : {"no-such-folder/diagram.pdf", "no-such-folder/diagram.svg"}) {
    messages.clear();
    SelectTab(1);
    answerPath = dir.filePath(name);
    EXPECT_TRUE(window->FileSaveDiagram_Action());
    EXPECT_EQ(messages, QStringList{kNotSaved});
    EXPECT_FALSE(QFileInfo::exists(answerPath));
  }
}

}  // namespace
}  // namespace corvanel
