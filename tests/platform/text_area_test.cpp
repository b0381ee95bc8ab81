#include "platform/text_area.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"
#include "platform/system_services.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>

#include <optional>
#include <utility>
#include <vector>

namespace corvanel {
namespace {

struct TextRun {
  QString text;
  bool bold;
  int pixelSize;
  QString family;
};

// Every run of equally formatted text in the area.
std::vector<TextRun> Runs(const QTextEdit& area) {
  std::vector<TextRun> runs;
  for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const QFont font = format.font();
      runs.push_back({fragment.text(), format.fontWeight() >= QFont::Bold, font.pixelSize(),
                      font.families().value(0)});
    }
  }
  return runs;
}

TEST(TextAreaTest, NewTextAfterABoldRangeIsPlainInTheGivenFontAndSize) {
  QTextEdit area;
  SetStyledText(&area, "Big Ideas\r\rThe Earth orbits the Sun.", "Helvetica", 20);
  SetBoldRange(&area, 0, 9);
  std::vector<TextRun> runs = Runs(area);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].text, "Big Ideas");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs.back().bold);

  // Put the cursor inside the bold range, as a click would.
  QTextCursor cursor = area.textCursor();
  cursor.setPosition(3);
  area.setTextCursor(cursor);
  SetStyledText(&area, "Question one\rsecond line", "Helvetica", 16);
  EXPECT_EQ(area.document()->blockCount(), 2);
  runs = Runs(area);
  ASSERT_FALSE(runs.empty());
  for (const TextRun& run : runs) {
    EXPECT_FALSE(run.bold) << run.text.toStdString();
    EXPECT_EQ(run.pixelSize, 16) << run.text.toStdString();
    EXPECT_EQ(run.family, "Helvetica") << run.text.toStdString();
  }
  // Typing at the cursor carries the same plain format.
  EXPECT_FALSE(area.currentCharFormat().fontWeight() >= QFont::Bold);
  EXPECT_EQ(area.currentCharFormat().font().pixelSize(), 16);
}

// Every paragraph of a text written into an area on screen is laid out,
// the first included, whatever the area showed before.
TEST(TextAreaTest, EveryParagraphShowsInAVisibleArea) {
  QTextEdit area;
  area.resize(280, 340);
  area.show();
  QApplication::processEvents();
  const QString texts[] = {"First paragraph\r\rsecond\r\rthird\r\rfourth\r\rfifth\r\rsixth",
                           "One question?", "Big Ideas\r\rThe Sun."};
  for (const QString& text : texts) {
    SetStyledText(&area, text, "Helvetica", 16);
    QApplication::processEvents();
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
      const QRectF box = area.document()->documentLayout()->blockBoundingRect(block);
      EXPECT_GT(box.height(), 0) << text.toStdString() << " block " << block.blockNumber();
    }
  }
}

// Lines stand 1.2 font sizes apart, within a paragraph and across the
// empty line between two, whatever the face's own spacing: 19 pixels at
// the challenge areas' 16, 24 at the Big Ideas window's 20.
TEST(TextAreaTest, LinesStandOnePointTwoSizesApart) {
  QTextEdit area;
  area.resize(280, 600);
  area.show();
  const QString paragraph = "The Sun rises well north of east and sets well north of west in June.";
  for (const auto& [size, spacing] : {std::pair{16, 19.0}, std::pair{20, 24.0}}) {
    SetStyledText(&area, paragraph + "\r\r" + paragraph, "Helvetica", size);
    QApplication::processEvents();
    std::vector<double> tops;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
      const QPointF origin = area.document()->documentLayout()->blockBoundingRect(block).topLeft();
      for (int i = 0; i < block.layout()->lineCount(); ++i) {
        tops.push_back(origin.y() + block.layout()->lineAt(i).y());
      }
    }
    ASSERT_GE(tops.size(), 5u) << size;  // each paragraph wraps
    for (std::size_t i = 1; i < tops.size(); ++i) {
      EXPECT_DOUBLE_EQ(tops[i] - tops[i - 1], spacing) << size << " line " << i;
    }
  }
}

TEST(TextAreaTest, CarriageReturnsMakeParagraphs) {
  QTextEdit area;
  SetStyledText(&area, "A\r\rB", "Helvetica", 16);
  ASSERT_EQ(area.document()->blockCount(), 3);
  EXPECT_EQ(area.document()->findBlockByNumber(0).text(), "A");
  EXPECT_EQ(area.document()->findBlockByNumber(1).text(), "");
  EXPECT_EQ(area.document()->findBlockByNumber(2).text(), "B");
}

