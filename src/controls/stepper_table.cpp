/*
 * A fixed table of the twenty-two arrow steppers: each row pairs a stepper canvas with the scroll
 * bar it moves and the direction it moves it in, and Steppers hands the table out as a read-only
 * span.
 */
#include "controls/steppers.h"

#include <array>

namespace corvanel {

namespace {
constexpr auto D = StepDirection::Decrease;
constexpr auto I = StepDirection::Increase;

// The declared size must equal the row count. Only the first row sets a fourth field; every other
// row leaves it at its default.
constexpr std::array<StepperSpec, 22> kSteppers{{
    {"LatitudeDecreaseCanvasA", "LatitudeScrollBarA", D, true},
    {"LatitudeIncreaseCanvasA", "LatitudeScrollBarA", I},
    {"DayDecreaseCanvasA", "DayScrollBarA", D},
    {"DayIncreaseCanvasA", "DayScrollBarA", I},
    {"LatitudeDecreaseCanvasB", "LatitudeScrollBarB", D},
    {"LatitudeIncreaseCanvasB", "LatitudeScrollBarB", I},
    {"DayDecreaseCanvasB", "DayScrollBarB", D},
    {"DayIncreaseCanvasB", "DayScrollBarB", I},
    {"LatitudeDecreaseCanvasC", "LatitudeScrollBarC", D},
    {"LatitudeIncreaseCanvasC", "LatitudeScrollBarC", I},
    {"DayDecreaseCanvasC", "DayScrollBarC", D},
    {"DayIncreaseCanvasC", "DayScrollBarC", I},
    {"YearlyLat1DecreaseCanvasD", "YearlyLatScrollBar1", D},
    {"YearlyLat1IncreaseCanvasD", "YearlyLatScrollBar1", I},
    {"YearlyLat2DecreaseCanvasD", "YearlyLatScrollBar2", D},
    {"YearlyLat2IncreaseCanvasD", "YearlyLatScrollBar2", I},
    {"LatitudeDecreaseCanvasE", "LatitudeScrollBarE", D},
    {"LatitudeIncreaseCanvasE", "LatitudeScrollBarE", I},
    {"DayDecreaseCanvasE", "DayScrollBarE", D},
    {"DayIncreaseCanvasE", "DayScrollBarE", I},
    {"TimeDecreaseCanvasE", "TimeScrollBarE", D},
    {"TimeIncreaseCanvasE", "TimeScrollBarE", I},
}};
}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const StepperSpec> Steppers() { return kSteppers; }

}  // namespace corvanel
