// Hours of daylight, noon Sun angle, solar energy and the Sun's altitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/solar_model.h"

namespace corvanel {
namespace {

// Each TEST_F gets a new fixture, so every test starts from a freshly constructed model.
class ModelSolarEnergy : public ::testing::Test {
 protected:
  SolarModelState m;
};

TEST_F(ModelSolarEnergy, HoursOfDaylight) {
  struct Row {
    double latitude, declination, hours;
  };
  // Polar rows: with declination exactly 0 a pole gets 0 hours, but any nonzero declination gives
  // 24 or 0 depending on its sign. Latitude -70 at 23.5 is the southern polar night.
  const Row rows[] = {
      {45, 23.5, 15.4364}, {45, 0, 12.0},       {45, -23.5, 8.5636},
      {0, 23.5, 12.0},     {66, 23.5, 22.3443}, {66.5, 23.5, 24},  // v computes just below -1
      {70, 23.5, 24},      {-70, 23.5, 0},      {90, 0, 0},
      {90, 0.1, 24},       {-90, -0.1, 24},     {-90, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.latitude << ", " << row.declination);
    EXPECT_NEAR(m.CalculateHoursOfDaylight(row.latitude, row.declination), row.hours, 1e-4);
  }
}

TEST_F(ModelSolarEnergy, NoonSunAngleAndPeakEnergy) {
  struct Row {
    double latitude, declination, angle, percent;
  };
  // For positive angles the peak percent is 100·sin(angle): sin 68.5° ≈ 0.930418 gives 93.0418.
  // The angle -13.5 at latitude 80, declination -23.5 means the Sun stays below the horizon at
  // noon, so the peak is 0.
  const Row rows[] = {
      {45, 23.5, 68.5, 93.0418},  {45, -23.5, 21.5, 36.6501},
      {-45, 23.5, 21.5, 36.6501}, {10, 23.5, 76.5, 97.2370},  // 103.5 folded back over the zenith
      {80, -23.5, -13.5, 0},      {0, 0, 90, 100},
      {90, 23.5, 23.5, 39.8749},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.latitude << ", " << row.declination);
    // The 1e-9 tolerance means the noon angle must come out exact, not merely close.
    EXPECT_NEAR(m.CalculateLocalNoonSunAngle(row.latitude, row.declination), row.angle, 1e-9);
    EXPECT_NEAR(m.CalculatePeakSolarEnergy(row.latitude, row.declination), row.percent, 1e-4);
  }
}

TEST_F(ModelSolarEnergy, TotalDailySolarEnergy) {
  struct Row {
    double latitude, declination, distance, energy;
  };
  // A pole in continuous daylight (90, 23.5) collects more energy than the equator does. Rows with
  // no daylight give exactly 0 at any distance.
  const Row rows[] = {
      {0, 0, 1, 10443.1107},
      {45, 23.5, 1.016473, 11660.7060},
      {45, -23.5, 0.983491, 2892.2688},
      {0, 23.5, 1.016473, 9269.0660},
      {90, 23.5, 1.016473, 12661.5754},
      {-90, -23.5, 0.983491, 13525.0431},
      {90, -23.5, 0.983491, 0},
      {70, -23.5, 0.983491, 0},  // polar night
      {-90, 10, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << row.latitude << ", " << row.declination << ", " << row.distance);
    EXPECT_NEAR(m.CalculateTotalDailySolarEnergy(row.latitude, row.declination, row.distance),
                row.energy, 1e-4);
  }
}

TEST_F(ModelSolarEnergy, SunAltitude) {
  struct Row {
    double latitude, declination, hour, altitude;
  };
  // Hour 12 matches the noon angle of 68.5. Hour 0 gives -21.5, that is 45 + 23.5 - 90. With
  // declination 0 the Sun sits on the horizon at 6 and 18.
  const Row rows[] = {
      {45, 23.5, 12, 68.5}, {45, 23.5, 6, 16.3771}, {45, 0, 6, 0},
      {45, 0, 18, 0},       {45, 23.5, 0, -21.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << row.latitude << ", " << row.declination << " at " << row.hour);
    EXPECT_NEAR(m.CalculateSunAltitude(row.latitude, row.declination, row.hour), row.altitude,
                1e-4);
  }
}

TEST_F(ModelSolarEnergy, SunOverheadAtNoonGivesNinetyDegrees) {
  // sin² + cos²·sin(Pi/2) can round to just above 1 (latitude 12 is one case).
  EXPECT_NEAR(m.CalculateSunAltitude(12.0, 12.0, 12), 90.0, 1e-5);
  // Scroll values 0 to 360 map to latitudes -90 to 90 in half-degree steps. Using the latitude as
  // the declination puts the Sun overhead at noon.
  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    SCOPED_TRACE(latitude);
    const double altitude = m.CalculateSunAltitude(latitude, latitude, 12);
    // ASSERT stops at the first latitude with a non-finite altitude, rather than going on to
    // compare it with 90.
    ASSERT_TRUE(std::isfinite(altitude));
    EXPECT_NEAR(altitude, 90.0, 1e-5);
  }
}

