// The menu bar: its menus and entries, the quit and editing items, and the
// program's items reaching the main window's handlers by name.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/main_menu_bar.h"
#include "app/menu_commands.h"
#include "app/place_controller.h"
#include "app/place_dialog.h"
#include "app/play_controller.h"
#include "app/support_documents.h"
#include "diagrams/applications/applications_diagram.h"
#include "model/tab_numbers.h"
#include "platform/accessibility.h"
#include "platform/text_area.h"
#include "shell_fixture.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

struct Entry {
  const char* name;
  const char* caption;
  const char* shortcut;  // several parted by "; "
  bool enabled = true;   // on the "Overview" tab, where nothing plays
};

struct Menu {
  const char* name;
  const char* caption;
  std::vector<Entry> entries;
};

const std::vector<Menu>& ExpectedMenus() {
  static const std::vector<Menu> menus = {
      {"FileMenu",
       "&File",
       {{"FileSaveDiagram", "Save Diagram", "Ctrl+S"},
        {"FilePrintDiagram", "Print Diagram…", "Ctrl+P"},
        {"FileQuit", "&Quit", "Ctrl+Q"}}},
      {"EditMenu",
       "&Edit",
       {{"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditSeparator1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", ""},
        {"EditSelmectAll", "Select &All", "Ctrl+A"}}},
      {"ViewMenu",
       "&View",
       {{"ViewPlayDays", "Play Days", "", false},
        {"ViewPlayHours", "Play Hours", "", false},
        {"ViewPause", "Pause", "Ctrl+Shift+P", false},
        {"ViewSpeedMenu", "Speed", ""},
        {"ViewPlaceSeparator", "-", ""},
        {"ViewPlace", "Place…", ""},
        {"ViewClockTime", "Clock Time", "", false},  // until a place is set
        {"ViewSeparator1", "-", ""},
        {"ViewFullScreen", "Full Screen", "F11"},
        {"ViewZoomIn", "Zoom In", "Ctrl++; Ctrl+="},
        {"ViewZoomOut", "Zoom Out", "Ctrl+-"},
        {"ViewActualSize", "Actual Size", "Ctrl+0"},
        {"ViewFitToWindow", "Fit to Window", ""}}},
      {"ChallengesMenu",
       "&Challenges",
       {{"ChallengesDeclinationCircleChallenges1", "Declination Circle Challenges #1", ""},
        {"ChallengesDeclinationCircleChallenge2", "Declination Circle Challenge #2", ""},
        {"ChallengesEarthsSeasons", "Earth's Seasons", ""}}},
      {"SupportDocumentsMenu",
       "&Support Documents",
       {{"SupportDocumentsKeyTerms", "Key Terms", ""},
        {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", ""},
        {"SupportDocumentsTimeandDeclinationCircles", "Time and Declination Circles", ""},
        {"SupportDocumentsBeamSpreadandEnergyBudgets", "Beam Spread and Energy Budgets", ""}}},
  };
  return menus;
}

QAction* Item(const char* name) {
  auto* action = MainMenuBar::MainMenuBarInstance()->findChild<QAction*>(name);
  if (action == nullptr) {
    ADD_FAILURE() << "no menu item " << name;
  }
  return action;
}

using MenuBarTest = ShellTest;

TEST_F(MenuBarTest, MenusAndEntriesInOrder) {
  QMenuBar* bar = window->menuBar();
  ASSERT_EQ(bar, MainMenuBar::MainMenuBarInstance());
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(ExpectedMenus().size()));
  int index = 0;
  for (const Menu& expected : ExpectedMenus()) {
    SCOPED_TRACE(expected.name);
    QAction* menuAction = menus[index++];
    EXPECT_EQ(menuAction->text(), expected.caption);
    QMenu* menu = menuAction->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), expected.name);
    EXPECT_TRUE(menu->isEnabled());
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected.entries.size()));
    for (std::size_t i = 0; i < expected.entries.size(); ++i) {
      const Entry& e = expected.entries[i];
      SCOPED_TRACE(e.name);
      QAction* action = entries[static_cast<qsizetype>(i)];
      EXPECT_EQ(action->objectName(), e.name);
      const bool separator = QString(e.caption) == "-";
      EXPECT_EQ(action->isSeparator(), separator);
      if (!separator) {
        EXPECT_EQ(action->text(), e.caption);
      }
      EXPECT_EQ(action->shortcuts(), *e.shortcut == '\0'
                                         ? QList<QKeySequence>()
                                         : QKeySequence::listFromString(e.shortcut));
      EXPECT_EQ(action->isEnabled(), e.enabled);
      EXPECT_TRUE(action->isVisible());
    }
  }
  EXPECT_EQ(Item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST_F(MenuBarTest, ProgramItemsRunTheirHandlersByName) {
  // Save Diagram refuses on "Overview"; a document command with no "docs"
  // folder says its document is missing.
  SetDocsSearchFolders({"/nonexistent-corvanel-folder"});
  Item("FileSaveDiagram")->trigger();
  Item("SupportDocumentsKeyTerms")->trigger();
  EXPECT_EQ(messages, QStringList({"Picture can't be saved from this tab panel.",
                                   "Key Terms file is not present. Please check application "
                                   "files."}));
  EXPECT_FALSE(window->RunMenuHandler("EditCopy"));
  EXPECT_FALSE(window->RunMenuHandler("NoSuchItem"));
}

// Every item of the menus, submenus included, under its name.
std::multimap<QString, QAction*> ItemsOfMenus(const QList<QAction*>& actions) {
  std::multimap<QString, QAction*> items;
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu()) {
      items.merge(ItemsOfMenus(menu->actions()));
    } else if (!action->isSeparator()) {
      items.emplace(action->objectName(), action);
    }
  }
  return items;
}

