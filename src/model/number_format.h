// Numbers shown through format patterns such as "#.0", "-##.#0", "#.##0".
//
// "0" is a digit position always shown, "#" one shown only where the value
// has a significant digit (so 0.5 under "#.0" reads ".5"), "." the decimal
// point and "," a thousands separator. The value is rounded half away from
// zero to the pattern's last decimal place. A minus sign is written for a
// negative value that does not round to zero.
#pragma once

#include <string>

namespace corvanel {

std::string FormatNumber(double value, const std::string& pattern);

// The plain text of a real, as the platform converts a number without a
// pattern ("66.5" for 66.5, "30" for 30).
std::string PlainNumberText(double value);

// A number of degrees with its hemisphere: "23.5°N", "10°S". The number is
// written under the pattern, or as its plain text when the pattern is
// empty.
std::string HemisphereText(double degrees, bool north, const std::string& pattern);

// A latitude or declination as HemisphereText writes it, north for a
// positive value and south for a negative one; zero (the equator) is
// zeroText.
std::string LatitudeText(double latitude, const std::string& pattern, const std::string& zeroText);

}  // namespace corvanel
