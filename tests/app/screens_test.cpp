// The window never leaves its screen by a zoom: on a 1280 x 800 laptop, the
// free area of a 1366 x 768 one, a 2560 x 1440 desktop and a 3840 x 2160
// projector (the test platform's four screens, each window framed), a zoom
// asked for at start-up, Zoom In to the top, Ctrl with the wheel and Fit to
// Window in a maximised window given back each leave the whole frame inside
// the screen's available area, with a smallest size that fits there too; a
// zoom that was lowered says so. Menus and dialogs grow with the zoom.
#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEngine>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/big_ideas_window.h"
#include "app/full_screen.h"
#include "app/main_menu_bar.h"
#include "app/open_handler.h"
#include "app/place_dialog.h"
#include "app/window_fit.h"
#include "app/window_zoom.h"
#include "app/zoom.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/system_services.h"
#include "shell_fixture.h"
#include "support/waiting.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::Reached;

// The texts a widget draws, as it hands them to the paint engine (never
// its glyphs' pixels).
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  QStringList Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 1;
    }
  }

 private:
  struct Engine : QPaintEngine {
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // (The base engine's two polygon calls call each other.)
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
  };
  QSize size_;
  mutable Engine engine_;
};

class ScreensTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ShowActive();
  }

  void TearDown() override {
    window->setWindowState(Qt::WindowNoState);
    window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
    QApplication::processEvents();
    ShellTest::TearDown();
  }

  static QScreen* Screen(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == name) return screen;
    }
    return nullptr;
  }

  // The window small, near the screen's corner, as a user leaves it.
  void PutOn(const QScreen& screen) {
    window->setWindowState(Qt::WindowNoState);
    window->SetZoom(kZoomMinimum, CorvanelWindow::ZoomKeeps::Window);
    SetContentSize(*window, ZoomedRect({0, 0, 1024, 756}, kZoomMinimum / 100.0).size());
    window->move(screen.availableGeometry().topLeft() + QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_EQ(window->screen(), &screen);
  }

  static void Trigger(const char* item) {
    MainMenuBar::MainMenuBarInstance()->findChild<QAction*>(item)->trigger();
    QApplication::processEvents();
  }

  void WheelAway(int notches) {
    Canvas* over = window->CanvasControl("IntroductionCanvas");
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::sendEvent(over, &turn);
    QApplication::processEvents();
  }
};

TEST_F(ScreensTest, EveryWayToZoomKeepsTheWholeWindowOnItsScreen) {
  const char* const screens[] = {"laptop", "laptop free area", "desktop", "projector"};
  const struct {
    const char* way;
    bool toTheTop;  // asks for more than fits
    std::function<void(QScreen&)> act;
  } ways[] = {
      {"--zoom 300", true,
       [this](QScreen& screen) {
         PlaceOnScreen(*window, FitWindowAtStart(*window, &screen, 300));
         QApplication::processEvents();
       }},
      {"Zoom In to the top", true,
       [](QScreen&) {
         for (int i = 0; i < 14; ++i) Trigger("ViewZoomIn");
       }},
      {"Ctrl with the wheel", true, [this](QScreen&) { WheelAway(14); }},
      {"Fit to Window maximised, then given back", false,
       [this](QScreen&) {
         window->setWindowState(Qt::WindowMaximized);
         QApplication::processEvents();
         Trigger("ViewFitToWindow");
         window->setWindowState(Qt::WindowNoState);
         QApplication::processEvents();
       }},
  };
  for (const char* name : screens) {
    QScreen* screen = Screen(QString::fromLatin1(name));
    ASSERT_NE(screen, nullptr) << name;
    const QRect available = screen->availableGeometry();
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << name << ", " << way.way);
      PutOn(*screen);
      window->ShowStatus(QString());
      way.act(*screen);
      const int shown = window->ZoomPercent();
      EXPECT_GT(shown, kZoomMinimum);
      EXPECT_TRUE(available.contains(window->frameGeometry()))
          << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
          << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " at "
          << shown << "%";
      const QSize smallest = window->minimumSize().grownBy(FrameMargins(*window));
      EXPECT_LE(smallest.width(), available.width());
      EXPECT_LE(smallest.height(), available.height());
      // Not a step more would fit: Zoom In says so and stays; a reader
      // hears why, once, in words.
      if (way.toTheTop && shown < kZoomMaximum) {
        test_support::ToldToReaders reader;
        Trigger("ViewZoomIn");
        EXPECT_EQ(window->ZoomPercent(), shown);
        EXPECT_EQ(window->StatusMessage(), ZoomNotFittingMessage(ZoomInStep(shown), shown));
        EXPECT_EQ(reader.told, QStringList{QStringLiteral("Zoom %1 percent does not fit this "
                                                          "screen, %2 percent")
                                               .arg(ZoomInStep(shown))
                                               .arg(shown)});
        // A zoom taken next takes the message away.
        Trigger("ViewZoomOut");
        EXPECT_EQ(window->StatusMessage(), QString());
      }
    }
  }
}

