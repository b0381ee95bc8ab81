#include "drawing/kept_lines.h"

#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/plain_picture.h"

namespace corvanel {

namespace {

// Every shade in each channel, for the check of a kept line: the pixel
// setPixel writes for each, row by row.
void FillShades(QImage& picture) {
  const QRgb opaque = picture.format() == QImage::Format_RGB32 ? 0xff000000U : 0U;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      row[x] = opaque | qRgb((x * 7 + y * 3) % 256, (y * 5 + x * x) % 256, (x * y) % 256);
    }
  }
}

}  // namespace

KeptLines& KeptLines::Shared() {
  static KeptLines kept;
  return kept;
}

// Where too many lines wait, those that came once are forgotten (and all
// of them when that is not enough).
bool KeptLines::ComesOften(const Key& key) {
  if (++seen_[key] < kKeptAfter) {
    if (seen_.size() > kBound) {
      std::erase_if(seen_, [](const auto& line) { return line.second == 1; });
      if (seen_.size() > kBound / 2) seen_.clear();
    }
    return false;
  }
  seen_.erase(key);
  return true;
}

// Forgets the lines that have not come among the last kBound lines (those
// drawn with the day a while ago), or, when every kept line came that
// recently, all of them.
void KeptLines::ForgetOldLines() {
  const std::uint64_t recent = count_ > kBound ? count_ - kBound : 0;
  std::erase_if(lines_, [recent](const auto& line) { return line.second.lastLaid < recent; });
  if (lines_.size() >= kBound) lines_.clear();
}

KeptLines::Line KeptLines::Measure(const QRect& bounds, QImage::Format format, double scale,
                                   const QPen& pen, const QPolygonF& segment) {
  Line line;
  auto draw = [&](QImage& on, const QColor& color) {
    QPainter p(&on);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setTransform(QTransform(scale, 0, 0, scale, -bounds.left(), -bounds.top()));
    QPen coloured = pen;
    coloured.setColor(color);
    p.setPen(coloured);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(segment);
  };
  // White on nothing: each pixel's coverage.
  QImage cover(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  cover.fill(Qt::transparent);
  draw(cover, Qt::white);
  for (int y = 0; y < cover.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
    for (int x = 0; x < cover.width(); ++x) {
      if (const int c = qAlpha(row[x])) {
        line.pixels.push_back({x + bounds.left(), y + bounds.top(), static_cast<std::uint32_t>(c)});
      }
    }
  }
  // Checked once, over every shade: laid as Qt draws it, or drawn as it
  // comes from then on.
  QImage drawn(bounds.size(), format);
  FillShades(drawn);
  QImage laid = drawn.copy();
  draw(drawn, pen.color());
  const QRgb color = pen.color().rgba();
  for (const Pixel& p : line.pixels) {
    const QPoint at(p.x - bounds.left(), p.y - bounds.top());
    laid.setPixel(at, Blend(color, p.cover, laid.pixel(at)));
  }
  line.exact = drawn == laid;
  return line;
}

bool KeptLines::Lay(QImage& picture, QPoint offset, const QRegion& clip, double scale,
                    const QPen& pen, const QPolygonF& line) {
  const QPointF a = line[0];
  const QPointF b = line[1];
  // Where the line may ink, in the picture's pixels from the surface's
  // corner: laid only where it lies whole on the picture and within what
  // may be painted (Qt cuts a line at an edge its own way).
  const double reach = 2 * std::max(pen.widthF(), 1.0) * scale + 2;
  const auto low = [&](double v) { return static_cast<int>(std::floor(v * scale - reach)); };
  const auto high = [&](double v) { return static_cast<int>(std::ceil(v * scale + reach)); };
  if (!(std::fabs(a.x()) + std::fabs(a.y()) + std::fabs(b.x()) + std::fabs(b.y()) < 1e6)) {
    return false;
  }
  const QRect bounds(QPoint(low(std::min(a.x(), b.x())), low(std::min(a.y(), b.y()))),
                     QPoint(high(std::max(a.x(), b.x())), high(std::max(a.y(), b.y()))));
  const QRect onPicture = bounds.translated(offset);
  if (!QRect(QPoint(0, 0), picture.size()).contains(onPicture) ||
      (!clip.isEmpty() && !QRegion(onPicture).subtracted(clip).isEmpty())) {
    return false;
  }
  const Key key{a.x(), a.y(), b.x(), b.y(), pen.widthF(), static_cast<int>(pen.capStyle()), scale};
  ++count_;
  auto found = lines_.find(key);
  if (found == lines_.end()) {
    // A line that comes now and then (one that follows a dragged bar) is
    // drawn as it comes.
    if (!ComesOften(key)) return false;
    if (lines_.size() >= kBound) ForgetOldLines();
    found = lines_.emplace(key, Measure(bounds, picture.format(), scale, pen, line)).first;
  }
  found->second.lastLaid = count_;
  if (!found->second.exact) return false;
  ++laid_;
  // Written in place, as a layer's copy is: the painter paints on these
  // very pixels.
  uchar* bits = const_cast<uchar*>(picture.constBits());
  const QRgb color = pen.color().rgba();
  for (const Pixel& p : found->second.pixels) {
    auto* pixel = reinterpret_cast<QRgb*>(bits + (offset.y() + p.y) * picture.bytesPerLine()) +
                  (offset.x() + p.x);
    *pixel = Blend(color, p.cover, *pixel);
  }
  return true;
}

}  // namespace corvanel
