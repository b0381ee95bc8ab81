// Drags every parameter of every diagram to every value a user can reach and
// paints through a recording drawing context at the design size, at the
// window's minimum size and at the saved picture's 800 x 700. Strict
// drawing checks turn a non-finite coordinate into a failure; the model's
// arrays throw on an index outside their range; a crash fails the test.
#include <gtest/gtest.h>
#include <QAbstractSlider>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "app/place_controller.h"
#include "app/places.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"
#include "support/diagram_catalogue.h"

namespace corvanel {
namespace {

#ifdef CORVANEL_SWEEP_THIN
// Under the sanitizers every call costs several times more: sample thinner,
// keeping every day and latitude where something changes.
constexpr int kStride = 6;
#else
constexpr int kStride = 1;
#endif

// Days where the drawing changes its course: perihelion, aphelion, the
// solstices and equinoxes, the turn of the year, the side view's swap.
const std::set<std::int64_t> kKeyDays{1,   2,   3,   4,   5,   80,  81,  95,  96,  172,
                                      185, 186, 187, 264, 265, 277, 278, 355, 364, 365};
// Latitude scroll values: the poles, next to them, the equator, 45 degrees.
const std::set<std::int64_t> kKeyLatitudes{0, 1, 2, 90, 179, 180, 181, 270, 358, 359, 360};
const std::int64_t kSeasonDays[] = {4, 80, 172, 265, 355};

enum class Surface { Design, MinimumWindow, SavedPicture };

QSize SurfaceSize(const DiagramUnderTest& d, Surface s) {
  switch (s) {
    case Surface::Design:
      return d.DesignSize;
    case Surface::MinimumWindow:  // the window 56 px shorter than designed
      return QSize(d.DesignSize.width(), d.DesignSize.height() - 56);
    case Surface::SavedPicture:
      return QSize(800, 700);
  }
  return d.DesignSize;
}

std::string SurfaceName(Surface s) {
  switch (s) {
    case Surface::Design:
      return "Design";
    case Surface::MinimumWindow:
      return "MinimumWindow";
    case Surface::SavedPicture:
      return "SavedPicture";
  }
  return "?";
}

// Names the surface in test listings.
void PrintTo(Surface s, std::ostream* os) { *os << SurfaceName(s); }

class DiagramSweep : public testing::TestWithParam<std::tuple<std::size_t, Surface>> {
 protected:
  // Paints once and checks what reached the drawing context.
  void PaintAndCheck(CorvanelWindow& w, const DiagramUnderTest& d, QSize size) {
    Graphics g(nullptr, size.width(), size.height());
    g.StartRecording(std::move(record_));
    Canvas* canvas = w.CanvasControl(d.Canvas);
    canvas->PaintOn(g);
    if (canvas->testAttribute(Qt::WA_OpaquePaintEvent)) {
      // Qt paints nothing beneath an opaque canvas: its paint must cover
      // the whole surface before it draws anything else.
      ASSERT_FALSE(g.Recording().empty());
      const DrawCall& first = g.Recording().front();
      ASSERT_EQ(first.Op, DrawOp::FillRect) << "an opaque canvas starts with a fill";
      ASSERT_LE(first.Coords[0], 0);
      ASSERT_LE(first.Coords[1], 0);
      ASSERT_GE(first.Coords[0] + first.Coords[2], size.width());
      ASSERT_GE(first.Coords[1] + first.Coords[3], size.height());
    }
    const double limit = 100.0 * std::max(size.width(), size.height());
    for (const DrawCall& call : g.Recording()) {
      for (double c : call.Coords) {
        // Strict checking already threw on a non-finite value; a finite
        // coordinate this far off the surface is garbage all the same.
        if (call.Op == DrawOp::DrawArcShape || call.Op == DrawOp::DrawTextShape) {
          continue;
        }
        ASSERT_LE(std::abs(c), limit) << "coordinate far off the surface";
      }
      ASSERT_TRUE(std::isfinite(call.TextSize) && std::isfinite(call.PenWidth));
    }
    record_ = g.TakeRecording();
    ++paints_;
  }