// The window open on a screen (the free area in its normal state, the
// whole screen in full screen), each other window the program shows lies
// whole inside the screen's free area, at every zoom the main window can
// take there, up to full screen's: Big Ideas, the Place dialog, the Save
// and Print dialogs and a message box.
TEST_F(ScreensTest, EveryWindowStaysInsideItsScreenAtEveryZoom) {
  const auto inside = [](const QRect& area, const QWidget& shown) {
    const QRect frame = shown.frameGeometry();
    return testing::AssertionResult(area.contains(frame))
           << shown.metaObject()->className() << " " << frame.x() << "," << frame.y() << " "
           << frame.width() << "x" << frame.height() << " in " << area.x() << "," << area.y() << " "
           << area.width() << "x" << area.height();
  };
  // A modal dialog of Qt's own, looked at as it shows, then closed.
  const auto dialogShown = [](const std::function<void()>& open) {
    const SystemServices fakes = ReplaceSystemServices(SystemServices{});
    QRect frame;
    QTimer::singleShot(0, [&frame] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      frame = dialog->frameGeometry();
      dialog->close();
    });
    open();
    ReplaceSystemServices(fakes);
    return frame;
  };
  // Each window's frame as it shows, and the free area of its screen.
  const auto ofMain = [this](const QRect& frame) {
    return std::pair(frame, window->screen()->availableGeometry());
  };
  const struct {
    const char* name;
    std::function<std::pair<QRect, QRect>()> show;
  } windows[] = {
      {"Big Ideas",
       [] {
         BigIdeasWindow* ideas = BigIdeasWindow::BigIdeasWindowInstance();
         ideas->show();
         QApplication::processEvents();
         const std::pair shown(ideas->frameGeometry(), ideas->screen()->availableGeometry());
         ideas->hide();
         return shown;
       }},
      {"Place",
       [&] {
         PlaceDialog place(window, {}, std::nullopt);
         place.show();
         QApplication::processEvents();
         return ofMain(place.frameGeometry());
       }},
      {"a message",
       [&] {
         QMessageBox message(QMessageBox::NoIcon, "Corvanel",
                             "The diagram could not be saved: the folder cannot be written to. "
                             "Choose another folder, or ask for the right to write to this one.",
                             QMessageBox::Ok, window);
         message.show();
         QApplication::processEvents();
         return ofMain(message.frameGeometry());
       }},
      {"Save Diagram",
       [&] {
         return ofMain(dialogShown([this] {
           SaveQuestion question{{"PNG image (*.png)"}, QDir::temp().filePath("d.png"), true};
           AskSavePicturePath(window, question);
         }));
       }},
      {"Print Diagram",
       [&] { return ofMain(dialogShown([this] { window->FilePrintDiagram_Action(); })); }},
  };
  SelectTab(kEarthOrbitTab);
  for (const char* name : {"laptop", "laptop free area", "desktop", "projector"}) {
    QScreen* screen = Screen(QString::fromLatin1(name));
    ASSERT_NE(screen, nullptr) << name;
    const QRect available = screen->availableGeometry();
    const int fullScreenZoom = FillingZoom(
        screen->geometry().size(), WindowChrome{window->Zooming().MenuBarDesignHeight(), {}});
    std::vector<int> zooms;
    for (const int step : kZoomSteps) {
      if (step < fullScreenZoom) zooms.push_back(step);
    }
    zooms.push_back(0);  // full screen's
    for (const int zoom : zooms) {
      SCOPED_TRACE(testing::Message() << name << " at " << zoom << " (0: full screen)");
      PutOn(*screen);
      if (zoom == 0) {
        Trigger("ViewFullScreen");
        ASSERT_TRUE(window->FullScreenMode().Shown());
        EXPECT_TRUE(inside(screen->geometry(), *window));
      } else {
        window->Zooming().Choose(zoom, CorvanelWindow::ZoomKeeps::Layout);
        QApplication::processEvents();
        if (window->ZoomPercent() != zoom) continue;  // the main window does not fit
        EXPECT_TRUE(inside(available, *window));
      }
      for (const auto& shown : windows) {
        const auto [frame, area] = shown.show();
        EXPECT_TRUE(area.contains(frame))
            << shown.name << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " at " << window->ZoomPercent() << "%";
      }
      if (zoom == 0) Trigger("ViewFullScreen");
    }
  }
}

