// What screen readers get from the bars and canvases through Qt's
// accessibility interface (the registered name, value and description
// asked for when read, values in their own units, a page's walkable text,
// Qt's own where none is registered), and what a listening reader is told
// of a change: where the focus is, once per new text, and nothing of a
// played bar's frames.
#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt_printers.h"

namespace corvanel {
namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

AccessibleTexts Texts(AccessibleRole role, const QString& name, std::function<QString()> value = {},
                      std::function<QString()> description = {}) {
  AccessibleTexts texts;
  texts.Role = role;
  texts.Name = name;
  texts.Value = std::move(value);
  texts.Description = std::move(description);
  return texts;
}

// The accessibility updates that reach the update handler installed
// first, as "<type> <object name>". Offscreen no reader is active and Qt
// passes no update on by itself: a test hands the installed handler the
// updates Qt would send.
class UpdateRecorder {
 public:
  UpdateRecorder() { previous_ = QAccessible::installUpdateHandler(&Record); }
  ~UpdateRecorder() { QAccessible::installUpdateHandler(previous_); }
  static QStringList& Seen() {
    static QStringList seen;
    return seen;
  }
  int Count(QAccessible::Event type, const QString& name) const {
    return static_cast<int>(Seen().count(QString::number(type) + " " + name));
  }
  // Hands an update to whatever handler is installed now.
  static void Send(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    if (installed != nullptr) installed(event);
  }

 private:
  static void Record(QAccessibleEvent* event) {
    Seen() << QString::number(event->type()) + " " +
                  (event->object() != nullptr ? event->object()->objectName() : QString());
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

class Accessibility : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleFactory(); }
  void SetUp() override { UpdateRecorder::Seen().clear(); }
};

// Each bar: its caption, its value in its own units and steps, and as text
// when its label shows one (a spin button with that text, as it is said).
TEST_F(Accessibility, ABarTellsItsCaptionAndItsValueInItsOwnUnits) {
  struct Case {
    const char* Name;
    int Minimum, Maximum, Position;
    AccessibleNumber Number;
    const char* Text;  // null: no value text
    const char* Said;
    QAccessible::Role Role;
    double Value, Low, High, Step;
  };
  const Case cases[] = {
      {"Latitude",
       0,
       360,
       271,
       {0.5, -90.0},
       "45.5°N",
       "45 point 5 degrees north",
       QAccessible::SpinBox,
       45.5,
       -90,
       90,
       0.5},
      {"Day", 1, 365, 172, {}, "Jun 21", "Jun 21", QAccessible::SpinBox, 172, 1, 365, 1},
      {"Size of Hourly Sun", 0, 16, 10, {}, nullptr, "11", QAccessible::Slider, 10, 0, 16, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<QAbstractSlider> bar;
    if (c.Text != nullptr) {
      bar = std::make_unique<QScrollBar>(Qt::Horizontal);
    } else {
      bar = std::make_unique<QSlider>(Qt::Horizontal);
    }
    bar->setRange(c.Minimum, c.Maximum);
    bar->setValue(c.Position);
    int asked = 0;
    AccessibleTexts texts = Texts(AccessibleRole::Default, c.Name);
    if (c.Text != nullptr) {
      texts.Value = [&] {
        ++asked;
        return QString::fromUtf8(c.Text);
      };
    }
    texts.Number = c.Number;
    SetAccessibleTexts(bar.get(), std::move(texts));
    EXPECT_EQ(asked, 0);  // nothing is built before a reader asks
    QAccessibleInterface* iface = Of(bar.get());
    EXPECT_EQ(iface->role(), c.Role);
    EXPECT_EQ(iface->text(QAccessible::Name), c.Name);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.Value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.Low);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.High);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.Step);
    value->setCurrentValue(c.Value + c.Step);
    EXPECT_EQ(bar->value(), c.Position + 1);
    if (c.Text != nullptr) {
      ASSERT_NE(iface->textInterface(), nullptr);
      EXPECT_EQ(iface->textInterface()->text(0, 100), c.Said);
      EXPECT_GE(asked, 1);
    } else {
      EXPECT_EQ(iface->textInterface(), nullptr);
    }
    EXPECT_EQ(iface->text(QAccessible::Value), c.Said);
  }
}

// A bar named by its caption is not labelled by the caption's label too,
// which a reader would say beside the name; one without a name of its own
// keeps its label.
TEST_F(Accessibility, ABarNamedByItsCaptionIsNotLabelledTwice) {
  QWidget page;
  auto* named = new QScrollBar(Qt::Horizontal, &page);
  auto* plain = new QScrollBar(Qt::Horizontal, &page);
  (new QLabel("Day", &page))->setBuddy(named);
  (new QLabel("Time", &page))->setBuddy(plain);
  SetAccessibleTexts(named,
                     Texts(AccessibleRole::Default, "Day", [] { return QString("Jan 19"); }));
  EXPECT_TRUE(Of(named)->relations(QAccessible::Label).isEmpty());
  EXPECT_EQ(Of(named)->text(QAccessible::Name), "Day");
  EXPECT_EQ(Of(plain)->relations(QAccessible::Label).size(), 1);
}

