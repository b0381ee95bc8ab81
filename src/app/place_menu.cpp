// The View menu's Place… and Clock Time: where the class is, and whether
// the times of day the diagrams tell are local solar time (the Sun highest
// at 12:00) or the time the place's clocks keep. Without a place, or with
// Clock Time off, every diagram keeps solar time.
#include <QAction>
#include <QDate>
#include <QMenu>
#include <QScrollBar>

#include <array>

#include "app/corvanel_window.h"
#include "app/main_menu_bar.h"
#include "app/place_dialog.h"
#include "app/play_controller.h"

namespace corvanel {

namespace {

// The latitude bar of every tab that has one; Yearly Trends' first.
constexpr std::array<const char*, 5> kLatitudeBars{"LatitudeScrollBarA", "LatitudeScrollBarB",
                                                   "LatitudeScrollBarC", "YearlyLatScrollBar1",
                                                   "LatitudeScrollBarE"};

// The canvases that tell a time of day.
constexpr std::array<const char*, 2> kClockCanvases{"DailyTrendsCanvas", "ApplicationsCanvas"};

}  // namespace

bool CorvanelWindow::ViewPlace_Action() {
  // A dialog takes the user's attention: the diagram stops.
  Player().Pause();
  PlaceDialog dialog(this, SystemPlaces(), place_);
  if (dialog.exec() != QDialog::Accepted) return true;
  const Place place = dialog.ChosenPlace();
  if (!IsValidPlace(place)) return true;
  RememberPlace(place);
  SetPlace(place);
  return true;
}

bool CorvanelWindow::ViewClockTime_Action() {
  clockTime_ = place_.has_value() && !clockTime_;
  UpdateClockTimeItem();
  for (const char* canvas : kClockCanvases) RequestRedraw(QString::fromLatin1(canvas));
  return true;
}

void CorvanelWindow::SetPlace(const Place& place) {
  place_ = place;
  const int value = LatitudeScrollValue(place.Latitude);
  for (const char* bar : kLatitudeBars) {
    Control<QScrollBar>(QString::fromLatin1(bar))->setValue(value);
  }
  UpdateClockTimeItem();
  // A clock shown already is now another place's.
  if (clockTime_) {
    for (const char* canvas : kClockCanvases) RequestRedraw(QString::fromLatin1(canvas));
  }
}

std::optional<PlaceClock> CorvanelWindow::ClockOnDay(std::int64_t day) const {
  if (!ClockTimeShown()) return std::nullopt;
  // Summer time follows this year's rules.
  return ClockOfPlace(*place_, day, QDate::currentDate().year());
}

void CorvanelWindow::UpdateClockTimeItem() {
  // The menu bar belongs to the window that shows it last.
  auto* bar = findChild<MainMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr) return;
  if (auto* item = bar->findChild<QAction*>(QStringLiteral("ViewClockTime"))) {
    item->setEnabled(place_.has_value());
    item->setChecked(ClockTimeShown());
  }
}

void CorvanelWindow::SetUpPlaceMenu() {
  if (auto* viewMenu = findChild<QMenu*>(QStringLiteral("ViewMenu"))) {
    connect(viewMenu, &QMenu::aboutToShow, this, [this] { UpdateClockTimeItem(); });
  }
  UpdateClockTimeItem();
}

}  // namespace corvanel
