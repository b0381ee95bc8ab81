// What the Applications diagrams show, for screen readers: the room's noon
// Sun and the window's shade, the year of noon shade, or the Sun over the
// dial and the shadow it casts, from the same room and dial the paint
// builds for the canvas's size.
#include <cmath>
#include <string>

#include "diagrams/applications/sun_over_dial.h"
#include "diagrams/shared/day_phrases.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

using namespace applications;

// This is appended when the room or dial has no scale to draw with, so the text still names the
// topic and the setting it would show.
constexpr const char* kTooSmall = " The canvas is too small to draw it.";

// Both awning texts share this: the design text calls it directly, and the test text passes it to
// YearSpanText to format each value.
std::string Percent(double percent) { return FormatNumber(percent, "###") + "%"; }

// The room is built from the height alone, as the paint builds it, so the sentence describes the
// same room the canvas shows.
std::string DesignAwningText(SolarModelState& model, const ApplicationsInputs& in, int height) {
  std::string text = "Applications, Design Awning, " + std::string(SeasonName(in.Season)) + " at " +
                     model.LatitudeOut(kApplicationsTab) + " at local noon";
  const Room room = Room::For(height, in);
  if (!room.Drawable()) return text + "." + kTooSmall;
  // This runs only after the drawable check. Per its declaration, it leaves the season's
  // declination in the model and makes the latitude absolute.
  const double alpha = DesignAwningNoonAltitude(model, in);
  text += ", window height " + in.WindowLengthText + ", awning length " + in.AwningLengthText +
          ", awning height " + in.AwningSeparationText + ". ";
  // A notice takes the place of the altitude sentence when the noon Sun is beyond the zenith or
  // under the horizon; the shaded percent follows either way.
  if (const char* notice = NoonSunNotice(alpha)) {
    text += std::string(notice) + " ";
  } else {
    text += "The noon Sun stands " + DegreesText(alpha) + " above the horizon. ";
  }
  // PercentShaded works from the bars' lengths, not from pixels, so the percent reads the same at
  // every canvas size.
  return text + Percent(room.PercentShaded(alpha, model.DtR)) + " of the window is shaded.";
}

std::string TestAwningText(SolarModelState& model, const ApplicationsInputs& in, int height) {
  std::string text = "Applications, Test Awning at " + model.LatitudeOut(kApplicationsTab);
  const Room room = Room::For(height, in);
  if (!room.Drawable()) return text + "." + kTooSmall;
  // The index is the day; YearSpanText reduces the whole year to one span phrase.
  const std::array<double, 366> percent = NoonShadeOverYear(model, room);
  return text + ", window height " + in.WindowLengthText + ", awning length " +
         in.AwningLengthText + ", awning height " + in.AwningSeparationText +
         ". The window is shaded at local noon " + YearSpanText(model, percent, &Percent) + ".";
}

// The length is in the units of kObjectHeight, so the quotient is a multiple of the object's
// height: a length twice kObjectHeight gives 2, shown to one decimal.
std::string ShadowText(const char* object, double length) {
  return std::string(object) + " casts a shadow " + OneDecimalText(length / kObjectHeight) +
         " times its height";
}

// Both dial topics use this; the only difference is the object named in the shadow sentences, the
// stick or the building.
std::string DialText(SolarModelState& model, const ApplicationsInputs& in, int width, int height) {
  const bool sundial = in.Topic == kSundials;
  const char* object = sundial ? "the stick" : "the building";
  std::string text = std::string("Applications, ") + (sundial ? "Sundials" : "Impact of Shadows") +
                     ", " + in.DateText + " at " + ShownTimeOfDay(model, in, true) + " at " +
                     in.LatitudeText + ".";
  // Unlike the room, the dial is sized from both the width and the height of the surface.
  Dial dial = DialFor(width, height, model, in);
  if (!dial.Drawable()) return text + kTooSmall;
  // The day's declination must be in the model before it is copied onto the dial; the pole
  // sentence reads it back from the dial.
  model.CalculateDeclinationForDay(in.Day, kOrbitSemiMajorAxis);
  dial.Declination = model.Declination;

  if (dial.AtPole()) {
    // At four minutes to a degree of the Sun's daily turn, minute 720 gives 180 degrees.
    const PoleSun sun = PoleSunAt(dial, static_cast<double>(dial.MinuteOfDay) / 4.0);
    if (!sun.PolarDay) return text + " The Sun does not rise this day, no shadow.";
    // At the pole the Sun's height above the horizon equals the declination's magnitude.
    return text + " The Sun circles the sky all day, " + DegreesText(std::fabs(dial.Declination)) +
           " above the horizon. " + SentenceText(ShadowText(object, sun.Length)) +
           " that turns once around the dial in a day.";
  }
  const SunOverDial path(model, dial);
  const SunAt sun = path.AtTimeStep(dial.TimeStep);
  // The day check comes before the hour check, so a Sun that never rises gets the day sentence
  // rather than the below-horizon one.
  if (!path.Chord().Rises) return text + " The Sun does not rise this day, no shadow.";
  if (!sun.Up) return text + " The Sun is below the horizon, no shadow.";
  const Shadow shadow = CalculateShadowLength(sun.Altitude, sun.OffsetX, sun.OffsetY, dial.DtR);
  text += " The Sun stands " + DegreesText(sun.Altitude) + " above the horizon";
  // Within a unit of the dial's centre, as the stick measures it.
  if (std::hypot(sun.OffsetX, sun.OffsetY) < dial.Unit()) {
    return text + ", overhead. " + SentenceText(object) + " casts almost no shadow.";
  }
  // Seen from above the offsets run east and south.
  text += " to the " + CompassText(sun.OffsetX, -sun.OffsetY);
  // When no shadow is cast, as with a Sun on the horizon, the shadow is described as running on
  // without end.
  if (!shadow.Cast) return text + ". Its shadow runs on without end.";
  // The shadow points away from the Sun, so both signs flip relative to the Sun's direction.
  return text + ". " + SentenceText(ShadowText(object, shadow.Length)) + ", pointing " +
         CompassText(-sun.OffsetX, sun.OffsetY) + ".";
}

}  // namespace

std::string DescribeApplications(SolarModelState& model, const ApplicationsInputs& in, int width,
                                 int height) {
  // The latitude slot is written before any topic reads LatitudeOut, as DrawApplications also
  // does.
  model.UpdateVariableOutput(kApplicationsTab, in.LatitudeScroll);
  switch (in.Topic) {
    case kDesignAwning:
      return DesignAwningText(model, in, height);
    case kTestAwning:
      return TestAwningText(model, in, height);
    case kSundials:
    case kImpactOfShadows:
      return DialText(model, in, width, height);
    // This covers any other menu row, including -1 when no row is chosen.
    default:
      return "Applications, no topic chosen.";
  }
}

}  // namespace corvanel