// A bar whose interface was asked for before it had texts (as a reader may
// while the window is built) still tells them once they come.
TEST_F(Accessibility, TextsGivenAfterTheInterfaceWasMadeStillCount) {
  QScrollBar bar(Qt::Horizontal);
  bar.setRange(1, 365);
  bar.setValue(10);
  QAccessibleInterface* iface = Of(&bar);
  EXPECT_EQ(iface->role(), QAccessible::ScrollBar);
  EXPECT_EQ(iface->text(QAccessible::Value), "10");
  SetAccessibleTexts(&bar, Texts(AccessibleRole::Default, "Day", [] { return QString("Jan 10"); }));
  EXPECT_EQ(Of(&bar), iface);
  EXPECT_EQ(iface->role(), QAccessible::SpinBox);
  EXPECT_EQ(iface->text(QAccessible::Name), "Day");
  EXPECT_EQ(iface->text(QAccessible::Value), "Jan 10");
}

TEST_F(Accessibility, AButtonCanvasIsPressedByTheReadersActionOnlyWhenShown) {
  Canvas canvas;
  QScrollBar bar;
  canvas.resize(20, 20);
  canvas.setToolTip("+1 Day");
  int presses = 0;
  canvas.AddMouseDownHandler([&](Canvas&, std::int64_t, std::int64_t) {
    ++presses;
    return false;
  });
  AccessibleTexts texts = Texts(AccessibleRole::Button, "Next day");
  texts.Moves = &bar;
  SetAccessibleTexts(&canvas, std::move(texts));
  QAccessibleInterface* iface = Of(&canvas);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Next day");
  EXPECT_EQ(iface->text(QAccessible::Description), "plus 1 Day");  // the help tag, in words
  const auto controls = iface->relations(QAccessible::Controller);
  ASSERT_EQ(controls.size(), 1);
  EXPECT_EQ(controls[0].first->object(), &bar);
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
  SetAccessibleTexts(&canvas, Texts(AccessibleRole::Picture, "Earth View diagram", {},
                                    [&] { return "Earth View on " + shown; }));
  QAccessibleInterface* iface = Of(&canvas);
  EXPECT_EQ(iface->role(), QAccessible::Graphic);
  EXPECT_EQ(iface->text(QAccessible::Description), "Earth View on Jan 1");
  shown = "Jun 21";
  EXPECT_EQ(iface->text(QAccessible::Description), "Earth View on Jun 21");
  EXPECT_EQ(iface->textInterface(), nullptr);
  EXPECT_TRUE(
      iface->actionInterface() == nullptr ||
      !iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// A page is read-only text, walked line by line: the arrows, Home and End
// move its caret and each move is told; other keys pass on.
TEST_F(Accessibility, APageIsReadOnlyTextWalkedLineByLine) {
  Canvas page;
  page.setObjectName("page");
  page.setFocusPolicy(Qt::TabFocus);
  SetAccessibleTexts(&page, Texts(AccessibleRole::Page, "Overview page", {},
                                  [] { return QString("The Corvanel\nEarth's Orbit\nSeasons"); }));
  QAccessibleInterface* iface = Of(&page);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_TRUE(iface->state().multiLine);
  EXPECT_EQ(iface->text(QAccessible::Description), "");  // the text is not read twice
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 34);

  auto line = [&] {
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .trimmed();
  };
  EXPECT_EQ(line(), "The Corvanel");
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Caret;
    const char* Line;
  } steps[] = {
      {Qt::Key_Down, Qt::NoModifier, 13, "Earth's Orbit"},
      {Qt::Key_Right, Qt::NoModifier, 14, "Earth's Orbit"},
      {Qt::Key_Down, Qt::NoModifier, 28, "Seasons"},
      {Qt::Key_Down, Qt::NoModifier, 28, "Seasons"},  // the last line stays
      {Qt::Key_End, Qt::NoModifier, 34, "Seasons"},
      {Qt::Key_Up, Qt::NoModifier, 20, "Earth's Orbit"},
      {Qt::Key_Home, Qt::ControlModifier, 0, "The Corvanel"},
      {Qt::Key_End, Qt::ControlModifier, 34, "Seasons"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Caret);
    QKeyEvent key(QEvent::KeyPress, step.Key, step.Modifiers);
    QApplication::sendEvent(&page, &key);
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(text->cursorPosition(), step.Caret);
    EXPECT_EQ(line(), step.Line);
  }
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&page, &other);
  EXPECT_FALSE(other.isAccepted());
}

