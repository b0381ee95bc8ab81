/*
 * Turns time-bar steps into clock text and paints the Applications diagram. It fills the surface
 * white, writes the tab's latitude slot, then sends the chosen topic either to the awning drawers,
 * which share one room sized from the height, or to the dial drawer with the sundial or building
 * topic.
 */
#include "diagrams/applications/applications_diagram.h"

#include "diagrams/applications/applications_topics.h"
#include "diagrams/applications/sun_over_dial.h"
#include "diagrams/shared/palette.h"
#include "model/number_format.h"

namespace corvanel {

using namespace palette;

// Fifteen four-minute steps make an hour: step 187 gives hour 12 and minute (187 - 180) * 4 = 28,
// shown as "12:28".
std::string TimeOfDayText(std::int64_t timeStep) {
  const std::int64_t hour = timeStep / 15;
  const std::int64_t minute = (timeStep - 15 * hour) * 4;
  return PlainNumberText(static_cast<double>(hour)) + ":" +
         FormatNumber(static_cast<double>(minute), "00");
}

// With a clock, the bar value becomes solar hours (step 195 is 13.0), and that hour is read on the
// place's clock for the chosen day.
std::string ShownTimeOfDay(const SolarModelState& model, const ApplicationsInputs& in, bool zone) {
  if (!in.Clock) return TimeOfDayText(in.TimeStep);
  const double solarHours = static_cast<double>(in.TimeStep) / 15.0;
  const ClockReading clock = ClockDay(model, in.Day, *in.Clock).Read(solarHours);
  const std::string text = ClockText(clock.Hours);
  return zone ? text + " " + clock.Zone : text;
}

void DrawApplications(Graphics& g, SolarModelState& model, const ApplicationsInputs& in) {
  model.UpdateVariableOutput(kApplicationsTab, in.LatitudeScroll);
  g.SetForeColor(kWhite);
  // The surface is filled before the topic checks, so an undrawable room or an unknown topic
  // leaves a blank white surface.
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetTextFont("Helvetica");

  switch (in.Topic) {
    case kDesignAwning:
    case kTestAwning: {
      const applications::Room room = applications::Room::For(g.Height(), in);
      if (!room.Drawable()) return;
      if (in.Topic == kDesignAwning) {
        applications::DrawDesignAwning(g, model, in, room);
      } else {
        applications::DrawTestAwning(g, model, in, room);
      }
      return;
    }
    case kSundials:
      applications::DrawDialTopic(g, model, in, applications::SundialTopic());
      return;
    case kImpactOfShadows:
      applications::DrawDialTopic(g, model, in, applications::BuildingTopic());
      return;
    default:
      return;
  }
}

}  // namespace corvanel
