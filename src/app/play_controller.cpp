#include "app/play_controller.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "app/menu_commands.h"
#include "controls/tab_host.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "tabs/tab_registry.h"

namespace corvanel {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A bar Play can move: on its tab, where the tab's view or topic menu (if
// it decides) shows it.
struct PlayTarget {
  std::int64_t Tab;
  PlayKind Kind;
  const char* Bar;
  int Period;        // steps in one turn: a year of days, a day of 4-minute steps
  const char* Menu;  // null: the bar is always in use
  std::int64_t FirstRow = 0;
  std::int64_t LastRow = 0;
};

namespace {

constexpr int kDaysInYear = 365;
// 24:00 is 0:00 again: the turn has 360 steps, not 361.
constexpr int kTimeStepsInDay = 360;

// Each tab's day bar, and its time bar, where the tab has them.
std::vector<PlayTarget> PlayTargets() {
  std::vector<PlayTarget> targets;
  const std::span<const TabDefinition* const> tabs = TabDefinitions();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const TabDefinition& tab = *tabs[i];
    const auto add = [&](PlayKind kind, const char* bar, int period) {
      if (bar == nullptr) return;
      PlayTarget target{static_cast<std::int64_t>(i), kind, bar, period, nullptr};
      if (tab.BarsUsedIn) {
        target.Menu = tab.ViewMenu;
        target.FirstRow = tab.BarsUsedIn->First;
        target.LastRow = tab.BarsUsedIn->Last;
      }
      targets.push_back(target);
    };
    add(PlayKind::Days, tab.DayBar, kDaysInYear);
    add(PlayKind::Hours, tab.TimeBar, kTimeStepsInDay);
  }
  return targets;
}

// A frame the timer brings a hair early still counts as on time.
constexpr nanoseconds kEarlyAllowance = milliseconds(1);
constexpr nanoseconds kSecond = std::chrono::seconds(1);

// Ceiling of a / b for non-negative a and positive b.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

class SteadyClock : public PlayClock {
 public:
  nanoseconds Now() const override {
    return std::chrono::duration_cast<nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  }
};

// The controls that act on Space themselves keep it: buttons and check
// boxes (and the canvases that act as buttons), pop-up menus, text areas,
// menus.
bool UsesSpace(const QWidget& w) {
  if (const auto* canvas = qobject_cast<const Canvas*>(&w)) return canvas->ActsOnKeys();
  return qobject_cast<const QAbstractButton*>(&w) != nullptr ||
         qobject_cast<const QComboBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(&w) != nullptr ||
         qobject_cast<const QLineEdit*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QMenu*>(&w) != nullptr || qobject_cast<const QMenuBar*>(&w) != nullptr;
}

bool IsPlainSpace(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A modifier held down on its way to a shortcut is no use of a control.
bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

PlayController::PlayController(QWidget& window, TabHost& host, MenuCommands& commands)
    : window_(window),
      host_(host),
      commands_(commands),
      clock_(std::make_shared<SteadyClock>()),
      targets_(PlayTargets()) {
  auto* tabs = host_.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"));
  connect(tabs, &QTabWidget::currentChanged, this, [this] {
    Pause();
    UpdateMenu();
  });
  // A new view or topic can show or hide the bar that plays.
  QSet<QComboBox*> decidingMenus;
  for (const PlayTarget& target : targets_) {
    if (target.Menu != nullptr) {
      decidingMenus.insert(host_.Control<QComboBox>(QString::fromLatin1(target.Menu)));
    }
  }
  for (QComboBox* menu : decidingMenus) {
    connect(menu, &QComboBox::currentIndexChanged, this, [this] { UpdateMenu(); });
  }
  // Another menu's command shows a dialog or a message, or hands a
  // document to the system: the diagram stops while the user turns away.
  connect(&commands_, &MenuCommands::AttentionTaken, this, &PlayController::Pause);
  // Every event passes here: the touch of a control can come to any of the
  // played page's widgets, and Space to whichever has the focus.
  qApp->installEventFilter(this);
  RegisterCommands();
}

void PlayController::RegisterCommands() {
  // Pause is checked while nothing plays; its shortcut plays and pauses
  // (Ctrl+P is printing's).
  const struct {
    const char* Id;
    const char* Text;
    PlayKind Kind;
  } plays[] = {{"ViewPlayDays", "Play Days", PlayKind::Days},
               {"ViewPlayHours", "Play Hours", PlayKind::Hours}};
  for (const auto& p : plays) {
    commands_.Register({.Id = QString::fromLatin1(p.Id),
                        .Text = QString::fromLatin1(p.Text),
                        .Group = MenuGroup::ViewPlay,
                        .Run =
                            [this, kind = p.Kind] {
                              Play(kind);
                              return true;
                            },
                        .Enabled = [this, kind = p.Kind] { return CanPlay(kind); }});
  }
  commands_.Register(
      {.Id = QStringLiteral("ViewPause"),
       .Text = QStringLiteral("Pause"),
       .Shortcut = QStringLiteral("Ctrl+Shift+P"),
       .Group = MenuGroup::ViewPlay,
       .Run = [this] { return PauseChosen(); },
       .Enabled =
           [this] { return playing_ || CanPlay(PlayKind::Days) || CanPlay(PlayKind::Hours); },
       .Checked = [this] { return !playing_; }});
  const struct {
    const char* Id;
    const char* Text;
    PlaySpeed Speed;
  } speeds[] = {{"ViewSpeedSlow", "Slow", PlaySpeed::Slow},
                {"ViewSpeedNormal", "Normal", PlaySpeed::Normal},
                {"ViewSpeedFast", "Fast", PlaySpeed::Fast}};
  for (const auto& s : speeds) {
    commands_.Register({.Id = QString::fromLatin1(s.Id),
                        .Text = QString::fromLatin1(s.Text),
                        .Group = MenuGroup::ViewSpeed,
                        .Run =
                            [this, speed = s.Speed] {
                              SetSpeed(speed);
                              return true;
                            },
                        .Checked = [this, speed = s.Speed] { return speed_ == speed; }});
  }
}

bool PlayController::PauseChosen() {
  Toggle();
  // The item's check follows the play, whatever the click did to it.
  UpdateMenu();
  return true;
}

std::int64_t PlayController::CurrentTab() const {
  return host_.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))->currentIndex();
}

