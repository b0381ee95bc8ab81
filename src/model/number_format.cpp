#include "model/number_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace corvanel {

namespace {

// The shortest decimal text that reads back as the same double, in plain
// (non-exponent) notation, for a finite non-negative value.
std::string ShortestFixed(double magnitude) {
  char buffer[512];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  if (result.ec != std::errc{}) {
    return "0";
  }
  return std::string(buffer, result.ptr);
}

struct PatternShape {
  std::size_t minIntegerDigits = 0;  // '0' positions before the point
  bool grouping = false;             // ',' before the point
  bool hasPoint = false;
  std::size_t maxDecimals = 0;  // digit positions after the point
  std::size_t minDecimals = 0;  // up to and including the last '0' after the point
};

PatternShape ReadPattern(const std::string& pattern) {
  PatternShape shape;
  std::size_t decimalPosition = 0;
  for (const char c : pattern) {
    if (c == '.') {
      shape.hasPoint = true;
      continue;
    }
    if (!shape.hasPoint) {
      if (c == '0') {
        ++shape.minIntegerDigits;
      } else if (c == ',') {
        shape.grouping = true;
      }
      continue;
    }
    if (c == '#' || c == '0') {
      ++decimalPosition;
      shape.maxDecimals = decimalPosition;
      if (c == '0') {
        shape.minDecimals = decimalPosition;
      }
    }
  }
  return shape;
}

// Rounds the decimal digits "integer.fraction" half away from zero to
// `decimals` places; the integer part may gain a digit through the carry.
void RoundDigits(std::string& integer, std::string& fraction, std::size_t decimals) {
  if (fraction.size() <= decimals) {
    fraction.append(decimals - fraction.size(), '0');
    return;
  }
  const bool roundUp = fraction[decimals] >= '5';
  fraction.resize(decimals);
  if (!roundUp) {
    return;
  }
  for (std::size_t i = fraction.size(); i > 0; --i) {
    if (fraction[i - 1] != '9') {
      ++fraction[i - 1];
      return;
    }
    fraction[i - 1] = '0';
  }
  for (std::size_t i = integer.size(); i > 0; --i) {
    if (integer[i - 1] != '9') {
      ++integer[i - 1];
      return;
    }
    integer[i - 1] = '0';
  }
  integer.insert(integer.begin(), '1');
}

std::string Grouped(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string FormatNumber(double value, const std::string& pattern) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  const PatternShape shape = ReadPattern(pattern);

  // Round the value as it is written, so 1.005 to two places reads 1.01.
  const std::string text = ShortestFixed(std::fabs(value));
  const std::size_t point = text.find('.');
  std::string integer = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  RoundDigits(integer, fraction, shape.maxDecimals);

  const bool isZero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;

  const std::size_t firstSignificant = integer.find_first_not_of('0');
  integer =
      firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);
  if (integer.size() < shape.minIntegerDigits) {
    integer.insert(0, shape.minIntegerDigits - integer.size(), '0');
  }
  while (fraction.size() > shape.minDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }
  if (!shape.hasPoint) {
    fraction.clear();
  }
  // A pattern of "#" positions alone would show nothing at all for zero.
  if (integer.empty() && fraction.empty()) {
    integer.push_back('0');
  }

  std::string out;
  if (value < 0 && !isZero) {
    out += '-';
  }
  out += shape.grouping ? Grouped(integer) : integer;
  if (shape.hasPoint) {
    out += '.';
    out += fraction;
  }
  return out;
}

std::string PlainNumberText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  if (value == 0.0) {
    return "0";  // no "-0" for a negative zero
  }
  char buffer[512];
  const bool plain = std::fabs(value) <= 1e6;
  const auto result =
      plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc{}) {
    return "0";
  }
  return std::string(buffer, result.ptr);
}

std::string HemisphereText(double degrees, bool north, const std::string& pattern) {
  const std::string number =
      pattern.empty() ? PlainNumberText(degrees) : FormatNumber(degrees, pattern);
  return number + (north ? "°N" : "°S");
}

std::string LatitudeText(double latitude, const std::string& pattern, const std::string& zeroText) {
  if (latitude > 0) {
    return HemisphereText(latitude, true, pattern);
  }
  if (latitude < 0) {
    return HemisphereText(-latitude, false, pattern);
  }
  return zeroText;
}

}  // namespace corvanel
