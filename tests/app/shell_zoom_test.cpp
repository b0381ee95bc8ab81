// The zoom: its steps, the fit of a layout to an area, the zoom asked for at
// start-up and the place the window opens at; then through the real
// window, the menu items, their keys and Ctrl with the wheel, the window
// growing with the zoom and remembering it, Fit to Window, and the layout
// at a zoom being the unzoomed layout of the smaller window, magnified.
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <optional>

#include "app/big_ideas_window.h"
#include "app/command_line.h"
#include "app/control_table.h"
#include "app/full_screen.h"
#include "app/main_menu_bar.h"
#include "app/window_fit.h"
#include "app/zoom.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "shell_fixture.h"
#include "support/waiting.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::InContent;
using test_support::Reached;

TEST(ZoomSteps, InAndOutTakeTheNextStepFromAnyZoom) {
  const struct {
    int percent, in, out;
  } cases[] = {{50, 67, 50},    {67, 75, 50},    {100, 110, 90},  {110, 125, 100},
               {139, 150, 125}, {282, 300, 250}, {300, 300, 250}, {51, 67, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(ZoomInStep(c.percent), c.in);
    EXPECT_EQ(ZoomOutStep(c.percent), c.out);
  }
  // From the lowest zoom, Zoom In walks every step once.
  std::vector<int> walked{kZoomMinimum};
  while (walked.back() != ZoomInStep(walked.back())) walked.push_back(ZoomInStep(walked.back()));
  EXPECT_EQ(walked, std::vector<int>(kZoomSteps.begin(), kZoomSteps.end()));
}

TEST(ZoomFit, LargestWholePercentAtWhichTheLayoutFits) {
  const QSize design(1024, 756);
  const struct {
    QSize area;
    int expected;
  } cases[] = {
      {{1024, 756}, 100},       {{1920, 1080 - 21}, 140},  // a projector's screen below a menu bar
      {{3840, 2160 - 21}, 282},                            // 4K: the height decides
      {{1535, 1134}, 149},                                 // the width decides, never rounded up
      {{1366, 675}, 89},    // a laptop's free area below its title bar
      {{300, 200}, 50},     // never below the lowest zoom
      {{8000, 8000}, 300},  // nor above the highest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
    EXPECT_EQ(FitZoom(c.area, design), c.expected);
    const QSize zoomed = ZoomedRect(QRect(QPoint(), design), c.expected / 100.0).size();
    if (c.expected > kZoomMinimum) {
      EXPECT_LE(zoomed.width(), c.area.width());
      EXPECT_LE(zoomed.height(), c.area.height());
    }
  }
}

TEST(ZoomRequest, CommandLineOverEnvironmentAndWrongValuesSaid) {
  const struct {
    QStringList arguments;
    QString environment;
    std::optional<int> percent;
    bool error;
    bool warning;
  } cases[] = {
      {{}, "", std::nullopt, false, false},
      {{"--zoom", "150"}, "", 150, false, false},
      {{"--zoom=90%"}, "", 90, false, false},
      {{"-platform", "xcb", "--zoom", "120", "--zoom=80"}, "", 80, false, false},
      {{"--zoom", "150"}, "200", 150, false, false},
      {{}, " 125 ", 125, false, false},
      {{}, "big", std::nullopt, false, true},
      {{}, "400", std::nullopt, false, true},
      // A wrong or missing value or a misspelt option is the command
      // line's usage error: the program stops before it starts.
      {{"--zoom", "abc"}, "", std::nullopt, true, false},
      {{"--zoom", "49"}, "", std::nullopt, true, false},
      {{"--zoom", "150.5"}, "", std::nullopt, true, false},
      {{"--zoom"}, "125", std::nullopt, true, false},
      {{"--zoomed", "150"}, "", std::nullopt, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " / " + c.environment).toStdString());
    const CommandLine line = ParseCommandLine(c.arguments);
    if (line.Reply) {
      EXPECT_TRUE(c.error);
      EXPECT_EQ(line.Reply->ExitStatus, kUsageErrorStatus);
      continue;
    }
    const ZoomRequest request =
        StartZoomRequest(OptionValue(line, QStringLiteral("--zoom")), c.environment);
    EXPECT_EQ(request.Percent, c.percent);
    EXPECT_EQ(!request.Error.isEmpty(), c.error);
    EXPECT_EQ(!request.Warning.isEmpty(), c.warning);
  }
}

