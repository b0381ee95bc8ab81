// Timings against the smoothness targets: one full paint of each view of
// each diagram (at most 1 ms median at the design size), a step of the
// day bar on the shown window (95th percentile at most 2 ms), each view's
// step against the floor, the cost of showing the canvas's pixels (95th
// percentile at most 3 times the floor's), a played year's frames (median
// and 95th percentile at most 4 ms) and the year of declinations. Runs
// offscreen unless QT_QPA_PLATFORM says otherwise, at 100% (CORVANEL_ZOOM
// chooses another zoom): the steps against the floor mean something only
// on a real X server (Xvfb with QT_QPA_PLATFORM=xcb), where the floor
// includes handing the pixels to the display. The "full-screen" cases play
// and show the floor with the window in full screen, at the zoom full
// screen picks: on a 3840 x 2160 screen, on a real X server, through
// scripts/full_screen_bench.sh. Start-up is timed from outside, as a whole
// process: scripts/startup_time.sh.
#include <benchmark/benchmark.h>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "app/full_screen.h"
#include "app/play_controller.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
// Where the drawing context lived before it had a layer of its own: the
// step comparison builds this benchmark against earlier trees too.
#if __has_include("drawing/graphics.h")
#include "drawing/graphics.h"
#else
#include "platform/graphics.h"
#endif
#include "platform/canvas.h"
#include "support/diagram_catalogue.h"

namespace corvanel {
namespace {

CorvanelWindow& Window() { return *CorvanelWindow::CorvanelWindowInstance(); }

// The window shown and exposed: paints reach the screen only then. A window
// manager may map a window just shown a while later; a step timed before
// that paints nowhere and looks as quick as nothing.
CorvanelWindow& ShownWindow() {
  CorvanelWindow& w = Window();
  w.show();
  for (int wait = 0; wait < 200 && !w.windowHandle()->isExposed(); ++wait) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QApplication::processEvents();
  return w;
}

// The value below which that fraction of the samples lie.
double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// The processor time this thread has used, in ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// With CORVANEL_BENCH_PICTURES set to a folder, each timed view is also
// saved there as a PNG, named as its benchmark, so that two builds' pictures
// can be compared pixel for pixel.
void PaintView(benchmark::State& state, const DiagramUnderTest& d, const std::vector<int>& rows,
               QSize size, const std::string& name, unsigned checks) {
  CorvanelWindow& w = Window();
  SetParameters(w, d, 172, 270, rows, checks);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  Canvas* canvas = w.CanvasControl(d.Canvas);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(&painter, size.width(), size.height());
    canvas->PaintOn(g);
  }
  if (const char* folder = std::getenv("CORVANEL_BENCH_PICTURES")) {
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '_');
    image.save(QString::fromStdString(std::string(folder) + "/" + file + ".png"));
  }
}

// One step of the day bar as a user drags it: the bar's handler runs and
// the canvas paints at once on the shown window, through Qt's backing
// store, with whatever Qt paints beneath it. Besides the mean of the
// iterations it reports the median and the 95th percentile of the steps,
// in wall time: the tail a user sees as a stutter.
void DayStep(benchmark::State& state, const DiagramUnderTest& d) {
  CorvanelWindow& w = ShownWindow();
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  // The first combination with a view chosen (further menus add rows
  // with no view before it).
  const std::vector<std::vector<int>> rows = MenuRows(w, d);
  const auto shown = std::find_if(rows.begin(), rows.end(),
                                  [&](const std::vector<int>& r) { return r.at(0) >= 0; });
  SetParameters(w, d, 172, 270, shown != rows.end() ? *shown : rows.front(), 0b11);
  auto* bar = w.Control<QScrollBar>(d.DayBar);
  Canvas* canvas = w.CanvasControl(d.Canvas);
  QApplication::processEvents();
  if (!canvas->isVisible()) {
    state.SkipWithError("the canvas is not shown");
    return;
  }
  // Day after day through the year, as a drag goes: no two steps in a row
  // draw the same day.
  int day = 172;
  std::vector<double> stepMs;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    day = day >= bar->maximum() ? bar->minimum() : day + 1;
    bar->setValue(day);
    canvas->repaint();
    stepMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  state.counters["step_median_ms"] = Percentile(stepMs, 0.5);
  state.counters["step_p95_ms"] = Percentile(stepMs, 0.95);
}

