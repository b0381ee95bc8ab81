// The Applications diagram's inputs for its topics, and what its tests
// read back from its recordings.
#pragma once

#include <QImage>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/applications/applications_diagram.h"
#include "diagrams/applications/sun_over_dial.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "support/diagram_under_test.h"

namespace corvanel::applications_test {

using namespace diagram_test;

constexpr int kW = Diagram<ApplicationsInputs>::Size.width();
constexpr int kH = Diagram<ApplicationsInputs>::Size.height();

constexpr Rgb kShadowEdgeGrey{220, 220, 220};
constexpr Rgb kAwningGreen{50, 175, 50};
constexpr Rgb kDayGreen = kDialGreen;
constexpr Rgb kNightGreen{45, 145, 45};
constexpr Rgb kSunGold{200, 160, 0};
constexpr Rgb kTraceBlue{127, 127, 225};
constexpr Rgb kBuildingBlue = kBlue;
constexpr Rgb kCurveBlue = kBlue;

// The tab's latitude bar value for a latitude in degrees.
constexpr std::int64_t LatitudeScroll(double latitude) {
  return static_cast<std::int64_t>(2 * (latitude + 90));
}

inline ApplicationsInputs Topic(std::int64_t topic, double latitude = 45.0) {
  ApplicationsInputs in;
  in.Topic = topic;
  in.LatitudeScroll = LatitudeScroll(latitude);
  in.LatitudeText = SolarModelState::FormatLatitude(latitude);
  return in;
}

inline ApplicationsInputs Awning(std::int64_t season, double latitude = 45.0) {
  ApplicationsInputs in = Topic(kDesignAwning, latitude);
  in.Season = season;
  return in;
}

inline ApplicationsInputs Dial(std::int64_t topic, double latitude, std::int64_t day,
                               std::int64_t timeStep, bool shadowLength = true) {
  ApplicationsInputs in = Topic(topic, latitude);
  in.Day = day;
  in.TimeStep = timeStep;
  in.ShowShadowLength = shadowLength;
  return in;
}

inline SolarModelState Opened() { return OpenedFor<ApplicationsInputs>(); }

// The day of the year whose declination lies closest to `declination`.
inline std::int64_t DayWithDeclination(double declination) {
  SolarModelState m;
  std::int64_t best = 1;
  double bestGap = 1e9;
  for (std::int64_t day = 1; day <= 365; ++day) {
    m.CalculateDeclinationForDay(day, 1000);
    const double gap = std::abs(m.Declination - declination);
    if (gap < bestGap) {
      bestGap = gap;
      best = day;
    }
  }
  return best;
}

// A dial on a w x h surface for a latitude and an exact declination, as
// the head leaves it, and what a dial topic draws after its head there.
inline applications::Dial DialAt(double latitude, double declination, std::int64_t timeStep,
                                 int w = kW, int h = kH) {
  SolarModelState m = OpenedModelAt(kApplicationsTab, latitude);
  ApplicationsInputs in;
  in.TimeStep = timeStep;
  const Graphics g(nullptr, w, h);
  applications::Dial dial = applications::DialFor(g, m, in);
  dial.Declination = declination;
  return dial;
}

inline std::vector<DrawCall> RecordFace(bool building, const applications::Dial& dial,
                                        bool shadowLength = true) {
  const SolarModelState m = OpenedModelAt(kApplicationsTab, dial.Latitude);
  ApplicationsInputs in;
  in.TimeStep = dial.TimeStep;
  in.ShowShadowLength = shadowLength;
  return RecordCalls(dial.W, dial.H, [&](Graphics& g) {
    applications::DrawDialFace(
        g, m, dial, in, building ? applications::BuildingTopic() : applications::SundialTopic());
  });
}

// The percent "Design Awning" shows: the last text drawn that ends in "%".
inline std::string PercentText(const std::vector<DrawCall>& rec) {
  std::string found;
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText && !call.Text.empty() && call.Text.back() == '%') {
      found = call.Text;
    }
  }
  return found;
}

// The percent of each day 1 to 365 read back from the "Test Awning" curve
// on a canvas h pixels high.
inline std::vector<double> TestAwningPercents(const std::vector<DrawCall>& rec, int h = kH) {
  const double bottom = 0.85 * h;
  const double perPercent = (bottom - 0.1 * h) / 100;
  const auto curve = Calls(rec, DrawOp::DrawLine, kCurveBlue);
  std::vector<double> percent;
  for (const DrawCall* line : curve) percent.push_back((bottom - line->Coords[1]) / perPercent);
  if (!curve.empty()) percent.push_back((bottom - curve.back()->Coords[3]) / perPercent);
  return percent;
}

// The relative shadow-length labels: texts ending in "X".
inline std::vector<const DrawCall*> ShadowLabels(const std::vector<DrawCall>& rec) {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText && !call.Text.empty() && call.Text.back() == 'X') {
      found.push_back(&call);
    }
  }
  return found;
}

// The one-letter texts around the dial, in drawing order.
inline std::vector<std::string> CompassLetters(const std::vector<DrawCall>& rec) {
  std::vector<std::string> found;
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText && call.Text.size() == 1) found.push_back(call.Text);
  }
  return found;
}

}  // namespace corvanel::applications_test
