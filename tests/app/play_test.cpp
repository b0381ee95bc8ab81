// Play, driven through the real main window with a clock the test moves by
// hand: the bar follows speed × elapsed time and wraps, frames come no
// faster than the display's and a late one catches up in one step, the
// user's touch of the tab, a change of tab, a dialog and minimising stop
// it, and the View menu follows the tab, its topic and the play.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/play_controller.h"
#include "diagrams/applications/applications_diagram.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "shell_fixture.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class FakeClock : public PlayClock {
 public:
  nanoseconds Now() const override { return now_; }
  void Advance(nanoseconds by) { now_ += by; }

 private:
  nanoseconds now_ = std::chrono::hours(1);
};

// The bars and menus the tests move, put back after each test.
constexpr const char* kBars[] = {"DayScrollBarA", "DayScrollBarB", "DayScrollBarC", "DayScrollBarE",
                                 "TimeScrollBarE"};
constexpr const char* kMenus[] = {"ViewDeclinationCirclePopupMenu", "ApplicationsPopupMenu"};

// Counts a bar's value changes while it lives.
class ChangeCounter {
 public:
  explicit ChangeCounter(QScrollBar* bar)
      : connection_(QObject::connect(bar, &QScrollBar::valueChanged, [this] { ++count; })) {}
  ~ChangeCounter() { QObject::disconnect(connection_); }
  int count = 0;

 private:
  QMetaObject::Connection connection_;
};

QAction* Item(const char* name) {
  return MainMenuBar::MainMenuBarInstance()->findChild<QAction*>(name);
}

void Press(QWidget* widget) {
  const QPointF at(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// Whether the widget took the key: an ignored key goes on to its parent.
bool Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? " " : "");
  QApplication::sendEvent(widget, &press);
  return press.isAccepted();
}

class PlayTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clock = std::make_shared<FakeClock>();
    Player().SetClock(clock);
    for (const char* bar : kBars) barValues_.push_back(Bar(bar)->value());
    for (const char* menu : kMenus) menuRows_.push_back(Menu(menu)->currentIndex());
    window->showNormal();
    QApplication::processEvents();
  }

  void TearDown() override {
    Player().SetClock(nullptr);
    Player().SetSpeed(PlaySpeed::Normal);
    for (std::size_t i = 0; i < std::size(kBars); ++i) Bar(kBars[i])->setValue(barValues_[i]);
    for (std::size_t i = 0; i < std::size(kMenus); ++i)
      Menu(kMenus[i])->setCurrentIndex(menuRows_[i]);
    window->showNormal();
    ShellTest::TearDown();
  }

  PlayController& Player() { return window->Player(); }
  QScrollBar* Bar(const char* name) { return window->Control<QScrollBar>(name); }
  QComboBox* Menu(const char* name) { return window->Control<QComboBox>(name); }
  QTimer* FrameTimer() { return Player().findChild<QTimer*>("PlayFrameTimer"); }

  // The clock moves on and the frame timer's frame comes.
  void Frame(nanoseconds after) {
    clock->Advance(after);
    Player().Tick();
  }

  // Shows a tab with its view or topic menu on a row (-1: left as it is).
  void Show(int tab, int applicationsTopic = -1, int dailyTrendsView = -1) {
    SelectTab(tab);
    if (applicationsTopic >= 0) Menu("ApplicationsPopupMenu")->setCurrentIndex(applicationsTopic);
    if (dailyTrendsView >= 0) {
      Menu("ViewDeclinationCirclePopupMenu")->setCurrentIndex(dailyTrendsView);
    }
    QApplication::processEvents();
  }

  std::shared_ptr<FakeClock> clock;

 private:
  std::vector<int> barValues_;
  std::vector<int> menuRows_;
};

std::string DateText(int day) {
  SolarModelState model;
  model.CalculateDate(day);
  return model.DateOut;
}

