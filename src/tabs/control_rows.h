// What the tabs' control rows share: short names for the kinds, the
// alignments and the edge locks, and the help tags that controls of
// several tabs carry.
#pragma once

#include "controls/control_row.h"

namespace corvanel::control_rows {

using K = ControlKind;
using A = TextAlign;

inline constexpr unsigned LTRB = kLockAll;
inline constexpr unsigned TR = kLockTopRight;
inline constexpr unsigned TRB = kLockTopRightBottom;
inline constexpr unsigned RB = kLockRightBottom;

inline constexpr const char* kDayHelp = "+1=⌘+, +30=⌘>, -1=⌘-, -30=⌘<";
inline constexpr const char* kLogoHelp = "Click for Big Ideas of Tab";
inline constexpr const char* kChallengeHelp = "Challenge questions to help explore concepts.";
inline constexpr const char* kSouthHelp = "0.5° South";
inline constexpr const char* kNorthHelp = "0.5° North";

}  // namespace corvanel::control_rows