TEST(TextAreaTest, BoldRangeIsClampedToTheText) {
  QTextEdit area;
  SetStyledText(&area, "abc", "Helvetica", 16);
  SetBoldRange(&area, -5, 2);  // lies wholly before the text
  SetBoldRange(&area, 2147483000, 2147483000);
  SetBoldRange(&area, 2, 1000);
  std::vector<TextRun> runs = Runs(area);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "ab");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_EQ(runs[1].text, "c");
  EXPECT_TRUE(runs[1].bold);
  SetBoldRange(&area, -5, 6);
  runs = Runs(area);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs[1].bold);

  SetStyledText(&area, "", "Helvetica", 16);
  SetBoldRange(&area, 0, 9);  // nothing to make bold
  EXPECT_TRUE(area.toPlainText().isEmpty());
}

// With nothing copied yet, the X11 clipboard answers with data of no
// format at all; the standard text area crashes inserting it.
TEST(TextAreaTest, PasteOrDropWithoutDataLeavesTheTextAsItWas) {
  TextArea area;
  area.setPlainText("Sun");
  area.moveCursor(QTextCursor::End);
  area.show();
  QApplication::processEvents();

  QMimeData empty;
  EXPECT_FALSE(area.canInsertFromMimeData(&empty));
  EXPECT_FALSE(area.canInsertFromMimeData(nullptr));
  area.insertFromMimeData(&empty);
  area.insertFromMimeData(nullptr);
  // The clipboard owns what it is given.
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  area.paste();
  QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(&area, &ctrlV);
  EXPECT_EQ(area.toPlainText(), "Sun");

  // Data that carries text still goes in, by the insert path and by a paste.
  QMimeData text;
  text.setText(" and Earth");
  EXPECT_TRUE(area.canInsertFromMimeData(&text));
  area.insertFromMimeData(&text);
  EXPECT_EQ(area.toPlainText(), "Sun and Earth");
  QGuiApplication::clipboard()->setText("!");
  area.paste();
  EXPECT_EQ(area.toPlainText(), "Sun and Earth!");
  QGuiApplication::clipboard()->clear();
}

// How the first paragraph is laid out: its lines' distance, its first
// line's width and the text's shown size.
struct Shown {
  double lineSpacing;
  double firstLineWidth;
  int pixelSize;
};

Shown LaidOut(const QTextEdit& area) {
  const QTextBlock block = area.document()->begin();
  const QTextLayout* layout = block.layout();
  int pixels = block.begin().fragment().charFormat().intProperty(QTextFormat::FontPixelSize);
  for (const QTextLayout::FormatRange& over : layout->formats()) {
    if (over.format.hasProperty(QTextFormat::FontPixelSize)) {
      pixels = over.format.intProperty(QTextFormat::FontPixelSize);
    }
  }
  return {layout->lineAt(1).y() - layout->lineAt(0).y(), layout->lineAt(0).naturalTextWidth(),
          pixels};
}

// A zoom shows the text magnified and changes nothing of the text itself:
// at 100% it is laid out as an area that never zoomed; what a student typed
// is undone with Ctrl+Z after a zoom, and redone after the next, each time
// shown at the zoom of the moment.
TEST(TextAreaTest, AZoomMagnifiesTheTextAndKeepsItsUndoHistory) {
  const QString challenge =
      "The Sun is highest at noon, when it crosses the meridian; how high "
      "it stands then depends on the latitude and the day of the year.";
  TextArea area;
  area.resize(320, 400);
  SetStyledText(&area, challenge, "Helvetica", 16);
  area.show();
  QApplication::processEvents();
  QTextEdit plain;
  plain.resize(320, 400);
  SetStyledText(&plain, challenge, "Helvetica", 16);
  plain.show();
  QApplication::processEvents();
  const Shown before = LaidOut(plain);
  EXPECT_EQ(before.lineSpacing, 19);
  EXPECT_EQ(before.pixelSize, 16);

  area.setFocus();
  area.moveCursor(QTextCursor::End);
  const int styled = area.document()->availableUndoSteps();
  QTest::keyClicks(&area, " Higher");
  const QString typed = area.toPlainText();
  ASSERT_EQ(typed, challenge + " Higher");
  const int typing = area.document()->availableUndoSteps() - styled;
  ASSERT_GT(typing, 0);
  auto press = [&](Qt::KeyboardModifiers keys) {
    for (int i = 0; i < typing; ++i) QTest::keyClick(&area, Qt::Key_Z, keys);
  };

  area.SetZoom(2.5);
  area.resize(800, 1000);
  QApplication::processEvents();
  EXPECT_EQ(area.document()->availableUndoSteps(), styled + typing);
  const Shown zoomed = LaidOut(area);
  EXPECT_NEAR(zoomed.lineSpacing, 2.5 * before.lineSpacing, 0.5);
  EXPECT_EQ(zoomed.pixelSize, 40);
  EXPECT_NEAR(zoomed.firstLineWidth / before.firstLineWidth, 2.5, 0.15);

  press(Qt::ControlModifier);
  EXPECT_EQ(area.toPlainText(), challenge);
  area.SetZoom(1.0);
  area.resize(320, 400);
  QApplication::processEvents();
  press(Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(area.toPlainText(), typed);
  press(Qt::ControlModifier);
  EXPECT_EQ(area.toPlainText(), challenge);
  const Shown after = LaidOut(area);
  EXPECT_EQ(after.lineSpacing, before.lineSpacing);
  EXPECT_EQ(after.firstLineWidth, before.firstLineWidth);
  EXPECT_EQ(after.pixelSize, before.pixelSize);
}

// A run of letters pasted into an area, as long as the area takes, is
// broken anywhere, as it would be at the end of each line anyway: looking
// for a word's end on every line of it took seconds at each zoom step.
// Prose keeps its words whole, and so does the area once the run is gone.
TEST(TextAreaTest, AWordLongerThanALineIsBrokenAnywhere) {
  TextArea area;
  area.resize(280, 340);
  area.show();
  SetStyledText(&area, "The Sun stands highest at noon. " + QString(600, 'x'), "Helvetica", 16);
  EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere);
  SetStyledText(&area, QString("The Sun stands highest at noon. ").repeated(600), "Helvetica", 16);
  EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  area.moveCursor(QTextCursor::End);
  QMimeData pasted;
  pasted.setText(QString(TextArea::kMostCharacters - area.toPlainText().size(), 'x'));
  area.insertFromMimeData(&pasted);
  EXPECT_EQ(area.toPlainText().size(), TextArea::kMostCharacters);
  EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere);
  area.SetZoom(1.25);
  EXPECT_GT(area.document()->documentLayout()->documentSize().height(), 1000);
  area.undo();
  EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// A paste or drop fills an area up to its most characters, over the