// Every command registered, by the window's objects or by the bar, is one
// item in the menus, with its text, shortcut and check mark; every item is
// a registered command.
TEST_F(MenuBarTest, EveryRegisteredCommandIsOneItemWithItsTextAndShortcut) {
  auto* bar = qobject_cast<MainMenuBar*>(window->menuBar());
  ASSERT_NE(bar, nullptr);
  const std::multimap<QString, QAction*> items = ItemsOfMenus(bar->actions());
  std::vector<const MenuCommand*> commands;
  for (const MenuCommands* owner : {&window->Commands(), &bar->OwnCommands()}) {
    for (const MenuCommand& command : owner->All()) commands.push_back(&command);
  }
  for (const MenuCommand* command : commands) {
    SCOPED_TRACE(command->Id.toStdString());
    ASSERT_EQ(items.count(command->Id), 1u);
    const QAction* item = items.find(command->Id)->second;
    EXPECT_EQ(item, bar->ItemOf(command->Id));
    EXPECT_EQ(item->text(), command->Text);
    EXPECT_EQ(item->shortcut().toString(), command->Shortcut.section(QStringLiteral("; "), 0, 0));
    EXPECT_EQ(item->isCheckable(), static_cast<bool>(command->Checked));
  }
  EXPECT_EQ(items.size(), commands.size());
  // A name is registered once, by one owner.
  EXPECT_THROW(window->Commands().Register({.Id = QStringLiteral("ViewPause")}), std::logic_error);
  EXPECT_THROW(bar->OwnCommands().Register({.Id = QStringLiteral("EditCopy")}), std::logic_error);
}