  long paints_ = 0;
  std::vector<DrawCall> record_;  // reused from paint to paint
};

TEST_P(DiagramSweep, EveryParameterPaintsSoundly) {
  const auto& [index, surface] = GetParam();
  const DiagramUnderTest& d = DiagramsUnderTest().at(index);
  CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
  const QSize size = SurfaceSize(d, surface);
  const std::vector<std::vector<int>> menus = MenuRows(w, d);
  const std::vector<unsigned> checkStates = CheckStates(d);

  auto sweep = [&](std::int64_t day, std::int64_t latitude) {
    for (const std::vector<int>& rows : menus) {
      for (const unsigned checks : checkStates) {
        SCOPED_TRACE(testing::Message()
                     << d.Name << " day " << day << " latitude scroll " << latitude << " menus "
                     << MenuRowsName(rows) << " checks " << checks);
        SetParameters(w, d, day, latitude, rows, checks);
        PaintAndCheck(w, d, size);
        if (HasFatalFailure()) {
          return;
        }
      }
    }
  };

  // Every day of the year for a few latitudes (one day when the diagram
  // has none).
  const std::int64_t lastDay = d.DayBar != nullptr ? 365 : 1;
  for (std::int64_t day = 1; day <= lastDay; ++day) {
    if (day % kStride != 0 && !kKeyDays.contains(day) && day != lastDay) {
      continue;
    }
    for (std::int64_t latitude : {0, 1, 180, 270, 359, 360}) {
      sweep(day, latitude);
      if (HasFatalFailure()) {
        return;
      }
    }
  }
  // Every latitude on the solstices, the equinoxes and perihelion.
  for (std::int64_t day : kSeasonDays) {
    for (std::int64_t latitude = 0; latitude <= 360; ++latitude) {
      if (latitude % kStride != 0 && !kKeyLatitudes.contains(latitude)) {
        continue;
      }
      sweep(day, latitude);
      if (HasFatalFailure()) {
        return;
      }
    }
    if (d.DayBar == nullptr) {
      break;
    }
  }
  // Every further bar through its range on those days, at the poles, next
  // to a pole, the equator and 45 degrees; the bar goes back to where it
  // was before the next one moves.
  for (const char* name : d.OtherBars) {
    auto* bar = w.Control<QAbstractSlider>(name);
    const int start = bar->value();
    const int span = bar->maximum() - bar->minimum();
    const int step = span <= 20 ? 1 : std::max(1, span / 45) * kStride;
    for (int value = bar->minimum();; value = std::min(value + step, bar->maximum())) {
      bar->setValue(value);
      for (std::int64_t day : kSeasonDays) {
        for (std::int64_t latitude : {0, 1, 180, 270, 360}) {
          SCOPED_TRACE(testing::Message() << name << " at " << value);
          sweep(day, latitude);
          if (HasFatalFailure()) {
            return;
          }
        }
        if (d.DayBar == nullptr) {
          break;
        }
      }
      if (value == bar->maximum()) {
        break;
      }
    }
    bar->setValue(start);
  }
  EXPECT_GT(paints_, 0);
}

// Clock Time at the places where clock and Sun part most: polar day and
// night, both sides of the date line, a half-hour zone; every day on the
// views and topics that tell a time of day, at every hour of the time bar.
using ClockTimeSweep = DiagramSweep;

TEST_F(ClockTimeSweep, EveryDayAtFarPlacesPaintsSoundly) {
  CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
  const Place places[] = {{"Longyearbyen", 78.22, 15.63, "Arctic/Longyearbyen"},
                          {"McMurdo", -77.85, 166.67, "Antarctica/McMurdo"},
                          {"Kiritimati", 1.87, -157.33, "Pacific/Kiritimati"},
                          {"Pago Pago", -14.27, -170.7, "Pacific/Pago_Pago"},
                          {"Kolkata", 22.53, 88.37, "Asia/Kolkata"}};
  const DiagramUnderTest& daily = DiagramNamed("DailyTrends");
  const DiagramUnderTest& applications = DiagramNamed("Applications");
  auto* time = w.Control<QAbstractSlider>("TimeScrollBarE");
  for (const Place& place : places) {
    SCOPED_TRACE(place.Name.toStdString());
    w.PlaceControl().SetPlace(place);
    if (!w.PlaceControl().ClockTimeShown()) w.RunMenuHandler("ViewClockTime");
    ASSERT_TRUE(w.PlaceControl().ClockTimeShown());
    const std::int64_t latitude = w.Control<QAbstractSlider>(daily.LatitudeBar)->value();
    for (std::int64_t day = 1; day <= 365; day += kStride) {
      for (const int view : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "day " << day << " view " << view);
        SetParameters(w, daily, day, latitude, {view}, 0b111);
        PaintAndCheck(w, daily, daily.DesignSize);
        if (HasFatalFailure()) return;
      }
      for (const int topic : {2, 3}) {
        for (int value = time->minimum(); value <= time->maximum(); value += 15 * kStride) {
          SCOPED_TRACE(testing::Message()
                       << "day " << day << " topic " << topic << " at " << value);
          time->setValue(value);
          SetParameters(w, applications, day, latitude, {topic, 0}, 0);
          PaintAndCheck(w, applications, applications.DesignSize);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  w.RunMenuHandler("ViewClockTime");
  EXPECT_FALSE(w.PlaceControl().ClockTimeShown());
  EXPECT_GT(paints_, 0);
}

// The sweeps' check-box states: each box on and off and each pair in all
// four states, in fewer states than every combination from three boxes on.
TEST(SweepCheckStates, CoverEachBoxAndEachPair) {
  for (std::size_t boxes = 0; boxes <= 10; ++boxes) {
    SCOPED_TRACE(testing::Message() << boxes << " boxes");
    const std::vector<unsigned> states = PairwiseCheckStates(boxes);
    for (std::size_t a = 0; a < boxes; ++a) {
      for (std::size_t b = a + 1; b < boxes; ++b) {
        std::set<unsigned> seen;
        for (const unsigned state : states)
          seen.insert(((state >> a) & 1U) * 2 + ((state >> b) & 1U));
        EXPECT_EQ(seen.size(), 4u) << "boxes " << a << " and " << b;
      }
    }
    EXPECT_EQ(std::set<unsigned>(states.begin(), states.end()).size(), states.size());
    if (boxes >= 3) {
      EXPECT_LT(states.size(), std::size_t{1} << boxes);
    }
  }
  // One box alone still shows on and off.
  EXPECT_EQ(PairwiseCheckStates(1), (std::vector<unsigned>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(AllDiagrams, DiagramSweep,
                         testing::Combine(testing::Range<std::size_t>(0,
                                                                      DiagramsUnderTest().size()),
                                          testing::Values(Surface::Design, Surface::MinimumWindow,
                                                          Surface::SavedPicture)),
                         [](const testing::TestParamInfo<DiagramSweep::ParamType>& info) {
                           return DiagramsUnderTest().at(std::get<0>(info.param)).Name + "_" +
                                  SurfaceName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace corvanel
