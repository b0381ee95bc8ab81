// Concentric circle outlines drawn at once (Graphics::DrawCircleOutlines):
// hundreds of wide outlines (Earth View's latitude circles) laid into one
// picture by the distance of each pixel from the centre, instead of a path
// fill per circle.
//
// Each outline is the ring between its circle and the circle one pen width
// within, as DrawOval's is; without room for that inner circle it is a
// whole disc. So what shows depends on the distance from the centre alone:
// the distances are split at every circle into bands, each showing the
// last outline drawn over it (OutlineBandsOf).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "drawing/graphics.h"

namespace corvanel {

// The bands between the distances from the centre at which an outline
// begins or ends, with the colour each band shows (null: none); band k
// runs from Edges[k] to Edges[k + 1], and the last one, beyond every
// circle, is empty.
struct OutlineBands {
  std::vector<double> Edges;
  std::vector<const Rgb*> Colors;  // pointing into the circles given
};

// The bands of `circles`, their radii and the pen width `pen` magnified by
// `scale` (pen is given magnified already).
OutlineBands OutlineBandsOf(std::span<const CircleOutline> circles, double pen, double scale);

// The bands as smoothed shapes on any surface and under any transform
// (the painter smoothing already): for a vector surface, or a print fitted
// to its page.
void FillOutlineBands(QPainter& painter, QPointF centre, const OutlineBands& bands);

// The bands laid pixel for pixel on a raster surface of `surface` device
// pixels, about `centre` in those pixels (bands in them too), which the
// painter draws on at `zoom` on a device of pixel ratio `ratio`: straight
// onto the picture the painter writes to where it is a plain one,
// otherwise through `scratch`, a picture reused from call to call.
void LayOutlineBands(QPainter& painter, QPointF centre, QSize surface, const OutlineBands& bands,
                     double ratio, double zoom, QImage& scratch);

// Which colour each pixel of the rings' box shows, as an entry of the
// colours by distance (0: none), for the rings' places: a centre, an outer
// edge and the distances the colours cover. The places stay while the
// rings' colours change from paint to paint, so they are worked out once
// for those places and kept.
//
// One store serves the process (Shared), holding the places of the last
// rings drawn; like the painters that use it, it belongs to the painting
// thread alone, and lives until the process ends.
class OutlinePlaces {
 public:
  static OutlinePlaces& Shared();

  // Makes the entries those of the places given (`box` in the surface's
  // device pixels, inclusive): kept when they are so already, worked out
  // afresh otherwise.
  void Update(QPointF centre, double outer, double from, double lastStep, const QRect& box);
  const QRect& Box() const { return box_; }
  // The entries of a row of the box, from its top, left to right.
  const std::uint32_t* Row(int y) const {
    return entry_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(box_.width());
  }
  // The first and last column of a row (from the box's left) that show a
  // colour; first > last where none does.
  std::pair<int, int> InkedColumns(int y) const { return inked_[static_cast<std::size_t>(y)]; }
  // How many times the entries have been worked out (the misses).
  std::int64_t WorkedOut() const { return workedOut_; }

 private:
  void WorkOutRows(QPointF centre, double outer, double from, double lastStep);
  void MarkInkedColumns();

  std::array<double, 5> key_{};
  QRect box_;
  std::vector<std::uint32_t> entry_;
  std::vector<std::pair<int, int>> inked_;  // first and last, or {1, 0}
  std::int64_t workedOut_ = 0;
};

}  // namespace corvanel
