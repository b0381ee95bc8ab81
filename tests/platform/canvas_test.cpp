#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/graphics.h"

namespace corvanel {
namespace {

void Press(Canvas& canvas, QEvent::Type type, QPointF pos) {
  QMouseEvent event(type, pos, canvas.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&canvas, &event);
}

TEST(CanvasTest, PaintOnDrawsTheBackdropThenRunsHandlersInOrder) {
  Canvas canvas;
  canvas.resize(300, 200);
  QImage backdrop(10, 10, QImage::Format_RGB32);
  backdrop.fill(Qt::blue);
  canvas.SetBackdrop(&backdrop);
  std::vector<std::string> order;
  canvas.AddPaintHandler([&](Canvas& c, Graphics& g) {
    EXPECT_EQ(&c, &canvas);
    order.push_back("first");
    g.FillRect(0, 0, g.Width(), g.Height());
  });
  canvas.AddPaintHandler([&](Canvas&, Graphics& g) {
    order.push_back("second");
    g.DrawText("hi", 3, 4);
  });
  EXPECT_EQ(canvas.PaintHandlerCount(), 2);

  // Another surface: its own size, not the canvas's.
  Graphics g(nullptr, 800, 700);
  g.StartRecording();
  canvas.PaintOn(g);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(g.Recording().size(), 3u);
  EXPECT_EQ(g.Recording()[0].Op, DrawOp::DrawPicture);
  EXPECT_EQ(g.Recording()[0].Coords, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(g.Recording()[1].Coords, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(g.Recording()[2].Text, "hi");
}

// Zoomed, a canvas draws at its unzoomed size, magnified to fill its place
// whole: an opaque paint covering the drawing covers every pixel, even
// where the zoom does not divide the canvas's size. Presses and the
// keyboard's press come in the unzoomed coordinates.
TEST(CanvasTest, ZoomedItDrawsAtItsUnzoomedSizeMagnified) {
  for (const double zoom : {1.39, 2.82, 0.67}) {
    SCOPED_TRACE(zoom);
    const QSize unzoomed(101, 57);
    Canvas canvas;
    canvas.setAttribute(Qt::WA_OpaquePaintEvent);
    canvas.resize(static_cast<int>(std::lround(101 * zoom)),
                  static_cast<int>(std::lround(57 * zoom)));
    canvas.SetDrawingScale(zoom, unzoomed);
    EXPECT_EQ(canvas.DrawingSize(), unzoomed);
    canvas.AddPaintHandler([&](Canvas&, Graphics& g) {
      EXPECT_EQ(QSize(g.Width(), g.Height()), unzoomed);
      g.SetForeColor({255, 0, 0});
      g.FillRect(0, 0, g.Width(), g.Height());
      g.SetForeColor({0, 0, 255});
      g.FillRect(50, 0, 51, 57);
    });
    std::vector<std::pair<std::int64_t, std::int64_t>> presses;
    canvas.AddMouseDownHandler([&](Canvas&, std::int64_t x, std::int64_t y) {
      presses.emplace_back(x, y);
      return true;
    });
    const QImage image = canvas.grab().toImage();
    const int half = static_cast<int>(std::lround(50 * zoom));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(image.pixel(x, y), x < half ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
            << x << ", " << y;
      }
    }
    Press(canvas, QEvent::MouseButtonPress, QPointF(50 * zoom + 0.5, 56 * zoom + 0.5));
    canvas.Activate();
    EXPECT_EQ(presses, (std::vector<std::pair<std::int64_t, std::int64_t>>{{50, 56}, {50, 28}}));
  }
}

TEST(CanvasTest, PaintsThroughItsHandlersOverThePageBeneath) {
  QWidget page;
  page.resize(100, 100);
  QPalette palette = page.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  page.setPalette(palette);
  page.setAutoFillBackground(true);
  Canvas canvas(&page);
  canvas.setGeometry(20, 20, 60, 60);
  canvas.AddPaintHandler([](Canvas&, Graphics& g) {
    EXPECT_EQ(g.Width(), 60);
    EXPECT_EQ(g.Height(), 60);
    g.SetForeColor({255, 0, 0});
    g.FillRect(0, 0, 30, 30);
  });
  const QImage image = page.grab().toImage();
  EXPECT_EQ(image.pixel(25, 25), qRgb(255, 0, 0));
  // The rest of the canvas shows the page's colour.
  EXPECT_EQ(image.pixel(70, 70), qRgb(10, 200, 30));
  EXPECT_EQ(image.pixel(5, 5), qRgb(10, 200, 30));
}

// On the shown window a canvas paints into the window's picture, at its
// place and around a widget standing over it: its layer's copy lands there
// with the pixels of the layer drawn directly, paint after paint, while
// what is drawn before and after it changes.
TEST(CanvasTest, ALayerOnTheShownWindowShowsThePixelsOfItsCallsDrawnDirectly) {
  int day = 0;
  auto paint = [&day](Graphics& g, bool layered) {
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor({90, 90, 90});
    g.SetTextSize(13);
    g.DrawText("Day " + std::to_string(day), 3, 14);
    auto dial = [&g] {
      g.SetForeColor({150, 230, 150});
      g.FillOval(40.5, 30.5, 100, 100);
      g.SetForeColor({255, 255, 255});
      for (int i = 0; i < 12; ++i) {
        g.DrawLine(90.5 + 50 * std::cos(i * 0.5), 80.5 + 50 * std::sin(i * 0.5), 90.5, 80.5);
      }
    };
    if (layered) {
      g.DrawLayer("shown window", dial);
    } else {
      dial();
    }
    g.SetForeColor({200, 0, 0});
    g.DrawLine(45, 80 + day, 135, 70 - day);
  };
  // Unzoomed and zoomed, the canvas drawn at its size over the zoom.
  for (const double zoom : {1.0, 1.5}) {
    const QSize drawn(static_cast<int>(181 / zoom), static_cast<int>(161 / zoom));
    QWidget window;
    window.resize(260, 220);
    Canvas canvas(&window);
    canvas.setGeometry(37, 21, 181, 161);
    canvas.SetDrawingScale(zoom, drawn);
    canvas.AddPaintHandler([&](Canvas&, Graphics& g) { paint(g, true); });
    QWidget over(&window);  // opaque, over the canvas's lower right corner
    over.setGeometry(150, 120, 60, 50);
    over.setAutoFillBackground(true);
    over.setPalette(QPalette(QColor(0, 0, 160)));
    window.show();
    QApplication::processEvents();
    for (day = 1; day <= 4; ++day) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", day " << day);
      canvas.repaint();
      const QImage shown = window.screen()
                               ->grabWindow(window.winId(), 37, 21, 181, 161)
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
      QImage direct(181, 161, QImage::Format_RGB32);
      {
        QPainter painter(&direct);
        if (zoom != 1.0) painter.scale(zoom, zoom);
        Graphics g(&painter, drawn.width(), drawn.height());
        paint(g, false);
      }
      const QRect covered = over.geometry().translated(-37, -21);
      int compared = 0;
      // What the drawing covers: the canvas's pixels beyond it show the window.
      const int right = std::min(181, static_cast<int>(std::lround(drawn.width() * zoom)));
      const int bottom = std::min(161, static_cast<int>(std::lround(drawn.height() * zoom)));
      for (int y = 0; y < bottom; ++y) {
        for (int x = 0; x < right; ++x) {
          if (covered.contains(x, y)) {
            ASSERT_EQ(shown.pixel(x, y), qRgb(0, 0, 160)) << x << ", " << y;
            continue;
          }
          ++compared;
          ASSERT_EQ(shown.pixel(x, y), direct.pixel(x, y)) << x << ", " << y;
        }
      }
      EXPECT_GT(compared, 15000);
    }
  }
}

TEST(CanvasTest, RefreshCountsEveryRequest) {
  Canvas canvas;
  canvas.Refresh();
  canvas.Refresh();
  canvas.Refresh();
  EXPECT_EQ(canvas.RedrawRequests(), 3);
  canvas.ResetRedrawRequests();
  EXPECT_EQ(canvas.RedrawRequests(), 0);
}

TEST(CanvasTest, MousePressesReachTheHandlerWithTheirPosition) {
  Canvas canvas;
  canvas.resize(150, 55);
  std::vector<std::pair<std::int64_t, std::int64_t>> presses;
  canvas.AddMouseDownHandler([&](Canvas& c, std::int64_t x, std::int64_t y) {
    EXPECT_EQ(&c, &canvas);
    presses.emplace_back(x, y);
    return false;
  });
  EXPECT_FALSE(canvas.MouseDown(7, 9));
  Press(canvas, QEvent::MouseButtonPress, QPointF(12.7, 30.2));
  // A double click is a second press.
  Press(canvas, QEvent::MouseButtonDblClick, QPointF(12.7, 30.2));
  EXPECT_EQ(presses,
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{7, 9}, {12, 30}, {12, 30}}));
}