// Where the window opens: at the remembered zoom where it fits the area
// free of panels, else at the largest zoom that fits, centred there; a
// zoom asked for is taken where the window fits at it, else lowered to the
// largest step that does. The whole frame lies in the free area.
TEST(ZoomAtStart, FitsTheAvailableArea) {
  const WindowChrome chrome{21, {0, kTitleBarAllowance, 0, 0}};
  const QRect laptop(0, 32, 1366, 736);  // 1366 x 768 below a top panel
  const struct {
    const char* name;
    QSize screen;
    QRect available;
    std::optional<int> request;
    int remembered;
    StartFit expected;
  } cases[] = {
      {"laptop", {1366, 768}, laptop, std::nullopt, 100, {89, {756, 34, 227}}},
      {"laptop remembering a small zoom",
       {1366, 768},
       laptop,
       std::nullopt,
       80,
       {80, {756, 101, 273}}},
      // Not even its smallest size fits at 100%: the step below, as low
      // as it can be.
      {"laptop asked for 100%", {1366, 768}, laptop, 100, 80, {90, {700, 63, 222}}},
      {"projector", {1920, 1080}, {0, 0, 1920, 1080}, std::nullopt, 100, {100, {756, 182, 448}}},
      {"projector remembering 150%",
       {1920, 1080},
       {0, 0, 1920, 1080},
       std::nullopt,
       150,
       {133, {756, 3, 279}}},
      {"projector asked for 125%",
       {1920, 1080},
       {0, 0, 1920, 1080},
       125,
       100,
       {125, {756, 69, 320}}},
      // It fits, but the unzoomed place would hang over the bottom panel.
      {"panel below", {1440, 900}, {0, 0, 1440, 868}, std::nullopt, 100, {100, {756, 51, 208}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StartFit start = FitAtStart(c.screen, c.available, c.request, c.remembered, chrome);
    EXPECT_EQ(start.ZoomPercent, c.expected.ZoomPercent);
    EXPECT_EQ(start.Fit, c.expected.Fit);
    const QSize frame = FrameSize({1024, start.Fit.Height}, start.ZoomPercent, chrome);
    EXPECT_TRUE(c.available.contains(QRect(QPoint(start.Fit.Left, start.Fit.Top), frame)));
  }
}

// With a thin desktop frame (1, 20, 1, 5), once it is known, the whole
// frame fits the screen at the zoom chosen, a zoom asked for and lowered
// is one that fits, and where 100% fits whole it is kept.
TEST(ZoomAtStart, ThinFrameFitsAndTheZoomToldFits) {
  const WindowChrome chrome{19, {1, 20, 1, 5}};
  const struct {
    QSize screen;
    std::optional<int> request;
    int atMost;
    int atLeast;
  } cases[] = {
      {{1024, 768}, std::nullopt, 99, 80}, {{1024, 768}, 150, 99, 80},
      {{1024, 768}, 300, 99, 80},          {{1280, 800}, std::nullopt, 100, 100},
      {{1280, 800}, 150, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " asked "
                                    << c.request.value_or(0));
    const QRect area(QPoint(), c.screen);
    const StartFit start = FitAtStart(c.screen, area, c.request, 100, chrome);
    EXPECT_LE(start.ZoomPercent, c.atMost);
    EXPECT_GE(start.ZoomPercent, c.atLeast);
    const QSize frame = FrameSize({1024, start.Fit.Height}, start.ZoomPercent, chrome);
    EXPECT_TRUE(area.contains(QRect(QPoint(start.Fit.Left, start.Fit.Top), frame)));
    EXPECT_TRUE(ZoomFits(start.ZoomPercent, c.screen, chrome));
  }
}

class ZoomTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ShowActive();
  }

  void TearDown() override {
    window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
    ShellTest::TearDown();
  }

  static QAction* Item(const char* name) {
    return MainMenuBar::MainMenuBarInstance()->findChild<QAction*>(name);
  }

  // A turn of the wheel with these keys held, as the platform sends it.
  static void Wheel(QWidget* over, int angle, Qt::KeyboardModifiers keys) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, keys,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::sendEvent(over, &turn);
  }

  QSize ContentSize() const { return window->Content()->size(); }
};

