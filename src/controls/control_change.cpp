#include "controls/control_change.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QWidget>

#include <optional>
#include <string>

#include "controls/control_row.h"
#include "controls/tab_host.h"
#include "model/number_format.h"

namespace corvanel {

namespace {

// Latitudes in degrees, half a degree a step; the awning lengths count
// tenths; the time of day in hours, 4 minutes a step.
constexpr BarUnits kLatitudeUnits{0.5, -90.0};
constexpr BarUnits kTenths{0.1, 0.0};
constexpr BarUnits kTimeSteps{1.0 / 15.0, 0.0};

// The text a bar's value label shows for the value; also stores what the
// row says the bar keeps. None for a bar without a label.
std::optional<std::string> ShownValue(TabHost& host, const ControlRow& row, std::int64_t value) {
  switch (row.Shows) {
    case BarShows::Date:
      host.Model.CalculateDate(value);
      return host.Model.DateOut;
    case BarShows::TabLatitude:
      // The slot of the bar's own tab: reading the tab panel instead would
      // send a change made while another tab shows (a bar moved in code)
      // into that tab's slot, and past the slots on "About".
      host.Model.UpdateVariableOutput(row.Tab, value);
      return host.Model.LatitudeOut(row.Tab);
    case BarShows::Latitude:
      // The field is the latitude's one keeping: its label is written
      // from what it holds.
      host.*row.Keeps = SolarModelState::ScrollValueToLatitude(value);
      return SolarModelState::FormatLatitude(host.*row.Keeps);
    case BarShows::Tenths:
      return FormatNumber(static_cast<double>(value) / 10.0, "#.0");
    case BarShows::Number:
    case BarShows::TimeOfDay:
      break;
  }
  return std::nullopt;
}

}  // namespace

void ShowControl(const TabHost& host, const char* name, bool shown) {
  auto* control = host.Control<QWidget>(QString::fromUtf8(name));
  if (control->isHidden() == shown) control->setVisible(shown);
}

std::int64_t BarValue(const TabHost& host, const char* bar) {
  return host.Control<QAbstractSlider>(bar)->value();
}

void ControlChanged(TabHost& host, const ControlRow& row) {
  if (row.ValueLabel != nullptr) {
    const std::int64_t value = BarValue(host, row.Name);
    if (const std::optional<std::string> text = ShownValue(host, row, value)) {
      host.Control<QLabel>(row.ValueLabel)->setText(QString::fromStdString(*text));
    }
  }
  if (row.Changed != nullptr) row.Changed(host);
  if (row.Redraws != nullptr) host.RequestRedraw(QString::fromUtf8(row.Redraws));
}

QString BarValueText(const TabHost& host, const ControlRow& row, std::int64_t value) {
  if (row.ValueLabel != nullptr) return host.Control<QLabel>(row.ValueLabel)->text();
  if (row.ValueText != nullptr) return row.ValueText(host, value);
  const auto* bar = host.Control<QAbstractSlider>(row.Name);
  return QStringLiteral("%1 of %2").arg(value).arg(bar->maximum());
}

BarUnits BarUnitsOf(const ControlRow& row) {
  switch (row.Shows) {
    case BarShows::TabLatitude:
    case BarShows::Latitude:
      return kLatitudeUnits;
    case BarShows::Tenths:
      return kTenths;
    case BarShows::TimeOfDay:
      return kTimeSteps;
    case BarShows::Number:
    case BarShows::Date:
      break;
  }
  return {};
}

}  // namespace corvanel