// A page that shows a picture in one of its views is a picture there,
// described by its alternative text, and text again in the others.
TEST_F(Accessibility, APageShowingAPictureIsAPicture) {
  Canvas page;
  page.setFocusPolicy(Qt::TabFocus);
  bool picture = false;
  AccessibleTexts texts = Texts(AccessibleRole::Page, "Overview page", {}, [&] {
    return picture ? QString("A time-lapse photograph of the Sun setting.")
                   : QString("The Corvanel\nEarth's Orbit");
  });
  texts.RoleNow = [&] { return picture ? AccessibleRole::Picture : AccessibleRole::Page; };
  SetAccessibleTexts(&page, std::move(texts));
  QAccessibleInterface* iface = Of(&page);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_NE(iface->textInterface(), nullptr);
  EXPECT_EQ(iface->text(QAccessible::Description), "");

  picture = true;
  EXPECT_EQ(iface->role(), QAccessible::Graphic);
  EXPECT_FALSE(iface->state().readOnly);
  EXPECT_EQ(iface->textInterface(), nullptr);
  EXPECT_EQ(iface->text(QAccessible::Description), "A time lapse photograph of the Sun setting.");
  // No caret to walk: the arrows are left to others.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&page, &down);
  EXPECT_FALSE(down.isAccepted());

  picture = false;
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&page, &again);
  EXPECT_TRUE(again.isAccepted());
}

// A message box shows its text as written and tells it as it is said: no
// quote, parenthesis, dash or colon read out. Its buttons keep Qt's own.
TEST_F(Accessibility, AMessageBoxIsToldAsItIsSaid) {
  QMessageBox box(QMessageBox::Warning, "Corvanel",
                  "The document \"Key Terms\" could not be opened. The program that opens "
                  "documents (xdg-open) is missing: install the package \"xdg-utils\".",
                  QMessageBox::Ok);
  box.setInformativeText("Window height .5");
  SayMessageInWords(&box);
  box.show();
  QStringList names;
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::StaticText) names << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i));
  };
  walk(Of(&box));
  EXPECT_TRUE(
      names.contains("The document Key Terms could not be opened. The program that opens "
                     "documents, xdg open, is missing, install the package xdg utils."))
      << names.join(" | ").toStdString();
  EXPECT_TRUE(names.contains("Window height 0 point 5")) << names.join(" | ").toStdString();
  EXPECT_EQ(box.text().left(14), "The document \"");
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  EXPECT_EQ(Of(ok)->text(QAccessible::Name), ok->text().remove('&'));
}

// The tab panel's page stack is passed over, not named on each entry.
// The pages are their tabs' children, as a notebook's are: a reader that
// moves into another page hears that page's tab as its context.
TEST_F(Accessibility, TheTabPanelsPagesHangFromTheirTabsNotFromTheStack) {
  QTabWidget tabs;
  auto* overview = new QWidget;
  auto* orbit = new QWidget;
  tabs.addTab(overview, "Overview");
  tabs.addTab(orbit, "Earth's Orbit");
  auto* stack = tabs.findChild<QStackedWidget*>();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(Of(stack)->role(), QAccessible::Client);
  EXPECT_EQ(Of(stack)->childCount(), 0);
  QAccessibleInterface* bar = Of(tabs.tabBar());
  for (int index = 0; index < 2; ++index) {
    QWidget* page = tabs.widget(index);
    QAccessibleInterface* tab = Of(page)->parent();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name),
              tabs.tabText(index) + QString(", %1 of 2").arg(index + 1));
    EXPECT_EQ(tab->parent()->object(), tabs.tabBar());
    EXPECT_EQ(bar->indexOfChild(tab), index);
    ASSERT_EQ(tab->childCount(), 1);
    EXPECT_EQ(tab->child(0)->object(), page);
    EXPECT_EQ(tab->indexOfChild(Of(page)), 0);
  }
  // A stack elsewhere (a dialog's) keeps its pages.
  QStackedWidget pages;
  pages.addWidget(new QWidget);
  EXPECT_EQ(Of(&pages)->childCount(), 1);
}

