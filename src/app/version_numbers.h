// The program's five version numbers: major, minor, bug fix, stage and
// build. The build reads this line too, so the package carries the same
// version as the program (major.minor.bug-fix.build).
#pragma once

#include <array>

namespace corvanel {

inline constexpr std::array<int, 5> kVersionNumbers = {1, 2, 0, 0, 3};

}  // namespace corvanel