// Each speed on each tab's bar: the bar stands where speed × elapsed time
// puts it, wrapping past Dec 31 and midnight, and its label and the model
// say what a drag there would make them say.
TEST_F(PlayTest, TheBarFollowsSpeedTimesElapsedTimeAndWraps) {
  const struct {
    int Tab;
    int Topic;  // Applications topic, or -1
    PlayKind Kind;
    PlaySpeed Speed;
    const char* Bar;
    const char* Label;
    int Start;
    int Milliseconds;
    int Expected;
  } cases[] = {
      {kEarthOrbitTab, -1, PlayKind::Days, PlaySpeed::Slow, "DayScrollBarA", "DayOutLabelA", 1,
       1000, 6},
      {kEarthViewTab, -1, PlayKind::Days, PlaySpeed::Normal, "DayScrollBarB", "DayOutLabelB", 40,
       500, 50},
      {kDailyTrendsTab, -1, PlayKind::Days, PlaySpeed::Fast, "DayScrollBarC", "DayOutLabelC", 100,
       250, 115},
      {kApplicationsTab, kSundials, PlayKind::Days, PlaySpeed::Normal, "DayScrollBarE",
       "DayOutLabelE", 10, 2000, 50},
      // Dec 26 and twelve days: Jan 7.
      {kEarthOrbitTab, -1, PlayKind::Days, PlaySpeed::Fast, "DayScrollBarA", "DayOutLabelA", 360,
       200, 7},
      {kEarthViewTab, -1, PlayKind::Days, PlaySpeed::Slow, "DayScrollBarB", "DayOutLabelB", 365,
       200, 1},
      // One hour, four hours; noon and twelve hours is midnight, 0:00.
      {kApplicationsTab, kImpactOfShadows, PlayKind::Hours, PlaySpeed::Slow, "TimeScrollBarE",
       "TimeOutLabelE", 180, 1000, 195},
      {kApplicationsTab, kSundials, PlayKind::Hours, PlaySpeed::Normal, "TimeScrollBarE",
       "TimeOutLabelE", 300, 1000, 0},
      {kApplicationsTab, kSundials, PlayKind::Hours, PlaySpeed::Fast, "TimeScrollBarE",
       "TimeOutLabelE", 180, 1000, 0},
      {kApplicationsTab, kSundials, PlayKind::Hours, PlaySpeed::Fast, "TimeScrollBarE",
       "TimeOutLabelE", 350, 100, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Bar) + " from " + std::to_string(c.Start) + " for " +
                 std::to_string(c.Milliseconds) + " ms");
    Show(c.Tab, c.Topic);
    Bar(c.Bar)->setValue(c.Start);
    Player().SetSpeed(c.Speed);
    Player().Play(c.Kind);
    ASSERT_TRUE(Player().IsPlaying());
    Frame(milliseconds(c.Milliseconds));
    EXPECT_EQ(Bar(c.Bar)->value(), c.Expected);
    QApplication::processEvents();  // the Applications paint writes the time label
    const QString label = window->Control<QLabel>(c.Label)->text();
    if (c.Kind == PlayKind::Days) {
      EXPECT_EQ(label.toStdString(), DateText(c.Expected));
      EXPECT_EQ(window->Model.DateOut, DateText(c.Expected));
    } else {
      EXPECT_EQ(label.toStdString(), TimeOfDayText(c.Expected));
    }
    EXPECT_TRUE(Player().IsPlaying());
    Player().Pause();
  }
}