// A tab bar: named as given ("Corvanel tabs"), described by the tab chosen
// and its place; each tab named by its caption and its place (a reader
// hearing the tab as a control's context says only its name), chosen by a
// press. Without a name of its own, named by the tab chosen, as Qt names
// it.
TEST_F(Accessibility, ATabBarSaysItsNameTheTabChosenAndWhereItStands) {
  QTabWidget tabs;
  for (const char* caption : {"Overview", "Earth's Orbit", "North/South"}) {
    tabs.addTab(new QWidget, caption);
  }
  QTabBar* bar = tabs.tabBar();
  QAccessibleInterface* iface = Of(bar);
  EXPECT_EQ(iface->role(), QAccessible::PageTabList);
  EXPECT_EQ(iface->text(QAccessible::Name), "Overview");
  SetAccessibleTexts(bar, Texts(AccessibleRole::Default, "Corvanel tabs"));
  tabs.setCurrentIndex(2);
  EXPECT_EQ(iface->text(QAccessible::Name), "Corvanel tabs");
  EXPECT_EQ(iface->text(QAccessible::Description), "North South, 3 of 3");
  ASSERT_EQ(iface->childCount(), 3);
  QAccessibleInterface* tab = iface->child(1);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->role(), QAccessible::PageTab);
  EXPECT_EQ(tab->text(QAccessible::Name), "Earth's Orbit, 2 of 3");
  EXPECT_EQ(tab->text(QAccessible::Description), "");  // the place is not said twice
  EXPECT_EQ(iface->child(2)->text(QAccessible::Name), "North South, 3 of 3");
  EXPECT_EQ(tab->parent(), iface);
  EXPECT_EQ(iface->indexOfChild(tab), 1);
  EXPECT_FALSE(tab->state().selected);
  tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(tabs.currentIndex(), 1);
  EXPECT_TRUE(tab->state().selected);
  EXPECT_EQ(iface->child(1), tab);
  EXPECT_EQ(iface->child(3), nullptr);
}

// A pop-up menu says its row as the row's own spoken text says it, else
// as shown, as its name and as its value, with its list as its child. A
// menu a label names has its row as text too (which Orca reads as its
// value).
TEST_F(Accessibility, APopUpMenuSaysItsRowAsItIsSaid) {
  QWidget dialog;
  auto* menu = new QComboBox(&dialog);
  menu->addItems({"PNG (*.png)", "/home/teacher"});
  menu->setItemData(0, "PNG", Qt::AccessibleTextRole);
  QAccessibleInterface* iface = Of(menu);
  EXPECT_EQ(iface->role(), QAccessible::ComboBox);
  EXPECT_EQ(iface->text(QAccessible::Name), "PNG");
  EXPECT_EQ(iface->text(QAccessible::Value), "PNG");
  EXPECT_EQ(iface->textInterface(), nullptr);
  menu->setCurrentIndex(1);
  EXPECT_EQ(iface->text(QAccessible::Value), "/home/teacher");  // a folder, as it is
  ASSERT_EQ(iface->childCount(), 1);
  EXPECT_EQ(iface->child(0)->object(), static_cast<QObject*>(menu->view()));
  EXPECT_EQ(iface->indexOfChild(iface->child(0)), 0);
  auto* label = new QLabel("Look in:", &dialog);
  label->setBuddy(menu);
  ASSERT_NE(iface->textInterface(), nullptr);
  EXPECT_EQ(iface->textInterface()->text(0, 100), "/home/teacher");
}

// ---- Changes, as a listening reader hears them ----------------------------

class Announcements : public Accessibility {
 protected:
  void SetUp() override {
    Accessibility::SetUp();
    window.resize(300, 200);
    for (QWidget* w : std::initializer_list<QWidget*>{&diagram, &next, &bar, &menu}) {
      w->setParent(&window);
      w->setFocusPolicy(Qt::StrongFocus);
    }
    diagram.setObjectName("diagram");
    bar.setObjectName("bar");
    bar.setRange(1, 365);
    menu.addItems({"View from Above", "North/South View"});
    SetAccessibleTexts(&diagram, Texts(AccessibleRole::Picture, "diagram", {},
                                       [this] { return "The diagram on " + Date(); }));
    AccessibleTexts barTexts = Texts(AccessibleRole::Default, "Day", [this] { return Date(); });
    barTexts.AtMinimum = "the first day";
    barTexts.AtMaximum = "the last day";
    SetAccessibleTexts(&bar, std::move(barTexts));
    AccessibleTexts nextTexts = Texts(AccessibleRole::Button, "Next day");
    nextTexts.Moves = &bar;
    SetAccessibleTexts(&next, std::move(nextTexts));
    // A stepper: one day on per press, none past the last.
    next.AddMouseDownHandler([this](Canvas&, std::int64_t, std::int64_t) {
      bar.setValue(std::min(bar.value() + 1, bar.maximum()));
      return false;
    });
    QObject::connect(&bar, &QScrollBar::valueChanged, [this] {
      AnnounceChange(&bar);
      AnnounceChange(&diagram);
    });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    previous_ = ReplaceReaderLink({
        [this] { return listening; },
        [this](QWidget* w) { sent << w->objectName() + ": " + AccessibleDescriptionOf(w); },
        [this](QWidget* w, const QString& text) {
          EXPECT_EQ(w, &window);
          told << text;
        },
        [this](QWidget* w) { valueChanges << w->objectName(); },
    });
  }
  void TearDown() override { ReplaceReaderLink(previous_); }

