// Any of the five diagrams painted into an image or recorded, from its
// inputs alone: each diagram's draw function, tab and design size are
// known by its inputs' type, and the model is the one the window's Open
// handler leaves, at the latitude a test asks for. Also the colours the
// diagrams share, named once.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

#include "diagrams/applications/applications_diagram.h"
#include "diagrams/daily_trends/daily_trends_diagram.h"
#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "diagrams/earth_view/earth_view_diagram.h"
#include "diagrams/yearly_trends/yearly_trends_diagram.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"
#include "support/diagram_test_support.h"

namespace corvanel::diagram_test {

// The colours that recur across the diagrams.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kTextGrey{100, 100, 100};  // explanatory text
inline constexpr Rgb kLit{245, 245, 200};       // the Earth's lit half
inline constexpr Rgb kDark{220, 220, 220};      // and its dark half
inline constexpr Rgb kSunlight{240, 240, 0};
inline constexpr Rgb kHorizonGreen{0, 200, 0};
inline constexpr Rgb kMagenta{255, 0, 255};  // zenith and declination
inline constexpr Rgb kOrange{255, 120, 0};   // the selected latitude
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kMonthBlock{240, 255, 240};
inline constexpr Rgb kSeasonGreen{160, 255, 160};  // solstice and equinox lines
inline constexpr Rgb kDialGreen{140, 240, 140};    // the map's and the dials' discs

// What a test needs of each diagram, found by the type of its inputs.
template <typename Inputs>
struct Diagram;

template <>
struct Diagram<EarthOrbitInputs> {
  static constexpr std::int64_t Tab = kEarthOrbitTab;
  static constexpr QSize Size{800, 685};
  static void Draw(Graphics& g, SolarModelState& m, const EarthOrbitInputs& in) {
    DrawEarthOrbit(g, m, in);
  }
};

template <>
struct Diagram<EarthViewInputs> {
  static constexpr std::int64_t Tab = kEarthViewTab;
  static constexpr QSize Size{700, 685};
  static void Draw(Graphics& g, SolarModelState& m, const EarthViewInputs& in) {
    DrawEarthView(g, m, in);
  }
};

template <>
struct Diagram<DailyTrendsInputs> {
  static constexpr std::int64_t Tab = kDailyTrendsTab;
  static constexpr QSize Size{700, 685};
  static void Draw(Graphics& g, SolarModelState& m, const DailyTrendsInputs& in) {
    DrawDailyTrends(g, m, in);
  }
};

template <>
struct Diagram<YearlyTrendsInputs> {
  static constexpr std::int64_t Tab = kYearlyTrendsTab;
  static constexpr QSize Size{700, 687};
  static void Draw(Graphics& g, SolarModelState& m, const YearlyTrendsInputs& in) {
    DrawYearlyTrends(g, m, in);
  }
};

template <>
struct Diagram<ApplicationsInputs> {
  static constexpr std::int64_t Tab = kApplicationsTab;
  static constexpr QSize Size{700, 685};
  static void Draw(Graphics& g, SolarModelState& m, const ApplicationsInputs& in) {
    DrawApplications(g, m, in);
  }
};

// Where a paint is made: the model's latitude on the diagram's tab (where
// the diagram reads it from the model), and the surface's size (the
// diagram's design size where not given).
struct Surface {
  double Latitude = 45.0;
  std::optional<int> Width = std::nullopt;
  std::optional<int> Height = std::nullopt;
};

template <typename Inputs>
QSize SizeOf(const Surface& s) {
  return {s.Width.value_or(Diagram<Inputs>::Size.width()),
          s.Height.value_or(Diagram<Inputs>::Size.height())};
}

// The model as the window's Open handler leaves it, with the diagram's
// tab at that latitude.
template <typename Inputs>
SolarModelState OpenedFor(double latitude = 45.0) {
  return OpenedModelAt(Diagram<Inputs>::Tab, latitude, SolarModelState::FormatLatitude(latitude));
}

// Paints or records the diagram on the model given, which keeps what the
// paint leaves in it.
template <typename Inputs>
QImage Paint(SolarModelState& m, const Inputs& in, const Surface& s = {}) {
  const QSize size = SizeOf<Inputs>(s);
  return PaintImage(size.width(), size.height(),
                    [&](Graphics& g) { Diagram<Inputs>::Draw(g, m, in); });
}

template <typename Inputs>
std::vector<DrawCall> Record(SolarModelState& m, const Inputs& in, const Surface& s = {}) {
  const QSize size = SizeOf<Inputs>(s);
  return RecordCalls(size.width(), size.height(),
                     [&](Graphics& g) { Diagram<Inputs>::Draw(g, m, in); });
}

// The same on a model opened at the surface's latitude.
template <typename Inputs>
QImage Paint(const Inputs& in, const Surface& s = {}) {
  SolarModelState m = OpenedFor<Inputs>(s.Latitude);
  return Paint(m, in, s);
}

template <typename Inputs>
std::vector<DrawCall> Record(const Inputs& in, const Surface& s = {}) {
  SolarModelState m = OpenedFor<Inputs>(s.Latitude);
  return Record(m, in, s);
}

}  // namespace corvanel::diagram_test