// The floor of a step on the shown window: what showing the canvas's
// pixels costs, whatever draws them. A blank opaque widget of the canvas's
// size, at its place, is filled and flushed on each repaint, in a colour
// that changes every time so no repaint shows the same pixels.
class FloorWidget : public QWidget {
 public:
  explicit FloorWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  // Standing in for a canvas (covered by this widget), it paints what the
  // canvas paints instead of the blank, at the same place and through the
  // same backing store; null: the blank again.
  void StandInFor(Canvas* canvas) { standIn_ = canvas; }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (standIn_ != nullptr) {
      Graphics g(&painter, width(), height());
      standIn_->PaintOn(g);
      return;
    }
    shade_ = (shade_ + 1) % 64;
    painter.fillRect(rect(), QColor(255 - shade_, 255, 255 - shade_));
  }

 private:
  int shade_ = 0;
  Canvas* standIn_ = nullptr;
};

// Repaints a floor widget over the diagram's canvas as a day step repaints
// the canvas, with the steps' median and 95th percentile as step_median_ms
// and step_p95_ms. Compare a diagram's step with its floor from the same
// run: on a real X server (QT_QPA_PLATFORM=xcb) the floor includes handing
// the pixels to the display.
void FloorStep(benchmark::State& state, const DiagramUnderTest& d) {
  CorvanelWindow& w = ShownWindow();
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  Canvas* canvas = w.CanvasControl(d.Canvas);
  QApplication::processEvents();
  if (!canvas->isVisible()) {
    state.SkipWithError("the canvas is not shown");
    return;
  }
  FloorWidget floor(canvas->parentWidget());
  floor.setGeometry(canvas->geometry());
  floor.show();
  floor.raise();
  QApplication::processEvents();
  std::vector<double> stepMs;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    floor.repaint();
    stepMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  state.counters["step_median_ms"] = Percentile(stepMs, 0.5);
  state.counters["step_p95_ms"] = Percentile(stepMs, 0.95);
}

// The bar a user drags to step a view: the day where the view shows it,
// else the first shown latitude or further bar; none where the view has
// no bar to drag. The canvas's paint shows or hides the view's controls,
// so it runs first.
QAbstractSlider* StepBar(CorvanelWindow& w, const DiagramUnderTest& d) {
  Canvas* canvas = w.CanvasControl(d.Canvas);
  Graphics recording(nullptr, canvas->width(), canvas->height());
  recording.StartRecording();
  canvas->PaintOn(recording);
  std::vector<const char*> bars{d.DayBar, d.LatitudeBar};
  bars.insert(bars.end(), d.OtherBars.begin(), d.OtherBars.end());
  for (const char* name : bars) {
    if (name == nullptr) continue;
    auto* bar = w.Control<QAbstractSlider>(name);
    if (!bar->isHidden()) return bar;
  }
  return nullptr;
}

// The views whose step is timed: every combination of menu rows with a
// view chosen and a bar to drag, save that a further menu the view hides
// counts once (its rows draw the same picture there).
std::vector<std::vector<int>> SteppedViews(CorvanelWindow& w, const DiagramUnderTest& d) {
  std::vector<std::vector<int>> views;
  for (const std::vector<int>& rows : MenuRows(w, d)) {
    if (d.ViewMenu != nullptr && rows.at(0) < 0) continue;
    SetParameters(w, d, 172, 270, rows, 0b11);
    if (StepBar(w, d) == nullptr) continue;
    bool repeated = false;
    for (std::size_t i = 0; i < d.OtherMenus.size(); ++i) {
      repeated =
          repeated || (rows.at(i + 1) > 0 && w.Control<QWidget>(d.OtherMenus[i])->isHidden());
    }
    if (!repeated) views.push_back(rows);
  }
  return views;
}