// selection it replaces, and no further; what is left out is said once the
// paste is in, and one undo takes the paste back whole.
TEST(TextAreaTest, APastePastTheMostAnAreaHoldsIsCutAndSaid) {
  constexpr int kMost = TextArea::kMostCharacters;
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x9E");  // two UTF-16 units
  const struct {
    const char* Name;
    QString Before;
    int SelectFrom, SelectLength;
    QString Pasted;
    int Kept;  // the area's characters afterwards
    std::optional<QString> Said;
  } cases[] = {
      {"fills it exactly", "", 0, 0, QString(kMost, 'a'), kMost, std::nullopt},
      {"one too many", "", 0, 0, QString(kMost + 1, 'a'), kMost,
       "This text area holds at most 100,000 characters. Only the first 100,000 characters of "
       "the pasted text were added."},
      {"after a text", "Sun", 3, 0, QString(kMost, 'a'), kMost,
       "This text area holds at most 100,000 characters. Only the first 99,997 characters of "
       "the pasted text were added."},
      {"over a selection", QString(kMost, 'a'), 10, 5, QString(9, 'b'), kMost,
       "This text area holds at most 100,000 characters. Only the first 5 characters of the "
       "pasted text were added."},
      {"into a full area", QString(kMost, 'a'), kMost, 0, "b", kMost,
       "This text area is full: it holds at most 100,000 characters. None of the pasted text "
       "was added."},
      {"not half a character", QString(kMost - 1, 'a'), kMost - 1, 0, emoji, kMost - 1,
       "This text area is full: it holds at most 100,000 characters. None of the pasted text "
       "was added."},
  };
  QStringList said;
  SystemServices told;
  told.showMessage = [&](QWidget*, const QString& text) { said << text; };
  const SystemServices real = ReplaceSystemServices(told);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    said.clear();
    TextArea area;
    area.setPlainText(c.Before);
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(c.SelectFrom);
    cursor.setPosition(c.SelectFrom + c.SelectLength, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    QMimeData pasted;
    pasted.setText(c.Pasted);
    area.insertFromMimeData(&pasted);
    EXPECT_EQ(area.toPlainText().size(), c.Kept);
    EXPECT_TRUE(said.isEmpty());  // not while the paste is under way
    QApplication::processEvents();
    EXPECT_EQ(said, c.Said ? QStringList{*c.Said} : QStringList{});
    const qsizetype added = c.Kept - (c.Before.size() - c.SelectLength);
    EXPECT_EQ(area.toPlainText().mid(c.SelectFrom, added), c.Pasted.left(added));
    area.undo();
    EXPECT_EQ(area.toPlainText(), c.Before);
  }
  // Styled text too long for the area comes in plain, cut as any text; so
  // does styled text whose markup alone is too long, its text whole.
  said.clear();
  TextArea area;
  QMimeData styled;
  styled.setText("Noon");
  styled.setHtml("<b>Noon</b>" + QString(4 * kMost, ' '));
  area.insertFromMimeData(&styled);
  QApplication::processEvents();
  EXPECT_EQ(area.toPlainText(), "Noon");
  EXPECT_FALSE(area.textCursor().charFormat().font().bold());
  EXPECT_TRUE(said.isEmpty());
  ReplaceSystemServices(real);
}

}  // namespace
}  // namespace corvanel