// Given back from maximised and from full screen, on every screen, the
// window is where the user left it, at its size; one left half below the
// screen's foot comes back whole, its frame standing on the foot.
TEST_F(ScreensTest, MaximisedOrFullScreenWindowComesBackWhereTheUserLeftIt) {
  const struct {
    const char* way;
    std::function<void()> there, back;
  } ways[] = {
      {"maximise, restore", [this] { window->setWindowState(Qt::WindowMaximized); },
       [this] { window->setWindowState(Qt::WindowNoState); }},
      {"full screen, back", [] { Trigger("ViewFullScreen"); }, [] { Trigger("ViewFullScreen"); }},
  };
  for (const char* name : {"laptop", "laptop free area", "desktop", "projector"}) {
    QScreen* screen = Screen(QString::fromLatin1(name));
    ASSERT_NE(screen, nullptr) << name;
    const QRect available = screen->availableGeometry();
    for (const auto& way : ways) {
      for (const bool halfBelow : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << name << ", " << way.way << (halfBelow ? ", half below" : ""));
        PutOn(*screen);
        const QSize frameSize = window->frameGeometry().size();
        window->move(available.left() + 97, halfBelow ? available.bottom() - frameSize.height() / 2
                                                      : available.top() + 53);
        QApplication::processEvents();
        const QRect left = window->frameGeometry();
        way.there();
        QApplication::processEvents();
        ASSERT_NE(window->frameGeometry(), left);
        way.back();
        ASSERT_TRUE(Reached([this] { return !window->FullScreenMode().Settling(); },
                            "the window's return to its place over"));
        if (halfBelow) {
          EXPECT_EQ(window->frameGeometry(),
                    QRect(left.left(), available.bottom() + 1 - left.height(), left.width(),
                          left.height()));
        } else {
          EXPECT_EQ(window->frameGeometry(), left);
        }
        EXPECT_EQ(window->ZoomPercent(), kZoomMinimum);
      }
    }
  }
}

// A start-up zoom that fits is taken and says nothing; one that does not is
// lowered to the largest that fits (a step, or the zoom at which the
// designed window fills the screen), and the status bar says which.
TEST_F(ScreensTest, AStartUpZoomThatDoesNotFitIsLoweredAndSaid) {
  const struct {
    const char* screen;
    int asked;
    int shown;
  } cases[] = {
      {"laptop", 150, 110},           {"laptop", 90, 90},      {"laptop free area", 125, 100},
      {"laptop free area", 100, 100}, {"desktop", 175, 175},   {"desktop", 250, 185},
      {"projector", 300, 278},        {"projector", 250, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " asked " << c.asked);
    QScreen* screen = Screen(QString::fromLatin1(c.screen));
    ASSERT_NE(screen, nullptr);
    PutOn(*screen);
    window->ShowStatus(QString());
    PlaceOnScreen(*window, FitWindowAtStart(*window, screen, c.asked));
    QApplication::processEvents();
    EXPECT_EQ(window->ZoomPercent(), c.shown);
    EXPECT_EQ(window->StatusMessage(),
              c.asked == c.shown ? QString() : ZoomNotFittingMessage(c.asked, c.shown));
    EXPECT_TRUE(screen->availableGeometry().contains(window->frameGeometry()));
    // Said where it covers nothing of the content, whole.
    if (c.asked != c.shown) {
      const auto* said = window->findChild<QLabel*>("WindowStatus");
      ASSERT_NE(said, nullptr);
      ASSERT_TRUE(said->isVisible());
      const QRect content(window->Content()->mapTo(window, QPoint()), window->Content()->size());
      EXPECT_FALSE(QRect(said->mapTo(window, QPoint()), said->size()).intersects(content));
      EXPECT_GE(said->width(), said->sizeHint().width());
    }
  }
}

