// Rows 4 to 7: for every whole latitude, the difference between the
// largest and the smallest value the row's quantity takes over the year,
// drawn as one green curve against latitude.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "diagrams/shared/drawing_kit.h"
#include "diagrams/shared/palette.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "model/number_format.h"

namespace corvanel::yearly_trends {

using namespace palette;

namespace {

// A key of each day that the quantity follows in one direction at any one
// latitude: the hours of daylight rise or fall with the declination alone
// (rise north of the equator, fall south of it, stay 12 on it), and the
// percent of peak energy rises with the noon Sun angle. The quantity's
// extremes then lie on the days with the extreme keys, and it is worked out
// on those two days only: the same values a scan of every day finds.
template <Quantity Q>
constexpr bool kFollowsAKey = Q == Quantity::HoursOfDaylight || Q == Quantity::PeakSolarEnergy;

template <Quantity Q>
double DayKey(const SolarModelState& m, const AngleTerms& latitude, const AngleTerms& declination) {
  if constexpr (Q == Quantity::HoursOfDaylight) {
    return declination.Degrees;
  } else {
    return m.CalculateLocalNoonSunAngle(latitude.Degrees, declination.Degrees);
  }
}

// The scan pairs 181 latitudes with 365 days: each angle's sines, cosines
// and tangents are taken once, and the quantity is picked once per scan.
template <Quantity Q>
void ScanYear(const SolarModelState& m, const YearOfDays& days, YearExtremes& year) {
  year.Maximum.fill(-99999);
  year.Minimum.fill(99999);
  for (std::size_t i = 0; i < kRangeLatitudes; ++i) {
    const AngleTerms latitude = m.TermsOf(static_cast<double>(static_cast<int>(i) - 90));
    double highest = year.Maximum[i];
    double lowest = year.Minimum[i];
    if constexpr (kFollowsAKey<Q>) {
      std::size_t lowDay = 1;
      std::size_t highDay = 1;
      double lowKey = DayKey<Q>(m, latitude, days.Declination[1]);
      double highKey = lowKey;
      for (std::size_t d = 2; d <= 365; ++d) {
        const double key = DayKey<Q>(m, latitude, days.Declination[d]);
        if (key < lowKey) lowKey = key, lowDay = d;
        if (key > highKey) highKey = key, highDay = d;
      }
      for (const std::size_t d : {lowDay, highDay}) {
        const double value =
            QuantityValue<Q>(m, latitude, days.Declination[d], days.EnergyScale[d]);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
      }
    } else {
      for (std::size_t d = 1; d <= 365; ++d) {
        const double value =
            QuantityValue<Q>(m, latitude, days.Declination[d], days.EnergyScale[d]);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
      }
    }
    year.Maximum[i] = highest;
    year.Minimum[i] = lowest;
  }
}

}  // namespace

void ScanYearExtremes(const SolarModelState& m, Quantity q, YearExtremes& year) {
  YearOfDays days;
  FillYearOfDays(m, q == Quantity::TotalDailyEnergy, days);
  switch (q) {
    case Quantity::HoursOfDaylight:
      return ScanYear<Quantity::HoursOfDaylight>(m, days, year);
    case Quantity::NoonSunAngle:
      return ScanYear<Quantity::NoonSunAngle>(m, days, year);
    case Quantity::PeakSolarEnergy:
      return ScanYear<Quantity::PeakSolarEnergy>(m, days, year);
    case Quantity::TotalDailyEnergy:
      return ScanYear<Quantity::TotalDailyEnergy>(m, days, year);
  }
}

namespace {

// The scan depends on nothing but its quantity, the year's declinations
// and the model's constants. The range graphs are repainted unchanged
// whenever the window is resized, so the last scan of each quantity is
// kept with the exact inputs it was made from and taken again only while
// those are bit for bit the same: the numbers drawn are those of a fresh
// scan.
struct KeptScan {
  bool Made = false;
  std::array<double, 365> Declinations{};
  double Pi = 0.0;
  double DtR = 0.0;
  double Eccentricity = 0.0;
  YearExtremes Year;

  bool MadeFrom(const SolarModelState& m) const {
    return Made && std::memcmp(Declinations.data(), &m.yDec(1), sizeof Declinations) == 0 &&
           SameBits(Pi, m.Pi) && SameBits(DtR, m.DtR) && SameBits(Eccentricity, m.Eccentricity);
  }
  void Keep(const SolarModelState& m) {
    std::memcpy(Declinations.data(), &m.yDec(1), sizeof Declinations);
    Pi = m.Pi;
    DtR = m.DtR;
    Eccentricity = m.Eccentricity;
    Made = true;
  }
  static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

const YearExtremes& YearOf(const SolarModelState& m, Quantity q) {
  static thread_local std::array<KeptScan, 4> kept;
  KeptScan& scan = kept[static_cast<std::size_t>(q)];
  if (!scan.MadeFrom(m)) {
    ScanYearExtremes(m, q, scan.Year);
    scan.Keep(m);
  }
  return scan.Year;
}

// The box with latitude ticks every 10 degrees and the x caption.
void DrawLatitudeFrame(Graphics& g, const YearGraphBox& box, double xScale) {
  YearGraphFrame frame;
  frame.Box = box;
  DrawYearGraphFrame(g, frame, FrameStep::Box, FrameStep::Box);

  g.SetTextFont("Helvetica");
  g.SetTextSize(14);
  for (int i = 0; i <= 180; i += 10) {
    const auto xTick = Truncate(i * xScale + box.x0);
    g.DrawText(PlainNumberText(i - 90), static_cast<double>(xTick - 3), 1.05 * box.y1);
    g.DrawLine(static_cast<double>(xTick), box.y1, static_cast<double>(xTick),
               box.y1 + kTickLength);
  }
  g.SetTextSize(16);
  g.DrawText("Latitude", box.x1 / 2.05, 1.11 * box.y1);
}

}  // namespace

void DrawYearRangeGraph(Graphics& g, const SolarModelState& m, std::int64_t row) {
  const YearGraphBox box = YearGraphBox::For(g.Width(), g.Height());
  const double xScale = (box.x1 - box.x0) / 180;
  DrawLatitudeFrame(g, box, xScale);

  const ValueAxis& axis = AxisOfRow(row);
  const double yScale = DrawValueAxis(g, box, axis);

  const YearExtremes& year = YearOf(m, axis.Of);
  std::array<double, kRangeLatitudes> range{};
  for (std::size_t i = 0; i < kRangeLatitudes; ++i) {
    range[i] = year.Maximum[i] - year.Minimum[i];
  }

  g.SetPenWidth(2);
  g.SetForeColor(kGreen);
  for (std::size_t i = 0; i + 1 < kRangeLatitudes; ++i) {
    g.DrawLine(static_cast<double>(i) * xScale + box.x0, box.y1 - range[i] * yScale,
               static_cast<double>(i + 1) * xScale + box.x0, box.y1 - range[i + 1] * yScale);
  }
}

}  // namespace corvanel::yearly_trends
