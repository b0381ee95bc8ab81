// Every number a diagram or page shows comes from the model in its own
// units, never from where it lands on the canvas: the window at its
// smallest, its design size and three larger sizes shows, for the same
// parameters, the same texts with numbers in them and tells a screen
// reader the same sentence. Only the positions differ.
#include <gtest/gtest.h>
#include <QAbstractSlider>
#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "drawing/graphics.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "support/diagram_catalogue.h"

namespace corvanel {
namespace {

#ifdef CORVANEL_SWEEP_THIN
// Under the sanitizers every call costs several times more.
constexpr std::int64_t kDays[] = {80, 172};
constexpr std::int64_t kLatitudes[] = {0, 180, 270, 360};
#else
constexpr std::int64_t kDays[] = {1, 80, 172, 265, 355};
constexpr std::int64_t kLatitudes[] = {0, 1, 47, 133, 180, 227, 270, 313, 359, 360};
#endif

// Window sizes a classroom meets: the smallest the window allows, the
// design size, a laptop, a projector and a large screen.
const QSize kWindowSizes[] = {{1024, 719}, {1024, 775}, {1280, 800}, {1920, 1080}, {2560, 1440}};

// What one state of a diagram shows that holds a number: its drawn texts
// with a digit in them, sorted (positions aside), and its description.
struct NumberTexts {
  std::string State;
  std::vector<std::string> Drawn;
  std::string Description;
};

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

NumberTexts Read(CorvanelWindow& w, const DiagramUnderTest& d, std::string state) {
  Canvas* canvas = w.CanvasControl(d.Canvas);
  Graphics g(nullptr, canvas->width(), canvas->height());
  g.StartRecording();
  canvas->PaintOn(g);
  NumberTexts read{std::move(state), {}, AccessibleDescriptionOf(canvas).toStdString()};
  for (const DrawCall& call : g.Recording()) {
    if ((call.Op == DrawOp::DrawText || call.Op == DrawOp::DrawTextShape) && HasDigit(call.Text)) {
      read.Drawn.push_back(call.Text);
    }
  }
  std::sort(read.Drawn.begin(), read.Drawn.end());
  return read;
}

// Every state of the sample, in the same order at every size: the key days
// and latitudes with every menu row and check box, and each further bar at
// its ends and middle.
std::vector<NumberTexts> ReadAll(CorvanelWindow& w, const DiagramUnderTest& d) {
  std::vector<NumberTexts> all;
  const std::vector<unsigned> checkStates = CheckStates(d);
  for (const std::vector<int>& rows : MenuRows(w, d)) {
    for (const std::int64_t day : kDays) {
      for (const std::int64_t latitude : kLatitudes) {
        const std::string at = "menus " + MenuRowsName(rows) + " day " + std::to_string(day) +
                               " latitude scroll " + std::to_string(latitude);
        for (const unsigned checks : checkStates) {
          SetParameters(w, d, day, latitude, rows, checks);
          all.push_back(Read(w, d, at + " checks " + std::to_string(checks)));
        }
        for (const char* name : d.OtherBars) {
          auto* bar = w.Control<QAbstractSlider>(name);
          const int start = bar->value();
          for (const int value :
               {bar->minimum(), (bar->minimum() + bar->maximum()) / 2, bar->maximum()}) {
            bar->setValue(value);
            all.push_back(Read(w, d, at + " " + name + " " + std::to_string(value)));
          }
          bar->setValue(start);
        }
        if (d.LatitudeBar == nullptr) break;
      }
      if (d.DayBar == nullptr) break;
    }
  }
  return all;
}

std::string Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> only;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
  std::string joined;
  for (const std::string& text : only) joined += " \"" + text + "\"";
  return joined;
}

class WindowSizeSweep : public testing::TestWithParam<std::size_t> {
 protected:
  void TearDown() override {
    CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
    w.resize(kWindowSizes[1]);
    QApplication::processEvents();
  }
};

TEST_P(WindowSizeSweep, SameNumbersAtEveryWindowSize) {
  const DiagramUnderTest& d = DiagramsUnderTest().at(GetParam());
  OpenApplicationWindows();
  CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
  w.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))
      ->setCurrentIndex(static_cast<int>(d.Tab));
  std::vector<std::vector<NumberTexts>> bySize;
  std::vector<QSize> canvases;
  for (const QSize size : kWindowSizes) {
    w.resize(size);
    QApplication::processEvents();
    canvases.push_back(w.CanvasControl(d.Canvas)->size());
    bySize.push_back(ReadAll(w, d));
  }
  // The canvas grew with the window.
  EXPECT_LT(canvases.front().height(), canvases[1].height());
  EXPECT_LT(canvases[1].width(), canvases.back().width());

  const std::vector<NumberTexts>& design = bySize[1];
  std::size_t compared = 0;
  for (std::size_t s = 0; s < bySize.size(); ++s) {
    ASSERT_EQ(bySize[s].size(), design.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
      const NumberTexts& seen = bySize[s][i];
      SCOPED_TRACE(testing::Message() << d.Name << ", " << seen.State << ", canvas "
                                      << canvases[s].width() << " x " << canvases[s].height());
      EXPECT_EQ(seen.Drawn, design[i].Drawn)
          << "here only:" << Difference(seen.Drawn, design[i].Drawn)
          << "; at the design size only:" << Difference(design[i].Drawn, seen.Drawn);
      EXPECT_EQ(seen.Description, design[i].Description);
      ++compared;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(compared, 0u);
}

INSTANTIATE_TEST_SUITE_P(AllDiagrams, WindowSizeSweep,
                         testing::Range<std::size_t>(0, DiagramsUnderTest().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return DiagramsUnderTest().at(info.param).Name;
                         });

}  // namespace
}  // namespace corvanel