// Once the desktop's frame is round the shown window, the start-up choice
// is made again with it: a zoom the title bar's allowance kept too low is
// raised to the largest that fits (never above one asked for or
// remembered), one too high is lowered, and the whole frame stays on the
// screen. The guess's message goes where the zoom asked for now shows.
TEST_F(ScreensTest, StartUpZoomChosenAgainWithTheRealFrame) {
  const struct {
    const char* screen;
    int guessed;
    std::optional<int> asked;
    int remembered;
    int shown;
  } cases[] = {
      {"laptop", 98, std::nullopt, 100, 100},
      {"laptop", 80, std::nullopt, 90, 90},
      {"laptop", 80, 90, 100, 90},
      {"laptop", 98, 150, 100, 110},
      {"laptop free area", 100, std::nullopt, 100, 94},
      {"projector", 250, std::nullopt, 300, 278},
  };
  const int rememberedBefore = RememberedZoom();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " guessed " << c.guessed << " asked "
                                    << c.asked.value_or(0) << " remembered " << c.remembered);
    QScreen* screen = Screen(QString::fromLatin1(c.screen));
    ASSERT_NE(screen, nullptr);
    PutOn(*screen);
    RememberZoom(c.remembered);
    window->SetZoom(c.guessed, CorvanelWindow::ZoomKeeps::Layout);
    window->ShowStatus(c.asked ? ZoomNotFittingMessage(*c.asked, c.guessed) : QString());
    QApplication::processEvents();
    FitAgainOnceFramed(*window, c.asked);
    QApplication::processEvents();
    EXPECT_EQ(window->ZoomPercent(), c.shown);
    EXPECT_EQ(window->StatusMessage(), !c.asked || *c.asked == c.shown
                                           ? QString()
                                           : ZoomNotFittingMessage(*c.asked, c.shown));
    EXPECT_TRUE(screen->availableGeometry().contains(window->frameGeometry()));
  }
  RememberZoom(rememberedBefore);
}

