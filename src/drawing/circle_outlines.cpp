// The circle-outline rasteriser behind Graphics::DrawCircleOutlines:
// hundreds of concentric wide outlines (Earth View's latitude circles) laid
// into one picture by the distance of each pixel from the centre, instead
// of a path fill per circle.
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "drawing/graphics.h"

namespace corvanel {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// A premultiplied pixel's channels times a / 255, rounded as Qt's raster
// engine rounds them when it lays a premultiplied picture over a 32-bit
// one (the picture's pixel plus what lies beneath times its transparency).
constexpr QRgb ByteMul(QRgb x, std::uint32_t a) {
  std::uint32_t t = (x & 0xff00ffU) * a;
  t = ((t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
  std::uint32_t u = ((x >> 8) & 0xff00ffU) * a;
  u = (u + ((u >> 8) & 0xff00ffU) + 0x800080U) & 0xff00ff00U;
  return u | t;
}

}  // namespace

QRgb Graphics::Blend(QRgb color, std::uint32_t cover, QRgb under) {
  if (cover == 255 && qAlpha(color) == 255) return color;
  const QRgb covered = cover == 255 ? color : ByteMul(color, cover);
  return covered + ByteMul(under, 255 - qAlpha(covered));
}

QImage* Graphics::PlainPicture(double scale, QPoint& offset) const {
  if (!painter_->isActive() || painter_->hasClipping() || painter_->opacity() != 1.0 ||
      painter_->compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter_->paintEngine()->type() != QPaintEngine::Raster) {
    return nullptr;
  }
  QPaintDevice* device = painter_->paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_ARGB32_Premultiplied &&
      image->format() != QImage::Format_RGB32) {
    return nullptr;
  }
  // The surface magnified by `scale` alone, a whole number of pixels off.
  const QTransform placed = painter_->deviceTransform();
  if (placed.type() > QTransform::TxScale || placed.m11() != scale || placed.m22() != scale ||
      placed.dx() != std::round(placed.dx()) || placed.dy() != std::round(placed.dy())) {
    return nullptr;
  }
  offset = QPoint(static_cast<int>(placed.dx()), static_cast<int>(placed.dy()));
  return image;
}

// Each outline is the ring between its circle and the circle one pen
// width within, as DrawOval's is; without room for that inner circle it is
// a whole disc. So the picture depends on the distance from the centre
// alone: split the distances at every circle and work out once which
// outline shows in each band, the last one drawn there.
Graphics::OutlineBands Graphics::OutlineBandsOf(std::span<const CircleOutline> circles, double pen,
                                                double scale) {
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

void Graphics::FillOutlineBands(double cx, double cy, const OutlineBands& bands) {
  // Bands filled one by one would leave faint seams where their smoothed
  // edges meet. Each run of inked bands is filled from the outside in, each
  // band as a disc (or a ring round the run's hole) reaching down to the
  // run's inner edge, so that every band lies on the one outside it and only
  // the outermost edge and the hole's blend with what lies beneath.
  SetSmooth(true);
  const QPointF centre(cx, cy);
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
      painter_->fillPath(disc, ToQColor(*color));
      shown = color;
    }
    k = inner;
  }
}

