/*
 * Checks that controls placed by edge locks follow a resized content area. LockedRect is tested as
 * a pure function: a design rectangle, its lock bits, the design size and the current size give
 * the rectangle. EdgeLockLayout is then tested on live widgets. Rectangles are given in the
 * content area's coordinates even when a control sits on a tab page below the tab bar. Deleted
 * controls are forgotten, and a control of fixed height stays whole between two locked edges.
 */
#include "platform/edge_lock_layout.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QTabWidget>

#include <memory>

namespace corvanel {
namespace {

// Locked on every edge, a rectangle keeps all four margins, so it grows or shrinks by the whole
// change in size.
constexpr unsigned kAll = kLockLeft | kLockTop | kLockRight | kLockBottom;
// Every design rectangle and every expected result is measured against this size; the cases'
// numbers are changes from it.
const QSize kDesign(1024, 756);

struct LockCase {
  const char* name;
  QRect design;
  unsigned locks;
  QSize now;
  QRect expected;
};

class LockedRectTest : public testing::TestWithParam<LockCase> {};

TEST_P(LockedRectTest, PlacesByItsLocks) {
  const LockCase& c = GetParam();
  EXPECT_EQ(LockedRect(c.design, c.locks, kDesign, c.now), c.expected) << c.name;
}

// A right lock alone moves a rectangle by the width change, for example 804 + (1124 - 1024) = 904.
// A left and right lock together stretch it instead: 962 + 100 = 1062. With no locks it stays put.
// In neverNegative the new sizes, 962 + (50 - 1024) and 561 + (60 - 756), come out negative and
// are held at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockedRectTest,
    testing::Values(
        LockCase{"canvasShorter", {31, 66, 962, 561}, kAll, {1024, 700}, {31, 66, 962, 505}},
        LockCase{"logoShorter",
                 {804, 651, 150, 55},
                 kLockRight | kLockBottom,
                 {1024, 700},
                 {804, 595, 150, 55}},
        LockCase{"canvasWider", {31, 66, 962, 561}, kAll, {1124, 756}, {31, 66, 1062, 561}},
        LockCase{"aboutWider", {20, 50, 984, 690}, kAll, {1124, 756}, {20, 50, 1084, 690}},
        LockCase{"logoWider",
                 {804, 651, 150, 55},
                 kLockRight | kLockBottom,
                 {1124, 756},
                 {904, 651, 150, 55}},
        LockCase{"aboutShorter", {20, 50, 984, 690}, kAll, {1024, 700}, {20, 50, 984, 634}},
        LockCase{"topRightMovesRightOnly",
                 {850, 100, 120, 20},
                 kLockTop | kLockRight,
                 {1124, 700},
                 {950, 100, 120, 20}},
        LockCase{"topRightBottomGrowsDown",
                 {800, 300, 200, 300},
                 kLockTop | kLockRight | kLockBottom,
                 {1124, 800},
                 {900, 300, 200, 344}},
        LockCase{"noLocksStays", {10, 20, 30, 40}, 0, {1124, 800}, {10, 20, 30, 40}},
        LockCase{"neverNegative", {31, 66, 962, 561}, kAll, {50, 60}, {31, 66, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A content area holding a tab panel whose second page carries controls.
struct TabbedContent {
  TabbedContent() {
    content = std::make_unique<QWidget>();
    content->resize(kDesign);
    tabs = new QTabWidget(content.get());
    QFont font = tabs->font();
    font.setPixelSize(18);
    tabs->setFont(font);
    tabs->addTab(new QWidget, "Overview");
    page = new QWidget;
    tabs->addTab(page, "Earth's Orbit");
    tabs->setCurrentIndex(1);
    logo = new QLabel(page);
    bar = new QLabel(page);
    canvas = new QLabel(page);
  }
  // Maps a widget's origin into content coordinates, the frame the layout's design rectangles use,
  // across the tab widget and page between them.
  QPoint InContent(QWidget* w) const { return w->mapTo(content.get(), QPoint()); }

  std::unique_ptr<QWidget> content;
  QTabWidget* tabs;
  QWidget* page;
  QLabel* logo;
  QLabel* bar;
  QLabel* canvas;
};

TEST(EdgeLockLayoutTest, PlacesControlsOnATabPageAtTheirDesignRectangle) {
  TabbedContent t;
  auto* layout = new EdgeLockLayout(t.content.get(), kDesign);
  layout->Add(t.tabs, QRect(QPoint(0, 0), kDesign), kAll);
  // Added before the window is shown: the page has no final origin yet.
  layout->Add(t.logo, {804, 651, 150, 55}, kLockRight | kLockBottom);
  layout->Add(t.bar, {850, 100, 120, 20}, kLockTop | kLockRight);
  layout->Add(t.canvas, {31, 66, 962, 561}, kAll);
  EXPECT_EQ(layout->DesignRect(t.logo), QRect(804, 651, 150, 55));
  t.content->show();

  // Taken after show, because the page's place under the tab bar is only settled then.
  const QPoint origin = t.InContent(t.page);
  EXPECT_NE(origin, QPoint(0, 0));  // the tab bar lies above the page
  EXPECT_EQ(t.InContent(t.logo), QPoint(804, 651));
  // The control's own geometry is relative to the page, so the layout subtracts the page's origin
  // from the design point.
  EXPECT_EQ(t.logo->geometry(), QRect(QPoint(804, 651) - origin, QSize(150, 55)));
  EXPECT_EQ(t.InContent(t.canvas), QPoint(31, 66));

  // The size changes by +100 wide and -56 high: the logo moves to (904, 595) at its fixed size,
  // and the canvas, locked on all sides, becomes 1062 by 505.
  t.content->resize(1124, 700);
  EXPECT_EQ(t.InContent(t.logo), QPoint(904, 595));
  EXPECT_EQ(t.logo->size(), QSize(150, 55));
  EXPECT_EQ(t.InContent(t.bar), QPoint(950, 100));
  EXPECT_EQ(t.InContent(t.canvas), QPoint(31, 66));
  EXPECT_EQ(t.canvas->size(), QSize(1062, 505));
  EXPECT_EQ(t.tabs->size(), QSize(1124, 700));

  t.content->resize(kDesign);
  EXPECT_EQ(t.InContent(t.logo), QPoint(804, 651));
  EXPECT_EQ(t.canvas->size(), QSize(962, 561));
}

TEST(EdgeLockLayoutTest, ForgetsDeletedControls) {
  TabbedContent t;
  auto* layout = new EdgeLockLayout(t.content.get(), kDesign);
  layout->Add(t.bar, {850, 100, 120, 20}, kLockTop | kLockRight);
  delete t.bar;
  t.content->resize(1100, 700);
  // Once a control is gone, asking for it gives an empty QRect rather than its old rectangle.
  EXPECT_EQ(layout->DesignRect(t.bar), QRect());
}

// The Overview's row menu is locked on all four edges, but a pop-up menu is
// as tall as its font: between two locked edges it keeps its height and
// follows the bottom, so the shortest window still shows it.
TEST(EdgeLockLayoutTest, FixedHeightControlFollowsTheBottomBetweenTwoLockedEdges) {
  QWidget content;
  content.resize(kDesign);
  auto* menu = new QComboBox(&content);
  auto* layout = new EdgeLockLayout(&content, kDesign);
  layout->Add(menu, {312, 669, 400, 20}, kAll);
  // At 700 high the menu moves up by 56 to 613 and keeps its height of 20. At 1124 by 856 it moves
  // down by 100 and grows 100 wider, to 500.
  const struct {
    QSize now;
    QRect expected;
  } cases[] = {{{1024, 756}, {312, 669, 400, 20}},
               {{1024, 700}, {312, 613, 400, 20}},
               {{1124, 856}, {312, 769, 500, 20}}};
  for (const auto& c : cases) {
    content.resize(c.now);
    // Called after each resize so the geometry is checked after the layout has placed the menu for
    // the new size.
    layout->Apply();
    EXPECT_EQ(menu->geometry(), c.expected);
  }
}

}  // namespace
}  // namespace corvanel
