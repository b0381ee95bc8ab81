#include "app/place_controller.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

#include "app/menu_commands.h"
#include "app/place_dialog.h"
#include "controls/tab_host.h"
#include "model/number_format.h"
#include "platform/accessibility.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

// Whether the last run showed clock time; beside the place it is for.
constexpr char kClockTimeKey[] = "place/clockTime";
// What was told of a place preset for the computer that could not be
// set, in the user's own settings: told once, not at every start.
constexpr char kPresetToldKey[] = "place/presetProblemTold";

// "33.9 degrees south", as a reader says it.
QString SpokenAngle(double degrees, const char* positive, const char* negative) {
  const QString amount = QString::fromStdString(FormatNumber(std::fabs(degrees), "#0.0"));
  if (amount == QStringLiteral("0.0")) return QStringLiteral("0 degrees");
  return QStringLiteral("%1 degrees %2")
      .arg(amount, QString::fromLatin1(degrees > 0 ? positive : negative));
}

// Tells readers once the window is active again, after a dialog: the
// reader first says where the focus came back to, which would cut the
// news short. A second at most.
void TellOnceActive(QWidget* window, const QString& text) {
  auto* waiting = new QTimer(window);
  waiting->setSingleShot(true);
  const auto tell = [window, waiting, text] {
    waiting->stop();
    QObject::disconnect(qApp, nullptr, waiting, nullptr);
    waiting->deleteLater();
    TellReaders(window, text);
  };
  QObject::connect(waiting, &QTimer::timeout, window, tell);
  // Active again: a moment more, for the reader to take the window back
  // before the news comes (told at once, it was at times passed over).
  QObject::connect(qApp, &QApplication::focusChanged, waiting, [window, waiting] {
    if (QApplication::activeWindow() != window) return;
    QObject::disconnect(qApp, nullptr, waiting, nullptr);
    waiting->start(300);
  });
  waiting->start(1000);
}

// Tells readers once the window has been active for a moment: as a run
// starts the reader says the window and where the focus is, which news
// told at once would cut short, or be cut short by.
void TellOnceSettled(QWidget* window, const QString& text) {
  constexpr int kLook = 250;       // ms between looks
  constexpr int kSettled = 6;      // looks active in a row
  constexpr int kMostLooks = 480;  // two minutes: a window never shown says nothing
  auto* waiting = new QTimer(window);
  waiting->setInterval(kLook);
  auto looks = std::make_shared<std::pair<int, int>>(0, 0);  // in all, active in a row
  QObject::connect(waiting, &QTimer::timeout, window, [window, waiting, looks, text] {
    looks->second = window->isActiveWindow() ? looks->second + 1 : 0;
    if (looks->second < kSettled && ++looks->first < kMostLooks) return;
    waiting->stop();
    waiting->deleteLater();
    if (looks->second >= kSettled) TellReaders(window, text);
  });
  waiting->start();
}

}  // namespace

PlaceController::PlaceController(QMainWindow& window, TabHost& host, MenuCommands& commands)
    : window_(window), host_(host), commands_(commands) {
  // The class's place and the time its clocks keep. The dialog takes the
  // user's attention.
  commands_.Register({.Id = QStringLiteral("ViewPlace"),
                      .Text = QStringLiteral("Place…"),
                      .Group = MenuGroup::ViewPlace,
                      .Run = [this] { return ChoosePlace(); },
                      .TakesAttention = true});
  commands_.Register({.Id = QStringLiteral("ViewClockTime"),
                      .Text = QStringLiteral("Clock Time"),
                      .Group = MenuGroup::ViewPlace,
                      .Run = [this] { return SwitchClockTime(); },
                      .Enabled = [this] { return ClockTimeOffered(); },
                      .Checked = [this] { return ClockTimeShown(); }});
}

bool PlaceController::ClockTimeOffered() const {
  return place_.has_value() && !place_->TimeZone.isEmpty();
}

// Asks every tab that tells a time of day to redraw.
void PlaceController::RedrawClocks() {
  for (const TabDefinition* tab : TabDefinitions()) {
    if (tab->ClockTime) host_.RequestRedraw(QString::fromUtf8(tab->Canvas));
  }
}