  QString Date() const {
    return bar.value() == 365 ? QString("Dec 31") : QString("Jan %1").arg(bar.value());
  }

  void Focus(QWidget* w) {
    w->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w);
  }

  QWidget window;
  Canvas diagram;
  Canvas next;
  QScrollBar bar{Qt::Horizontal};
  QComboBox menu;
  bool listening = true;
  QStringList sent;  // description changes sent, "<name>: <description>"
  QStringList told;  // texts told through the status line
  QStringList valueChanges;

 private:
  ReaderLink previous_;
};

// The diagram's new sentence is sent once per new text and told while it
// has the focus; a press of a button that moves a bar tells the bar's
// value (with its end's words at an end, also where the press could not
// move it), and a bar with the focus tells itself through its value; all
// as said.
TEST_F(Announcements, AChangeIsToldWhereTheFocusIs) {
  Focus(&diagram);
  bar.setValue(2);
  EXPECT_EQ(sent, QStringList{"diagram: The diagram on Jan 2"});
  EXPECT_EQ(told, QStringList{"The diagram on Jan 2"});
  AnnounceChange(&diagram);  // nothing new to say
  EXPECT_EQ(sent.size(), 1);
  EXPECT_EQ(told.size(), 1);

  told.clear();
  Focus(&next);
  next.Activate();
  EXPECT_EQ(told, QStringList{"Jan 3"});
  EXPECT_EQ(sent.size(), 2);  // sent, for readers that keep it, not told
  // The press that reaches the end, and one that can go no further.
  told.clear();
  bar.setValue(364);
  EXPECT_TRUE(told.isEmpty());  // moved by other means: the bar tells it
  next.Activate();
  next.Activate();
  EXPECT_EQ(told, (QStringList{"Dec 31, the last day", "Dec 31, the last day"}));

  told.clear();
  Focus(&bar);
  bar.setValue(4);
  EXPECT_TRUE(told.isEmpty());

  // A pop-up menu stepped with its list closed tells its new row.
  Focus(&menu);
  menu.setCurrentIndex(1);
  AnnounceChange(&menu);
  EXPECT_EQ(told, QStringList{"North South View"});

  // No reader: nothing is built or told.
  listening = false;
  sent.clear();
  told.clear();
  Focus(&diagram);
  bar.setValue(5);
  next.Activate();
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_TRUE(told.isEmpty());
}

// A pop-up menu's list opened from the keyboard tells the row it stands on
// as the focus, after the list's own focus; the row chosen with Enter is
// heard from the menu the focus comes back to, not told besides. Stepped
// with its list closed, the menu still tells its row.
TEST_F(Announcements, AMenusOpenListSaysItsRowAndTheChoiceIsToldOnce) {
  SayRowsInWords(&menu);
  QObject::connect(&menu, &QComboBox::currentIndexChanged, [this] { AnnounceChange(&menu); });
  Focus(&menu);
  QList<std::pair<QObject*, int>> focused;
  const FocusNews previous = ReplaceFocusNews([&](QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) focused.append({event->object(), event->child()});
  });
  QTest::keyClick(&menu, Qt::Key_Space);
  ASSERT_TRUE(menu.view()->isVisible());
  QApplication::processEvents();
  ASSERT_FALSE(focused.isEmpty());
  EXPECT_EQ(focused.back(), (std::pair<QObject*, int>{menu.view(), 0}));
  QTest::keyClick(menu.view(), Qt::Key_Down);
  QTest::keyClick(menu.view(), Qt::Key_Return);
  QApplication::processEvents();
  ReplaceFocusNews(previous);
  EXPECT_FALSE(menu.view()->isVisible());
  EXPECT_EQ(menu.currentIndex(), 1);
  EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();

  Focus(&menu);
  menu.setCurrentIndex(0);
  EXPECT_EQ(told, QStringList{"View from Above"});
}

// A canvas whose role changed is a new object to readers, which keep an
// object's role for its life; one whose role stays is the same object.
TEST_F(Announcements, ACanvasWhoseRoleChangedIsANewObjectToReaders) {
  Canvas page(&window);
  bool picture = false;
  AccessibleTexts texts =
      Texts(AccessibleRole::Page, "Overview page", {}, [] { return QString("The Corvanel"); });
  texts.RoleNow = [&] { return picture ? AccessibleRole::Picture : AccessibleRole::Page; };
  SetAccessibleTexts(&page, std::move(texts));
  const QAccessible::Id first = QAccessible::uniqueId(Of(&page));
  AnnounceChange(&page);
  EXPECT_EQ(QAccessible::uniqueId(Of(&page)), first);
  picture = true;
  AnnounceChange(&page);
  EXPECT_NE(QAccessible::uniqueId(Of(&page)), first);
  EXPECT_EQ(Of(&page)->role(), QAccessible::Graphic);
}