PlayController::~PlayController() {
  qApp->removeEventFilter(this);
  if (playing_) ReleaseAnnouncements(false);
}

void PlayController::SetClock(std::shared_ptr<const PlayClock> clock) {
  Pause();
  clock_ = clock != nullptr ? std::move(clock) : std::make_shared<SteadyClock>();
}

std::int64_t PlayController::StepsPerSecond(PlayKind kind, PlaySpeed speed) {
  // Days: 5, 20 and 60 a second. Hours: 1, 4 and 12 a second, at 15 steps
  // of 4 minutes an hour.
  constexpr std::array<std::int64_t, 3> kDays{5, 20, 60};
  constexpr std::array<std::int64_t, 3> kHours{15, 60, 180};
  const auto i = static_cast<std::size_t>(speed);
  return kind == PlayKind::Days ? kDays[i] : kHours[i];
}

const PlayTarget* PlayController::TargetOf(PlayKind kind) const {
  const std::int64_t tab = CurrentTab();
  for (const PlayTarget& target : targets_) {
    if (target.Tab != tab || target.Kind != kind) continue;
    if (target.Menu == nullptr) return &target;
    const int row = host_.Control<QComboBox>(QString::fromLatin1(target.Menu))->currentIndex();
    return row >= target.FirstRow && row <= target.LastRow ? &target : nullptr;
  }
  return nullptr;
}

bool PlayController::CanPlay(PlayKind kind) const { return TargetOf(kind) != nullptr; }

bool PlayController::Shown() const { return window_.isVisible() && !window_.isMinimized(); }

void PlayController::Play(PlayKind kind) {
  const PlayTarget* target = TargetOf(kind);
  if (target == nullptr || !Shown()) return;
  if (playing_ && target == target_) return;
  if (frameTimer_ == nullptr) {
    frameTimer_ = new QTimer(this);
    frameTimer_->setObjectName(QStringLiteral("PlayFrameTimer"));
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, &PlayController::Tick);
  }
  if (playing_) ReleaseAnnouncements();  // the other bar stops where it stands
  playing_ = true;
  kind_ = kind;
  target_ = target;
  bar_ = host_.Control<QScrollBar>(QString::fromLatin1(target->Bar));
  // A reader hears where the play stops, not every frame.
  HoldAnnouncements(bar_);
  auto* tabs = host_.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"));
  page_ = tabs->widget(static_cast<int>(target->Tab));

  // Never faster than the display shows frames.
  double hertz = 60.0;
  if (const QScreen* screen = window_.screen()) {
    const double rate = screen->refreshRate();
    if (rate >= 24.0 && rate <= 1000.0) hertz = rate;
  }
  frameInterval_ = nanoseconds(static_cast<std::int64_t>(1e9 / hertz));

  const nanoseconds now = clock_->Now();
  lastFrame_ = now - frameInterval_;
  Restart(now);
  ArmFrameTimer(now);
  UpdateMenu();
  // Said once; the stop says where it stopped.
  TellReaders(&window_, kind == PlayKind::Days ? QStringLiteral("Playing days")
                                               : QStringLiteral("Playing hours"));
}

void PlayController::Pause() {
  if (!playing_) return;
  playing_ = false;
  frameTimer_->stop();
  ReleaseAnnouncements();
  target_ = nullptr;
  bar_.clear();
  page_.clear();
  UpdateMenu();
}

void PlayController::Toggle() { Toggle(kind_); }

void PlayController::Toggle(PlayKind first) {
  if (playing_) {
    Pause();
  } else if (CanPlay(first)) {
    Play(first);
  } else if (CanPlay(PlayKind::Days)) {
    Play(PlayKind::Days);
  } else {
    Play(PlayKind::Hours);
  }
}