// Every way to zoom steps the zoom; the window grows and shrinks with it,
// keeping its layout, its smallest size is the designed one zoomed, and the
// zoom is remembered for the next run. A reader hears each new zoom once.
TEST_F(ZoomTest, ItemsKeysAndWheelStepTheZoomAndTheWindowGrowsWithIt) {
  SelectTab(kEarthOrbitTab);
  const QSize layout = window->Layouter()->LayoutSize();
  auto* canvas = window->CanvasControl("EarthOrbitCanvas");
  auto* area = window->Control<QTextEdit>("ChallengeTextAreaA");
  test_support::ToldToReaders reader;
  const struct {
    const char* how;
    std::function<void()> act;
    int expected;
    QStringList heard;
  } steps[] = {
      {"Ctrl++",
       [&] { QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier); },
       110,
       {"Zoom 110 percent"}},
      {"Ctrl+=",
       [&] { QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier); },
       125,
       {"Zoom 125 percent"}},
      {"Zoom In", [] { Item("ViewZoomIn")->trigger(); }, 150, {"Zoom 150 percent"}},
      {"Ctrl+-",
       [&] { QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier); },
       125,
       {"Zoom 125 percent"}},
      {"Zoom Out", [] { Item("ViewZoomOut")->trigger(); }, 110, {"Zoom 110 percent"}},
      {"Ctrl+0",
       [&] { QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier); },
       100,
       {"Actual size"}},
      {"Ctrl+wheel away over the diagram",
       [&] { Wheel(canvas, 120, Qt::ControlModifier); },
       110,
       {"Zoom 110 percent"}},
      {"two half notches",
       [&] {
         Wheel(canvas, 60, Qt::ControlModifier);
         Wheel(canvas, 60, Qt::ControlModifier);
       },
       125,
       {"Zoom 125 percent"}},
      {"two notches back over a text area",
       [&] { Wheel(area->viewport(), -240, Qt::ControlModifier); },
       100,
       {"Zoom 110 percent", "Actual size"}},
      {"Zoom Out", [] { Item("ViewZoomOut")->trigger(); }, 90, {"Zoom 90 percent"}},
      {"the wheel alone", [&] { Wheel(canvas, 120, Qt::NoModifier); }, 90, {}},
      {"Actual Size", [] { Item("ViewActualSize")->trigger(); }, 100, {"Actual size"}},
      {"Actual Size again: said again",
       [] { Item("ViewActualSize")->trigger(); },
       100,
       {"Actual size"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.how);
    reader.told.clear();
    step.act();
    QApplication::processEvents();
    ASSERT_EQ(window->ZoomPercent(), step.expected);
    EXPECT_EQ(reader.told, step.heard);
    const double zoom = step.expected / 100.0;
    EXPECT_EQ(window->Layouter()->LayoutSize(), layout);
    EXPECT_EQ(ContentSize(), ZoomedRect(QRect(QPoint(), layout), zoom).size());
    EXPECT_EQ(window->Content()->minimumSize(), ZoomedRect({0, 0, 1024, 700}, zoom).size());
    EXPECT_EQ(QSettings().value("View/Zoom").toInt(), step.expected);
    EXPECT_EQ(RememberedZoom(), step.expected);
  }
}

// The window comes back to its size exactly, however often and by however
// many steps it was zoomed away: the menu bar changing its height at each
// zoom never leaves a pixel on the layout.
TEST_F(ZoomTest, ZoomingAwayAndBackGivesTheWindowItsSizeExactly) {
  const QSize start = window->size();
  const struct {
    const char* way;
    std::function<void()> away;
    int cycles;
  } ways[] = {
      {"Zoom Out step by step to 50%",
       [] {
         for (int step = 0; step < 6; ++step) Item("ViewZoomOut")->trigger();
       },
       3},
      {"Zoom In step by step",
       [] {
         for (int step = 0; step < 4; ++step) Item("ViewZoomIn")->trigger();
       },
       3},
      {"straight to 50%",
       [this] { window->SetZoom(kZoomMinimum, CorvanelWindow::ZoomKeeps::Layout); }, 20},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    for (int cycle = 0; cycle < way.cycles; ++cycle) {
      way.away();
      QApplication::processEvents();
      ASSERT_NE(window->ZoomPercent(), 100);
      QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
      QApplication::processEvents();
    }
    EXPECT_EQ(window->size(), start);
    EXPECT_EQ(window->Layouter()->LayoutSize(), QSize(1024, 756));
  }
}