// On a page, Ctrl+Home and Ctrl+End tell the line they reach (a reader
// takes them for moves within the line and would say one letter); the
// other moves leave it to the caret.
TEST_F(Announcements, APagesEndsAreToldByTheirLine) {
  Canvas page(&window);
  page.setFocusPolicy(Qt::TabFocus);
  SetAccessibleTexts(&page, Texts(AccessibleRole::Page, "Overview page", {},
                                  [] { return QString("The Corvanel\nEarth's Orbit\nSeasons"); }));
  page.show();
  Focus(&page);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QStringList Told;
  } keys[] = {
      {Qt::Key_End, Qt::ControlModifier, {"Seasons"}},
      {Qt::Key_Up, Qt::NoModifier, {}},
      {Qt::Key_Home, Qt::ControlModifier, {"The Corvanel"}},
      {Qt::Key_End, Qt::NoModifier, {}},
  };
  for (const auto& k : keys) {
    told.clear();
    QTest::keyClick(&page, k.Key, k.Modifiers);
    EXPECT_EQ(told, k.Told) << k.Key;
  }
}

// While held, the quiet bar's value changes stop at the filter, all else
// passes, and nothing is told; let go, the bar sends one value change and
// the reader hears the change once: the focused diagram's sentence, or
// else the bar's value.
TEST_F(Announcements, HeldChangesAreToldOnceWhenLetGo) {
  struct Case {
    QWidget* Focus;
    QStringList Told;
  };
  const Case cases[] = {
      {&diagram, {"The diagram on Jan 31"}},
      {&next, {"Jan 31"}},
      {&bar, {}},  // its own value change speaks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Focus->objectName().toStdString());
    bar.setValue(1);
    Focus(c.Focus);
    sent.clear();
    told.clear();
    valueChanges.clear();
    UpdateRecorder::Seen().clear();
    const UpdateRecorder recorder;
    HoldAnnouncements(&bar);
    for (int day = 2; day <= 31; ++day) {
      bar.setValue(day);
      QAccessibleValueChangeEvent frame(&bar, day);  // as Qt sends it
      UpdateRecorder::Send(&frame);
    }
    QAccessibleEvent other(&diagram, QAccessible::NameChanged);
    UpdateRecorder::Send(&other);
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged, "bar"), 0);
    EXPECT_EQ(recorder.Count(QAccessible::NameChanged, "diagram"), 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(told.isEmpty());
    ReleaseAnnouncements();
    QAccessibleValueChangeEvent after(&bar, 31);
    UpdateRecorder::Send(&after);
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged, "bar"), 1);  // the filter is gone
    EXPECT_EQ(valueChanges, QStringList{"bar"});
    EXPECT_EQ(sent, QStringList{"diagram: The diagram on Jan 31"});
    EXPECT_EQ(told, c.Told);
  }
  // Let go without telling (the window went away): nothing.
  sent.clear();
  HoldAnnouncements(&bar);
  bar.setValue(40);
  ReleaseAnnouncements(false);
  EXPECT_TRUE(sent.isEmpty());
}

// What of Qt's news passes on to readers, as "<event type> <object>[ <child>]".
class BridgeRecorder {
 public:
  BridgeRecorder()
      : previous_(ReplaceBridgeNews([this](QAccessibleEvent* event) {
          QString seen = QString::number(event->type()) + " " + event->object()->objectName();
          if (event->child() >= 0) seen += " " + QString::number(event->child());
          passed << seen;
        })) {}
  ~BridgeRecorder() { ReplaceBridgeNews(previous_); }
  BridgeRecorder(const BridgeRecorder&) = delete;
  BridgeRecorder& operator=(const BridgeRecorder&) = delete;
  QStringList passed;

 private:
  BridgeNews previous_;
};

QString Passed(QAccessible::Event type, const char* object) {
  return QString::number(type) + " " + object;
}

