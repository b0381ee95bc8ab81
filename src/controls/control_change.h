// What a change of a bar, slider, menu or check box does, as its row says:
// one handler serves every such control of every tab.
#pragma once

#include <QString>

#include <cstdint>

namespace corvanel {

class TabHost;
struct ControlRow;

// A bar writes its value label (a day also the model's date, a latitude
// the model's or the window's latitude), a menu with a handler of its
// tab's own runs it, and then the row's canvas is asked to redraw. Nothing
// else is stored: the diagrams read the controls themselves when they
// paint.
void ControlChanged(TabHost& host, const ControlRow& row);

// Shows or hides a control of the page, as a tab's paint or menu handler
// fits its page to a view. Only a real change touches the control: showing
// or hiding asks for painting, and a paint must not ask for another of its
// own.
void ShowControl(const TabHost& host, const char* name, bool shown);

// A bar's or slider's value: the one place its day, latitude, time or
// length is kept, read alike by its handler and by its tab's paint.
std::int64_t BarValue(const TabHost& host, const char* bar);

// A bar's value as it reads now: its value label's text, else its row's
// value text for that value, else its place out of the bar's largest
// ("10 of 16").
QString BarValueText(const TabHost& host, const ControlRow& row, std::int64_t value);

// A bar's value in its own units is Offset + Scale × its position.
struct BarUnits {
  double Scale = 1.0;
  double Offset = 0.0;
};
BarUnits BarUnitsOf(const ControlRow& row);

}  // namespace corvanel
