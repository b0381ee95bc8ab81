// The View menu's Place… and Clock Time: where the class is, and whether
// the times of day the diagrams tell are local solar time (the Sun highest
// at 12:00) or the time the place's clocks keep. Without a place, or with
// Clock Time off, every diagram keeps solar time.
#include <QAction>
#include <QDate>
#include <QMenu>
#include <QScrollBar>

#include "app/corvanel_window.h"
#include "app/main_menu_bar.h"
#include "app/place_dialog.h"
#include "app/play_controller.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

// Asks every tab that tells a time of day to redraw.
void RedrawClocks(CorvanelWindow& w) {
  for (const TabSpec* tab : TabSpecs()) {
    if (tab->ClockTime) w.RequestRedraw(QString::fromUtf8(tab->Canvas));
  }
}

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
  RedrawClocks(*this);
  return true;
}

void CorvanelWindow::SetPlace(const Place& place) {
  place_ = place;
  // Every tab's latitude bar; Yearly Trends' first.
  const int value = LatitudeScrollValue(place.Latitude);
  for (const TabSpec* tab : TabSpecs()) {
    if (tab->LatitudeBar != nullptr) Control<QScrollBar>(tab->LatitudeBar)->setValue(value);
  }
  UpdateClockTimeItem();
  // A clock shown already is now another place's.
  if (clockTime_) RedrawClocks(*this);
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