// One view's step against the floor, on the shown window: a floor repaint
// (a blank opaque widget over the canvas, filled and flushed) takes turns
// with a step (the bar moved on by one, its handler, the paint of the
// canvas's diagram and the flush), so that both meet the same load on a
// shared machine. The floor widget stands in for the canvas during the
// step, painting through the canvas's own handlers at its place, so that
// neither needs showing or hiding between the two. Every step draws a new
// value, as a drag does. Reports both medians and 95th percentiles, and
// the step's as multiples of the floor's (median_x_floor, p95_x_floor).
// With CORVANEL_BENCH_PICTURES set, the canvas's pictures at five values of
// the bar, as the window shows them, are saved there as well.
void ViewStep(benchmark::State& state, const DiagramUnderTest& d, const std::vector<int>& rows,
              const std::string& name) {
  CorvanelWindow& w = ShownWindow();
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  SetParameters(w, d, 172, 270, rows, 0b11);
  QAbstractSlider* bar = StepBar(w, d);
  Canvas* canvas = w.CanvasControl(d.Canvas);
  QApplication::processEvents();
  if (bar == nullptr || !canvas->isVisible()) {
    state.SkipWithError("the view has no bar to drag or its canvas is not shown");
    return;
  }
  // CORVANEL_BENCH_STEPS times fewer (under an instruction counter).
  const char* steps = std::getenv("CORVANEL_BENCH_STEPS");
  const int kSteps = steps != nullptr ? std::max(1, std::atoi(steps)) : 600;
  // Untimed first: the first steps after the floor widget appears run
  // while the X server and the processor settle.
  constexpr int kSettling = 40;
  // Wall time, and this thread's processor time, which a busy machine
  // stretches far less.
  auto timed = [](std::vector<double>& wall, std::vector<double>& cpu, auto&& work) {
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = ThreadCpuMs();
    work();
    cpu.push_back(ThreadCpuMs() - cpuBegin);
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  };
  std::vector<double> floorMs;
  std::vector<double> stepMs;
  std::vector<double> floorCpuMs;
  std::vector<double> stepCpuMs;
  {
    FloorWidget floor(canvas->parentWidget());
    floor.setGeometry(canvas->geometry());
    floor.show();
    floor.raise();
    QApplication::processEvents();
    // Painted as the event loop paints after a step: everything the step
    // posted (other widgets' repaints, layouts, what readers are told)
    // delivered, and the window's dirty widgets painted and flushed at once.
    auto paintAsTheLoopDoes = [&] {
      floor.update();
      QCoreApplication::sendPostedEvents();
    };
    int value = bar->value();
    for (auto _ : state) {
      for (int i = -kSettling; i < kSteps; ++i) {
        floor.StandInFor(nullptr);
        timed(floorMs, floorCpuMs, paintAsTheLoopDoes);
        floor.StandInFor(canvas);
        timed(stepMs, stepCpuMs, [&] {
          value = value >= bar->maximum() ? bar->minimum() : value + 1;
          bar->setValue(value);
          paintAsTheLoopDoes();
        });
        if (i < 0) {
          floorMs.pop_back();
          stepMs.pop_back();
          floorCpuMs.pop_back();
          stepCpuMs.pop_back();
        }
      }
    }
  }
  QApplication::processEvents();  // the canvas shows again
  const double floorMedian = Percentile(floorMs, 0.5);
  const double floorP95 = Percentile(floorMs, 0.95);
  state.counters["floor_median_ms"] = floorMedian;
  state.counters["floor_p95_ms"] = floorP95;
  state.counters["step_median_ms"] = Percentile(stepMs, 0.5);
  state.counters["step_p95_ms"] = Percentile(stepMs, 0.95);
  state.counters["median_x_floor"] = Percentile(stepMs, 0.5) / floorMedian;
  state.counters["p95_x_floor"] = Percentile(stepMs, 0.95) / floorP95;
  state.counters["step_cpu_median_ms"] = Percentile(stepCpuMs, 0.5);
  state.counters["step_cpu_p95_ms"] = Percentile(stepCpuMs, 0.95);
  state.counters["floor_cpu_median_ms"] = Percentile(floorCpuMs, 0.5);
  if (const char* folder = std::getenv("CORVANEL_BENCH_PICTURES")) {
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '_');
    // As the screen shows them: read back from the window.
    const QPoint at = canvas->mapTo(&w, QPoint(0, 0));
    const int span = bar->maximum() - bar->minimum();
    for (int quarter = 0; quarter <= 4; ++quarter) {
      bar->setValue(bar->minimum() + span * quarter / 4);
      canvas->repaint();
      canvas->screen()
          ->grabWindow(w.winId(), at.x(), at.y(), canvas->width(), canvas->height())
          .save(QString::fromStdString(std::string(folder) + "/" + file + "_" +
                                       std::to_string(bar->value()) + ".png"));
    }
  }
}

