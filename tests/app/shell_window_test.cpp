// The main window after start-up: its frame, its single instance and what
// its Open handler left behind.
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <QWindow>

#include <algorithm>

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/open_handler.h"
#include "app/window_fit.h"
#include "content/teaching_texts.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "shell_fixture.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

using MainWindowTest = ShellTest;

// The content area starts at 1024 x 756 and the window's palette carries the light cream back
// colour that the tab pages are checked against in the next test.
TEST_F(MainWindowTest, FrameSettings) {
  EXPECT_EQ(window->windowTitle(), "Quenmoor: Corvanel");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->menuBar(), MainMenuBar::MainMenuBarInstance());
  EXPECT_EQ(window->Content()->size(), QSize(1024, 756));
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 240));
  // What the window manager is told: the whole window, menu bar included.
  EXPECT_EQ(window->maximumSize(), QSize(32000, 32000));
  // Asserted rather than expected because the next line calls through the native window handle.
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->maximumSize(), QSize(32000, 32000));
}

// The tab panel is transparent over the window: on every tab, the page shows
// the window's back colour wherever no control stands (probed on a grid,
// 6 pixels clear of every shown control and of the page's edge).
TEST_F(MainWindowTest, TabPagesShowTheWindowsBackColour) {
  // For each page, the window is grabbed whole and probed on a 10-pixel grid that starts 6 pixels
  // in from the page's edge, skipping any point near a shown control.
  auto* tabs = window->Control<QTabWidget>("NavigationTabPanel");
  constexpr int kClear = 6;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    SCOPED_TRACE(tab);
    SelectTab(tab);
    // Lets the tab switch be laid out and painted before the grab, so the shot shows the selected
    // page.
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QWidget* page = tabs->widget(tab);
    // The union of every visible direct child's rectangle, each widened by kClear on all four
    // sides, so anti-aliased control edges are never probed.
    QRegion covered;
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisible()) {
        covered += control->geometry().adjusted(-kClear, -kClear, kClear, kClear);
      }
    }
    int probed = 0;
    QStringList wrong;
    for (int y = kClear; y < page->height() - kClear; y += 10) {
      for (int x = kClear; x < page->width() - kClear; x += 10) {
        if (covered.contains(QPoint(x, y))) continue;
        ++probed;
        // The shot is in window coordinates, so each page point is mapped up to the window before
        // reading its pixel.
        const QColor colour = shot.pixelColor(page->mapTo(window, QPoint(x, y)));
        // Only the first three wrong pixels are kept, which keeps the failure message short while
        // still failing on any mismatch.
        if (colour != QColor(255, 255, 240) && wrong.size() < 3) {
          wrong << QString("(%1, %2) is %3").arg(x).arg(y).arg(colour.name());
        }
      }
    }
    // Guards against a page so full of controls that no point is probed and the colour check
    // passes with nothing tested.
    EXPECT_GT(probed, 20);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
  }
}

TEST_F(MainWindowTest, ContentKeepsItsMinimumAndFollowsTheWindow) {
  const QSize before = window->size();
  // A window far too small still leaves the content at its minimum of 1024 x 700.
  window->resize(200, 200);
  QApplication::processEvents();
  EXPECT_EQ(window->Content()->size(), QSize(1024, 700));

  // Above the minimum the content follows the window's height one for one: 44 pixels taller than
  // the start gives 756 + 44 = 800.
  window->resize(1124, before.height() + 44);
  QApplication::processEvents();
  EXPECT_EQ(window->Content()->size(), QSize(1124, 800));

  // Going back to the starting size brings the content back to exactly 1024 x 756.
  window->resize(before);
  QApplication::processEvents();
  EXPECT_EQ(window->Content()->size(), QSize(1024, 756));
}

// A second Open request must return the same window without rerunning Open, which would reset the
// model's start values.
TEST_F(MainWindowTest, OneWindowOpenedOnce) {
  // A changed start value survives a second request: Open does not run again.
  window->Model.Obliquity = 10.0;
  EXPECT_EQ(CorvanelWindow::CorvanelWindowInstance(), window);
  OpenApplicationWindows();
  EXPECT_EQ(CorvanelWindow::ExistingInstance(), window);
  EXPECT_EQ(window->Model.Obliquity, 10.0);
  // Puts back the start value of 23.5 that StartValuesAfterOpen expects.
  window->Model.Obliquity = 23.5;
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Counts the top-level widgets that are main windows; exactly one may exist.
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](QWidget* w) { return qobject_cast<CorvanelWindow*>(w) != nullptr; }),
            1);
}

