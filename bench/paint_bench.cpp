// Timings against the smoothness targets: one full paint of each view of
// each diagram (at most 2 ms median at the design size, an eighth of a
// 60 Hz frame), the year of declinations, and start-up to the first painted
// main window (at most 250 ms). Runs offscreen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "diagrams/yearly_trends/yearly_trends_graphs.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "quality/diagram_catalogue.h"

namespace corvanel {
namespace {

CorvanelWindow& Window() { return *CorvanelWindow::CorvanelWindowInstance(); }

void PaintView(benchmark::State& state, const DiagramUnderTest& d, const std::vector<int>& rows,
               QSize size) {
  CorvanelWindow& w = Window();
  SetParameters(w, d, 172, 270, rows, 0b11);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  Canvas* canvas = w.CanvasControl(d.Canvas);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(&painter, size.width(), size.height());
    canvas->PaintOn(g);
  }
}

// One step of the day bar as a user drags it: the bar's handler runs and
// the canvas paints at once on the shown window, through Qt's backing
// store, with whatever Qt paints beneath it.
void DayStep(benchmark::State& state, const DiagramUnderTest& d) {
  CorvanelWindow& w = Window();
  w.show();
  QApplication::processEvents();  // exposes the window: only then do paints reach it
  w.Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(static_cast<int>(d.Tab));
  const std::vector<std::vector<int>> rows = MenuRows(w, d);
  SetParameters(w, d, 172, 270, rows.at(rows.size() > 1 ? 1 : 0), 0b11);
  auto* bar = w.Control<QScrollBar>(d.DayBar);
  Canvas* canvas = w.CanvasControl(d.Canvas);
  QApplication::processEvents();
  if (!canvas->isVisible()) {
    state.SkipWithError("the canvas is not shown");
    return;
  }
  int day = 172;
  for (auto _ : state) {
    day = day == 172 ? 173 : 172;
    bar->setValue(day);
    canvas->repaint();
  }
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

// Creates, opens and shows a main window and waits for its first paint.
void StartUpToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto* existing = CorvanelWindow::ExistingInstance();
    state.PauseTiming();
    delete existing;
    state.ResumeTiming();
    CorvanelWindow* w = CorvanelWindow::CorvanelWindowInstance();
    w->show();
    QImage first = w->grab().toImage();
    benchmark::DoNotOptimize(first.bits());
  }
}
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

void RegisterPaints() {
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    if (d.DayBar != nullptr) {
      benchmark::RegisterBenchmark((std::string(d.Name) + "/day-step").c_str(),
                                   [&d](benchmark::State& s) { DayStep(s, d); })
          ->Unit(benchmark::kMicrosecond);
    }
    for (const std::vector<int>& rows : MenuRows(Window(), d)) {
      // Row -1 chooses no view: nothing worth timing.
      if (d.ViewMenu != nullptr && rows.at(0) < 0) continue;
      for (QSize size : {d.DesignSize, QSize(800, 700)}) {
        const std::string name = std::string(d.Name) + "/" + MenuRowsName(rows) + "/" +
                                 std::to_string(size.width()) + "x" + std::to_string(size.height());
        benchmark::RegisterBenchmark(name.c_str(), [&d, rows, size](benchmark::State& s) {
          PaintView(s, d, rows, size);
        })->Unit(benchmark::kMicrosecond);
      }
    }
  }
}

}  // namespace
}  // namespace corvanel

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  corvanel::RegisterPaints();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