// The clock of a benchmarked play: it moves by the frame timer's own wait
// before each frame, as the timer would have waited.
class FrameClock : public PlayClock {
 public:
  std::chrono::nanoseconds Now() const override { return now_; }
  void Advance(std::chrono::nanoseconds by) { now_ += by; }

 private:
  std::chrono::nanoseconds now_{};
};

// A year played on the shown window at the fast speed: 365 frames (one day
// each at 60 days a second; for the time of day, three 4-minute steps
// each), every frame timed whole: the play's frame, the bar's handler and
// the paint that Qt's event loop then makes of the canvas and the label
// through the backing store. Reports the median and the 95th percentile of
// the frames of every iteration, in wall time and in the thread's
// processor time.
void PlayYear(benchmark::State& state, const DiagramUnderTest& d, PlayKind kind) {
  CorvanelWindow& w = ShownWindow();
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  PlayController& player = w.Player();
  // The first view, topic and further menu rows where the tab plays.
  bool playable = false;
  for (const std::vector<int>& rows : MenuRows(w, d)) {
    if (rows.at(0) < 0) continue;
    SetParameters(w, d, 172, 270, rows, 0b11);
    if (player.CanPlay(kind)) {
      playable = true;
      break;
    }
  }
  Canvas* canvas = w.CanvasControl(d.Canvas);
  QApplication::processEvents();
  if (!playable || !canvas->isVisible()) {
    state.SkipWithError("the tab does not play that bar");
    return;
  }
  auto clock = std::make_shared<FrameClock>();
  player.SetClock(clock);
  player.SetSpeed(PlaySpeed::Fast);
  constexpr int kFrames = 365;
  std::vector<double> wallMs;
  std::vector<double> cpuMs;
  for (auto _ : state) {
    player.Play(kind);
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto wallBegin = std::chrono::steady_clock::now();
      const double cpuBegin = ThreadCpuMs();
      clock->Advance(player.FrameWait());
      player.Tick();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
      cpuMs.push_back(ThreadCpuMs() - cpuBegin);
      wallMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBegin)
              .count());
    }
    player.Pause();
  }
  player.SetClock(nullptr);
  player.SetSpeed(PlaySpeed::Normal);
  // Wall time is what the user waits for; on a busy machine it also holds
  // the time other programs had the processor, which the frame's own
  // processor time leaves out.
  state.counters["frame_median_ms"] = Percentile(wallMs, 0.5);
  state.counters["frame_p95_ms"] = Percentile(wallMs, 0.95);
  state.counters["cpu_median_ms"] = Percentile(cpuMs, 0.5);
  state.counters["cpu_p95_ms"] = Percentile(cpuMs, 0.95);
}

