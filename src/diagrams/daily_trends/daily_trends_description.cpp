// What the Daily Trends diagram shows, for screen readers: the Sun's path
// through the sky of the day and latitude (where it rises and sets, how
// high it stands at noon, how long it is up), the year's declination curve,
// or the blank dials for printing.
#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/daily_trends/daily_trends_views.h"
#include "diagrams/shared/day_phrases.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

using daily_trends::kMirroredAnalemmaNote;
using daily_trends::PoleOfScroll;
using daily_trends::SideView;
using daily_trends::TellsMirroredAnalemma;

// Which way the noon Sun stands: toward the equator-side of the declination.
const char* NoonSide(double latitude, double declination) {
  // For example, latitude 40 with declination 23.44 gives "southern", while latitude 10 with the
  // same declination gives "northern", as the Sun then passes north of the zenith; equal values
  // give "northern".
  return latitude > declination ? "southern" : "northern";
}

// Always the opposite of NoonSide for the same inputs: latitude 70 with declination 20 gives
// "northern", the side where the Sun stands at midnight on a day when it does not set.
const char* MidnightSide(double latitude, double declination) {
  return latitude > declination ? "northern" : "southern";
}

// Only the declination's sign decides, not the latitude; exactly 0 gives "due east".
const char* RiseDirection(double declination) {
  if (declination > 0) return "north of east";
  if (declination < 0) return "south of east";
  return "due east";
}

// Tests the same sign as RiseDirection, so the rise side and set side always match.
const char* SetDirection(double declination) {
  if (declination > 0) return "north of west";
  if (declination < 0) return "south of west";
  return "due west";
}

// The cases are tested in a fixed order (pole, no daylight, noon wording, no sunset, grazing the
// horizon, then an ordinary day), and each one returns before the later tests run.
std::string SkyPathText(const SolarModelState& model, double latitude, double declination) {
  const double hours = model.CalculateHoursOfDaylight(latitude, declination);
  const double noon = model.CalculateLocalNoonSunAngle(latitude, declination);
  // At exactly ±90 only full daylight or none is told, with the noon angle as the Sun's height; no
  // rise or set directions are named.
  if (latitude == 90 || latitude == -90) {
    if (hours <= 0) return "the Sun stays below the horizon all day, no daylight";
    return "the Sun circles the sky all day, " + DegreesText(noon) +
           " above the horizon, 24 hours of daylight";
  }
  // The noon angle is negative here, so it is negated to give a depth below the horizon: -5.3
  // reads "5.3° below".
  if (hours <= 0) {
    return "the Sun does not rise. At noon it stays " + DegreesText(-noon) + " below the " +
           NoonSide(latitude, declination) + " horizon, no daylight";
  }
  // Any noon angle whose one-decimal text is "90.0" reads as overhead, with no horizon side named.
  const std::string noonText = FormatNumber(noon, "#0.0") == "90.0"
                                   ? std::string("stands overhead at noon")
                                   : "stands " + DegreesText(noon) + " above the " +
                                         NoonSide(latitude, declination) + " horizon at noon";
  // The altitude at hour 0 is given as a height above the side opposite the noon Sun.
  if (hours >= 24) {
    const double midnight = model.CalculateSunAltitude(latitude, declination, 0);
    return "the Sun does not set. It " + noonText + " and " + DegreesText(midnight) +
           " above the " + MidnightSide(latitude, declination) +
           " horizon at midnight, 24 hours of daylight";
  }
  // A day that only grazes the horizon has no sunrise or sunset to tell.
  switch (SunTouchesHorizon(hours)) {
    // Handled before the general sentence, which would otherwise name rise and set directions for
    // a day that has neither.
    case HorizonTouch::AtMidnight:
      return "the Sun touches the " + std::string(MidnightSide(latitude, declination)) +
             " horizon at midnight and does not set. It " + noonText + ", " +
             DaylightText(model, latitude, declination);
    case HorizonTouch::AtNoon:
      return "the Sun touches the " + std::string(NoonSide(latitude, declination)) +
             " horizon at noon and does not rise, " + DaylightText(model, latitude, declination);
    case HorizonTouch::None:
      break;
  }
  // An ordinary day; with declination 0 it reads "rises due east, … and sets due west".
  return "the Sun rises " + std::string(RiseDirection(declination)) + ", " + noonText +
         " and sets " + SetDirection(declination) + ", " +
         DaylightText(model, latitude, declination);
}

// Sets the model's declination and date for the shown day before reading them; yDec and the
// equinox days are read only after CalculateYearOfDeclinations fills the year.
std::string DeclinationGraphText(SolarModelState& model, const DailyTrendsInputs& in) {
  model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  model.CalculateDate(in.Day);
  std::string text = "Daily Trends, daily solar declination over the year. On " + model.DateOut +
                     " the declination is " + FormatNumber(model.Declination, "#0.00") + "°";
  model.CalculateYearOfDeclinations();
  // The text always names the lowest day first, whichever of the two days comes first in the year.
  const YearExtremeDays days = FindYearExtremes([&](std::int64_t day) { return model.yDec(day); });
  auto at = [&](std::int64_t day) {
    return FormatNumber(model.yDec(day), "#0.00") + "° on " + DateOf(model, day);
  };
  text += ". The curve runs from " + at(days.Lowest) + " to " + at(days.Highest) +
          " and crosses 0° on " + DateOf(model, model.DaySpringEquinox) + " and " +
          DateOf(model, model.DayFallEquinox) + ".";
  return text;
}