// A zoom taken while maximised keeps the layout of the window in its normal
// state too: given back, it shows that layout at the new zoom, and Actual
// Size gives back the designed window, not its smallest height.
TEST_F(ZoomTest, AZoomTakenMaximisedKeepsTheLayoutOfTheWindowGivenBack) {
  const QSize start = window->size();
  window->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  Item("ViewZoomIn")->trigger();
  ASSERT_EQ(window->ZoomPercent(), 110);
  window->setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(Reached([this] { return !window->FullScreenMode().Settling(); },
                      "the window's return to its place over"));
  EXPECT_EQ(ContentSize(), ZoomedRect({0, 0, 1024, 756}, 1.1).size());
  QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window->size(), start);
}

// Fit to Window keeps the window as it is and takes the largest zoom at
// which the designed layout fits it, below the menu bar grown with it (a
// few pixels' rounding either way).
TEST_F(ZoomTest, FitToWindowFitsTheDesignedLayoutToTheWindow) {
  const struct {
    QSize content;  // at 100%
    int expected;
  } cases[] = {{{1536, 1134}, 148}, {{1200, 1100}, 117}, {{1024, 756}, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    window->SetZoom(100, CorvanelWindow::ZoomKeeps::Window);
    SetContentSize(*window, c.content);
    QApplication::processEvents();
    ASSERT_EQ(ContentSize(), c.content);
    const QSize kept = window->size();
    Item("ViewFitToWindow")->trigger();
    QApplication::processEvents();
    EXPECT_NEAR(window->ZoomPercent(), c.expected, 1);
    EXPECT_EQ(window->size(), kept);
    EXPECT_GE(window->Layouter()->LayoutSize().width(), 1024);
    EXPECT_GE(window->Layouter()->LayoutSize().height(), 756);
  }
}

// At zoom z the window lays out exactly as the unzoomed window of its size
// divided by z would, every rectangle multiplied by z; the canvases draw
// at their unzoomed size.
TEST_F(ZoomTest, LayoutAtAZoomIsTheSmallerUnzoomedLayoutMagnified) {
  const struct {
    QSize content;
    int percent;
  } cases[] = {
      {{1536, 1134}, 150}, {{2048, 1512}, 200}, {{1920, 1059}, 140},
      {{3840, 2139}, 282}, {{922, 681}, 90},    {{1200, 400}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.content.width() << "x" << c.content.height() << " at " << c.percent << "%");
    const double zoom = c.percent / 100.0;
    const QSize unzoomed = UnzoomedSize(c.content, zoom);
    window->SetZoom(100, CorvanelWindow::ZoomKeeps::Window);
    SetContentSize(*window, unzoomed);
    QApplication::processEvents();
    ASSERT_EQ(ContentSize(), unzoomed);
    std::vector<QRect> expected;
    for (const ControlRow& row : ControlTable()) {
      expected.push_back(InContent(*window, window->Control<QWidget>(row.Name)));
    }
    window->SetZoom(c.percent, CorvanelWindow::ZoomKeeps::Window);
    SetContentSize(*window, c.content);
    QApplication::processEvents();
    ASSERT_EQ(ContentSize(), c.content);
    std::size_t i = 0;
    for (const ControlRow& row : ControlTable()) {
      SCOPED_TRACE(row.Name);
      const QRect shown = InContent(*window, window->Control<QWidget>(row.Name));
      const QRect before = expected[i++];
      if (row.Kind == ControlKind::TabPanel) {
        EXPECT_EQ(shown, QRect(QPoint(), c.content));
        continue;
      }
      EXPECT_EQ(shown, ZoomedRect(before, zoom));
      if (row.Kind == ControlKind::Canvas) {
        const Canvas* canvas = window->CanvasControl(row.Name);
        EXPECT_EQ(canvas->DrawingSize(), before.size());
        EXPECT_EQ(canvas->DrawingScale(), zoom);
      }
    }
  }
}

// The text a text area shows: its size where it is laid out.
int ShownPixelSize(const QTextEdit& area) {
  const QTextBlock block = area.document()->begin();
  for (const QTextLayout::FormatRange& over : block.layout()->formats()) {
    if (over.format.hasProperty(QTextFormat::FontPixelSize)) {
      return over.format.intProperty(QTextFormat::FontPixelSize);
    }
  }
  return block.begin().fragment().charFormat().intProperty(QTextFormat::FontPixelSize);
}

// The control fonts, the text areas' text and the Big Ideas window follow
// the zoom; the window's smallest size is the designed one zoomed, and Big
// Ideas is held within its screen (at 250% the test's screen is too small
// for it), coming back to its own size where there is room.
TEST_F(ZoomTest, TextSizesFollowTheZoom) {
  BigIdeasWindow* bigIdeas = BigIdeasWindow::BigIdeasWindowInstance();
  const QSize ideasLayout(bigIdeas->size());
  for (const int percent : {250, 67, 100}) {
    SCOPED_TRACE(percent);
    const double zoom = percent / 100.0;
    window->SetZoom(percent, CorvanelWindow::ZoomKeeps::Layout);
    for (const ControlRow& row : ControlTable()) {
      if (row.FontSize <= 0) continue;
      SCOPED_TRACE(row.Name);
      auto* control = window->Control<QWidget>(row.Name);
      if (auto* area = qobject_cast<QTextEdit*>(control)) {
        // Shown magnified; the text itself keeps its size.
        EXPECT_EQ(ShownPixelSize(*area), std::lround(16 * zoom));
        QTextCursor cursor(area->document());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 5);
        EXPECT_EQ(cursor.charFormat().property(QTextFormat::FontPixelSize).toInt(), 16);
        continue;
      }
      EXPECT_EQ(control->font().pixelSize(), std::lround(row.FontSize * zoom));
    }
    // Within the screen's free area, its frame taken off.
    const QSize room =
        bigIdeas->screen()->availableGeometry().size().shrunkBy(FrameMargins(*bigIdeas));
    EXPECT_EQ(bigIdeas->size(),
              ZoomedRect(QRect(QPoint(), ideasLayout), zoom).size().boundedTo(room));
    EXPECT_EQ(bigIdeas->minimumSize(), ZoomedRect({0, 0, 1000, 700}, zoom).size().boundedTo(room));
  }
  bigIdeas->close();
}

