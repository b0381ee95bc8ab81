// The arrow steppers: an outlined triangle with a "-" or "+" in it, and one
// step of their bar per press. The bar's own value-changed handler does the
// rest, exactly as when the user moves the bar.
#include "controls/steppers.h"

#include <QScrollBar>

#include "controls/control_row.h"
#include "controls/tab_host.h"
#include "drawing/graphics.h"

namespace corvanel {

namespace {
constexpr Rgb kArrowGrey{100, 100, 100};
constexpr Rgb kBlack{0, 0, 0};
constexpr double kGlyphSize = 10.0;
}  // namespace

void PaintStepper(const ControlRow& stepper, Graphics& g) {
  const double w = g.Width();
  const double h = g.Height();
  g.SetForeColor(kArrowGrey);
  g.SetPenWidth(2);
  if (stepper.Direction == StepDirection::Decrease) {
    // Tip at the middle of the left edge; the lower edge ends one pixel
    // right of the upright, as designed.
    g.DrawLine(0, h / 2, w - 2, 0);
    g.DrawLine(0, h / 2, w - 1, h);
    g.DrawLine(w - 2, 0, w - 2, h);
    g.SetTextFont("Helvetica");
    if (stepper.PlainMinus) {
      // Black, at whatever size the context starts with.
      g.SetForeColor(kBlack);
    } else {
      g.SetTextSize(kGlyphSize);
    }
    g.DrawText("-", w / 2 + 2, h / 2 + 3);
  } else {
    // Tip at the middle of the right side; the lower edge starts one pixel
    // above the upright's end, as designed.
    g.DrawLine(0, h - 1, w - 2, h / 2);
    g.DrawLine(0, 0, w - 2, h / 2);
    g.DrawLine(0, 0, 0, h);
    g.SetTextFont("Helvetica");
    g.SetTextSize(kGlyphSize);
    g.DrawText("+", w / 2 - 7, h / 2 + 3);
  }
}

bool PressStepper(TabHost& host, const ControlRow& stepper) {
  auto* bar = host.Control<QScrollBar>(QString::fromUtf8(stepper.Steps));
  // The bounds are read at every press; at a bound nothing changes and so
  // no handler runs.
  if (stepper.Direction == StepDirection::Decrease) {
    if (bar->minimum() < bar->value()) {
      bar->setValue(bar->value() - 1);
    }
  } else if (bar->value() < bar->maximum()) {
    bar->setValue(bar->value() + 1);
  }
  return false;
}

}  // namespace corvanel
