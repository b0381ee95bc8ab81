// The main window as its tabs see it: the state it holds, its controls by
// name, a redraw of a canvas, and the class's clock. Everything below the
// window (the controls' handlers, the tabs, their paints) reaches the
// window through this and nothing else.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/solar_model.h"
#include "model/solar_time.h"

namespace corvanel {

class TabHost {
 public:
  // ---- State ------------------------------------------------------------
  SolarModelState Model;
  QString CR;  // the line break joining the paragraphs of every text
  // The two latitudes of the "Yearly Trends" bars, as their handlers keep
  // them: each handler writes its field and writes the bar's label from
  // it. The diagram reads the bars themselves.
  double YearlyLat1 = 0.0;
  double YearlyLat2 = 0.0;

  // The control of that name; throws std::out_of_range when there is none
  // (a missing object is a failure, never a null to draw with).
  template <typename T>
  T* Control(const QString& name) const {
    auto* found = qobject_cast<T*>(FindControl(name, T::staticMetaObject));
    if (found == nullptr) {
      throw std::out_of_range("no control named " + name.toStdString());
    }
    return found;
  }

  // Ask a canvas to redraw.
  virtual void RequestRedraw(const QString& canvasName) = 0;

  // The class's clock on a day of the year while the place's clock time is
  // shown; none otherwise, and the diagrams keep solar time.
  virtual std::optional<PlaceClock> ClockOnDay(std::int64_t day) const = 0;
  // The place whose clock that is, as it is shown beside its times: its
  // city, or its coordinates; empty while the diagrams keep solar time.
  virtual std::string ClockPlaceName() const { return {}; }
  // The place set, named the same way, where a latitude bar at that value
  // shows its latitude; empty otherwise, or without a place.
  virtual std::string PlaceNameAtLatitude(std::int64_t /*latitudeScroll*/) const { return {}; }

 protected:
  TabHost() = default;
  ~TabHost() = default;
  TabHost(const TabHost&) = delete;
  TabHost& operator=(const TabHost&) = delete;

  // The object of that name and type, or null.
  virtual QObject* FindControl(const QString& name, const QMetaObject& type) const = 0;
};

}  // namespace corvanel
