// What the Earth's Orbit diagram shows, for screen readers: the day, the
// Earth's distance from the Sun and the declination the header draws, the
// season event the header labels, and the daylight of the selected latitude
// whose circle the lit half crosses.
#include <cmath>
#include <string>

#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "diagrams/shared/day_phrases.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

const char* VantageText(std::int64_t view) {
  switch (view) {
    case kViewFromAbove:
      return " seen from above the orbit";
    case kViewFromSide:
      return " seen from the side of the orbit";
    case kViewFromBelow:
      return " seen from below the orbit";
    default:
      return ", no view chosen";
  }
}

}  // namespace

std::string DescribeEarthOrbit(SolarModelState& model, const EarthOrbitInputs& in) {
  // The Earth where the paint puts it: days 1 to 3 end the previous turn.
  model.CalculateOrbitalParameters(kOrbitSemiMajorAxis);
  double angle = model.CalculateOrbitAngle(in.Day);
  if (angle < 0) angle += 2 * model.Pi;
  const double x = std::cos(angle) * model.MajorEllipticalAxis;
  const double y = std::sin(angle) * model.MinorEllipticalAxis;
  model.CalculateDeclination(x, y);
  model.CalculateDate(in.Day);
  const double distance = std::hypot(x - model.cFocus, y) / kOrbitSemiMajorAxis;

  std::string text = "Earth's Orbit" + std::string(VantageText(in.View)) + ", " + model.DateOut +
                     ". The Earth is " + FormatNumber(distance, "0.000") +
                     " AU from the Sun and the Sun's declination is " +
                     FormatNumber(model.Declination, "#0.00") + "°";
  model.CalculateYearOfDeclinations();
  if (const SeasonLabels labels = SeasonLabelsOf(model, in.Day); labels.North != nullptr) {
    text += std::string(", the ") + labels.North;
  }
  const double latitude = model.Latitude(kEarthOrbitTab);
  text += ". At " + model.LatitudeOut(kEarthOrbitTab) + ", " +
          DaylightText(model, latitude, model.Declination) + ".";
  if (const char* apsis = ApsisText(in.Day)) {
    text += std::string(" ") + apsis;
  }
  return text;
}

}  // namespace corvanel
