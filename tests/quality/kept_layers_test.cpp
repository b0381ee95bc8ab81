// The layers a paint keeps between paints (Graphics::DrawLayer) against the
// same paint drawn afresh: every diagram and page of the catalogue, every
// row of its menus with each check box on and off and each pair of them, over days and
// latitudes that change from paint to paint and further bars at other
// values each time, painted one after another on one kept surface as a
// canvas is, and each compared pixel for pixel with a paint through a
// recording context (which takes no layer). A layer whose drawing reads
// something its key leaves out shows a stale picture here. A new diagram
// joins by its catalogue row.
#include <gtest/gtest.h>
#include <QAbstractSlider>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/corvanel_window.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "support/diagram_catalogue.h"
#include "support/diagram_test_support.h"

namespace corvanel {
namespace {

// Days and latitude scroll values, one pair a paint: a day's step as a
// drag makes it, the seasons, the poles and next to them, the equator.
#ifdef CORVANEL_SWEEP_THIN
const std::pair<std::int64_t, std::int64_t> kDaysAndLatitudes[] = {
    {172, 270}, {173, 270}, {355, 0}, {80, 359}};
#else
const std::pair<std::int64_t, std::int64_t> kDaysAndLatitudes[] = {
    {172, 270}, {173, 270}, {355, 90}, {80, 180}, {1, 360}, {265, 0}, {186, 359}, {4, 1}};
#endif

// What Qt shows beneath a canvas that does not cover itself.
const QColor kPage(236, 236, 236);

class KeptLayers : public testing::TestWithParam<double> {};

TEST_P(KeptLayers, ShowWhatThePaintDrawsAfresh) {
  const double zoom = GetParam();
  CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
  const std::int64_t laidBefore = Graphics::KeptLayersLaid();
  long paints = 0;
  // The paints of the diagrams that lay a kept layer at all: a diagram
  // that keeps none leaves the share of the others as it is.
  long layeredPaints = 0;
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    const std::int64_t diagramLaidBefore = Graphics::KeptLayersLaid();
    const long diagramPaintsBefore = paints;
    Canvas* canvas = w.CanvasControl(d.Canvas);
    const QSize size = d.DesignSize;
    const QSize zoomed(static_cast<int>(std::lround(size.width() * zoom)),
                       static_cast<int>(std::lround(size.height() * zoom)));
    const bool opaque = canvas->testAttribute(Qt::WA_OpaquePaintEvent);
    // One surface for every paint of the diagram, as the window's picture
    // is for a canvas: what a paint leaves is there for the next one.
    QImage kept(zoomed, QImage::Format_ARGB32_Premultiplied);
    kept.fill(kPage);
    auto paintOn = [&](QImage& image, bool recording) {
      if (!opaque) image.fill(kPage);
      QPainter painter(&image);
      if (zoom != 1.0) painter.scale(zoom, zoom);
      Graphics g(&painter, size.width(), size.height());
      if (recording) g.StartRecording();
      canvas->PaintOn(g);
    };
    std::vector<QAbstractSlider*> others;
    for (const char* name : d.OtherBars) others.push_back(w.Control<QAbstractSlider>(name));
    std::vector<int> starts;
    for (const QAbstractSlider* bar : others) starts.push_back(bar->value());

    const std::vector<unsigned> checkStates = CheckStates(d);
    for (const std::vector<int>& rows : MenuRows(w, d)) {
      for (const unsigned checks : checkStates) {
        for (const auto& [day, latitude] : kDaysAndLatitudes) {
          SetParameters(w, d, day, latitude, rows, checks);
          // Each further bar somewhere else along its range each paint.
          for (QAbstractSlider* bar : others) {
            const int span = bar->maximum() - bar->minimum() + 1;
            bar->setValue(bar->minimum() + static_cast<int>((paints * 7919 + 13) % span));
          }
          paintOn(kept, false);
          QImage afresh(zoomed, QImage::Format_ARGB32_Premultiplied);
          afresh.fill(kPage);
          paintOn(afresh, true);
          ++paints;
          ASSERT_TRUE(kept == afresh)
              << d.Name << " at zoom " << zoom << ", menus " << MenuRowsName(rows) << ", checks "
              << checks << ", day " << day << ", latitude scroll " << latitude << ": "
              << "kept against afresh, " << diagram_test::FirstDifference(kept, afresh);
        }
      }
    }
    for (std::size_t i = 0; i < others.size(); ++i) others[i]->setValue(starts[i]);
    if (Graphics::KeptLayersLaid() > diagramLaidBefore) {
      layeredPaints += paints - diagramPaintsBefore;
    }
  }
  EXPECT_GT(paints, 0);
  // The layers were laid from their kept pictures, not drawn as they came:
  // in about a third of the paints of the diagrams that keep layers, those
  // of the views that keep one.
  EXPECT_GT(Graphics::KeptLayersLaid() - laidBefore, layeredPaints / 4);
}

// At the design size, and zoomed in and out as the window draws its canvases.
INSTANTIATE_TEST_SUITE_P(Zooms, KeptLayers, testing::Values(1.0, 0.9, 1.5),
                         [](const testing::TestParamInfo<double>& info) {
                           return "Percent" + std::to_string(std::lround(info.param * 100));
                         });

}  // namespace
}  // namespace corvanel
