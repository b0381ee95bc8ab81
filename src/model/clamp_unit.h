// Before asin and acos: a sine or cosine worked out from other terms may
// land a rounding step outside [-1, 1], where they give NaN.
#pragma once

#include <algorithm>

namespace corvanel {

inline double ClampUnit(double v) { return std::clamp(v, -1.0, 1.0); }

}  // namespace corvanel
