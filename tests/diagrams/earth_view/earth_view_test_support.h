// The Earth View diagram's inputs, its globe's geometry at the design size
// and what its tests read back from its recordings.
#pragma once

#include <gtest/gtest.h>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagrams/earth_view/earth_view_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "support/diagram_under_test.h"

namespace corvanel {

namespace view_test {

using namespace diagram_test;

constexpr int kW = Diagram<EarthViewInputs>::Size.width();
constexpr int kH = Diagram<EarthViewInputs>::Size.height();
// The globe at the design size: R = 685 * 215 / 687, centre (350, 342).
constexpr double kR = 685.0 * 215.0 / 687.0;
constexpr int kXc = 350;
constexpr int kYc = 342;
constexpr double kDtR = 3.141592654 / 180;

// Latitude bar values.
constexpr std::int64_t k45N = 270;
constexpr std::int64_t k45S = 90;
constexpr std::int64_t kEquator = 180;

constexpr Rgb kGrey = kTextGrey;
constexpr Rgb kGreen = kHorizonGreen;
constexpr Rgb kYellow = kSunlight;
constexpr Rgb kLongitudeBlue{150, 150, 255};
constexpr Rgb kPink{255, 150, 150};

// A case of a day, a latitude bar value and a quantity row, with the text
// it expects (null where it expects none).
struct RowCase {
  std::int64_t day;
  std::int64_t v;
  std::int64_t quantity;
  const char* text;
};

// Where the Sun never rises or sets for the observer, the notice at (x, y)
// stands instead of the observer's dot and sunbeam.
inline void ExpectNoticeInsteadOfObserver(const std::vector<DrawCall>& calls, const char* notice,
                                          double x, double y) {
  EXPECT_TRUE(Calls(calls, DrawOp::FillOval, kMagenta).empty());
  EXPECT_TRUE(Calls(calls, DrawOp::DrawLine, kYellow).empty());
  const DrawCall* text = FindText(calls, notice);
  ASSERT_NE(text, nullptr) << notice;
  EXPECT_NEAR(text->Coords[0], x, 1e-9);
  EXPECT_NEAR(text->Coords[1], y, 1e-9);
  EXPECT_EQ(text->Color, kBlack);
  EXPECT_EQ(text->TextSize, 16);
}

inline SolarModelState OpenedModel() { return OpenedFor<EarthViewInputs>(); }

inline EarthViewInputs Inputs(std::int64_t day, std::int64_t latitudeScroll, std::int64_t quantity,
                              std::int64_t view = kViewFromEquator, bool references = false,
                              bool longitudes = false) {
  EarthViewInputs in;
  in.Day = day;
  in.LatitudeScroll = latitudeScroll;
  in.Quantity = quantity;
  in.View = view;
  in.ReferenceLatitudes = references;
  in.Longitudes = longitudes;
  return in;
}

inline double Sin(double degrees) { return std::sin(degrees * kDtR); }
inline double Cos(double degrees) { return std::cos(degrees * kDtR); }

// The declination of a day as the paint works it out.
inline double DeclinationOf(std::int64_t day) {
  SolarModelState m = OpenedModel();
  m.CalculateDeclinationForDay(day, 1000);
  return m.Declination;
}

// The first text call with this text, which must be there.
inline const DrawCall& TextCall(const std::vector<DrawCall>& calls, const std::string& text) {
  const DrawCall* call = FindText(calls, text);
  if (call == nullptr) throw std::runtime_error("no text \"" + text + "\"");
  return *call;
}

}  // namespace view_test
}  // namespace corvanel