TEST_F(MainWindowTest, StartValuesAfterOpen) {
  const SolarModelState& m = window->Model;
  // The Overview tab has no latitude: 0 with an empty readout, while each latitude tab starts at
  // 45 degrees north.
  EXPECT_EQ(m.Latitude(kOverviewTab), 0.0);
  EXPECT_EQ(m.LatitudeOut(kOverviewTab), "");
  for (const TabNumber tab : kLatitudeTabs) {
    EXPECT_EQ(m.Latitude(tab), 45.0) << tab;
    EXPECT_EQ(m.LatitudeOut(tab), "45.0\u00b0N") << tab;
  }
  EXPECT_EQ(m.Obliquity, 23.5);
  EXPECT_EQ(m.Eccentricity, 0.017);
  EXPECT_EQ(m.Precession, 256.0);
  EXPECT_EQ(m.Pi, 3.141592654);
  // 3.141592654 / 180 = 0.0174532925222…, so the factor comes from the rounded Pi above rather
  // than from the library's pi; the double comparison allows for the last bits of rounding.
  EXPECT_DOUBLE_EQ(m.DtR, 0.017453292522222223);
  // The line-break text is a single carriage return, character 13.
  EXPECT_EQ(window->CR, QString(QChar(13)));
}

TEST_F(MainWindowTest, HiddenAfterOpen) {
  // The relative shadow lengths check box starts hidden.
  EXPECT_TRUE(window->Control<QCheckBox>("ShowRelativeShadowLengthsCheckBox")->isHidden());
  BigIdeasWindow* bigIdeas = BigIdeasWindow::ExistingInstance();
  ASSERT_NE(bigIdeas, nullptr);
  EXPECT_TRUE(bigIdeas->isHidden());
  // Big Ideas starts hidden, 1000 wide and exactly as high as the main window's content.
  EXPECT_EQ(bigIdeas->size(), QSize(1000, ContentHeight(*window)));
}

// Each area shows its introduction, paragraphs two line breaks apart, in
// Helvetica 16 over every character whatever its design font.
TEST_F(MainWindowTest, ChallengeAreasShowTheirIntroductions) {
  // The four arrays below are read in step by index i: area name, first words, paragraph count and
  // the tab whose teaching texts fill that area.
  const char* areas[] = {"ChallengeTextAreaA", "ChallengeTextAreaB", "ChallengeTextAreaC",
                         "ChallengeTextAreaD", "ChallengeTextAreaE"};
  const char* openings[] = {
      "Explore how the Earth orbits its Sun.  Note how",
      "This view is from the Earth’s perspective so the Sun",
      "Explore how to make detailed measurements",
      "Compare yearly patterns between two latitudes on the Earth.  See",
      "We use the timing of shadows",
  };
  const int paragraphs[] = {2, 3, 3, 3, 3};
  const TabNumber tabs[] = {kEarthOrbitTab, kEarthViewTab, kDailyTrendsTab, kYearlyTrendsTab,
                            kApplicationsTab};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(areas[i]);
    auto* area = window->Control<QTextEdit>(areas[i]);
    const QString text = area->toPlainText();
    EXPECT_TRUE(text.startsWith(openings[i]));
    EXPECT_TRUE(text.endsWith("\n\nKey terms and articles are in the menu bar."));
    // A paragraph, then an empty one for the second line break.
    EXPECT_EQ(area->document()->blockCount(), 2 * paragraphs[i] - 1);
    // The area's text must equal the introduction joined with newlines, so the widget adds or
    // drops nothing.
    EXPECT_EQ(text, OpeningIntroduction(TeachingTexts(tabs[i]), "\n"));

    int styled = 0;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        EXPECT_EQ(format.font().family(), "Helvetica");
        EXPECT_EQ(format.font().pixelSize(), 16);
        EXPECT_FALSE(format.font().bold());
        styled += it.fragment().length();
      }
    }
    // Fragments hold every character but the block separators; with three paragraphs the plain
    // text has 5 blocks joined by 4 newlines, so styled must be text.size() − 4.
    EXPECT_EQ(styled, text.size() - (2 * paragraphs[i] - 2));
  }
}

TEST(Introductions, ExactTexts) {
  // With "|" as the line break, two paragraphs come out joined by "||", the break written twice.
  EXPECT_EQ(OpeningIntroduction(TeachingTexts(kEarthOrbitTab), "|"),
            "Explore how the Earth orbits its Sun.  Note how the illuminated half is oriented "
            "due to the Earth’s axial tilt.  The tilt or obliquity changes the amount of heating "
            "between the hemispheres throughout the year.||Key terms and articles are in the "
            "menu bar.");
  EXPECT_EQ(OpeningIntroductionParagraphs(TeachingTexts(kYearlyTrendsTab)).value(1),
            "If you have explored “Earth’s Orbit”, “Earth View”, and “Daily Trends”, try "
            "predicting trends before selecting new latitudes.");
  EXPECT_EQ(
      OpeningIntroductionParagraphs(TeachingTexts(kApplicationsTab)).value(0),
      "We use the timing of shadows, the duration of sunlight, and the location of the Sun in "
      "the sky for buildings, technology, arts, and sports.");
  // The Overview has teaching texts but no introduction, while the About tab has no teaching texts
  // at all and throws out_of_range.
  EXPECT_TRUE(OpeningIntroductionParagraphs(TeachingTexts(kOverviewTab)).isEmpty());
  EXPECT_THROW(TeachingTexts(kAboutTab), std::out_of_range);
}