TEST_F(ModelSolarEnergy, EveryLatitudeAndDayGivesFiniteValuesInRange) {
  // yDec holds values only after CalculateYearOfDeclinations has run, so it is called before days
  // 1 to 365 are read.
  m.CalculateYearOfDeclinations();
  std::vector<double> declinations = {-23.5, 0.0, 23.5};
  for (std::int64_t day = 1; day <= 365; ++day) declinations.push_back(m.yDec(day));

  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    for (const double declination : declinations) {
      const double hours = m.CalculateHoursOfDaylight(latitude, declination);
      const double angle = m.CalculateLocalNoonSunAngle(latitude, declination);
      const double peak = m.CalculatePeakSolarEnergy(latitude, declination);
      // 0.983 is the nearest distance, the largest energy; the 15000 bound sits above the table's
      // highest value of 13525.
      const double energy = m.CalculateTotalDailySolarEnergy(latitude, declination, 0.983);
      bool ok = hours >= 0 && hours <= 24 && angle >= -90 && angle <= 90 && peak >= 0 &&
                peak <= 100 && energy >= 0 && energy < 15000;
      // Steps of 6 divided by 15 sample the whole day, hours 0 to 24, every 0.4 h.
      for (std::int64_t step = 0; step <= 360 && ok; step += 6) {
        const double altitude = m.CalculateSunAltitude(latitude, declination, step / 15.0);
        ok = altitude >= -90 && altitude <= 90;  // false for NaN
      }
      // One assertion per latitude and declination pair keeps a failure report to a single line.
      ASSERT_TRUE(ok) << "latitude " << latitude << ", declination " << declination;
    }
  }
}

TEST_F(ModelSolarEnergy, EnergyNeedsADistance) {
  EXPECT_EQ(m.CalculateTotalDailySolarEnergy(45, 23.5, 0.0), 0.0);
  // A zero or negative distance gives a zero scale, and the total energy computed from that scale
  // is then 0.
  EXPECT_EQ(m.DailyEnergyScale(0.0), 0.0);
  EXPECT_EQ(m.DailyEnergyScale(-1.0), 0.0);
}

// Loops over many latitude and day pairs take each angle's terms once; the
// results must be the very values of the operations on degrees.
TEST_F(ModelSolarEnergy, TermsGiveExactlyTheValuesOfTheDegreeOperations) {
  m.CalculateYearOfDeclinations();
  // Both signs of zero are included, so -0.0 must give the same terms and results as 0.0.
  std::vector<double> declinations = {-23.5, -0.0, 0.0, 23.5};
  for (std::int64_t day = 1; day <= 365; day += 4) declinations.push_back(m.yDec(day));
  for (std::int64_t v = 0; v <= 360; ++v) {
    const double latitude = SolarModelState::ScrollValueToLatitude(v);
    const AngleTerms lat = m.TermsOf(latitude);
    for (const double declination : declinations) {
      const AngleTerms dec = m.TermsOf(declination);
      const double distance = 0.983 + 0.0001 * static_cast<double>(v);
      // ASSERT_EQ demands bitwise-equal doubles. Any change in the order of floating-point
      // operations on either path can make the two results differ and fail this check, even when
      // the change is tiny.
      ASSERT_EQ(m.HoursOfDaylight(lat, dec), m.CalculateHoursOfDaylight(latitude, declination))
          << latitude << ", " << declination;
      ASSERT_EQ(m.TotalDailySolarEnergy(lat, dec, m.DailyEnergyScale(distance)),
                m.CalculateTotalDailySolarEnergy(latitude, declination, distance))
          << latitude << ", " << declination;
    }
  }
}

}  // namespace
}  // namespace corvanel
