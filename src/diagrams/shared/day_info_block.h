// The block of header lines that tells the day being shown: its date, the
// Sun's declination, the tab's latitude and the Earth-Sun distance. The
// Earth's Orbit, Earth View and Daily Trends diagrams draw it, each with its
// own place, colours and orbit scale.
#pragma once

#include <cstdint>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {

struct DayInfoBlock {
  double Left = 0.0;  // x of the lines' left ends
  double Top = 0.0;   // the lines' baselines stand at Top + 30, 50, 70, 90
  Rgb BlockColor;
  Rgb DeclinationColor;  // the "Dec = " line; callers without their own pass BlockColor
  bool AllLines = true;  // false: only "Day = " and "Dec = "
  std::int64_t Tab = kEarthOrbitTab;  // whose LatitudeOut it tells
  // The semi-major axis last passed to CalculateOrbitalParameters and the
  // Earth's position last passed to CalculateDeclination.
  double SemiMajorAxis = kOrbitSemiMajorAxis;
  OrbitPoint EarthOffset;
};

// Draws the lines from DateOut, Declination, LatitudeOut(Tab) and cFocus as
// the caller's own CalculateOrbitalParameters, CalculateDeclination and
// CalculateDate left them. The font and size are the caller's; afterwards
// the fore colour is the block colour.
void DrawDayInfoBlock(Graphics& g, const SolarModelState& model, const DayInfoBlock& block);

}  // namespace corvanel
