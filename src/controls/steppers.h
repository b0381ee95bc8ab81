// The arrow steppers: two small canvases beside eleven scroll bars that
// move their bar one unit toward its minimum or maximum. A stepper's row
// names its bar and its direction.
#pragma once

namespace corvanel {

class Graphics;
class TabHost;
struct ControlRow;

// An outlined triangle pointing away from the bar's middle, with a "-" or
// "+" in it.
void PaintStepper(const ControlRow& stepper, Graphics& g);

// One step of the bar, unless it is at its bound already; the bar's own
// handler does the rest, exactly as when the user moves the bar. False, as
// for every press of a canvas.
bool PressStepper(TabHost& host, const ControlRow& stepper);

}  // namespace corvanel
