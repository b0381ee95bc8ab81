#include "drawing/circle_outlines.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "drawing/plain_picture.h"

namespace corvanel {

OutlineBands OutlineBandsOf(std::span<const CircleOutline> circles, double pen, double scale) {
  OutlineBands bands;
  std::vector<double>& edges = bands.Edges;
  edges.push_back(0.0);
  for (const CircleOutline& c : circles) {
    const double radius = c.Radius * scale;
    if (!(radius > 0.0)) continue;  // DrawOval draws nothing without a size
    edges.push_back(radius);
    if (radius > pen) edges.push_back(radius - pen);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  bands.Colors.assign(edges.size(), nullptr);
  for (const CircleOutline& c : circles) {
    const double radius = c.Radius * scale;
    if (!(radius > 0.0)) continue;
    const double hole = radius > pen ? radius - pen : 0.0;
    const auto first = std::lower_bound(edges.begin(), edges.end(), hole) - edges.begin();
    const auto end = std::lower_bound(edges.begin(), edges.end(), radius) - edges.begin();
    for (auto k = first; k < end; ++k) bands.Colors[static_cast<std::size_t>(k)] = &c.Color;
  }
  return bands;
}

void FillOutlineBands(QPainter& painter, QPointF centre, const OutlineBands& bands) {
  // Bands filled one by one would leave faint seams where their smoothed
  // edges meet. Each run of inked bands is filled from the outside in, each
  // band as a disc (or a ring round the run's hole) reaching down to the
  // run's inner edge, so that every band lies on the one outside it and only
  // the outermost edge and the hole's blend with what lies beneath.
  const std::vector<double>& edges = bands.Edges;
  std::size_t k = edges.size() - 1;  // beyond the last edge lies nothing
  while (k > 0) {
    if (bands.Colors[k - 1] == nullptr) {
      --k;
      continue;
    }
    std::size_t inner = k - 1;
    while (inner > 0 && bands.Colors[inner - 1] != nullptr) --inner;
    const double hole = edges[inner];
    const Rgb* shown = nullptr;
    for (std::size_t band = k; band-- > inner;) {
      const Rgb* color = bands.Colors[band];
      if (shown != nullptr && *color == *shown) continue;  // the disc outside shows it already
      QPainterPath disc;
      disc.addEllipse(centre, edges[band + 1], edges[band + 1]);
      if (hole > 0.0) disc.addEllipse(centre, hole, hole);  // odd-even: a ring
      painter.fillPath(disc, QColor(color->r, color->g, color->b));
      shown = color;
    }
    k = inner;
  }
}

namespace {

// A pixel's colour by its distance from the centre is looked up in steps
// of 1/32 pixel.
constexpr double kSteps = 32.0;

// Pixel indexes of a real coordinate, held within [low, high] so that a
// circle far off the surface costs nothing.
int ClampedIndex(double v, int low, int high) {
  return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
}

// Premultiplied colour, summed over distances.
struct Ink {
  double a = 0, r = 0, g = 0, b = 0;
};

// The bands' ink summed from the centre out to any distance.
class InkProfile {
 public:
  explicit InkProfile(const OutlineBands& outline)
      : edges_(outline.Edges),
        last_(edges_.size() - 1),
        bands_(edges_.size()),
        inkTo_(edges_.size()) {
    for (std::size_t k = 0; k < bands_.size(); ++k) {
      if (const Rgb* c = outline.Colors[k]) {
        bands_[k] = {255.0, static_cast<double>(c->r), static_cast<double>(c->g),
                     static_cast<double>(c->b)};
      }
    }
    // The ink from the centre out to each edge.
    for (std::size_t k = 1; k < edges_.size(); ++k) {
      const double width = edges_[k] - edges_[k - 1];
      const Ink& i = inkTo_[k - 1];
      const Ink& band = bands_[k - 1];
      inkTo_[k] = {i.a + band.a * width, i.r + band.r * width, i.g + band.g * width,
                   i.b + band.b * width};
    }
  }

  // The ink out to distance t >= 0, k following t band by band.
  Ink Out(double t, std::size_t& k) const {
    while (k > 0 && t < edges_[k]) --k;
    while (k < last_ && t >= edges_[k + 1]) ++k;
    const Ink& i = inkTo_[k];
    const Ink& band = bands_[k];
    const double d = k < last_ ? t - edges_[k] : 0.0;
    return Ink{i.a + band.a * d, i.r + band.r * d, i.g + band.g * d, i.b + band.b * d};
  }

 private:
  const std::vector<double>& edges_;
  std::size_t last_;
  std::vector<Ink> bands_;
  std::vector<Ink> inkTo_;
};

// The colours by distance over the distances of the box's pixels: entry
// j + 1 for the distance From + j / kSteps, entry 0 no colour at all. Each
// is the ink within half a pixel of its distance, so edges come out smooth.
struct ColourRamp {
  double From = 0.0;
  double LastStep = 0.0;
  std::vector<QRgb> ColourAt;
};

ColourRamp RampOf(const InkProfile& ink, QPointF centre, const QRect& box, double outer) {
  const double cx = centre.x();
  const double cy = centre.y();
  const double nearX = std::clamp(cx, static_cast<double>(box.left()), box.right() + 1.0) - cx;
  const double nearY = std::clamp(cy, static_cast<double>(box.top()), box.bottom() + 1.0) - cy;
  const double farX = std::max(std::fabs(box.left() - cx), std::fabs(box.right() + 1.0 - cx));
  const double farY = std::max(std::fabs(box.top() - cy), std::fabs(box.bottom() + 1.0 - cy));
  ColourRamp ramp;
  ramp.From = std::max(0.0, std::hypot(nearX, nearY) - 1.0);
  const double to = std::min(outer, std::hypot(farX, farY) + 1.0);
  const auto steps = static_cast<std::size_t>(std::max(0.0, to - ramp.From) * kSteps) + 2;
  ramp.ColourAt.assign(steps + 1, 0);
  auto channel = [](double v) { return static_cast<int>(std::clamp(v + 0.5, 0.0, 255.0)); };
  for (std::size_t j = 0, near = 0, far = 0; j < steps; ++j) {
    const double rho = ramp.From + static_cast<double>(j) / kSteps;
    const Ink out = ink.Out(rho + 0.5, far);
    // Within half a pixel of the centre the span folds back on itself.
    const Ink in = ink.Out(std::fabs(rho - 0.5), near);
    const double sign = rho >= 0.5 ? -1.0 : 1.0;
    const int alpha = channel(out.a + sign * in.a);
    ramp.ColourAt[j + 1] = qRgba(std::min(alpha, channel(out.r + sign * in.r)),
                                 std::min(alpha, channel(out.g + sign * in.g)),
                                 std::min(alpha, channel(out.b + sign * in.b)), alpha);
  }
  ramp.LastStep = static_cast<double>(steps - 1);
  return ramp;
}

// Lays `count` pixels of a row: each shows the colour of its entry, over
// what lies beneath as Qt's raster engine blends a picture laid over it.
// The three never overlap.
void LayRun(QRgb* __restrict row, const std::uint32_t* __restrict entries,
            const QRgb* __restrict colourAt, int count) {
  for (int x = 0; x < count; ++x) {
    const QRgb c = colourAt[entries[x]];
    if (c >= 0xff000000U) {
      row[x] = c;
    } else if (c != 0) {
      row[x] = c + ByteMul(row[x], 255 - qAlpha(c));
    }
  }
}

// Writes the rings straight onto a plain picture (the surface lying on it
// from `offset`), within `clip` unless empty: the same pixels as a picture
// of them laid over it.
void LayOnPicture(QImage& picture, QPoint offset, const QRegion& clip, const OutlinePlaces& places,
                  const ColourRamp& ramp) {
  const QRect& box = places.Box();
  QRegion onPicture(box.translated(offset));
  onPicture &= QRect(QPoint(0, 0), picture.size());
  if (!clip.isEmpty()) onPicture &= clip;
  // Written in place, as a layer's copy is: the painter paints on these
  // very pixels.
  uchar* bits = const_cast<uchar*>(picture.constBits());
  const int shift = offset.x() + box.left();
  const QRgb* colourAt = ramp.ColourAt.data();
  for (const QRect& r : onPicture) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(bits + y * picture.bytesPerLine());
      const int onBox = y - offset.y() - box.top();
      const std::uint32_t* entries = places.Row(onBox);
      const auto [first, last] = places.InkedColumns(onBox);
      const int start = std::max(r.left(), first + shift);
      const int end = std::min(r.right(), last + shift);
      if (start <= end) LayRun(row + start, entries + (start - shift), colourAt, end - start + 1);
    }
  }
}

// The rings as a picture of the box's size.
void PaintPicture(QImage& picture, const OutlinePlaces& places, const ColourRamp& ramp) {
  const QSize size = places.Box().size();
  if (picture.size() != size) picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
  const QRgb* colourAt = ramp.ColourAt.data();
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const std::uint32_t* entry = places.Row(y);
    for (int x = 0; x < size.width(); ++x) row[x] = colourAt[entry[x]];
  }
}

}  // namespace