// Frames at the timer's own pace: never more than the display shows, one
// value change per frame, and at 60 days a second one day every frame.
TEST_F(PlayTest, FramesComeAtTheDisplaysPaceOneSetValueEach) {
  const struct {
    PlayKind Kind;
    PlaySpeed Speed;
    int Tab;
    const char* Bar;
  } cases[] = {
      {PlayKind::Days, PlaySpeed::Fast, kEarthOrbitTab, "DayScrollBarA"},
      {PlayKind::Days, PlaySpeed::Slow, kEarthViewTab, "DayScrollBarB"},
      {PlayKind::Hours, PlaySpeed::Fast, kApplicationsTab, "TimeScrollBarE"},
  };
  const double hertz = window->screen()->refreshRate() > 0 ? window->screen()->refreshRate() : 60;
  const nanoseconds display(static_cast<std::int64_t>(1e9 / hertz));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bar);
    Show(c.Tab, kSundials);
    Bar(c.Bar)->setValue(100);
    Player().SetSpeed(c.Speed);
    Player().Play(c.Kind);
    ChangeCounter changes(Bar(c.Bar));
    const std::int64_t rate = PlayController::StepsPerSecond(c.Kind, c.Speed);
    nanoseconds elapsed{0};
    const int frames = 60;
    for (int frame = 0; frame < frames; ++frame) {
      ASSERT_TRUE(FrameTimer()->isActive());
      const milliseconds wait = Player().FrameWait();
      EXPECT_GE(nanoseconds(wait), display / 2);
      elapsed += wait;
      const int before = Bar(c.Bar)->value();
      Frame(wait);
      const int steps = Bar(c.Bar)->value() - before;
      if (rate <= hertz) {
        EXPECT_EQ(steps, 1) << "frame " << frame;
      }
    }
    // Never more frames than the display shows in that time.
    EXPECT_LE(frames, elapsed / display + 1);
    EXPECT_EQ(changes.count, frames);
    // And the bar where speed × elapsed time puts it, within a step.
    const std::int64_t due = elapsed.count() * rate / 1'000'000'000;
    EXPECT_NEAR(Bar(c.Bar)->value() - 100, due, 1);
    Player().Pause();
  }
}

// A frame that comes late is not made up for by the frames it missed: the
// bar goes straight to where it should be, in one change, and the next
// frame is not rushed.
TEST_F(PlayTest, ALateFrameCatchesUpInOneStep) {
  Show(kEarthOrbitTab);
  Bar("DayScrollBarA")->setValue(1);
  Player().SetSpeed(PlaySpeed::Normal);
  Player().Play(PlayKind::Days);
  ChangeCounter changes(Bar("DayScrollBarA"));
  Frame(milliseconds(1500));
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 31);
  EXPECT_EQ(changes.count, 1);
  EXPECT_GE(Player().FrameWait(), milliseconds(8));
  EXPECT_LE(Player().FrameWait(), milliseconds(50));
}

TEST_F(PlayTest, PauseKeepsTheValueAndStopsTheTimer) {
  Show(kEarthViewTab);
  Bar("DayScrollBarB")->setValue(100);
  Item("ViewPlayDays")->trigger();
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_FALSE(Item("ViewPause")->isChecked());
  Frame(milliseconds(500));
  ASSERT_EQ(Bar("DayScrollBarB")->value(), 110);
  Item("ViewPause")->trigger();
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(Item("ViewPause")->isChecked());
  EXPECT_FALSE(FrameTimer()->isActive());
  Frame(milliseconds(3000));
  EXPECT_EQ(Bar("DayScrollBarB")->value(), 110);
  EXPECT_EQ(window->Control<QLabel>("DayOutLabelB")->text().toStdString(), DateText(110));

  // Pause again plays on from there.
  Item("ViewPause")->trigger();
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_FALSE(Item("ViewPause")->isChecked());
  Frame(milliseconds(100));
  EXPECT_EQ(Bar("DayScrollBarB")->value(), 112);
}