// Runs a timing with the shown window in full screen, at the zoom full
// screen picks, and reports that zoom and the canvas's size on screen. The
// window stays in full screen: these cases run last.
void InFullScreen(benchmark::State& state, const DiagramUnderTest& d,
                  const std::function<void()>& timing) {
  CorvanelWindow& w = Window();
  w.show();
  // Mapped first: a window manager puts a shown window in full screen. One
  // just started may take its first window late.
  for (int wait = 0; wait < 2000 && !w.windowHandle()->isExposed(); ++wait) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // The window manager makes it full screen in its own time; a request
  // made as it first manages the window may go unheard: asked again, but
  // only while the window is not full screen, so that no later request
  // undoes an earlier one.
  const QSize screen = w.screen()->geometry().size();
  auto await = [&](const std::function<bool()>& done) {
    for (int wait = 0; wait < 500 && !done(); ++wait) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  };
  for (int attempt = 0; attempt < 5 && w.size() != screen; ++attempt) {
    if (w.isFullScreen()) {
      // Full screen in name only: out of it first, once the window knows.
      w.FullScreenMode().Toggle();
      await([&] { return !w.isFullScreen(); });
    }
    w.FullScreenMode().Toggle();
    await([&] { return w.size() == screen; });
  }
  for (int settle = 0; settle < 20; ++settle) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (w.size() != screen) {
    const std::string size = std::to_string(w.width()) + "x" + std::to_string(w.height());
    state.SkipWithError(
        ("the window did not fill the screen (no window manager?): " + size).c_str());
    return;
  }
  timing();
  const Canvas* canvas = w.CanvasControl(d.Canvas);
  state.counters["zoom_percent"] = w.ZoomPercent();
  state.counters["canvas_width"] = canvas->width();
  state.counters["canvas_height"] = canvas->height();
}

// A zoom step in full screen as the user waits for it: the View menu's
// step, the layout and the paint of the whole window at the new zoom, and
// the pixels handed to the display; out and in by turns. Beside it, in the
// same iterations, the whole window repainted at the same zoom: the step's
// ratio to that repaint says what the step adds to a paint.
void ZoomStep(benchmark::State& state, const DiagramUnderTest& d) {
  CorvanelWindow& w = Window();
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  // A window the desktop has not shown (yet) paints nothing: no timing.
  for (int wait = 0; wait < 500 && !w.windowHandle()->isExposed(); ++wait) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QApplication::processEvents();
  if (!w.windowHandle()->isExposed() || !w.updatesEnabled()) {
    state.SkipWithError("the window is not shown");
    return;
  }
  auto shown = [] {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  };
  auto timed = [](const std::function<void()>& act) {
    const auto begin = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
  };
  std::vector<double> stepMs;
  std::vector<double> repaintMs;
  bool out = true;
  for (auto _ : state) {
    stepMs.push_back(timed([&] {
      if (out) {
        w.Zooming().ZoomOut();
      } else {
        w.Zooming().ZoomIn();
      }
      shown();
    }));
    out = !out;
    repaintMs.push_back(timed([&] {
      w.update();
      shown();
    }));
  }
  state.counters["step_median_ms"] = Percentile(stepMs, 0.5);
  state.counters["step_max_ms"] = Percentile(stepMs, 1.0);
  state.counters["repaint_median_ms"] = Percentile(repaintMs, 0.5);
  state.counters["step_per_repaint"] = Percentile(stepMs, 0.5) / Percentile(repaintMs, 0.5);
}

void YearOfDeclinations(benchmark::State& state) {
  SolarModelState model;
  for (auto _ : state) {
    model.CalculateYearOfDeclinations();
    benchmark::DoNotOptimize(model.yDec(172));
  }
}
BENCHMARK(YearOfDeclinations);