TEST(CanvasTest, TakesNoKeyboardFocus) {
  Canvas canvas;
  EXPECT_EQ(canvas.focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(canvas.HasPaintHandler());
  EXPECT_EQ(canvas.MouseDownHandlerCount(), 0);
}

// ---- Keys and focus ----------------------------------------------------------

// Sends a key press; true when the canvas took it.
bool Key(Canvas& canvas, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         bool autoRepeat = false, QEvent::Type type = QEvent::KeyPress) {
  QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
  event.ignore();
  QApplication::sendEvent(&canvas, &event);
  return event.isAccepted();
}

class CanvasKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(20, 20);
    canvas.AddMouseDownHandler([this](Canvas&, std::int64_t x, std::int64_t y) {
      presses.emplace_back(x, y);
      return false;
    });
  }
  Canvas canvas;
  std::vector<std::pair<std::int64_t, std::int64_t>> presses;
};

TEST_F(CanvasKeys, SpaceReturnAndEnterPressACanvasThatActsOnKeysAtItsMiddle) {
  canvas.SetActsOnKeys(true);
  EXPECT_TRUE(Key(canvas, Qt::Key_Space));
  EXPECT_TRUE(Key(canvas, Qt::Key_Return));
  EXPECT_TRUE(Key(canvas, Qt::Key_Enter, Qt::KeypadModifier));
  // A held key presses once; other keys and chords are left to others.
  EXPECT_TRUE(Key(canvas, Qt::Key_Space, Qt::NoModifier, true));
  EXPECT_FALSE(Key(canvas, Qt::Key_Space, Qt::ControlModifier));
  EXPECT_FALSE(Key(canvas, Qt::Key_A));
  EXPECT_EQ(presses,
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 10}, {10, 10}, {10, 10}}));
  // Its keys come to it before a window's shortcut on them.
  EXPECT_TRUE(Key(canvas, Qt::Key_Space, Qt::NoModifier, false, QEvent::ShortcutOverride));
  EXPECT_FALSE(Key(canvas, Qt::Key_Tab, Qt::NoModifier, false, QEvent::ShortcutOverride));
}