// A listening reader hears a second of play as one change, once it stops:
// meanwhile the played bar's value changes stop before they reach it (Qt's
// own updates, handed to the installed handler as Qt would) and nothing is
// told; then the bar sends one value change and the change is told where
// the focus is: the diagram's sentence on the diagram, the bar's date on
// any control but the bar, which speaks for itself.
TEST_F(PlayTest, AReaderHearsThePlayOnceWhereItStopped) {
  Show(kEarthViewTab);
  auto* bar = Bar("DayScrollBarB");
  QWidget* diagram = window->Control<QWidget>("EarthViewCanvas");
  QWidget* menu = window->Control<QWidget>("EarthViewPopupMenu");
  QApplication::setActiveWindow(window);
  struct Case {
    QWidget* Focus;
    bool TellsSentence;
    bool TellsDate;
  };
  int start = 100;
  for (const Case& c :
       {Case{diagram, true, false}, Case{menu, false, true}, Case{bar, false, false}}) {
    SCOPED_TRACE(c.Focus->objectName().toStdString());
    start += 30;  // each case ends on a new day, with a new sentence
    bar->setValue(start);
    c.Focus->setFocus();
    QStringList sent;
    QStringList told;
    QStringList valueChanges;
    const ReaderLink previous = ReplaceReaderLink({
        [] { return true; },
        [&](QWidget* w) { sent << w->objectName(); },
        [&](QWidget*, const QString& text) { told << text; },
        [&](QWidget* w) { valueChanges << w->objectName(); },
    });
    static int reachedReaders = 0;
    reachedReaders = 0;
    const QAccessible::UpdateHandler counter = [](QAccessibleEvent* event) {
      if (event->type() == QAccessible::ValueChanged) ++reachedReaders;
    };
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(counter);
    auto sendAsQt = [&] {
      const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
      QAccessible::installUpdateHandler(installed);
      QAccessibleValueChangeEvent event(bar, bar->value());
      installed(&event);
    };

    Item("ViewPlayDays")->trigger();
    for (int frame = 0; frame < 20; ++frame) {
      Frame(milliseconds(50));
      sendAsQt();
    }
    EXPECT_EQ(bar->value(), start + 20);
    EXPECT_EQ(reachedReaders, 0);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(told, QStringList{"Playing days"});  // once, at the start
    EXPECT_TRUE(valueChanges.isEmpty());
    told.clear();

    Item("ViewPause")->trigger();
    sendAsQt();
    EXPECT_EQ(reachedReaders, 1);  // out of play they pass again
    EXPECT_EQ(valueChanges, QStringList{"DayScrollBarB"});
    EXPECT_EQ(sent, QStringList{"EarthViewCanvas"});
    const QString date = QString::fromStdString(DateText(start + 20));
    QStringList expected;
    if (c.TellsSentence) expected << AccessibleDescriptionOf(diagram);
    if (c.TellsDate) expected << date;
    EXPECT_EQ(told, expected);
    if (c.TellsSentence && !told.isEmpty()) {
      EXPECT_TRUE(told[0].contains(date));
    }
    QAccessible::installUpdateHandler(before);
    ReplaceReaderLink(previous);
  }
}

// A new speed counts from the moment it is chosen: the bar does not jump.
TEST_F(PlayTest, ANewSpeedCountsFromNow) {
  Show(kEarthOrbitTab);
  Bar("DayScrollBarA")->setValue(1);
  Item("ViewPlayDays")->trigger();
  Frame(milliseconds(500));
  ASSERT_EQ(Bar("DayScrollBarA")->value(), 11);
  Item("ViewSpeedFast")->trigger();
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(Player().Speed(), PlaySpeed::Fast);
  EXPECT_TRUE(Item("ViewSpeedFast")->isChecked());
  EXPECT_FALSE(Item("ViewSpeedNormal")->isChecked());
  Frame(nanoseconds(0));
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 11);
  Frame(milliseconds(500));
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 41);
}