// Every paragraph of the five introductions, double blanks included.
TEST(Introductions, EveryParagraphWordForWord) {
  const QString keyTerms = "Key terms and articles are in the menu bar.";
  // Each list ends with the same key-terms paragraph; the double spaces after full stops are part
  // of the expected text.
  const QStringList expected[] = {
      {"Explore how the Earth orbits its Sun.  Note how the illuminated half is oriented due to "
       "the "
       "Earth’s axial tilt.  The tilt or obliquity changes the amount of heating between the "
       "hemispheres throughout the year.",
       keyTerms},
      {"This view is from the Earth’s perspective so the Sun appears to be moving.  This is "
       "similar to what is experienced in a moving car - the landscape appears to be moving "
       "relative to those inside the car.",
       "How intensely sunlight heats the ground depends on the orientation of the horizon to the "
       "Sun. If sunlight is parallel to the horizon, there is no heating.  The most intense "
       "heating occurs when the horizon is perpendicular to the sunlight.",
       keyTerms},
      {"Explore how to make detailed measurements of the Sun’s location in the sky throughout the "
       "day and year. Humans have used the Sun’s position in the sky to navigate and keep track of "
       "time and dates for millennia.",
       "The yellow circles represent the hourly positions of the Sun when it is above the "
       "horizon, and the gray circles when below the horizon.",
       keyTerms},
      {"Compare yearly patterns between two latitudes on the Earth.  See which have greater "
       "seasonal changes and compare the timing of seasonal patterns between hemispheres.",
       "If you have explored “Earth’s Orbit”, “Earth View”, and “Daily Trends”, try predicting "
       "trends before selecting new latitudes.",
       keyTerms},
      {"We use the timing of shadows, the duration of sunlight, and the location of the Sun in the "
       "sky for buildings, technology, arts, and sports.",
       "Design awnings to allow sunlight to enter windows during the cold winter months and be "
       "blocked by the awning during the hot summer months.",
       keyTerms},
  };
  const TabNumber tabs[] = {kEarthOrbitTab, kEarthViewTab, kDailyTrendsTab, kYearlyTrendsTab,
                            kApplicationsTab};
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    const TabNumber tab = tabs[i];
    SCOPED_TRACE(tab);
    const QStringList& paragraphs = expected[i];
    EXPECT_EQ(OpeningIntroductionParagraphs(TeachingTexts(tab)), paragraphs);
    // A single "\r" break joins the paragraphs with "\r\r", the same doubling as the "|" case
    // above.
    EXPECT_EQ(OpeningIntroduction(TeachingTexts(tab), "\r"), paragraphs.join("\r\r"));
  }
}

// The Open steps on a chosen main screen: fitted height and frame position,
// and Big Ideas as high as the main window's content. The position is read
// as the window asked for it: the platform may then pull a window that
// hangs off its screen back in.
TEST_F(MainWindowTest, OpenFitsToTheScreen) {
  // One screen size per case, with the content height and frame top-left that Open must choose for
  // it.
  struct Case {
    QSize screen;
    int height;
    QPoint topLeft;
  };
  const QSize primary = QGuiApplication::primaryScreen()->size();
  const ScreenFit fit = FitToScreen(primary);
  // A 1024 x 719 screen is too short, so the content falls back to its 700 minimum at (0, 29); the
  // last case takes its expected values from FitToScreen for the real primary screen.
  for (const Case& c : {Case{{1024, 719}, 700, {0, 29}}, Case{{1440, 900}, 756, {208, 92}},
                        Case{primary, fit.Height, {fit.Left, fit.Top}}}) {
    SCOPED_TRACE(c.height);
    OpenOnScreen(*window, c.screen);
    // Read before processEvents, so the position is the one Open asked for, before the platform
    // can move the window back onto its screen.
    EXPECT_EQ(window->frameGeometry().topLeft(), c.topLeft);
    QApplication::processEvents();
    EXPECT_EQ(window->Content()->height(), c.height);
    // The model's content height, the widget's height and Big Ideas' height must all agree for
    // each screen.
    EXPECT_EQ(ContentHeight(*window), c.height);
    EXPECT_EQ(BigIdeasWindow::ExistingInstance()->height(), c.height);
    EXPECT_TRUE(BigIdeasWindow::ExistingInstance()->isHidden());
  }
}

TEST_F(MainWindowTest, PaintTabOnKnowsEveryTab) {
  // An 800 x 700 image wrapped in Graphics is the same size that Save Diagram writes.
  QImage image(800, 700, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Graphics g(&painter, 800, 700);
  // Overview and About both paint, even though Overview cannot be saved; -1 and kTabCount, one
  // step outside each end of the tab range, are refused with false.
  EXPECT_TRUE(window->PaintTabOn(kOverviewTab, g));
  EXPECT_TRUE(window->PaintTabOn(kAboutTab, g));
  EXPECT_FALSE(window->PaintTabOn(-1, g));
  EXPECT_FALSE(window->PaintTabOn(kTabCount, g));
}

}  // namespace
}  // namespace corvanel
