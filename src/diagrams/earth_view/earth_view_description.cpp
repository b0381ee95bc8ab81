// What the Earth View diagram shows, for screen readers: for the lit globe,
// the noon Sun and the daylight at the selected latitude, or whether it
// meets a sunrise or sunset; for the shaded globe, the selected latitude's
// value as the picture labels it and where the shown globe is darkest and
// lightest.
#include <array>
#include <string>

#include "diagrams/earth_view/earth_view_steps.h"
#include "diagrams/earth_view/latitude_tables.h"
#include "diagrams/shared/day_phrases.h"

namespace corvanel {

namespace {

constexpr std::array<const char*, 7> kQuantityNames{
    "illumination at local noon", "illumination at sunrise", "illumination at sunset",
    "hours of daylight",          "local noon Sun angle",    "peak solar energy",
    "total daily solar energy"};

// The label as a reader should say it.
std::string Spoken(std::string label) {
  if (const auto at = label.find("m^2"); at != std::string::npos) label.replace(at, 3, "m²");
  return label;
}

std::string SunriseOrSunsetText(const SolarModelState& model, std::int64_t quantity,
                                const std::string& latitudeText, double latitude,
                                double declination) {
  const double hours = model.CalculateHoursOfDaylight(latitude, declination);
  const char* event = quantity == kIlluminationAtSunrise ? "sunrise" : "sunset";
  if (hours <= 0 || hours >= 24) {
    return std::string("no ") + event + ", " + DaylightText(model, latitude, declination);
  }
  return "the observer at " + latitudeText + " stands where day meets night at " + event + ", " +
         DaylightText(model, latitude, declination);
}

// The shown globe's lowest and highest value, from the table the shading
// comes from: the whole globe from over the equator, one hemisphere from
// above a pole.
std::string ExtremesText(const LatitudeTables& tables, std::int64_t quantity, std::int64_t first,
                         std::int64_t last) {
  auto value = [&](std::int64_t i) {
    switch (quantity) {
      case kHoursDaylight:
        return tables.LatitudeHours(i);
      case kTotalDailySolarEnergy:
        return tables.LatitudeEnergy(i);
      default:
        return tables.LatitudeNoonSun(i);
    }
  };
  std::int64_t low = first;
  std::int64_t high = first;
  for (std::int64_t i = first; i <= last; ++i) {
    if (value(i) < value(low)) low = i;
    if (value(i) > value(high)) high = i;
  }
  // Where several latitudes in a row share the value, the whole band.
  auto at = [&](std::int64_t i) {
    std::int64_t end = i;
    while (end < last && value(end + 1) == value(i)) ++end;
    auto latitude = [](std::int64_t j) {
      return SolarModelState::FormatLatitude(SolarModelState::ScrollValueToLatitude(j));
    };
    const std::string label = Spoken(FormatEarthViewValue(tables, quantity, i));
    return end == i ? label + " at " + latitude(i)
                    : label + " from " + latitude(i) + " to " + latitude(end);
  };
  return "darkest " + at(low) + ", lightest " + at(high);
}

}  // namespace

std::string DescribeEarthView(SolarModelState& model, const EarthViewInputs& in) {
  model.UpdateVariableOutput(kEarthViewTab, in.LatitudeScroll);
  model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  model.CalculateDate(in.Day);
  const double latitude = model.Latitude(kEarthViewTab);
  const double declination = model.Declination;
  const std::string& latitudeText = model.LatitudeOut(kEarthViewTab);
  const bool north = latitude >= 0;  // the pole view's hemisphere, as the paint picks it
  const std::string vantage = in.View == kViewFromEquator ? "seen from over the equator"
                              : north                     ? "seen from above the North Pole"
                                                          : "seen from above the South Pole";
  if (!IlluminationRow(in.Quantity) && !QuantityRow(in.Quantity)) {
    return "Earth View, " + model.DateOut + ". No quantity chosen.";
  }
  const std::string head = "Earth View, " +
                           std::string(kQuantityNames[static_cast<std::size_t>(in.Quantity)]) +
                           " on " + model.DateOut;
  if (in.Quantity == kIlluminationAtNoon) {
    return head + " at " + latitudeText + ", " + vantage + ". " +
           SentenceText(NoonAndDaylightText(model, latitude, declination)) + ".";
  }
  if (IlluminationRow(in.Quantity)) {
    return head + " at " + latitudeText + ", " + vantage + ". " +
           SentenceText(
               SunriseOrSunsetText(model, in.Quantity, latitudeText, latitude, declination)) +
           ".";
  }
  const LatitudeTables tables =
      BuildLatitudeTables(model, in.Quantity, declination, model.CalculateDistanceFromSun(in.Day));
  const std::int64_t first = in.View == kViewFromEquator || !north ? 0 : 180;
  const std::int64_t last = in.View == kViewFromEquator || north ? 360 : 180;
  return head + ", " + vantage + ", each latitude shaded lighter for more. " + latitudeText +
         " has " + Spoken(FormatEarthViewValue(tables, in.Quantity, in.LatitudeScroll)) + ". " +
         SentenceText(ExtremesText(tables, in.Quantity, first, last)) + ".";
}

}  // namespace corvanel