// Any use of the played tab's controls stops the play before it acts; the
// use then does what it always did.
TEST_F(PlayTest, TouchingAControlOfTheTabStopsIt) {
  const struct {
    const char* What;
    std::function<void(CorvanelWindow&)> Touch;
  } touches[] = {
      {"a stepper", [](CorvanelWindow& w) { Press(w.Control<Canvas>("DayIncreaseCanvasA")); }},
      {"the day bar's thumb",
       [](CorvanelWindow& w) { Press(w.Control<QScrollBar>("DayScrollBarA")); }},
      {"a key on the latitude bar",
       [](CorvanelWindow& w) { Key(w.Control<QScrollBar>("LatitudeScrollBarA"), Qt::Key_Right); }},
      {"a check box",
       [](CorvanelWindow& w) { Press(w.Control<QCheckBox>("ShowSpecialLatitudesCheckBox")); }},
      {"Space on a check box",
       [](CorvanelWindow& w) {
         Key(w.Control<QCheckBox>("OrbitPerpendicularCheckBox"), Qt::Key_Space);
       }},
      {"the view menu",
       [](CorvanelWindow& w) {
         auto* menu = w.Control<QComboBox>("OrbitViewPopupMenu");
         Press(menu);
         menu->hidePopup();
       }},
      {"the diagram", [](CorvanelWindow& w) { Press(w.Control<Canvas>("EarthOrbitCanvas")); }},
      {"the wheel over the diagram",
       [](CorvanelWindow& w) {
         auto* canvas = w.Control<Canvas>("EarthOrbitCanvas");
         QWheelEvent wheel(QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)), QPoint(),
                           QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(canvas, &wheel);
       }},
      {"the text area",
       [](CorvanelWindow& w) { Press(w.Control<QTextEdit>("ChallengeTextAreaA")->viewport()); }},
      {"the logo", [](CorvanelWindow& w) { Press(w.Control<Canvas>("QuenmoorCanvasA")); }},
  };
  for (const auto& touch : touches) {
    SCOPED_TRACE(touch.What);
    Show(kEarthOrbitTab);
    Bar("DayScrollBarA")->setValue(50);
    Player().Play(PlayKind::Days);
    Frame(milliseconds(1000));
    ASSERT_EQ(Bar("DayScrollBarA")->value(), 70);
    // The play's own frames are no touch.
    ASSERT_TRUE(Player().IsPlaying());
    touch.Touch(*window);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FALSE(FrameTimer()->isActive());
    const int after = Bar("DayScrollBarA")->value();
    Frame(milliseconds(1000));
    EXPECT_EQ(Bar("DayScrollBarA")->value(), after);
  }
  // The stepper and the thumb acted as always: one day on from where the
  // play had left the bar.
  Show(kEarthOrbitTab);
  Bar("DayScrollBarA")->setValue(50);
  Player().Play(PlayKind::Days);
  Frame(milliseconds(1000));
  Press(window->Control<Canvas>("DayIncreaseCanvasA"));
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 71);
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
  window->Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->setChecked(false);
}

// Changing tab, minimising, hiding, and a menu command that shows a dialog
// or hands over a document all stop it; the View menu's own do not.
TEST_F(PlayTest, LeavingTheDiagramStopsIt) {
  const struct {
    const char* What;
    std::function<void(CorvanelWindow&)> Leave;
    bool Stops;
  } cases[] = {
      {"another tab",
       [](CorvanelWindow& w) {
         w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kEarthViewTab);
       },
       true},
      {"minimising", [](CorvanelWindow& w) { w.showMinimized(); }, true},
      {"hiding", [](CorvanelWindow& w) { w.hide(); }, true},
      {"Save Diagram", [](CorvanelWindow&) { Item("FileSaveDiagram")->trigger(); }, true},
      {"a document", [](CorvanelWindow&) { Item("SupportDocumentsKeyTerms")->trigger(); }, true},
      {"a speed", [](CorvanelWindow&) { Item("ViewSpeedSlow")->trigger(); }, false},
      {"Play Days again", [](CorvanelWindow&) { Item("ViewPlayDays")->trigger(); }, false},
      {"the tab panel's current tab",
       [](CorvanelWindow& w) {
         w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kEarthOrbitTab);
       },
       false},
  };
  SetDocsSearchFolders({"/nonexistent-corvanel-folder"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Show(kEarthOrbitTab);
    window->showNormal();
    Player().Play(PlayKind::Days);
    ASSERT_TRUE(Player().IsPlaying());
    c.Leave(*window);
    EXPECT_EQ(Player().IsPlaying(), !c.Stops);
    Player().Pause();
  }
  // Nothing plays while no window shows it.
  window->hide();
  Show(kEarthOrbitTab);
  Player().Play(PlayKind::Days);
  EXPECT_FALSE(Player().IsPlaying());
  window->showMinimized();
  Player().Play(PlayKind::Days);
  EXPECT_FALSE(Player().IsPlaying());
}