PlayKind PlayController::KindOfBar(const QWidget* focus) const {
  // The time bar plays the hours; a day or latitude bar, the days; any
  // other control what played last.
  for (const PlayTarget& target : targets_) {
    if (focus == host_.Control<QWidget>(QString::fromLatin1(target.Bar))) return target.Kind;
  }
  return qobject_cast<const QScrollBar*>(focus) != nullptr ? PlayKind::Days : kind_;
}

void PlayController::SetSpeed(PlaySpeed speed) {
  speed_ = speed;
  if (playing_) {
    const nanoseconds now = clock_->Now();
    Restart(now);
    ArmFrameTimer(now);
  }
  UpdateMenu();
}

void PlayController::Restart(nanoseconds now) {
  start_ = now;
  startValue_ = bar_->value();
  stepsTaken_ = 0;
}

std::int64_t PlayController::StepsDue(nanoseconds now) const {
  const nanoseconds elapsed = now - start_ + kEarlyAllowance;
  if (elapsed.count() <= 0) return 0;
  // Whole seconds apart, so that no product overflows in a long play.
  const std::int64_t rate = StepsPerSecond(kind_, speed_);
  return (elapsed / kSecond) * rate + (elapsed % kSecond).count() * rate / kSecond.count();
}

void PlayController::Tick() {
  if (!playing_) return;
  if (!Shown() || bar_.isNull() || TargetOf(kind_) != target_) {
    Pause();
    return;
  }
  const nanoseconds now = clock_->Now();
  const std::int64_t due = StepsDue(now);
  if (due > stepsTaken_) {
    stepsTaken_ = due;
    const int minimum = bar_->minimum();
    const std::int64_t turn = target_->Period;
    const std::int64_t offset = (startValue_ - minimum + due) % turn;
    bar_->setValue(minimum + static_cast<int>(offset));
  }
  ArmFrameTimer(now);
}

void PlayController::ArmFrameTimer(nanoseconds now) {
  // The next frame is due when the next step is, but a display interval
  // after the last frame at the soonest; after a late frame, half an
  // interval from now, so frames never come in a burst.
  const std::int64_t rate = StepsPerSecond(kind_, speed_);
  const nanoseconds nextStep =
      start_ + nanoseconds(CeilDiv((stepsTaken_ + 1) * kSecond.count(), rate)) - kEarlyAllowance;
  const nanoseconds soonest = std::max(lastFrame_ + frameInterval_, now + frameInterval_ / 2);
  const nanoseconds next = std::max(soonest, nextStep);
  lastFrame_ = next;
  frameWait_ = milliseconds(CeilDiv((next - now).count(), milliseconds(1) / nanoseconds(1)));
  frameTimer_->start(frameWait_);
}

bool PlayController::OnPlayedPage(const QObject* watched) const {
  if (page_.isNull() || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(watched);
  return widget == page_ || page_->isAncestorOf(widget);
}

bool PlayController::KeyPressed(QObject* watched, const QKeyEvent& key) {
  if (!watched->isWidgetType()) return false;
  const auto& widget = static_cast<const QWidget&>(*watched);
  if (widget.window() != &window_) return false;
  if (IsPlainSpace(key)) return SpacePressed(widget, key);
  if (playing_ && OnPlayedPage(watched) && !IsModifierKey(key.key())) Pause();
  return false;
}

// Space comes to the focus first and, while no one takes it, on from parent
// to parent up to the window: it is decided once, where it ends.
bool PlayController::SpacePressed(const QWidget& widget, const QKeyEvent& key) {
  if (&widget != &window_) {
    // A control using Space is touched as by any other key.
    if (UsesSpace(widget) && playing_ && OnPlayedPage(&widget)) Pause();
    return false;
  }
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window() == &window_ && UsesSpace(*focus)) return false;
  // Only a diagram with a bar to play takes Space; on a diagram whose view
  // has none, a reader hears why nothing happened. A page of text lets it
  // go by.
  if (!playing_ && !CanPlay(PlayKind::Days) && !CanPlay(PlayKind::Hours)) {
    if (TabAt(CurrentTab()).Page) return false;
    if (!key.isAutoRepeat()) TellReaders(&window_, QStringLiteral("Nothing plays on this view"));
    return true;
  }
  if (!key.isAutoRepeat()) {
    Toggle(focus != nullptr && focus->window() == &window_ ? KindOfBar(focus) : kind_);
  }
  return true;
}

bool PlayController::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return KeyPressed(watched, static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      if (playing_ && OnPlayedPage(watched)) Pause();
      break;
    case QEvent::Hide:
    case QEvent::Close:
      if (watched == &window_) Pause();
      break;
    case QEvent::WindowStateChange:
      if (watched == &window_ && window_.isMinimized()) Pause();
      break;
    default:
      break;
  }
  return false;
}

void PlayController::UpdateMenu() const { commands_.RefreshStates(); }

}  // namespace corvanel