void Graphics::DrawCircleOutlines(double cx, double cy, std::span<const CircleOutline> circles) {
  bool finite = std::isfinite(cx) && std::isfinite(cy);
  double reach = 0.0;
  for (const CircleOutline& c : circles) {
    finite = finite && std::isfinite(c.Radius);
    reach = std::max(reach, c.Radius);
  }
  if (!Check(finite, "DrawCircleOutlines") || circles.empty()) return;
  if (recording_on_) {
    for (const CircleOutline& c : circles) {
      Record(DrawOp::DrawOval, {cx - c.Radius, cy - c.Radius, 2 * c.Radius, 2 * c.Radius}, {},
             &c.Color);
    }
  }
  SetForeColor(circles.back().Color);
  if (painter_ == nullptr || penWidth_ <= 0.0 || !(reach > 0.0) || width_ <= 0 || height_ <= 0) {
    return;
  }
  Touch(cx - reach - penWidth_ - 2, cy - reach - penWidth_ - 2, cx + reach + penWidth_ + 2,
        cy + reach + penWidth_ + 2);
  FlushPending();

  // The picture below is laid pixel for pixel on the device; on a vector
  // surface, which must keep the rings as curves, or under a transform
  // other than a zoom (a print fitted to its page) the bands are filled as
  // shapes instead.
  const QPaintDevice* device = painter_->device();
  const double ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
  const double zoom = ZoomOf(*painter_);
  if (vector_ || !(ratio > 0.0) || zoom == 0.0 || painter_->viewTransformEnabled()) {
    FillOutlineBands(cx, cy, OutlineBandsOf(circles, penWidth_, 1.0));
    return;
  }
  // On a high-density screen or zoomed, the picture has the device's own
  // pixels.
  const double scale = ratio * zoom;
  cx *= scale;
  cy *= scale;
  const int surfaceWidth = static_cast<int>(std::ceil(width_ * scale));
  const int surfaceHeight = static_cast<int>(std::ceil(height_ * scale));
  const OutlineBands outline = OutlineBandsOf(circles, penWidth_ * scale, scale);
  const std::vector<double>& edges = outline.Edges;
  const std::size_t last = edges.size() - 1;
  // The bands in premultiplied colour.
  struct Ink {
    double a = 0, r = 0, g = 0, b = 0;
  };
  std::vector<Ink> bands(edges.size());
  for (std::size_t k = 0; k < bands.size(); ++k) {
    if (const Rgb* c = outline.Colors[k]) {
      bands[k] = {255.0, static_cast<double>(c->r), static_cast<double>(c->g),
                  static_cast<double>(c->b)};
    }
  }
  // The ink from the centre out to each edge.
  std::vector<Ink> inkTo(edges.size());
  for (std::size_t k = 1; k < edges.size(); ++k) {
    const double width = edges[k] - edges[k - 1];
    const Ink& i = inkTo[k - 1];
    const Ink& band = bands[k - 1];
    inkTo[k] = {i.a + band.a * width, i.r + band.r * width, i.g + band.g * width,
                i.b + band.b * width};
  }
  // The ink out to distance t >= 0, k following t band by band.
  auto inkOut = [&](double t, std::size_t& k) {
    while (k > 0 && t < edges[k]) --k;
    while (k < last && t >= edges[k + 1]) ++k;
    const Ink& i = inkTo[k];
    const Ink& band = bands[k];
    const double d = k < last ? t - edges[k] : 0.0;
    return Ink{i.a + band.a * d, i.r + band.r * d, i.g + band.g * d, i.b + band.b * d};
  };

  // Pixel indexes of a real coordinate, held within [low, high] so that a
  // circle far off the surface costs nothing.
  auto index = [](double v, int low, int high) {
    return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
  };
  const double outer = edges[last] + 1.0;  // the smoothed edge's last pixels
  const int left = index(std::floor(cx - outer), 0, surfaceWidth);
  const int top = index(std::floor(cy - outer), 0, surfaceHeight);
  const int right = index(std::ceil(cx + outer), 0, surfaceWidth - 1);  // inclusive
  const int bottom = index(std::ceil(cy + outer), 0, surfaceHeight - 1);
  if (left > right || top > bottom) return;
  const QSize size(right - left + 1, bottom - top + 1);

  // A pixel's colour by its distance from the centre, in steps of 1/32
  // pixel over the distances of the picture's pixels: the ink within half
  // a pixel of that distance, so edges come out smooth.
  constexpr double kSteps = 32.0;
  const double nearX = std::clamp(cx, static_cast<double>(left), right + 1.0) - cx;
  const double nearY = std::clamp(cy, static_cast<double>(top), bottom + 1.0) - cy;
  const double farX = std::max(std::fabs(left - cx), std::fabs(right + 1.0 - cx));
  const double farY = std::max(std::fabs(top - cy), std::fabs(bottom + 1.0 - cy));
  const double from = std::max(0.0, std::hypot(nearX, nearY) - 1.0);
  const double to = std::min(outer, std::hypot(farX, farY) + 1.0);
  // Entry j + 1 for step j; entry 0 is no colour at all.
  const auto steps = static_cast<std::size_t>(std::max(0.0, to - from) * kSteps) + 2;
  std::vector<QRgb> colourAt(steps + 1, 0);
  auto channel = [](double v) { return static_cast<int>(std::clamp(v + 0.5, 0.0, 255.0)); };
  for (std::size_t j = 0, near = 0, far = 0; j < steps; ++j) {
    const double rho = from + static_cast<double>(j) / kSteps;
    const Ink out = inkOut(rho + 0.5, far);
    // Within half a pixel of the centre the span folds back on itself.
    const Ink in = inkOut(std::fabs(rho - 0.5), near);
    const double sign = rho >= 0.5 ? -1.0 : 1.0;
    const int alpha = channel(out.a + sign * in.a);
    colourAt[j + 1] = qRgba(std::min(alpha, channel(out.r + sign * in.r)),
                            std::min(alpha, channel(out.g + sign * in.g)),
                            std::min(alpha, channel(out.b + sign * in.b)), alpha);
  }
  const double lastStep = static_cast<double>(steps - 1);

  // Which entry of colourAt each pixel shows depends on the circles'
  // places alone, which stay while their colours change from paint to
  // paint: worked out once for those places, with the columns of each row
  // that show one.
  struct Places {
    std::array<double, 5> Key{};
    QRect Box;
    std::vector<std::uint32_t> Entry;
    std::vector<std::pair<int, int>> Inked;  // first and last, or {1, 0}
  };
  static Places places;
  const std::array<double, 5> key{cx, cy, outer, from, lastStep};
  const QRect box(QPoint(left, top), QPoint(right, bottom));
  if (places.Key != key || places.Box != box) {
    places.Key = key;
    places.Box = box;
    places.Entry.assign(static_cast<std::size_t>(size.width()) * size.height(), 0);
    // About a centre on the pixel grid or halfway between, the circles are
    // mirrored from row to row and along each row: copy what is known.
    auto mirror = [](double c) {
      const double twice = 2 * c;
      return std::fabs(twice) < 1e6 && std::floor(twice) == twice ? static_cast<int>(twice) - 1
                                                                  : -1;
    };
    const int mirrorX = mirror(cx);  // x and mirrorX - x lie as far from the centre
    const int mirrorY = mirror(cy);
    const auto rowEntries = static_cast<std::size_t>(size.width());
    for (int y = top; y <= bottom; ++y) {
      std::uint32_t* row = places.Entry.data() + static_cast<std::size_t>(y - top) * rowEntries;
      const int ym = mirrorY - y;
      if (mirrorY >= 0 && ym >= top && ym < y) {
        std::copy_n(places.Entry.data() + static_cast<std::size_t>(ym - top) * rowEntries,
                    rowEntries, row);
        continue;
      }
      const double dy = y + 0.5 - cy;
      const double across = outer * outer - dy * dy;
      if (across < 0.0) continue;
      const double w = std::sqrt(across);
      const int x0 = index(std::ceil(cx - w - 0.5), left, right + 1);
      const int x1 = index(std::floor(cx + w - 0.5), left - 1, right);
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
      for (int x = std::max(x0, half + 1); x <= copied; ++x)
        row[x - left] = row[mirrorX - x - left];
      entry(std::max({x0, half + 1, copied + 1}), x1);
    }
    places.Inked.assign(static_cast<std::size_t>(size.height()), {1, 0});
    for (int y = 0; y < size.height(); ++y) {
      const auto first = places.Entry.begin() + static_cast<std::ptrdiff_t>(y) * size.width();
      const auto end = first + size.width();
      const auto inked = std::find_if(first, end, [](std::uint32_t e) { return e != 0; });
      if (inked == end) continue;
      const auto last =
          std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(inked),
                       [](std::uint32_t e) { return e != 0; });
      places.Inked[static_cast<std::size_t>(y)] = {static_cast<int>(inked - first),
                                                   static_cast<int>(last.base() - first) - 1};
    }
  }
  // Straight onto the picture the painter writes to where it is a plain
  // one: the same pixels as the picture below laid over it, without it.
  QPoint offset;
  if (QImage* picture = PlainPicture(scale, offset)) {
    QRegion onPicture(QRect(QPoint(left, top), QPoint(right, bottom)).translated(offset));
    onPicture &= QRect(QPoint(0, 0), picture->size());
    const QRegion clip = painter_->paintEngine()->systemClip();
    if (!clip.isEmpty()) onPicture &= clip;
    // Written in place, as a layer's copy is: the painter paints on these
    // very pixels.
    uchar* bits = const_cast<uchar*>(picture->constBits());
    const auto rowEntries = static_cast<std::size_t>(size.width());
    for (const QRect& r : onPicture) {
      for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * picture->bytesPerLine());
        const auto onBox = static_cast<std::size_t>(y - offset.y() - top);
        const std::uint32_t* entries = places.Entry.data() + onBox * rowEntries;
        const int shift = offset.x() + left;
        const auto [first, last] = places.Inked[onBox];
        const int end = std::min(r.right(), last + shift);
        for (int x = std::max(r.left(), first + shift); x <= end; ++x) {
          const QRgb c = colourAt[entries[x - shift]];
          if (c >= 0xff000000U) {
            row[x] = c;
          } else if (c != 0) {
            row[x] = c + ByteMul(row[x], 255 - qAlpha(c));
          }
        }
      }
    }
    return;
  }
  if (outlines_.size() != size) {
    outlines_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  }
  const std::uint32_t* entry = places.Entry.data();
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(outlines_.scanLine(y));
    for (int x = 0; x < size.width(); ++x, ++entry) {
      row[x] = colourAt[*entry];
    }
  }
  // Laid on whole pixels: nothing to smooth, and the smoothing path costs
  // several times the plain copy.
  const bool smoothPictures = painter_->testRenderHint(QPainter::SmoothPixmapTransform);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  outlines_.setDevicePixelRatio(ratio);
  if (zoom == 1.0) {
    painter_->drawImage(QPointF(left / ratio, top / ratio), outlines_);
  } else {
    // Laid in the device's coordinates, past the zoom it already holds.
    const QTransform world = painter_->worldTransform();
    painter_->setWorldTransform(QTransform());
    painter_->drawImage(QPointF(left / ratio, top / ratio), outlines_);
    painter_->setWorldTransform(world);
  }
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures);
}

}  // namespace corvanel