// What the View menu offers on each tab and in each view and topic.
TEST_F(PlayTest, TheMenuFollowsTheTabAndItsTopic) {
  const struct {
    int Tab;
    int Topic;  // Applications topic
    int View;   // Daily Trends view
    bool Days;
    bool Hours;
  } cases[] = {
      {kOverviewTab, -1, -1, false, false},
      {kEarthOrbitTab, -1, -1, true, false},
      {kEarthViewTab, -1, -1, true, false},
      {kDailyTrendsTab, -1, 0, true, false},
      {kDailyTrendsTab, -1, 2, true, false},
      {kDailyTrendsTab, -1, 3, true, false},   // the declination graph marks the day
      {kDailyTrendsTab, -1, 4, false, false},  // the templates have no day
      {kDailyTrendsTab, -1, 6, false, false},
      {kYearlyTrendsTab, -1, -1, false, false},  // Yearly Trends has no day
      {kApplicationsTab, kDesignAwning, -1, false, false},
      {kApplicationsTab, 1, -1, false, false},
      {kApplicationsTab, kSundials, -1, true, true},
      {kApplicationsTab, kImpactOfShadows, -1, true, true},
      {kAboutTab, -1, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.Tab) + " topic " + std::to_string(c.Topic) + " view " +
                 std::to_string(c.View));
    Show(c.Tab, c.Topic, c.View);
    EXPECT_EQ(Item("ViewPlayDays")->isEnabled(), c.Days);
    EXPECT_EQ(Item("ViewPlayHours")->isEnabled(), c.Hours);
    EXPECT_EQ(Item("ViewPause")->isEnabled(), c.Days || c.Hours);
    EXPECT_TRUE(Item("ViewPause")->isChecked());
    for (const char* speed : {"ViewSpeedSlow", "ViewSpeedNormal", "ViewSpeedFast"}) {
      EXPECT_TRUE(Item(speed)->isEnabled());
    }
    // A command the tab cannot serve does nothing, however it comes.
    window->RunMenuHandler("ViewPlayDays");
    EXPECT_EQ(Player().IsPlaying(), c.Days);
    window->RunMenuHandler("ViewPlayHours");
    EXPECT_EQ(Player().IsPlaying(), c.Days || c.Hours);
    EXPECT_EQ(Player().IsPlaying() && Player().Kind() == PlayKind::Hours, c.Hours);
    Player().Pause();
  }
  // Normal is the speed until another is chosen; the three are exclusive.
  Player().SetClock(nullptr);
  EXPECT_TRUE(Item("ViewSpeedNormal")->isChecked());
  Item("ViewSpeedSlow")->trigger();
  EXPECT_EQ(Player().Speed(), PlaySpeed::Slow);
  EXPECT_TRUE(Item("ViewSpeedSlow")->isChecked());
  EXPECT_FALSE(Item("ViewSpeedNormal")->isChecked());
  EXPECT_FALSE(Item("ViewSpeedFast")->isChecked());
}