void LayOutlineBands(QPainter& painter, QPointF centre, QSize surface, const OutlineBands& bands,
                     double ratio, double zoom, QImage& scratch) {
  const double scale = ratio * zoom;
  const InkProfile ink(bands);
  const double outer = bands.Edges.back() + 1.0;  // the smoothed edge's last pixels
  const int left = ClampedIndex(std::floor(centre.x() - outer), 0, surface.width());
  const int top = ClampedIndex(std::floor(centre.y() - outer), 0, surface.height());
  const int right = ClampedIndex(std::ceil(centre.x() + outer), 0, surface.width() - 1);
  const int bottom = ClampedIndex(std::ceil(centre.y() + outer), 0, surface.height() - 1);
  if (left > right || top > bottom) return;
  const QRect box(QPoint(left, top), QPoint(right, bottom));
  const ColourRamp ramp = RampOf(ink, centre, box, outer);
  OutlinePlaces& places = OutlinePlaces::Shared();
  places.Update(centre, outer, ramp.From, ramp.LastStep, box);

  QPoint offset;
  if (QImage* picture = PlainPicture(painter, scale, offset)) {
    LayOnPicture(*picture, offset, painter.paintEngine()->systemClip(), places, ramp);
    return;
  }
  PaintPicture(scratch, places, ramp);
  // Laid on whole pixels: nothing to smooth, and the smoothing path costs
  // several times the plain copy.
  const bool smoothPictures = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  scratch.setDevicePixelRatio(ratio);
  if (zoom == 1.0) {
    painter.drawImage(QPointF(left / ratio, top / ratio), scratch);
  } else {
    // Laid in the device's coordinates, past the zoom it already holds.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(left / ratio, top / ratio), scratch);
    painter.setWorldTransform(world);
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures);
}

