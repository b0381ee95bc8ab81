// A tab of the main window as one unit: the controls of its page; the
// canvas it shows, with the paint and the description of what it shows;
// the bars Play and Place move; its challenge menu, logo and teaching
// texts. The registry
// (tabs/tab_registry.h) lists the window's tabs in order, and whatever
// serves every tab (Play, Place, printing, the keyboard's way, the
// introductions, the Big Ideas) reads them there.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

#include "controls/control_row.h"

namespace corvanel {

class Canvas;
class Graphics;
class TabHost;
struct TabTeachingTexts;

// Rows of a pop-up menu, the first and the last.
struct MenuRowRange {
  std::int64_t First;
  std::int64_t Last;
};

struct TabDefinition {
  const char* Title;  // as its tab shows it
  // The controls of its page, in the order the page holds them.
  std::span<const ControlRow> Controls = {};
  const char* Canvas;  // the diagram or page it shows
  // A page of text: read as text, printed at its designed size.
  bool Page = false;
  // A page that shows a picture instead where this says so; null: never.
  bool (*ShowsPicture)(const TabHost& host) = nullptr;
  // Draws the whole diagram or page from the tab's controls and the model,
  // on whatever surface it is handed, at that surface's size.
  void (*Paint)(TabHost& host, corvanel::Canvas& canvas, Graphics& g) = nullptr;
  // A sentence or two of what the canvas shows now, for screen readers,
  // from the numbers its paint uses; the window's model is left as it is.
  QString (*Describe)(const TabHost& host) = nullptr;

  // The menu that chooses the view, mode, topic or page; null for none.
  const char* ViewMenu = nullptr;
  // The bars of the day, the latitude (the first of two) and the time of
  // day; null where the tab has none.
  const char* DayBar = nullptr;
  const char* LatitudeBar = nullptr;
  const char* TimeBar = nullptr;
  // The rows of the view menu whose views use the day and time bars;
  // unset: every view uses them.
  std::optional<MenuRowRange> BarsUsedIn = std::nullopt;
  // Tells times of day: in solar time, or the place's clock time.
  bool ClockTime = false;
  // Prints on the whole page as it shows now, rather than in the diagram's
  // own proportions; null: never.
  bool (*PrintsWholePage)(const TabHost& host) = nullptr;

  // The challenge menu and the text area it writes into; null for none.
  const char* ChallengeMenu = nullptr;
  const char* ChallengeTextArea = nullptr;
  // The logo canvas that opens the tab's Big Ideas; null for none.
  const char* Logo = nullptr;
  // The tab's introductions, challenges and Big Ideas; null for none.
  const TabTeachingTexts& (*Texts)() = nullptr;
};

}  // namespace corvanel