// Space plays and pauses exactly once a press wherever the focus is,
// unless the focus is on a check box, a pop-up menu or a text area (or a
// stepper or logo, which Space presses). Keys come as the platform sends
// them: to the focus, and on to its parents while no one takes them.
TEST_F(PlayTest, SpaceTogglesOnceAPressUnlessTheFocusUsesIt) {
  Show(kEarthOrbitTab);
  QApplication::setActiveWindow(window);
  auto press = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, modifiers, " ", repeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  };
  const struct {
    const char* Focus;
    bool Toggles;
  } cases[] = {
      {"EarthOrbitCanvas", true},
      {"DayScrollBarA", true},
      {"NavigationTabPanel", true},  // its tab row
      {"ShowSpecialLatitudesCheckBox", false},
      {"OrbitViewPopupMenu", false},
      {"ChallengeTextAreaA", false},
      {"DayIncreaseCanvasA", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Focus);
    QWidget* focus = window->Control<QWidget>(c.Focus);
    if (auto* tabs = qobject_cast<QTabWidget*>(focus)) focus = tabs->tabBar();
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    Bar("DayScrollBarA")->setValue(100);
    press();
    EXPECT_EQ(Player().IsPlaying(), c.Toggles);
    if (c.Toggles) {
      Frame(milliseconds(500));
      press();  // stops it, and does not play it again
      EXPECT_FALSE(Player().IsPlaying());
      Frame(milliseconds(500));
      EXPECT_EQ(Bar("DayScrollBarA")->value(), 110);
      // Held down, it toggles once.
      press(Qt::NoModifier, true);
      EXPECT_FALSE(Player().IsPlaying());
    } else {
      // While playing, Space on a control that uses it touches the control:
      // the play stops.
      window->Control<QComboBox>("OrbitViewPopupMenu")->hidePopup();
      focus->setFocus();
      Player().Play(PlayKind::Days);
      press();
      EXPECT_FALSE(Player().IsPlaying());
    }
  }
  window->Control<QComboBox>("OrbitViewPopupMenu")->hidePopup();
  window->Control<QCheckBox>("ShowSpecialLatitudesCheckBox")->setChecked(false);
  window->Control<QTextEdit>("ChallengeTextAreaA")->undo();

  // Space with a modifier is not the toggle; nor is Space on a text page.
  // On a diagram whose view has nothing to play, it plays nothing and a
  // reader hears why, once a press.
  Bar("DayScrollBarA")->setFocus();
  press(Qt::ShiftModifier);
  EXPECT_FALSE(Player().IsPlaying());
  const struct {
    int Tab;
    int Topic;
    int View;
    bool Told;
  } still[] = {
      {kOverviewTab, -1, -1, false},
      {kAboutTab, -1, -1, false},
      {kYearlyTrendsTab, -1, -1, true},
      {kApplicationsTab, kDesignAwning, -1, true},
      {kApplicationsTab, kDesignAwning + 1, -1, true},
      {kDailyTrendsTab, -1, 4, true},
  };
  for (const auto& c : still) {
    SCOPED_TRACE("tab " + std::to_string(c.Tab));
    Show(c.Tab, c.Topic, c.View);
    const test_support::ToldToReaders reader;
    EXPECT_EQ(Key(window, Qt::Key_Space), c.Told);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(reader.told, c.Told ? QStringList{"Nothing plays on this view"} : QStringList{});
  }

  // Applications: again what played last there.
  Show(kApplicationsTab, kSundials);
  Player().Play(PlayKind::Hours);
  Key(window, Qt::Key_Space);
  Key(window, Qt::Key_Space);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(Player().Kind(), PlayKind::Hours);
  Player().Pause();

  // But Space on the time bar plays the hours, on the day or latitude bar
  // the days, whatever played last; a reader hears which, once.
  const struct {
    const char* Focus;
    PlayKind Last;
    PlayKind Plays;
    const char* Told;
  } bars[] = {
      {"TimeScrollBarE", PlayKind::Days, PlayKind::Hours, "Playing hours"},
      {"DayScrollBarE", PlayKind::Hours, PlayKind::Days, "Playing days"},
      {"LatitudeScrollBarE", PlayKind::Hours, PlayKind::Days, "Playing days"},
      {"ApplicationsCanvas", PlayKind::Hours, PlayKind::Hours, "Playing hours"},
  };
  for (const auto& c : bars) {
    SCOPED_TRACE(c.Focus);
    Player().Play(c.Last);
    Player().Pause();
    QApplication::setActiveWindow(window);
    QWidget* focus = window->Control<QWidget>(c.Focus);
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    const test_support::ToldToReaders reader;
    press();
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Player().Kind(), c.Plays);
    press();
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(reader.told.value(0), c.Told);
  }
}

// Pause's shortcut plays and pauses; it is no other command's, nor one the
// platform gives a standard meaning.
TEST_F(PlayTest, ThePauseShortcutIsFreeAndToggles) {
  QAction* pause = Item("ViewPause");
  const QKeySequence shortcut = pause->shortcut();
  ASSERT_EQ(shortcut, QKeySequence("Ctrl+Shift+P"));
  for (QAction* other : MainMenuBar::MainMenuBarInstance()->findChildren<QAction*>()) {
    if (other != pause) {
      EXPECT_NE(other->shortcut(), shortcut) << other->objectName().toStdString();
    }
  }
  for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
    EXPECT_FALSE(
        QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key)).contains(shortcut))
        << "standard key " << key;
  }
  // Held on the way to the shortcut, the modifiers touch nothing.
  Show(kDailyTrendsTab, -1, 0);
  Player().Play(PlayKind::Days);
  Key(Bar("DayScrollBarC"), Qt::Key_Control, Qt::ControlModifier);
  Key(Bar("DayScrollBarC"), Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Player().IsPlaying());
  pause->trigger();
  EXPECT_FALSE(Player().IsPlaying());
  pause->trigger();
  EXPECT_TRUE(Player().IsPlaying());
}

}  // namespace
}  // namespace corvanel
