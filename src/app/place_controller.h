// The View menu's Place… and Clock Time: where the class is, and whether
// the times of day the diagrams tell are local solar time (the Sun highest
// at 12:00) or the time the place's clocks keep. Without a place, or with
// Clock Time off, every diagram keeps solar time.
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

#include "app/places.h"
#include "model/solar_time.h"

class QMainWindow;

namespace corvanel {

class MenuCommands;
class TabHost;

class PlaceController : public QObject {
  Q_OBJECT
 public:
  // Registers the two commands. The window is the dialog's parent and
  // shows what a remembered place could not be; its tabs' latitude bars
  // and clocks are reached through the host.
  PlaceController(QMainWindow& window, TabHost& host, MenuCommands& commands);

  // Takes the place: every tab's latitude bar goes to its latitude (to the
  // nearest half degree) and, with a time zone, Clock Time can be chosen.
  void SetPlace(const Place& place);
  // At start-up: the place remembered from the last run, or, where it
  // cannot be used, why not, once in the status bar.
  void TakeRememberedPlace();
  const std::optional<Place>& CurrentPlace() const { return place_; }
  bool ClockTimeShown() const { return clockTime_ && place_.has_value(); }
  // The place's clock on a day of the year while Clock Time is on; none
  // otherwise, and the diagrams keep solar time.
  std::optional<PlaceClock> ClockOnDay(std::int64_t day) const;
  // Its city, or its coordinates; empty while the diagrams keep solar
  // time.
  std::string ClockPlaceName() const;
  // The same while a latitude bar at that value shows the place's
  // latitude, whatever time is shown; empty otherwise, or without a place.
  std::string PlaceNameAtLatitude(std::int64_t latitudeScroll) const;

 private:
  // Asks for the place (and remembers it); true.
  bool ChoosePlace();
  // Switches the shown times between solar time and the place's clock
  // time, once there is a place; true.
  bool SwitchClockTime();
  // Clock Time is offered with a place that has a time zone.
  bool ClockTimeOffered() const;
  // The place's city, or its coordinates: "43.95°S 176.55°W".
  std::string PlaceName() const;
  void RedrawClocks();

  QMainWindow& window_;
  TabHost& host_;
  MenuCommands& commands_;
  std::optional<Place> place_;
  bool clockTime_ = false;
};

}  // namespace corvanel