// Choosing each of the program's items runs that command's own handler, as
// what it does shows; a command of the program's with no case here fails.
TEST_F(MenuBarTest, ChoosingEachProgramItemRunsItsHandler) {
  SetDocsSearchFolders({"/nonexistent-corvanel-folder"});
  ShowActive();
  bool placeAsked = false;
  const auto playOn = [this](int tab, int topic) {
    SelectTab(tab);
    if (topic >= 0) window->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(topic);
  };
  const auto zoom = [this] { return window->ZoomPercent(); };
  int zoomBefore = 0;
  const struct Case {
    const char* item;
    std::function<void()> arrange;
    std::function<bool()> ran;
  } cases[] = {
      {"FileSaveDiagram", [] {},
       [&] { return messages.value(0) == "Picture can't be saved from this tab panel."; }},
      {"FilePrintDiagram", [] {}, [&] { return printDocNames.size() == 1; }},
      {"ViewPlayDays", [&] { playOn(kEarthOrbitTab, -1); },
       [&] { return window->Player().IsPlaying() && window->Player().Kind() == PlayKind::Days; }},
      {"ViewPlayHours", [&] { playOn(kApplicationsTab, kSundials); },
       [&] { return window->Player().IsPlaying() && window->Player().Kind() == PlayKind::Hours; }},
      {"ViewPause", [&] { window->Player().Play(PlayKind::Days); },
       [&] { return !window->Player().IsPlaying(); }},
      {"ViewSpeedSlow", [] {}, [&] { return window->Player().Speed() == PlaySpeed::Slow; }},
      {"ViewSpeedFast", [] {}, [&] { return window->Player().Speed() == PlaySpeed::Fast; }},
      {"ViewSpeedNormal", [] {}, [&] { return window->Player().Speed() == PlaySpeed::Normal; }},
      {"ViewPlace",
       [&] {
         QTimer::singleShot(0, [&] {
           auto* dialog = qobject_cast<PlaceDialog*>(QApplication::activeModalWidget());
           placeAsked = dialog != nullptr;
           if (dialog != nullptr) dialog->reject();
         });
       },
       [&] { return placeAsked; }},
      {"ViewClockTime",
       [&] {
         window->PlaceControl().SetPlace({"Quito", -0.18, -78.47, "America/Guayaquil"});
       },
       [&] { return window->PlaceControl().ClockTimeShown(); }},
      {"ViewFullScreen", [] {}, [&] { return window->isFullScreen(); }},
      {"ViewZoomIn", [&] { zoomBefore = zoom(); }, [&] { return zoom() > zoomBefore; }},
      {"ViewZoomOut", [&] { zoomBefore = zoom(); }, [&] { return zoom() < zoomBefore; }},
      {"ViewActualSize", [&] { window->SetZoom(150, CorvanelWindow::ZoomKeeps::Window); },
       [&] { return zoom() == 100; }},
      {"ViewFitToWindow", [&] { window->resize(window->size() * 1.3); },
       [&] { return zoom() > 100; }},
  };
  // The document commands: each says its own document is missing.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const SupportDocument& document : SupportDocumentTable()) {
    all.push_back({document.Item, [] {},
                   [&, name = QString::fromUtf8(document.Name)] {
                     return messages.value(0) == name +
                                                     " file is not present. Please check "
                                                     "application files.";
                   }});
  }
  QStringList covered;
  for (const Case& c : all) {
    SCOPED_TRACE(c.item);
    covered << c.item;
    messages.clear();
    printDocNames.clear();
    c.arrange();
    QAction* item = Item(c.item);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(c.ran());
    window->Player().Pause();
    if (window->isFullScreen()) item->trigger();
  }
  window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
  for (const MenuCommand& command : window->Commands().All()) {
    EXPECT_TRUE(covered.contains(command.Id)) << "no case for " << command.Id.toStdString();
  }
}

