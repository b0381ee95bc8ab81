// What screen readers get from the bars and canvases through Qt's
// accessibility interface: the registered name, value text and description
// asked for when read, Qt's own where none is registered, the canvas's
// role and press action, and description changes told only to a listening
// reader, once per new text.
#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QScrollBar>
#include <QSlider>

#include "platform/canvas.h"

namespace corvanel {
namespace {

class Accessibility : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleFactory(); }

  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
};

TEST_F(Accessibility, ABarTellsItsCaptionAndItsValuesText) {
  QScrollBar bar(Qt::Horizontal);
  bar.setRange(1, 365);
  bar.setValue(172);
  int asked = 0;
  SetAccessibleTexts(&bar, {AccessibleRole::Default,
                            "Day",
                            [&] {
                              ++asked;
                              return QStringLiteral("Jun 21");
                            },
                            {}});
  EXPECT_EQ(asked, 0);  // nothing is built before a reader asks
  QAccessibleInterface* iface = Of(&bar);
  EXPECT_EQ(iface->role(), QAccessible::ScrollBar);
  EXPECT_EQ(iface->text(QAccessible::Name), "Day");
  EXPECT_EQ(iface->text(QAccessible::Value), "Jun 21");
  EXPECT_EQ(asked, 1);
  ASSERT_NE(iface->valueInterface(), nullptr);
  EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 172);
  EXPECT_EQ(iface->valueInterface()->minimumStepSize().toInt(), 1);
}

// A bar whose interface was asked for before it had texts (as a reader may
// while the window is built) still tells them once they come.
TEST_F(Accessibility, TextsGivenAfterTheInterfaceWasMadeStillCount) {
  QSlider slider(Qt::Horizontal);
  slider.setRange(0, 16);
  slider.setValue(10);
  QAccessibleInterface* iface = Of(&slider);
  EXPECT_EQ(iface->role(), QAccessible::Slider);
  EXPECT_EQ(iface->text(QAccessible::Name), "");
  EXPECT_EQ(iface->text(QAccessible::Value), "10");
  SetAccessibleTexts(&slider, {AccessibleRole::Default, "Size of Hourly Sun", {}, {}});
  EXPECT_EQ(Of(&slider), iface);
  EXPECT_EQ(iface->text(QAccessible::Name), "Size of Hourly Sun");
  EXPECT_EQ(iface->text(QAccessible::Value), "10");
}

TEST_F(Accessibility, AButtonCanvasIsPressedByTheReadersActionOnlyWhenShown) {
  Canvas canvas;
  canvas.resize(20, 20);
  canvas.setToolTip("+1 Day");
  int presses = 0;
  canvas.AddMouseDownHandler([&](Canvas&, std::int64_t, std::int64_t) {
    ++presses;
    return false;
  });
  SetAccessibleTexts(&canvas, {AccessibleRole::Button, "Next day", {}, {}});
  QAccessibleInterface* iface = Of(&canvas);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Next day");
  EXPECT_EQ(iface->text(QAccessible::Description), "+1 Day");  // the help tag
  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses, 0);  // hidden: a click could not reach it either
  canvas.show();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses, 1);
}

TEST_F(Accessibility, APictureCanvasIsDescribedAfreshEachTimeAReaderAsks) {
  Canvas canvas;
  QString shown = "Jan 1";
  SetAccessibleTexts(&canvas, {AccessibleRole::Picture, "Earth View diagram", {}, [&] {
                                 return "Earth View on " + shown;
                               }});
  QAccessibleInterface* iface = Of(&canvas);
  EXPECT_EQ(iface->role(), QAccessible::Graphic);
  EXPECT_EQ(iface->text(QAccessible::Description), "Earth View on Jan 1");
  shown = "Jun 21";
  EXPECT_EQ(iface->text(QAccessible::Description), "Earth View on Jun 21");
  EXPECT_TRUE(
      iface->actionInterface() == nullptr ||
      !iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(Accessibility, OnlyAListeningReaderIsToldAndOnlyOfANewText) {
  Canvas canvas;
  QString shown = "Jan 1";
  int built = 0;
  SetAccessibleTexts(&canvas, {AccessibleRole::Picture, "diagram", {}, [&] {
                                 ++built;
                                 return shown;
                               }});
  bool listening = false;
  QStringList told;
  const ReaderLink previous = ReplaceReaderLink(
      {[&] { return listening; }, [&](QWidget*) { told << AccessibleDescriptionOf(&canvas); }});
  AnnounceDescriptionChange(&canvas);
  EXPECT_EQ(built, 0);
  listening = true;
  AnnounceDescriptionChange(&canvas);
  AnnounceDescriptionChange(&canvas);
  shown = "Jan 2";
  AnnounceDescriptionChange(&canvas);
  EXPECT_EQ(told, (QStringList{"Jan 1", "Jan 2"}));
  ReplaceReaderLink(previous);
}

}  // namespace
}  // namespace corvanel