OutlinePlaces& OutlinePlaces::Shared() {
  static OutlinePlaces places;
  return places;
}

void OutlinePlaces::Update(QPointF centre, double outer, double from, double lastStep,
                           const QRect& box) {
  const std::array<double, 5> key{centre.x(), centre.y(), outer, from, lastStep};
  if (key_ == key && box_ == box) return;
  key_ = key;
  box_ = box;
  ++workedOut_;
  WorkOutRows(centre, outer, from, lastStep);
  MarkInkedColumns();
}

void OutlinePlaces::WorkOutRows(QPointF centre, double outer, double from, double lastStep) {
  const double cx = centre.x();
  const double cy = centre.y();
  const int left = box_.left();
  const int right = box_.right();
  const int top = box_.top();
  const auto rowEntries = static_cast<std::size_t>(box_.width());
  entry_.assign(rowEntries * static_cast<std::size_t>(box_.height()), 0);
  // About a centre on the pixel grid or halfway between, the circles are
  // mirrored from row to row and along each row: copy what is known.
  auto mirror = [](double c) {
    const double twice = 2 * c;
    return std::fabs(twice) < 1e6 && std::floor(twice) == twice ? static_cast<int>(twice) - 1 : -1;
  };
  const int mirrorX = mirror(cx);  // x and mirrorX - x lie as far from the centre
  const int mirrorY = mirror(cy);
  for (int y = top; y <= box_.bottom(); ++y) {
    std::uint32_t* row = entry_.data() + static_cast<std::size_t>(y - top) * rowEntries;
    const int ym = mirrorY - y;
    if (mirrorY >= 0 && ym >= top && ym < y) {
      std::copy_n(entry_.data() + static_cast<std::size_t>(ym - top) * rowEntries, rowEntries, row);
      continue;
    }
    const double dy = y + 0.5 - cy;
    const double across = outer * outer - dy * dy;
    if (across < 0.0) continue;
    const double w = std::sqrt(across);
    const int x0 = ClampedIndex(std::ceil(cx - w - 0.5), left, right + 1);
    const int x1 = ClampedIndex(std::floor(cx + w - 0.5), left - 1, right);
    auto entry = [&](int first, int last) {
      for (int x = first; x <= last; ++x) {
        const double dx = x + 0.5 - cx;
        const double step = (std::sqrt(dx * dx + dy * dy) - from) * kSteps + 0.5;
        row[x - left] = static_cast<std::uint32_t>(std::clamp(step, 0.0, lastStep)) + 1;
      }
    };
    if (mirrorX < 0) {
      entry(x0, x1);
      continue;
    }
    // Pixels x with mirrorX - x already worked out to their left are
    // copies: the left half is worked out, the right half is its mirror
    // image, and what lies beyond the left half's mirror (the surface cut
    // it off) is worked out again.
    const int half = std::min(x1, static_cast<int>(std::floor(mirrorX / 2.0)));
    const int copied = std::min(x1, mirrorX - x0);
    entry(x0, half);
    for (int x = std::max(x0, half + 1); x <= copied; ++x) row[x - left] = row[mirrorX - x - left];
    entry(std::max({x0, half + 1, copied + 1}), x1);
  }
}

void OutlinePlaces::MarkInkedColumns() {
  const int width = box_.width();
  inked_.assign(static_cast<std::size_t>(box_.height()), {1, 0});
  for (int y = 0; y < box_.height(); ++y) {
    const auto first = entry_.begin() + static_cast<std::ptrdiff_t>(y) * width;
    const auto end = first + width;
    const auto inked = std::find_if(first, end, [](std::uint32_t e) { return e != 0; });
    if (inked == end) continue;
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(inked),
                     [](std::uint32_t e) { return e != 0; });
    inked_[static_cast<std::size_t>(y)] = {static_cast<int>(inked - first),
                                           static_cast<int>(last.base() - first) - 1};
  }
}

}  // namespace corvanel