// Each of the eight items reaches its own handler through its name: with no
// "docs" folder every one answers with its own message, in menu order.
TEST_F(MenuBarTest, EveryProgramItemReachesItsOwnHandler) {
  SetDocsSearchFolders({"/nonexistent-corvanel-folder"});
  const struct {
    const char* item;
    const char* message;
  } items[] = {
      {"FileSaveDiagram", "Picture can't be saved from this tab panel."},
      {"ChallengesDeclinationCircleChallenges1",
       "Declination Circle Challenges #1 file is not present. Please check application files."},
      {"ChallengesDeclinationCircleChallenge2",
       "Declination Circle Challenges #2 file is not present. Please check application files."},
      {"ChallengesEarthsSeasons",
       "Earth Seasons file is not present. Please check application files."},
      {"SupportDocumentsKeyTerms",
       "Key Terms file is not present. Please check application files."},
      {"SupportDocumentsUsingDeclinationCircles",
       "Using Declination Circles file is not present. Please check application files."},
      {"SupportDocumentsTimeandDeclinationCircles",
       "Calculating Time With Declination Circles file is not present. Please check application "
       "files."},
      {"SupportDocumentsBeamSpreadandEnergyBudgets",
       "Beam Spread and Energy Budget file is not present. Please check application files."},
  };
  for (const auto& entry : items) {
    SCOPED_TRACE(entry.item);
    messages.clear();
    QAction* action = Item(entry.item);
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(messages, QStringList{entry.message});
  }
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(MenuBarTest, QuitItemEndsTheRunWithZero) {
  QTimer::singleShot(0, [] { Item("FileQuit")->trigger(); });
  // Ends a run that nothing quit, with a code no quit uses.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(test_support::kPatience);
  EXPECT_EQ(QCoreApplication::exec(), 0) << "99: Quit did not end the run";
}

// The editing items act on the text area with the focus and on nothing else.
TEST_F(MenuBarTest, EditItemsActOnTheFocusedTextArea) {
  QWidget host;
  auto* area = new QTextEdit(&host);
  auto* other = new QTextEdit(&host);
  host.show();
  host.activateWindow();
  QApplication::setActiveWindow(&host);
  area->setPlainText("Sun and Earth");
  other->setPlainText("untouched");
  area->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), area);

  Item("EditSelmectAll")->trigger();
  EXPECT_EQ(area->textCursor().selectedText(), "Sun and Earth");
  Item("EditCopy")->trigger();
  Item("EditClear")->trigger();
  EXPECT_EQ(area->toPlainText(), "");
  Item("EditPaste")->trigger();
  Item("EditPaste")->trigger();
  EXPECT_EQ(area->toPlainText(), "Sun and EarthSun and Earth");
  Item("EditUndo")->trigger();
  EXPECT_EQ(area->toPlainText(), "Sun and Earth");
  Item("EditSelmectAll")->trigger();
  Item("EditCut")->trigger();
  EXPECT_EQ(area->toPlainText(), "");
  EXPECT_EQ(other->toPlainText(), "untouched");

  // Without a focused text area nothing happens.
  area->setPlainText("kept");
  area->selectAll();
  area->clearFocus();
  other->clearFocus();
  QApplication::processEvents();
  ASSERT_EQ(qobject_cast<QTextEdit*>(QApplication::focusWidget()), nullptr);
  Item("EditClear")->trigger();
  Item("EditCut")->trigger();
  Item("EditPaste")->trigger();
  EXPECT_EQ(area->toPlainText(), "kept");
  EXPECT_EQ(other->toPlainText(), "untouched");
}

// The program's own text areas: a challenge text area of the main window and
// the Big Ideas text, each served while it has the focus. Undo brings back
// the styled introduction that Delete took away.
TEST_F(MenuBarTest, EditItemsServeTheProgramsTextAreas) {
  BigIdeasWindow* bigIdeas = BigIdeasWindow::BigIdeasWindowInstance();
  SetStyledText(bigIdeas->BigIdeasTextArea(), "Big Ideas\r\rThe Sun.", "Helvetica", 20);
  const struct {
    QWidget* window;
    QTextEdit* area;
  } cases[] = {
      {window, window->Control<QTextEdit>("ChallengeTextAreaA")},
      {bigIdeas, bigIdeas->BigIdeasTextArea()},
  };
  SelectTab(kEarthOrbitTab);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area->objectName().toStdString());
    c.window->show();
    c.window->activateWindow();
    QApplication::setActiveWindow(c.window);
    c.area->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.area);

    const QString text = c.area->toPlainText();
    ASSERT_FALSE(text.isEmpty());
    Item("EditSelmectAll")->trigger();
    EXPECT_EQ(c.area->textCursor().selectedText(),
              QString(text).replace('\n', QChar::ParagraphSeparator));
    Item("EditClear")->trigger();
    EXPECT_TRUE(c.area->toPlainText().isEmpty());
    Item("EditUndo")->trigger();
    EXPECT_EQ(c.area->toPlainText(), text);
  }
  bigIdeas->hide();
}

