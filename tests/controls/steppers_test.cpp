// Every arrow stepper, pressed and painted through their real canvases:
// one unit per press within the bar's range, nothing at a bound, and the
// designed triangle with its glyph.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <vector>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "support/window_probe.h"

namespace corvanel {
namespace {

using test_support::Redraws;
using test_support::ResetRedraws;

// A canvas counts as a stepper when its object name contains DecreaseCanvas or IncreaseCanvas;
// every other canvas is skipped.
bool IsStepper(const QString& name) {
  return name.contains(QRegularExpression("(De|In)creaseCanvas"));
}

// "DayIncreaseCanvasB" moves "DayScrollBarB"; "YearlyLat2DecreaseCanvasD"
// moves "YearlyLatScrollBar2".
QString BarOf(const QString& stepper) {
  // Field 0 of section keeps the text before the stepper part, so the quantity is "Day",
  // "Latitude" or "YearlyLat2".
  const QString quantity = stepper.section(QRegularExpression("(De|In)creaseCanvas"), 0, 0);
  // Yearly steppers end in the tab letter D, which the bar names don't carry, so the bar number
  // comes from the quantity's last character instead.
  if (quantity.startsWith("YearlyLat")) {
    return "YearlyLatScrollBar" + quantity.right(1);
  }
  return quantity + "ScrollBar" + stepper.right(1);
}

// Delivers a left-button mouse event at (5, 5) at once, through sendEvent. A release carries no
// pressed buttons, since the button is already up.
void Send(QWidget* widget, QEvent::Type type) {
  const QPointF at(5, 5);
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

class Steppers : public ::testing::Test {
 protected:
  Canvas* Stepper(const QString& name) { return w.Control<Canvas>(name); }
  QScrollBar* Bar(const QString& name) { return w.Control<QScrollBar>(name); }
  void Press(const QString& stepper) { Send(Stepper(stepper), QEvent::MouseButtonPress); }

  CorvanelWindow w;
};

// Each bar is set to its midpoint first so neither bound stops the step. The final count ties the
// steppers found to StepperRows, so a row with no canvas, or a stray stepper canvas, fails.
TEST_F(Steppers, EachStepperMovesItsOwnBarOneUnit) {
  int steppers = 0;
  for (Canvas* canvas : w.findChildren<Canvas*>()) {
    const QString name = canvas->objectName();
    if (!IsStepper(name)) continue;
    ++steppers;
    QScrollBar* bar = Bar(BarOf(name));
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    const int before = bar->value();
    ResetRedraws(w);
    // MouseDown must return false for every stepper while it steps the bar.
    EXPECT_FALSE(canvas->MouseDown(3, 4)) << name.toStdString();
    EXPECT_EQ(bar->value(), before + (name.contains("Decrease") ? -1 : 1)) << name.toStdString();
    EXPECT_EQ(Redraws(w).size(), 1) << name.toStdString();
  }
  EXPECT_EQ(steppers, static_cast<int>(StepperRows().size()));
}

TEST_F(Steppers, APressAtTheBoundChangesNothingAndAsksNoRedraw) {
  const struct {
    const char* Stepper;
    int Bound;
  } cases[] = {
      {"DayDecreaseCanvasA", 1},        {"DayIncreaseCanvasB", 365},
      {"TimeDecreaseCanvasE", 0},       {"TimeIncreaseCanvasE", 360},
      {"LatitudeIncreaseCanvasC", 360}, {"YearlyLat1DecreaseCanvasD", 0},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.Stepper);
    // Puts the bar on the bound its stepper pushes against. Day bars span 1 to 365, time and
    // latitude bars 0 to 360, and yearly latitude bars bottom out at 0.
    Bar(BarOf(name))->setValue(c.Bound);
    const std::string date = w.Model.DateOut;
    ResetRedraws(w);
    Press(name);
    EXPECT_EQ(Bar(BarOf(name))->value(), c.Bound) << c.Stepper;
    EXPECT_TRUE(Redraws(w).isEmpty()) << c.Stepper;
    // A step that cannot move the bar also leaves DateOut as it was.
    EXPECT_EQ(w.Model.DateOut, date) << c.Stepper;
  }
}

TEST_F(Steppers, DayDecreaseAtTheFirstDayLeavesTheLabelAndModelUntouched) {
  // A new window's day bar starts at 1 with "Jan 1", so this first press is already at the bound.
  Press("DayDecreaseCanvasA");
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 1);
  EXPECT_EQ(w.Control<QLabel>("DayOutLabelA")->text(), "Jan 1");
  EXPECT_EQ(w.Model.DateOut, "");
  EXPECT_TRUE(Redraws(w).isEmpty());
}

TEST_F(Steppers, TheBarsOwnHandlerFollowsAStep) {
  Bar("LatitudeScrollBarC")->setValue(359);
  // 359 steps to 360, which the handler shows as 90.0°N; a second press at the top changes nothing
  // and asks for no redraw.
  Press("LatitudeIncreaseCanvasC");
  EXPECT_EQ(Bar("LatitudeScrollBarC")->value(), 360);
  EXPECT_EQ(w.Control<QLabel>("LatitudeOutLabelC")->text(), "90.0°N");
  ResetRedraws(w);
  Press("LatitudeIncreaseCanvasC");
  EXPECT_EQ(Bar("LatitudeScrollBarC")->value(), 360);
  EXPECT_TRUE(Redraws(w).isEmpty());

  // The second yearly bar starts at 90 (45°S). One step gives 91, and (91 - 180) / 2 = -44.5 reads
  // "44.5°S".
  Press("YearlyLat2IncreaseCanvasD");
  EXPECT_EQ(Bar("YearlyLatScrollBar2")->value(), 91);
  EXPECT_EQ(w.Control<QLabel>("YearlyLatOutLabel2")->text(), "44.5°S");
}

TEST_F(Steppers, TwoPressesStepTwiceAndAHeldButtonOnce) {
  // A press without a release steps once, from 1 to 2, and does not repeat while the button stays
  // down.
  Send(Stepper("DayIncreaseCanvasA"), QEvent::MouseButtonPress);
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 2);  // held: nothing more
  Send(Stepper("DayIncreaseCanvasA"), QEvent::MouseButtonRelease);
  Send(Stepper("DayIncreaseCanvasA"), QEvent::MouseButtonPress);
  Send(Stepper("DayIncreaseCanvasA"), QEvent::MouseButtonRelease);
  EXPECT_EQ(Bar("DayScrollBarA")->value(), 3);
  EXPECT_EQ(w.Control<QLabel>("DayOutLabelA")->text(), "Jan 3");
}