// One year scan of the Yearly Trends range graphs (365 days by 181
// latitudes), as the first paint of a range graph makes it; later paints
// of the same graph reuse it.
void YearlyRangeScan(benchmark::State& state) {
  SolarModelState model;
  model.CalculateYearOfDeclinations();
  const auto quantity = static_cast<yearly_trends::Quantity>(state.range(0));
  yearly_trends::YearExtremes year;
  for (auto _ : state) {
    yearly_trends::ScanYearExtremes(model, quantity, year);
    benchmark::DoNotOptimize(year.Maximum[0]);
  }
}
BENCHMARK(YearlyRangeScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void RegisterPaints() {
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    benchmark::RegisterBenchmark((d.Name + "/floor").c_str(), [&d](benchmark::State& s) {
      FloorStep(s, d);
    })->Unit(benchmark::kMicrosecond);
    if (d.DayBar != nullptr) {
      benchmark::RegisterBenchmark((d.Name + "/day-step").c_str(), [&d](benchmark::State& s) {
        DayStep(s, d);
      })->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark((d.Name + "/play-days").c_str(),
                                   [&d](benchmark::State& s) { PlayYear(s, d, PlayKind::Days); })
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
    for (const std::vector<int>& rows : SteppedViews(Window(), d)) {
      const std::string name = d.Name + "/" + MenuRowsName(rows) + "/step";
      benchmark::RegisterBenchmark(
          name.c_str(), [&d, rows, name](benchmark::State& s) { ViewStep(s, d, rows, name); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
    if (d.TimeBar != nullptr) {
      benchmark::RegisterBenchmark((d.Name + "/play-hours").c_str(),
                                   [&d](benchmark::State& s) { PlayYear(s, d, PlayKind::Hours); })
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
    for (const std::vector<int>& rows : MenuRows(Window(), d)) {
      // Row -1 chooses no view: nothing worth timing.
      if (d.ViewMenu != nullptr && rows.at(0) < 0) continue;
      // The first two check boxes on, as always timed; where there are
      // more (the analemma), every one of them on besides.
      std::vector<std::pair<unsigned, std::string>> checks{{0b11, ""}};
      if (d.CheckBoxes.size() > 2) {
        checks.emplace_back((1U << d.CheckBoxes.size()) - 1, "all-checks/");
      }
      for (const auto& [bits, label] : checks) {
        for (QSize size : {d.DesignSize, QSize(800, 700)}) {
          const std::string name = d.Name + "/" + MenuRowsName(rows) + "/" + label +
                                   std::to_string(size.width()) + "x" +
                                   std::to_string(size.height());
          benchmark::RegisterBenchmark(name.c_str(), [&d, rows, size, name,
                                                      bits](benchmark::State& s) {
            PaintView(s, d, rows, size, name, bits);
          })->Unit(benchmark::kMicrosecond);
        }
      }
    }
  }
  // The same in full screen, last: a played year beside the floor at its
  // size, and a zoom step beside a repaint of the window.
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    benchmark::RegisterBenchmark(
        (d.Name + "/full-screen/zoom-step").c_str(),
        [&d](benchmark::State& s) { InFullScreen(s, d, [&] { ZoomStep(s, d); }); })
        ->Iterations(12)
        ->Unit(benchmark::kMillisecond);
    if (d.DayBar != nullptr) {
      benchmark::RegisterBenchmark(
          (d.Name + "/full-screen/floor").c_str(),
          [&d](benchmark::State& s) { InFullScreen(s, d, [&] { FloorStep(s, d); }); })
          ->Iterations(365)
          ->Unit(benchmark::kMicrosecond);
      std::vector<PlayKind> kinds{PlayKind::Days};
      if (d.TimeBar != nullptr) kinds.push_back(PlayKind::Hours);
      for (const PlayKind kind : kinds) {
        const std::string name =
            d.Name + "/full-screen/" + (kind == PlayKind::Days ? "play-days" : "play-hours");
        benchmark::RegisterBenchmark(
            name.c_str(),
            [&d, kind](benchmark::State& s) { InFullScreen(s, d, [&] { PlayYear(s, d, kind); }); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

}  // namespace
}  // namespace corvanel

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A known zoom, and no zoom remembered from the user's runs read or
  // written.
  setenv("CORVANEL_ZOOM", "100", 0);
  QApplication app(argc, argv);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  corvanel::RegisterPaints();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