// With nothing copied yet the X11 clipboard holds data of no format at all:
// Edit > Paste, Ctrl+V and the insert path itself leave each of the six text
// areas as it was, and a real paste still goes in.
TEST_F(MenuBarTest, PasteWithNothingCopiedLeavesEveryTextAreaAsItWas) {
  BigIdeasWindow* bigIdeas = BigIdeasWindow::BigIdeasWindowInstance();
  SetStyledText(bigIdeas->BigIdeasTextArea(), "Big Ideas\r\rThe Sun.", "Helvetica", 20);
  const struct {
    int tab;
    QWidget* window;
    QTextEdit* area;
  } cases[] = {
      {kEarthOrbitTab, window, window->Control<QTextEdit>("ChallengeTextAreaA")},
      {kEarthViewTab, window, window->Control<QTextEdit>("ChallengeTextAreaB")},
      {kDailyTrendsTab, window, window->Control<QTextEdit>("ChallengeTextAreaC")},
      {kYearlyTrendsTab, window, window->Control<QTextEdit>("ChallengeTextAreaD")},
      {kApplicationsTab, window, window->Control<QTextEdit>("ChallengeTextAreaE")},
      {kOverviewTab, bigIdeas, bigIdeas->BigIdeasTextArea()},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area->objectName().toStdString());
    auto* area = qobject_cast<TextArea*>(c.area);
    ASSERT_NE(area, nullptr);
    SelectTab(c.tab);
    c.window->show();
    c.window->activateWindow();
    QApplication::setActiveWindow(c.window);
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), area);
    const QString text = area->toPlainText();

    clipboard->setMimeData(new QMimeData);  // the clipboard owns it
    Item("EditPaste")->trigger();
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(area, &ctrlV);
    QMimeData empty;
    area->insertFromMimeData(&empty);
    area->insertFromMimeData(nullptr);
    EXPECT_EQ(area->toPlainText(), text);

    clipboard->setText("Sun");
    Item("EditPaste")->trigger();
    EXPECT_EQ(area->toPlainText(), text + "Sun");
    Item("EditUndo")->trigger();
    EXPECT_EQ(area->toPlainText(), text);
  }
  clipboard->clear();
  bigIdeas->hide();
}

// The longest the window works without answering, from the start of the
// action until `settle` after it: each answer a tick of a timer a
// millisecond apart, the text laid out in steps between them. The work is
// timed by the thread's own clock, which the turns a busy machine gives
// other programs do not stretch.
std::chrono::milliseconds LongestWithoutAnswer(const std::function<void()>& action,
                                               std::chrono::milliseconds settle) {
  using std::chrono::nanoseconds;
  using test_support::ThreadWork;
  nanoseconds last = ThreadWork();
  nanoseconds longest{0};
  const auto answer = [&] {
    const nanoseconds now = ThreadWork();
    longest = std::max(longest, now - last);
    last = now;
  };
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, answer);
  tick.start();
  action();
  answer();
  QElapsedTimer acted;
  acted.start();
  while (nanoseconds(acted.nsecsElapsed()) < settle) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(longest);
}

