// Play: the shown tab's own day bar (or the Applications time bar) moves by
// itself at the chosen speed while the teacher talks. Each frame sets the
// bar's value as a drag does, so the labels, the model fields and the
// diagram follow as they would by hand, and nothing else changes. While
// nothing plays there is no running timer; the only thing left listening
// is the Space key and the window's own events.
#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class QKeyEvent;
class QScrollBar;
class QTimer;
class QWidget;

namespace corvanel {

class MenuCommands;
class TabHost;
struct PlayTarget;

enum class PlayKind { Days, Hours };
enum class PlaySpeed { Slow, Normal, Fast };

// The time Play follows: the steady clock, or a test's own.
class PlayClock {
 public:
  virtual ~PlayClock() = default;
  virtual std::chrono::nanoseconds Now() const = 0;
};

class PlayController : public QObject {
  Q_OBJECT
 public:
  // Registers the View menu's play commands. The window is the one whose
  // events and keys it watches; its tabs' bars and menus are reached
  // through the host.
  PlayController(QWidget& window, TabHost& host, MenuCommands& commands);
  ~PlayController() override;

  // Null brings back the steady clock. Pauses first.
  void SetClock(std::shared_ptr<const PlayClock> clock);

  // Whether the tab shown now has a bar of that kind in use.
  bool CanPlay(PlayKind kind) const;
  // Starts moving that bar (or switches to it); nothing where it cannot,
  // nor while no window shows it.
  void Play(PlayKind kind);
  // Stops with the bar where it stands; harmless when nothing plays.
  void Pause();
  // Pauses while playing; otherwise plays again what played last, where the
  // tab allows it, else days, else hours.
  void Toggle();
  // The same, playing `first` where the tab allows it.
  void Toggle(PlayKind first);
  // While playing, the new speed counts from now: the bar does not jump.
  void SetSpeed(PlaySpeed speed);

  bool IsPlaying() const { return playing_; }
  PlayKind Kind() const { return kind_; }
  PlaySpeed Speed() const { return speed_; }
  // Days a second, or 4-minute steps of the time bar a second.
  static std::int64_t StepsPerSecond(PlayKind kind, PlaySpeed speed);

  // One frame: puts the bar where speed × time since the play began puts
  // it, in one setValue, and sets the timer for the next frame. A late
  // frame catches up at once instead of leaving frames queued. The frame
  // timer calls it; tests call it after moving their clock.
  void Tick();
  // The frame timer's wait, as last set.
  std::chrono::milliseconds FrameWait() const { return frameWait_; }

  // Brings the View menu's items up to date: enabled by what the shown tab
  // can play, Pause checked while nothing plays, the speed checked.
  void UpdateMenu() const;
  // Pause's item: plays and pauses.
  bool PauseChosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RegisterCommands();
  std::int64_t CurrentTab() const;
  const PlayTarget* TargetOf(PlayKind kind) const;
  bool Shown() const;
  bool OnPlayedPage(const QObject* watched) const;
  bool KeyPressed(QObject* watched, const QKeyEvent& key);
  bool SpacePressed(const QWidget& widget, const QKeyEvent& key);
  // What Space plays from the focused control: the time bar the hours, any
  // other bar the days, anything else what played last.
  PlayKind KindOfBar(const QWidget* focus) const;
  // Counts the play from now and the bar's present value.
  void Restart(std::chrono::nanoseconds now);
  std::int64_t StepsDue(std::chrono::nanoseconds now) const;
  void ArmFrameTimer(std::chrono::nanoseconds now);

  QWidget& window_;
  TabHost& host_;
  MenuCommands& commands_;
  std::shared_ptr<const PlayClock> clock_;
  // The bars of the tabs that Play can move.
  std::vector<PlayTarget> targets_;
  QTimer* frameTimer_ = nullptr;  // made on the first play

  bool playing_ = false;
  PlayKind kind_ = PlayKind::Days;
  PlaySpeed speed_ = PlaySpeed::Normal;
  const PlayTarget* target_ = nullptr;
  QPointer<QScrollBar> bar_;
  QPointer<QWidget> page_;

  std::chrono::nanoseconds frameInterval_{};
  std::chrono::nanoseconds start_{};      // when the count began
  int startValue_ = 0;                    // the bar's value then
  std::int64_t stepsTaken_ = 0;           // steps set since then
  std::chrono::nanoseconds lastFrame_{};  // when the last frame was due
  std::chrono::milliseconds frameWait_{0};
};

}  // namespace corvanel