// The analemma's reach over the year, and where the Sun stands at mean
// noon today against solar noon.
std::string AnalemmaText(const SolarModelState& model, double latitude, double equation) {
  // Starting from the opposite bounds, so the first day's altitude replaces both values.
  double lowest = 90;
  double highest = -90;
  for (std::int64_t day = 1; day <= 365; ++day) {
    const SunOnDay sun = SunOnDayOfYear(model, day);
    const double solarHours = SolarHoursAtMeanTime(12, sun.EquationOfTime);
    const double altitude = model.CalculateSunAltitude(latitude, sun.Declination, solarHours);
    lowest = std::min(lowest, altitude);
    highest = std::max(highest, altitude);
  }
  std::string today = "on the meridian";
  // Values under 0.05 minutes in size count as on the meridian; 3.2 reads "3.2 minutes past the
  // meridian".
  if (std::fabs(equation) >= 0.05) {
    today = OneDecimalText(std::fabs(equation)) + " minutes " +
            (equation > 0 ? "past the meridian, as the sundial is ahead of mean time"
                          : "short of the meridian, as the sundial is behind mean time");
  }
  return " The analemma marks the Sun at mean noon on every day of the year, from " +
         DegreesText(lowest) + " to " + DegreesText(highest) +
         " above the horizon. Today it stands " + today + ".";
}

// Any template row other than the North/South and East/West ones is worded as the map template.
std::string TemplateText(const DailyTrendsInputs& in) {
  std::string text = in.View == kNorthSouthTemplate ? "Daily Trends, a blank North/South dial"
                     : in.View == kEastWestTemplate ? "Daily Trends, a blank East/West dial"
                                                    : "Daily Trends, a blank map dial";
  text += " for printing, to draw the Sun's path by hand";
  if (in.Grid) text += ", with direction and angle grids";
  // A scroll of 360 gives the North Pole wording, 0 the South Pole wording, and any other value
  // adds nothing.
  switch (PoleOfScroll(in.LatitudeScroll)) {
    case PoleCase::North:
      text += ", lettered for the North Pole";
      break;
    case PoleCase::South:
      text += ", lettered for the South Pole";
      break;
    case PoleCase::None:
      break;
  }
  return text + ".";
}

}  // namespace

// The declination graph and print templates return early; every sky view first sets the day's
// declination and date in the model, and the sentences below read them.
std::string DescribeDailyTrends(SolarModelState& model, const DailyTrendsInputs& in) {
  if (in.View == kDeclinationGraph) return DeclinationGraphText(model, in);
  if (in.View >= kNorthSouthTemplate && in.View <= kMapTemplate) return TemplateText(in);
  model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  model.CalculateDate(in.Day);
  const char* view = in.View == kNorthSouthView ? "North/South view, looking east"
                     : in.View == kEastWestView ? "East/West view, looking north"
                     : in.View == kMapView      ? "map view, looking down from the zenith"
                                                : nullptr;
  // An unknown view still gives the date, since CalculateDate has already run.
  if (view == nullptr) return "Daily Trends, " + model.DateOut + ". No view chosen.";
  const double latitude = model.Latitude(kDailyTrendsTab);
  std::string text = "Daily Trends, " + std::string(view) + ", " + model.DateOut + " at " +
                     model.LatitudeOut(kDailyTrendsTab) + ". " +
                     SentenceText(SkyPathText(model, latitude, model.Declination)) + ".";
  const double equation = EquationOfTime(model, in.Day);
  // The map view draws no analemma, so no analemma text is added there even when ShowAnalemma is
  // set.
  if (in.ShowAnalemma && in.View != kMapView) {
    text += AnalemmaText(model, latitude, equation);
    const SideView side = in.View == kEastWestView ? SideView::EastWest : SideView::NorthSouth;
    if (TellsMirroredAnalemma(side, latitude)) text += " " + std::string(kMirroredAnalemmaNote);
  }
  // in.Clock is dereferenced only on this branch, where it is set; a place without a clock gets
  // the solar-time sentence instead.
  if (in.Clock) {
    const std::string clock =
        in.ClockPlace.empty() ? "the place's clock" : "the clock of " + in.ClockPlace;
    text += " On " + clock + ", " +
            ClockDay(model, in.Day, *in.Clock).SunTimes(latitude, model.Declination).Text() + ".";
  } else if (!in.ClockPlace.empty()) {
    text += " The place set is " + in.ClockPlace + ", in solar time.";
  }
  return text;
}

}  // namespace corvanel