// A paste far past what a text area holds is cut there and said, and one
// undo takes it back; the window then answers each zoom step within ten
// seconds, whatever the text's shape: prose, one word of ten million
// letters, twenty thousand short lines (the text laid out again once a
// step, not once a line). Each had held the window for minutes; now a
// step takes about a second at most, under the sanitizers.
TEST_F(MenuBarTest, ABigPasteIsCutAndSaidAndTheWindowAnswersEachZoomStep) {
  constexpr int kMost = TextArea::kMostCharacters;
  const QString sentence = "The Sun stands highest at noon when it crosses the meridian. ";
  const struct {
    const char* Name;
    QString Pasted;
  } cases[] = {
      {"ten megabytes of prose",
       (sentence.repeated(8) + "\n").repeated(10'000'000 / (8 * sentence.size() + 1))},
      {"one word", QString(10'000'000, 'x')},
      {"short lines", QString("x\n").repeated(20'000)},
  };
  ShowActive();
  SelectTab(kEarthOrbitTab);
  auto* area = window->Control<TextArea>("ChallengeTextAreaA");
  area->setFocus();
  const QString before = area->toPlainText();
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    messages.clear();
    area->selectAll();
    clipboard->setText(c.Pasted);
    Item("EditPaste")->trigger();
    QApplication::processEvents();
    const bool cut = c.Pasted.size() > kMost;
    EXPECT_EQ(area->toPlainText(), c.Pasted.left(kMost));
    EXPECT_EQ(messages, cut ? QStringList{"This text area holds at most 100,000 characters. Only "
                                          "the first 100,000 characters of the pasted text were "
                                          "added."}
                            : QStringList{});
    for (const char* step : {"ViewZoomOut", "ViewZoomIn"}) {
      EXPECT_LT(
          LongestWithoutAnswer([&] { Item(step)->trigger(); }, std::chrono::milliseconds(300)),
          std::chrono::seconds(10))
          << step;
    }
    Item("EditUndo")->trigger();
    EXPECT_EQ(area->toPlainText(), before);
  }
  clipboard->clear();
}

// Every menu of the bar has an Alt letter of its own; F10 opens the first
// menu at its first row, heard with the menu's name, and leaves the menus
// again; F11 is told as the
// window it leaves ("Full screen", "Window").
TEST_F(MenuBarTest, EveryMenuHasItsAltLetterAndF10OpensTheFirst) {
  QStringList letters;
  for (QAction* menu : window->menuBar()->actions()) {
    const qsizetype mark = menu->text().indexOf('&');
    ASSERT_GE(mark, 0) << menu->text().toStdString();
    letters << menu->text().mid(mark + 1, 1).toLower();
  }
  letters.removeDuplicates();
  EXPECT_EQ(letters.size(), window->menuBar()->actions().size());

  QStringList told;
  const ReaderLink previous =
      ReplaceReaderLink({[] { return true; }, [](QWidget*) {},
                         [&](QWidget*, const QString& text) { told << text; }, [](QWidget*) {}});
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->Control<QComboBox>("OrbitViewPopupMenu")->setFocus();
  QTest::keyClick(window, Qt::Key_F10);
  QMenu* file = window->menuBar()->actions().first()->menu();
  EXPECT_TRUE(file->isVisible());
  ASSERT_NE(file->activeAction(), nullptr);
  EXPECT_EQ(file->activeAction()->objectName(), "FileSaveDiagram");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(file->activeAction())->text(QAccessible::Name),
            "File menu, Save Diagram");
  // On to the next menu with Right, as after Alt+F; Escape twice leaves
  // the bar, the focus where it was.
  QTest::keyClick(file, Qt::Key_Right);
  QMenu* edit = window->menuBar()->actions().at(1)->menu();
  EXPECT_FALSE(file->isVisible());
  EXPECT_TRUE(edit->isVisible());
  QTest::keyClick(edit, Qt::Key_Escape);
  QTest::keyClick(window->menuBar(), Qt::Key_Escape);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->Control<QComboBox>("OrbitViewPopupMenu"));
  // F10 again leaves the menus at once, from an open menu (a submenu
  // included) or from the bar left active by Escape.
  const struct {
    const char* Way;
    int Escapes;  // pressed in the menus after F10 opened the first
    bool Submenu;
  } kWaysOut[] = {{"from the open menu", 0, false},
                  {"from a submenu", 0, true},
                  {"from the active bar", 1, false}};
  for (const auto& way : kWaysOut) {
    SCOPED_TRACE(way.Way);
    QTest::keyClick(window, Qt::Key_F10);
    ASSERT_TRUE(file->isVisible());
    if (way.Submenu) {
      QTest::keyClick(file, Qt::Key_Right);  // on to Edit
      QMenu* view = window->menuBar()->actions().at(2)->menu();
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
      ASSERT_TRUE(view->isVisible());
      QMenu* submenu = nullptr;
      for (QAction* row : view->actions()) {
        if (row->menu() != nullptr && row->isVisible()) submenu = row->menu();
      }
      ASSERT_NE(submenu, nullptr);
      view->setActiveAction(submenu->menuAction());
      QTest::keyClick(view, Qt::Key_Right);
      ASSERT_TRUE(submenu->isVisible());
    }
    for (int i = 0; i < way.Escapes; ++i) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    QWidget* keys = QApplication::activePopupWidget();
    QTest::keyClick(keys != nullptr ? keys : window->menuBar(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(window->menuBar()->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), window->Control<QComboBox>("OrbitViewPopupMenu"));
  }
  // In a pop-up menu's open list F10 opens no menu over it.
  auto* views = window->Control<QComboBox>("OrbitViewPopupMenu");
  views->showPopup();
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), list);
  EXPECT_FALSE(file->isVisible());
  views->hidePopup();

  QTest::keyClick(window, Qt::Key_F11);
  QTest::keyClick(window, Qt::Key_F11);
  ReplaceReaderLink(previous);
  EXPECT_EQ(told, (QStringList{"Full screen", "Window"}));
}

}  // namespace
}  // namespace corvanel
