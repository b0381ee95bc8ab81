/*
 * Checks FormatNumber against a table of value, pattern and expected text, then its text for NaN
 * and infinity, the plain number text of PlainNumberText, and the latitude labels built by
 * LatitudeText and HemisphereText. The parameterised suite runs one test per FormatCase, and each
 * failure message names the value and the pattern.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvanel {
namespace {

// One table row: the number, the pattern and the exact text expected. The two strings are
// literals, so the rows can live in the Values list.
struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

// Carries no state; it exists only to give TEST_P the FormatCase parameter type.
class ModelFormatNumberPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ModelFormatNumberPatterns, WritesThePatternsText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text)
      << c.value << " under \"" << c.pattern << "\"";
}

// Rows to watch: -0.004 under "-##.#0" gives ".00" while -0.005 gives "-.01", so the minus appears
// only when the rounded digits are nonzero. 99.96 under "#.0" carries into a new digit ("100.0").
// 1234 under "###" and 123 under "00" show that extra integer digits are never cut to the
// pattern's width.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ModelFormatNumberPatterns,
    ::testing::Values(
        // "#.0": no digit before the point below 1, one decimal always.
        FormatCase{0, "#.0", ".0"}, FormatCase{0.5, "#.0", ".5"}, FormatCase{45, "#.0", "45.0"},
        FormatCase{9.5, "#.0", "9.5"}, FormatCase{90, "#.0", "90.0"}, FormatCase{0.04, "#.0", ".0"},
        FormatCase{0.25, "#.0", ".3"},  // half away from zero
        FormatCase{-0.25, "#.0", "-.3"}, FormatCase{-45, "#.0", "-45.0"},
        FormatCase{99.96, "#.0", "100.0"},
        // "-##.#0": two decimals always, the minus only for a value below zero.
        FormatCase{-23.068991, "-##.#0", "-23.07"}, FormatCase{23.499986, "-##.#0", "23.50"},
        FormatCase{0, "-##.#0", ".00"}, FormatCase{-0.004, "-##.#0", ".00"},
        FormatCase{-0.0, "-##.#0", ".00"}, FormatCase{-0.04, "-##.#0", "-.04"},
        FormatCase{0.5, "-##.#0", ".50"}, FormatCase{-0.005, "-##.#0", "-.01"},
        // "#.##0" and "#.#0": all decimals up to the last "0" always show.
        FormatCase{0.983, "#.##0", ".983"}, FormatCase{1.016, "#.##0", "1.016"},
        FormatCase{1.016999, "#.##0", "1.017"}, FormatCase{0, "#.##0", ".000"},
        FormatCase{0.9995, "#.##0", "1.000"}, FormatCase{0.98, "#.#0", ".98"},
        FormatCase{1, "#.#0", "1.00"}, FormatCase{1.005, "#.#0", "1.01"},
        // "##.0", "##.#" and "-##.#": trailing "#" decimals drop their zeros.
        FormatCase{23.5, "##.0", "23.5"}, FormatCase{0.5, "##.0", ".5"},
        FormatCase{23.5, "##.#", "23.5"}, FormatCase{12, "##.#", "12."},
        FormatCase{15.4364, "##.#", "15.4"}, FormatCase{23.96, "##.#", "24."},
        FormatCase{0, "##.#", "0."}, FormatCase{-13.5, "-##.#", "-13.5"},
        FormatCase{90, "-##.#", "90."},
        // Integer patterns; a pattern of "#" positions writes 0 for zero.
        FormatCase{93.0418, "###", "93"}, FormatCase{0, "###", "0"}, FormatCase{0.4, "###", "0"},
        FormatCase{-0.4, "###", "0"}, FormatCase{99.5, "###", "100"},
        FormatCase{1234, "###", "1234"}, FormatCase{0, "#", "0"}, FormatCase{2.5, "#", "3"},
        FormatCase{-2.5, "#", "-3"}, FormatCase{12661.5754, "##,###", "12,662"},
        FormatCase{2892.2688, "##,###", "2,892"}, FormatCase{999.5, "##,###", "1,000"},
        FormatCase{1234567, "##,###", "1,234,567"}, FormatCase{0, "##,###", "0"},
        FormatCase{-12661.5754, "##,###", "-12,662"},
        // "0" positions always show.
        FormatCase{0, "0", "0"}, FormatCase{7.5, "0", "8"}, FormatCase{-7.5, "0", "-8"},
        FormatCase{0.5, "0.0", "0.5"}, FormatCase{0, "0.0", "0.0"},
        FormatCase{12.34, "0.0", "12.3"}, FormatCase{5, "00", "05"}, FormatCase{0, "00", "00"},
        FormatCase{9.5, "00", "10"}, FormatCase{123, "00", "123"}));

// Only these two non-finite inputs are checked, both under "#.0"; the pattern does not show up in
// the result.
TEST(ModelFormatNumber, NonFiniteValuesGiveAText) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "#.0"), "NaN");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "#.0"), "-Infinity");
}

// A double's shortest round-trip text, never in exponent form: 1e-7 is written out in full, 0.1 +
// 0.2 needs all 17 digits, and -0.0 loses its sign.
TEST(ModelPlainNumberText, ShortestTextWithoutExponent) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {{66.5, "66.5"},
                      {30, "30"},
                      {-12, "-12"},
                      {0, "0"},
                      {-0.0, "0"},
                      {0.1, "0.1"},
                      {1e-7, "0.0000001"},
                      {1e6, "1000000"},
                      {-999999.5, "-999999.5"},
                      {0.1 + 0.2, "0.30000000000000004"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(PlainNumberText(row.value), row.text);
  }
}

// One rule for every latitude label: the hemisphere from the sign, the
// number under the caller's pattern (or plain), the caller's text at zero.
TEST(ModelLatitudeText, HemisphereFromTheSignAndTheCallersZeroText) {
  struct Row {
    double latitude;
    const char* pattern;
    const char* text;
  };
  // An empty pattern means plain text, so 30.0 gives "30". Both 0.0 and -0.0 give the caller's
  // zero text, so a negative zero never picks south.
  const Row rows[] = {
      {23.44, "##.0", "23.4°N"}, {-23.44, "##.0", "23.4°S"}, {0.5, "#.0", ".5°N"},
      {-66.5, "", "66.5°S"},     {30.0, "", "30°N"},         {0.0, "#.0", "equator"},
      {-0.0, "", "equator"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LatitudeText(row.latitude, row.pattern, "equator"), row.text) << row.latitude;
  }
  // The hemisphere as given, whatever the number.
  EXPECT_EQ(HemisphereText(23.5, false, "##.#"), "23.5°S");
  EXPECT_EQ(HemisphereText(66.56, true, ""), "66.56°N");
}

}  // namespace
}  // namespace corvanel