bool PlaceController::ChoosePlace() {
  PlaceDialog dialog(&window_, SystemPlaces(), place_);
  if (dialog.exec() != QDialog::Accepted) return true;
  const Place place = dialog.ChosenPlace();
  if (!IsValidPlace(place)) return true;
  RememberPlace(place);
  SetPlace(place);
  // The bars moved far from where the focus is: said once.
  const double bars = LatitudeScrollValue(place.Latitude) / 2.0 - 90;
  QString where = dialog.ChosenPlaceName();
  if (where.isEmpty()) {
    where = SpokenAngle(place.Latitude, "north", "south") + QStringLiteral(", ") +
            SpokenAngle(place.Longitude, "east", "west");
  } else {
    where += QStringLiteral(", ") + SpokenAngle(place.Latitude, "north", "south");
  }
  TellOnceActive(&window_, QStringLiteral("Place set to %1. Latitude bars at %2.")
                               .arg(where, SpokenAngle(bars, "north", "south")));
  return true;
}

bool PlaceController::SwitchClockTime() {
  clockTime_ = ClockTimeOffered() && !clockTime_;
  // Remembered with the place, for the next run.
  QSettings().setValue(kClockTimeKey, clockTime_);
  commands_.RefreshStates();
  RedrawClocks();
  return true;
}

void PlaceController::SetPlace(const Place& place) {
  place_ = place;
  // Every tab's latitude bar; Yearly Trends' first.
  const int value = LatitudeScrollValue(place.Latitude);
  for (const TabDefinition* tab : TabDefinitions()) {
    if (tab->LatitudeBar != nullptr) host_.Control<QScrollBar>(tab->LatitudeBar)->setValue(value);
  }
  // A clock shown already is now another place's, or none; the sky views
  // name the place whatever time they show.
  if (place.TimeZone.isEmpty()) clockTime_ = false;
  commands_.RefreshStates();
  RedrawClocks();
}

std::optional<PlaceClock> PlaceController::ClockOnDay(std::int64_t day) const {
  if (!ClockTimeShown()) return std::nullopt;
  return ClockOfPlace(*place_, day, ClockYear());
}

std::string PlaceController::PlaceName() const {
  if (!place_->Name.isEmpty()) return place_->Name.toStdString();
  // Typed coordinates.
  const auto angle = [](double degrees, const char* positive, const char* negative) {
    return FormatNumber(std::fabs(degrees), "#0.00") + "°" + (degrees < 0 ? negative : positive);
  };
  return angle(place_->Latitude, "N", "S") + " " + angle(place_->Longitude, "E", "W");
}

std::string PlaceController::ClockPlaceName() const {
  return ClockTimeShown() ? PlaceName() : std::string();
}

std::string PlaceController::PlaceNameAtLatitude(std::int64_t latitudeScroll) const {
  if (!place_ || LatitudeScrollValue(place_->Latitude) != latitudeScroll) return {};
  return PlaceName();
}

void PlaceController::TakeRememberedPlace() {
  const RememberedPlaceRead remembered = ReadRememberedPlace();
  if (remembered.Found) {
    SetPlace(*remembered.Found);
    // Clock Time as the last run left it, where the place has a clock.
    clockTime_ = !remembered.Found->TimeZone.isEmpty() && QSettings().value(kClockTimeKey).toBool();
    commands_.RefreshStates();
  }
  if (remembered.Problem.isEmpty()) return;
  // A place preset for every user that cannot be set is told to each
  // user once, until the preset changes: every pupil's every start would
  // say what only whoever looks after the computer can mend. The user's
  // own place is told at each start until a place is chosen again.
  if (remembered.Preset) {
    QSettings settings;
    if (settings.value(kPresetToldKey).toString() == remembered.Problem) return;
    settings.setValue(kPresetToldKey, remembered.Problem);
  }
  // Said once, where a teacher looks; the bar goes when the message does.
  QStatusBar* bar = window_.statusBar();
  connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& text) {
    if (text.isEmpty()) bar->hide();
  });
  bar->showMessage(remembered.Problem, 30000);
  TellOnceSettled(&window_, remembered.Problem);
}

}  // namespace corvanel