TEST_F(CanvasKeys, ACanvasThatDoesNotActOnKeysLeavesThemToOthers) {
  EXPECT_FALSE(canvas.ActsOnKeys());
  EXPECT_FALSE(Key(canvas, Qt::Key_Space));
  EXPECT_FALSE(Key(canvas, Qt::Key_Space, Qt::NoModifier, false, QEvent::ShortcutOverride));
  EXPECT_TRUE(presses.empty());
}

// The frame is the canvas's own, drawn over its picture while it has the
// focus; a picture painted elsewhere (a saved diagram) never has it.
TEST(CanvasFocus, AFocusedCanvasShowsAFrameInTheHighlightColour) {
  Canvas canvas;
  canvas.resize(40, 30);
  canvas.setFocusPolicy(Qt::TabFocus);
  canvas.AddPaintHandler([](Canvas&, Graphics& g) {
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, g.Width(), g.Height());
  });
  canvas.show();
  QApplication::setActiveWindow(&canvas);
  const QColor highlight = canvas.palette().color(QPalette::Highlight);
  canvas.clearFocus();
  EXPECT_EQ(canvas.grab().toImage().pixelColor(0, 15), QColor(Qt::white));
  canvas.setFocus();
  ASSERT_TRUE(canvas.hasFocus());
  const QImage focused = canvas.grab().toImage();
  EXPECT_EQ(focused.pixelColor(0, 15), highlight);
  EXPECT_EQ(focused.pixelColor(39, 15), highlight);
  EXPECT_EQ(focused.pixelColor(20, 15), QColor(Qt::white));
  QImage saved(40, 30, QImage::Format_ARGB32_Premultiplied);
  saved.fill(Qt::black);
  {
    QPainter painter(&saved);
    Graphics g(&painter, 40, 30);
    canvas.PaintOn(g);
  }
  EXPECT_EQ(saved.pixelColor(0, 15), QColor(Qt::white));
}

}  // namespace
}  // namespace corvanel