// A field's text selected as the focus comes in and deselected as it goes
// is no news to a reader: it hears the field with its selection once, as
// the focus. Once the field has the focus, its selection and caret are
// news again.
TEST_F(Accessibility, AFieldsSelectionIsHeardOnlyFromTheFocus) {
  QWidget window;
  QLineEdit search(&window);
  search.setObjectName("search");
  search.setText("reyk");
  QLineEdit latitude(&window);
  latitude.setObjectName("latitude");
  latitude.setText("64.15");
  latitude.move(0, 40);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Qt's news of each change, sent where Qt sends it.
  for (QLineEdit* field : {&search, &latitude}) {
    QObject::connect(field, &QLineEdit::selectionChanged, field, [field] {
      QAccessibleTextSelectionEvent selected(field, field->selectionStart(),
                                             field->selectionStart() + field->selectionLength());
      UpdateRecorder::Send(&selected);
    });
    QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field] {
      QAccessibleTextCursorEvent moved(field, field->cursorPosition());
      UpdateRecorder::Send(&moved);
    });
  }
  auto focus = [](QLineEdit* field, Qt::FocusReason reason) {
    field->setFocus(reason);  // Qt's news of the focus comes last
    QAccessibleEvent news(field, QAccessible::Focus);
    UpdateRecorder::Send(&news);
  };
  focus(&latitude, Qt::TabFocusReason);
  BridgeRecorder bridge;
  focus(&search, Qt::TabFocusReason);  // selects "reyk", deselects "64.15"
  EXPECT_TRUE(search.hasSelectedText());
  EXPECT_FALSE(latitude.hasSelectedText());
  EXPECT_EQ(bridge.passed, QStringList{Passed(QAccessible::Focus, "search")});

  // Typed keys in the field with the focus are news.
  QTest::keyClick(&search, Qt::Key_End);
  QTest::keyClick(&search, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_TRUE(bridge.passed.contains(Passed(QAccessible::TextSelectionChanged, "search")));
  EXPECT_TRUE(bridge.passed.contains(Passed(QAccessible::TextCaretMoved, "search")));
  // A field the program fills while the focus is elsewhere: nothing.
  bridge.passed.clear();
  latitude.setText("12.5");
  latitude.selectAll();
  EXPECT_EQ(bridge.passed, QStringList{});

  // An editable menu has the focus for its field: what is typed there is
  // news.
  QComboBox zone(&window);
  zone.setEditable(true);
  zone.lineEdit()->setObjectName("zone");
  zone.move(0, 80);
  zone.show();
  QObject::connect(zone.lineEdit(), &QLineEdit::cursorPositionChanged, &zone, [&zone] {
    QAccessibleTextCursorEvent moved(zone.lineEdit(), zone.lineEdit()->cursorPosition());
    UpdateRecorder::Send(&moved);
  });
  zone.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(zone.hasFocus());
  QTest::keyClicks(&zone, "Eu");
  EXPECT_EQ(bridge.passed.count(Passed(QAccessible::TextCaretMoved, "zone")), 2);
}

// The tab row given the focus has it on its current tab; a tab chosen by
// its arrows, which Qt tells with the tab, passes as it is.
TEST_F(Accessibility, TheTabRowsFocusIsOnItsCurrentTab) {
  QTabWidget tabs;
  tabs.tabBar()->setObjectName("row");
  for (const char* title : {"Overview", "Earth's Orbit", "Earth View"}) {
    tabs.addTab(new QWidget, title);
  }
  tabs.setCurrentIndex(1);
  BridgeRecorder bridge;
  QAccessibleEvent focus(tabs.tabBar(), QAccessible::Focus);
  UpdateRecorder::Send(&focus);
  QAccessibleEvent arrow(tabs.tabBar(), QAccessible::Focus);
  arrow.setChild(2);
  UpdateRecorder::Send(&arrow);
  EXPECT_EQ(bridge.passed, (QStringList{Passed(QAccessible::Focus, "row") + " 1",
                                        Passed(QAccessible::Focus, "row") + " 2"}));
}

// Ctrl+Home and Ctrl+End in a text area tell the line they reach, as
// written (as the arrows' lines are read), and the caret's move is no news
// of its own (a reader took it for a move within the line); the arrows and
// a selection to an end are the area's own.
TEST_F(Accessibility, ATextAreasEndsAreHeardAsTheirLines) {
  QWidget window;
  QTextEdit area(&window);
  area.setObjectName("area");
  area.resize(400, 200);
  area.setPlainText(
      "Explore how the Earth orbits.\nNote the lit half.\nKey terms: the menu (Help).");
  SayTextEndsAsLines(&area);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  area.setFocus();
  QObject::connect(&area, &QTextEdit::cursorPositionChanged, &area, [&area] {
    QAccessibleTextCursorEvent moved(&area, area.textCursor().position());
    UpdateRecorder::Send(&moved);
  });
  QStringList told;
  const ReaderLink previous = ReplaceReaderLink({
      [] { return true; },
      [](QWidget*) {},
      [&](QWidget*, const QString& text) { told << text; },
      [](QWidget*) {},
  });
  BridgeRecorder bridge;
  const struct {
    QKeyCombination Key;
    const char* Told;  // null: nothing
    bool CaretNews;
  } cases[] = {
      {Qt::CTRL | Qt::Key_End, "Key terms: the menu (Help).", false},
      {Qt::CTRL | Qt::Key_Home, "Explore how the Earth orbits.", false},
      {QKeyCombination(Qt::Key_Down), nullptr, true},
      {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_End),
       "Key terms: the menu (Help).", false},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Home, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key).toString().toStdString());
    told.clear();
    bridge.passed.clear();
    QTest::keyClick(&area, c.Key.key(), c.Key.keyboardModifiers());
    EXPECT_EQ(told, c.Told != nullptr ? QStringList{c.Told} : QStringList{});
    EXPECT_EQ(bridge.passed.contains(Passed(QAccessible::TextCaretMoved, "area")), c.CaretNews);
  }
  EXPECT_EQ(area.textCursor().position(), 0);
  // An empty last line is told as a reader says it.
  area.setPlainText("Explore.\n");
  told.clear();
  QTest::keyClick(&area, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(told, QStringList{"blank"});
  ReplaceReaderLink(previous);
}