// Text points into the recording of the Graphics it came from, so it is usable only while that
// Graphics lives and records nothing more.
struct Drawn {
  std::vector<std::vector<double>> Lines;
  const DrawCall* Text = nullptr;
};

// Records one paint of the stepper and sorts the calls. Each line must be grey (100, 100, 100) at
// pen width 2, the last text call is kept, and any other kind of call fails the test.
Drawn Paint(Canvas* stepper, Graphics& g) {
  g.StartRecording();
  stepper->PaintOn(g);
  Drawn drawn;
  for (const DrawCall& call : g.Recording()) {
    if (call.Op == DrawOp::DrawLine) {
      drawn.Lines.push_back(call.Coords);
      EXPECT_EQ(call.Color, (Rgb{100, 100, 100}));
      EXPECT_EQ(call.PenWidth, 2.0);
    } else if (call.Op == DrawOp::DrawText) {
      drawn.Text = &call;
    } else {
      ADD_FAILURE() << "a stepper draws lines and one text only";
    }
  }
  return drawn;
}

TEST_F(Steppers, PaintsDrawTheDesignedTriangleAndGlyph) {
  // Line ends are given as x1, y1, x2, y2 in the 20 by 20 stepper. The decrease triangle points
  // left, with its upright edge at x 18; the increase triangle points right, with its upright edge
  // at x 0.
  const std::vector<std::vector<double>> decrease{{0, 10, 18, 0}, {0, 10, 19, 20}, {18, 0, 18, 20}};
  const std::vector<std::vector<double>> increase{{0, 19, 18, 10}, {0, 0, 18, 10}, {0, 0, 0, 20}};
  // Read from a fresh context, so the one stepper that keeps the starting text size can be
  // compared with it.
  const double startingSize = Graphics(nullptr, 20, 20).TextSize();
  int painted = 0;
  for (Canvas* canvas : w.findChildren<Canvas*>()) {
    const QString name = canvas->objectName();
    if (!IsStepper(name)) continue;
    ++painted;
    Graphics g(nullptr, 20, 20);
    const Drawn drawn = Paint(canvas, g);
    const bool down = name.contains("Decrease");
    EXPECT_EQ(drawn.Lines, down ? decrease : increase) << name.toStdString();
    ASSERT_NE(drawn.Text, nullptr) << name.toStdString();
    EXPECT_EQ(drawn.Text->Text, down ? "-" : "+") << name.toStdString();
    // The glyph sits near each triangle's wide end: at (12, 13) in a decrease stepper and at (3,
    // 13) in an increase stepper.
    EXPECT_EQ(drawn.Text->Coords, (down ? std::vector<double>{12, 13} : std::vector<double>{3, 13}))
        << name.toStdString();
    EXPECT_EQ(drawn.Text->TextFont, "Helvetica");
    if (name == "LatitudeDecreaseCanvasA") {
      // Black, at the size the context starts with.
      EXPECT_EQ(drawn.Text->Color, (Rgb{0, 0, 0}));
      EXPECT_EQ(drawn.Text->TextSize, startingSize);
    } else {
      EXPECT_EQ(drawn.Text->Color, (Rgb{100, 100, 100})) << name.toStdString();
      EXPECT_EQ(drawn.Text->TextSize, 10.0) << name.toStdString();
    }
  }
  // Tied to StepperRows as the step test is, so every stepper gets painted.
  EXPECT_EQ(painted, static_cast<int>(StepperRows().size()));
}

}  // namespace
}  // namespace corvanel
