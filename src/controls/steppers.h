// The 22 arrow steppers: two small canvases beside eleven scroll bars that
// move their bar one unit toward its minimum or maximum.
#pragma once

#include <span>

namespace corvanel {

enum class StepDirection { Decrease = -1, Increase = 1 };

struct StepperSpec {
  const char* Name;  // the stepper canvas
  const char* Bar;   // the scroll bar it moves
  StepDirection Direction;
  // LatitudeDecreaseCanvasA draws its "-" black at the context's starting
  // text size instead of grey at size 10.
  bool PlainMinus = false;
};

// In creation order: decrease then increase stepper of each bar.
std::span<const StepperSpec> Steppers();

}  // namespace corvanel