// The layer and shape pictures kept for the diagrams are those of the
// zoom shown: after many changes of zoom, back at 100% they hold no more
// than they held there before.
TEST_F(ZoomTest, OnlyTheShownZoomsLayersAreKept) {
  SelectTab(kEarthOrbitTab);  // Earth's Orbit lays its orbit as a layer
  Canvas* canvas = window->CanvasControl("EarthOrbitCanvas");
  auto paint = [&](int percent) {
    window->SetZoom(percent, CorvanelWindow::ZoomKeeps::Layout);
    QApplication::processEvents();
    canvas->repaint();
  };
  paint(100);
  canvas->repaint();  // a shape is kept the second time it is drawn
  const std::size_t before = Graphics::KeptLayerBytes();
  const std::size_t shapesBefore = Graphics::KeptShapeBytes();
  ASSERT_GT(before, 0u);
  ASSERT_GT(shapesBefore, 0u);
  for (int cycle = 0; cycle < 5; ++cycle) {
    paint(300);
    canvas->repaint();
    EXPECT_GT(Graphics::KeptLayerBytes(), before);
    EXPECT_GT(Graphics::KeptShapeBytes(), shapesBefore);
    paint(50);
  }
  paint(100);
  canvas->repaint();
  EXPECT_GT(Graphics::KeptLayerBytes(), 0u);
  EXPECT_LE(Graphics::KeptLayerBytes(), before);
  EXPECT_GT(Graphics::KeptShapeBytes(), 0u);
  EXPECT_LE(Graphics::KeptShapeBytes(), shapesBefore);
}

}  // namespace
}  // namespace corvanel