// The status line readers hear: a status bar in the window whose message
// appears anew with each text.
TEST(ReaderStatus, ATextAppearsAsTheStatusLinesMessage) {
  InstallAccessibleFactory();
  QWidget window;
  window.show();
  // The program's own link, with a reader listening.
  const ReaderLink program = ReplaceReaderLink({});
  ReaderLink listening = program;
  listening.Listening = [] { return true; };
  ReplaceReaderLink(listening);
  TellReaders(&window, "Jan 5");
  ReplaceReaderLink(program);
  auto* line = window.findChild<QWidget*>("ReaderStatusLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Of(line)->role(), QAccessible::StatusBar);
  auto* message = line->findChild<QWidget*>("ReaderStatusMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(Of(message)->role(), QAccessible::Notification);
  EXPECT_EQ(Of(message)->text(QAccessible::Name), "Jan 5");
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(line->size().isEmpty());
  TellReaders(&window, "Jan 6");  // no reader: nothing changes
  EXPECT_EQ(Of(message)->text(QAccessible::Name), "Jan 5");
  EXPECT_EQ(window.findChildren<QWidget*>("ReaderStatusLine").size(), 1);
}

// What the program changes away from the focus is not told while it
// changes it: the widgets named and what they hold, and nothing else;
// inside another such change too; afterwards everything is told again.
TEST_F(Accessibility, ChangesAwayFromTheFocusAreNotTold) {
  UpdateRecorder recorder;
  QWidget window;
  auto* field = new QWidget(&window);
  field->setObjectName("Field");
  auto* inside = new QWidget(field);
  inside->setObjectName("Inside");
  auto* list = new QWidget(&window);
  list->setObjectName("List");
  auto* other = new QWidget(&window);
  other->setObjectName("Other");
  const auto tell = [](QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    UpdateRecorder::Send(&event);
  };
  Unannounced({field}, [&] {
    tell(field);
    tell(inside);
    tell(other);
    Unannounced({list}, [&] {
      tell(list);
      tell(field);
    });
    tell(list);
  });
  tell(field);
  EXPECT_EQ(UpdateRecorder::Seen(),
            QStringList({QString::number(QAccessible::NameChanged) + " Other",
                         QString::number(QAccessible::NameChanged) + " List",
                         QString::number(QAccessible::NameChanged) + " Field"}));
}

// A dialog settling after it shows tells readers only its focus and its
// own window's news, not its filling, but the program's own words come
// through: a type chosen in the moment the dialog opens is heard.
TEST_F(Accessibility, ASettlingDialogStillSaysTheProgramsOwnWords) {
  QWidget dialog;
  auto* types = new QComboBox(&dialog);
  types->setObjectName("Types");
  auto* list = new QWidget(&dialog);
  list->setObjectName("List");
  QuietWhileSettling(&dialog, 600'000);
  dialog.show();
  const ReaderLink program = ReplaceReaderLink({});
  ReaderLink listening = program;
  listening.Listening = [] { return true; };
  ReplaceReaderLink(listening);
  TellReaders(types, "PDF");
  ReplaceReaderLink(program);
  auto* message = dialog.findChild<QWidget*>("ReaderStatusMessage");
  ASSERT_NE(message, nullptr);
  message->setObjectName("Message");
  BridgeRecorder bridge;
  const auto send = [](QWidget* widget, QAccessible::Event type) {
    QAccessibleEvent event(widget, type);
    UpdateRecorder::Send(&event);
  };
  send(list, QAccessible::NameChanged);
  send(types, QAccessible::Focus);
  send(message, QAccessible::ObjectShow);
  EXPECT_EQ(bridge.passed, QStringList({Passed(QAccessible::Focus, "Types"),
                                        Passed(QAccessible::ObjectShow, "Message")}));
}

}  // namespace
}  // namespace corvanel