// At 250% every row of every menu shows its whole text: the rows are as
// wide as their scaled text and what the style puts beside it.
TEST_F(ScreensTest, EveryMenuRowShowsItsWholeTextAt250) {
  PutOn(*Screen("projector"));
  window->SetZoom(250, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
  ASSERT_GE(menus.size(), 5);
  for (QMenu* menu : menus) {
    SCOPED_TRACE(menu->objectName().toStdString());
    menu->popup(Screen("projector")->geometry().topLeft() + QPoint(100, 100));
    QApplication::processEvents();
    TextRecorder drawn(menu->size());
    menu->render(&drawn);
    // An underlined key letter is drawn as a piece of its own.
    const QString all = drawn.Texts().join(QString());
    for (const QAction* item : menu->actions()) {
      if (item->isSeparator() || item->text().isEmpty()) continue;
      const QString text = item->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
      EXPECT_TRUE(all.contains(text))
          << text.toStdString() << " drawn as " << drawn.Texts().join(" | ").toStdString();
    }
    menu->hide();
  }
}

// At 283% on the projector the menu bar, its menus and the dialogs grow
// with the zoom (Qt's own dialogs through the application's font); back at
// 100% each is exactly as it was.
TEST_F(ScreensTest, MenusAndDialogsFollowTheZoom) {
  PutOn(*Screen("projector"));
  window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  QMenuBar* bar = window->menuBar();
  auto* viewMenu = bar->findChild<QMenu*>("ViewMenu");
  const QSize barBefore = bar->sizeHint();
  const QSize menuBefore = viewMenu->sizeHint();
  const QFont fontBefore = QApplication::font();
  auto dialogSize = [this] {
    PlaceDialog place(window, {}, std::nullopt);
    place.show();
    QApplication::processEvents();
    return place.size();
  };
  const QSize placeBefore = dialogSize();
  auto messageFont = [] {
    QMessageBox message(QMessageBox::NoIcon, "Corvanel", "The file could not be written.");
    return QFontInfo(message.font()).pixelSize();
  };
  const int messageBefore = messageFont();
  // Two sentences, wrapped as the box is wide: in as many lines at any zoom.
  auto messageLines = [] {
    QMessageBox message(QMessageBox::NoIcon, "Corvanel",
                        "The diagram could not be saved: the folder cannot be written to. "
                        "Choose another folder, or ask for the right to write to this one.");
    message.show();
    QApplication::processEvents();
    const auto* text = message.findChild<QLabel*>("qt_msgbox_label");
    return text->height() / text->fontMetrics().lineSpacing();
  };
  const int linesBefore = messageLines();
  // The program's real Save dialog, as it opens, then cancelled.
  // Its size; and whether its side bar and its columns are as wide as
  // their texts, though they were last closed at 100%.
  bool saveTextsWhole = false;
  auto saveDialogSize = [this, &saveTextsWhole] {
    const SystemServices fakes = ReplaceSystemServices(SystemServices{});
    QSize shown;
    QTimer::singleShot(0, [&shown, &saveTextsWhole] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      shown = dialog->size();
      auto* sidebar = dialog->findChild<QListView*>("sidebar");
      auto* files = dialog->findChild<QTreeView*>("treeView");
      saveTextsWhole = sidebar != nullptr && files != nullptr &&
                       sidebar->viewport()->width() >= sidebar->sizeHintForColumn(0);
      for (int column = 0; files != nullptr && column < files->header()->count(); ++column) {
        saveTextsWhole = saveTextsWhole && files->header()->sectionSize(column) >=
                                               files->header()->sectionSizeHint(column);
      }
      dialog->close();
    });
    SaveQuestion question{{"PNG image (*.png)"}, QDir::temp().filePath("diagram.png"), true};
    AskSavePicturePath(window, question);
    ReplaceSystemServices(fakes);
    return shown;
  };
  const QSize saveBefore = saveDialogSize();
  ASSERT_FALSE(saveBefore.isEmpty());

  window->SetZoom(283, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  EXPECT_NEAR(bar->sizeHint().height(), barBefore.height() * 2.83, 3);
  EXPECT_NEAR(viewMenu->sizeHint().height(), menuBefore.height() * 2.83, menuBefore.height() * 0.1);
  // Some of its margins are the desktop's few pixels.
  EXPECT_GT(viewMenu->sizeHint().width(), menuBefore.width() * 2.83 * 0.8);
  EXPECT_EQ(dialogSize(), ZoomedRect(QRect(QPoint(), placeBefore), 2.83)
                              .size()
                              .boundedTo(window->screen()->availableGeometry().size()));
  EXPECT_NEAR(messageFont(), messageBefore * 2.83, 1);
  EXPECT_LE(messageLines(), linesBefore + 1);
  // The Save dialog as roomy for its text as at 100%, not a few rows; its
  // side bar says "Computer", not "Compu…".
  EXPECT_EQ(saveDialogSize(), ZoomedRect(QRect(QPoint(), saveBefore), 2.83)
                                  .size()
                                  .boundedTo(window->screen()->availableGeometry().size()));
  EXPECT_TRUE(saveTextsWhole);

  window->SetZoom(100, CorvanelWindow::ZoomKeeps::Layout);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::font(), fontBefore);
  EXPECT_EQ(bar->sizeHint(), barBefore);
  EXPECT_EQ(viewMenu->sizeHint(), menuBefore);
  EXPECT_EQ(dialogSize(), placeBefore);
  EXPECT_EQ(messageFont(), messageBefore);
  EXPECT_EQ(saveDialogSize(), saveBefore);
}

}  // namespace
}  // namespace corvanel
