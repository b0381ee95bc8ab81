#include "drawing/graphics.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "drawing/circle_outlines.h"
#include "drawing/disc_pictures.h"
#include "drawing/kept_lines.h"
#include "drawing/plain_picture.h"
#include "drawing/shape_pictures.h"
#include "drawing/text_layouts.h"

namespace corvanel {

namespace {

bool g_strictChecking = false;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// QFont wants a whole pixel size of at least one.
int PixelSize(double size) {
  const double rounded = std::round(size);
  if (!(rounded >= 1.0)) return 1;
  if (rounded > 4096.0) return 4096;
  return static_cast<int>(rounded);
}

QFont MakeFont(const std::string& family, double size, bool bold) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(PixelSize(size));
  font.setBold(bold);
  return font;
}

// Small filled ovals on the half-pixel grid are copied from their kept
// pictures (DiscPictures); those off it are filled as they come (see
// FillOvalNow).
constexpr double kLargestCopiedDisc = 16.0;
constexpr std::size_t kDiscSides = 32;

bool OnHalfPixelGrid(double fraction) { return fraction == 0.0 || fraction == 0.5; }

}  // namespace

void Graphics::KeepShapesAt(double zoom) { ShapePictures::Shared().KeepAt(zoom); }

std::size_t Graphics::KeptShapeBytes() { return ShapePictures::Shared().Bytes(); }

namespace {

// A large filled oval.
void FillLargeOval(QPainter& painter, const QRectF& rect, const QColor& color) {
  const ShapeKey key{ShapeKind::Fill, rect.x(), rect.y(), rect.width(), rect.height(), 0, 0, 0,
                     color.rgba(),    {}};
  DrawRecurringShape(painter, key, rect, [&](QPainter& p) {
    QPainterPath oval;
    oval.addEllipse(rect);
    p.fillPath(oval, color);
  });
}

// Surfaces that keep what is drawn as shapes and text (PDF, SVG, a printer,
// a recorded picture) rather than as pixels.
bool IsVectorEngine(const QPaintEngine* engine) {
  if (engine == nullptr) return false;
  switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG:
    case QPaintEngine::Picture:
    case QPaintEngine::MacPrinter:
    case QPaintEngine::Windows:  // printing only in Qt 6
      return true;
    default:
      return false;
  }
}

Qt::PenStyle QtStyle(StrokeStyle style) {
  switch (style) {
    case StrokeStyle::Dashed:
      return Qt::DashLine;
    case StrokeStyle::Dotted:
      return Qt::DotLine;
    case StrokeStyle::DashDotted:
      return Qt::DashDotLine;
    case StrokeStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

Qt::PenCapStyle QtCap(StrokeCap cap) {
  switch (cap) {
    case StrokeCap::Round:
      return Qt::RoundCap;
    case StrokeCap::Flat:
      return Qt::FlatCap;
    case StrokeCap::Square:
      break;
  }
  return Qt::SquareCap;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

const LaidOutText& Graphics::LaidOut(const std::string& text) const {
  return TextLayouts::Shared().Of({text, textFont_, PixelSize(textSize_), bold_}, CurrentFont());
}

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
  if (painter_ != nullptr) {
    vector_ = IsVectorEngine(painter_->paintEngine());
    zoom_ = vector_ ? 0.0 : PlainZoom(*painter_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  }
}

Graphics::~Graphics() {
  FlushPending();
  if (painter_ != nullptr) GroundEverywhere();
  NoteLayered(false);
}

double Graphics::ZoomOf(const QPainter& painter) { return PlainZoom(painter); }

void Graphics::SetSmooth(bool smooth) {
  if (smooth == smooth_) return;
  painter_->setRenderHint(QPainter::Antialiasing, smooth);
  smooth_ = smooth;
}

void Graphics::FlushPending() {
  if (ovalPending_) {
    ovalPending_ = false;
    if (!painter_->isActive()) return;
    SetSmooth(true);
    if (!CopySmallDisc(pendingOval_, pendingOvalColor_)) {
      FillOvalNow(pendingOval_, pendingOvalColor_);
    }
  }
  if (linePending_) {
    linePending_ = false;
    if (!painter_->isActive()) return;
    SetSmooth(true);
    ApplyPen();
    DrawPendingLine();
  }
}

bool Graphics::LayKeptLine() {
  if (lineStyle_ != StrokeStyle::Solid || opacity_ != 1.0) return false;
  const QPaintDevice* device = painter_->device();
  const double scale = (device != nullptr ? device->devicePixelRatioF() : 1.0) * ZoomOf(*painter_);
  QPoint offset;
  QImage* picture = scale > 0.0 ? PlainPicture(*painter_, scale, offset) : nullptr;
  if (picture == nullptr) return false;
  return KeptLines::Shared().Lay(*picture, offset, painter_->paintEngine()->systemClip(), scale,
                                 pen_, pendingLine_);
}

std::int64_t Graphics::KeptLinesLaid() { return KeptLines::Shared().Laid(); }

void Graphics::DrawPendingLine() {
  if (!vector_ && penWidth_ <= 1.0 && pendingLine_.size() == 2 && LayKeptLine()) return;
  const QRectF box = pendingLine_.boundingRect();
  // A pen of one pixel or less is drawn on the raster engine's one-pixel
  // path, which blends each pixel in its own way and is quick already.
  if (vector_ || penWidth_ <= 1.0 ||
      (box.width() <= kLargestCopiedDisc && box.height() <= kLargestCopiedDisc)) {
    painter_->drawPolyline(pendingLine_);
    return;
  }
  ShapeKey key{ShapeKind::Polyline, 0, 0, 0, 0, penWidth_, 0, 0, pen_.color().rgba(), {}};
  key.lineStyle = static_cast<int>(lineStyle_);
  key.lineCap = static_cast<int>(lineCap_);
  key.points.reserve(static_cast<std::size_t>(pendingLine_.size()) * 2);
  for (const QPointF& p : pendingLine_) {
    key.points.push_back(p.x());
    key.points.push_back(p.y());
  }
  // Square caps and mitred joins reach out at most a pen width from the
  // line's points.
  const double reach = penWidth_ * pen_.miterLimit();
  DrawRecurringShape(*painter_, key, box.adjusted(-reach, -reach, reach, reach), [&](QPainter& p) {
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pendingLine_);
  });
}

void Graphics::FillOvalNow(const QRectF& rect, const QColor& color) {
  // On a vector surface every oval stays a true curve, sharp at any scale.
  if (vector_ || rect.width() > kLargestCopiedDisc || rect.height() > kLargestCopiedDisc) {
    FillLargeOval(*painter_, rect, color);
    return;
  }
  // A small oval's rim as a polygon of 32 sides lies within a fiftieth of
  // a pixel of the curve; Qt would find a coarser chain of lines by a far
  // slower subdivision of the curve.
  static const std::array<QPointF, kDiscSides> unit = [] {
    // Corners a little beyond the rim give the polygon the disc's area.
    const double step = 2 * std::numbers::pi / kDiscSides;
    const double reach = std::sqrt(step / std::sin(step));
    std::array<QPointF, kDiscSides> points;
    for (std::size_t i = 0; i < kDiscSides; ++i) {
      const double a = step * static_cast<double>(i);
      points[i] = QPointF(reach * std::cos(a), reach * std::sin(a));
    }
    return points;
  }();
  const QPointF centre = rect.center();
  const double rx = rect.width() / 2;
  const double ry = rect.height() / 2;
  polygon_.resize(kDiscSides);
  for (std::size_t i = 0; i < kDiscSides; ++i) {
    polygon_[static_cast<qsizetype>(i)] =
        QPointF(centre.x() + rx * unit[i].x(), centre.y() + ry * unit[i].y());
  }
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(color);
  painter_->drawPolygon(polygon_);
}

bool Graphics::CopySmallDisc(const QRectF& rect, const QColor& color) {
  if (vector_ || rect.width() > kLargestCopiedDisc || rect.height() > kLargestCopiedDisc)
    return false;
  const double left = std::floor(rect.x());
  const double top = std::floor(rect.y());
  const DiscPictures::Key key{rect.width(), rect.height(), rect.x() - left, rect.y() - top,
                              color.rgba()};
  if (!OnHalfPixelGrid(key.fx) || !OnHalfPixelGrid(key.fy)) return false;
  // A copy is pixel for pixel only on a plain raster surface.
  if (RasterScale(*painter_) != 1.0) return false;
  painter_->drawImage(QPointF(left - 1, top - 1), DiscPictures::Shared().Picture(key));
  return true;
}

void Graphics::SetStrictChecking(bool strict) { g_strictChecking = strict; }

bool Graphics::StrictChecking() { return g_strictChecking; }

bool Graphics::Finite(const std::vector<double>& values, const char* what) const {
  for (double v : values) {
    if (!std::isfinite(v)) return Check(false, what);
  }
  return true;
}

bool Graphics::Check(bool finite, const char* what) const {
  if (finite) return true;
  if (g_strictChecking) {
    throw std::invalid_argument(std::string("Graphics::") + what + ": non-finite argument");
  }
  return false;
}

void Graphics::Record(DrawOp op, std::vector<double> coords, std::string text, const Rgb* color) {
  DrawCall call;
  call.Op = op;
  call.Coords = std::move(coords);
  call.Text = std::move(text);
  call.Color = color != nullptr ? *color : foreColor_;
  call.PenWidth = penWidth_;
  call.TextFont = textFont_;
  call.TextSize = textSize_;
  call.Bold = bold_;
  call.Opacity = opacity_;
  call.Style = lineStyle_;
  call.Cap = lineCap_;
  recording_.push_back(std::move(call));
}

void Graphics::StartRecording(std::vector<DrawCall> buffer) {
  recording_ = std::move(buffer);
  recording_.clear();
  recording_on_ = true;
}

std::vector<DrawCall> Graphics::TakeRecording() {
  std::vector<DrawCall> taken = std::move(recording_);
  recording_.clear();
  return taken;
}

// ---- state -----------------------------------------------------------------

void Graphics::SetForeColor(Rgb color) {
  if (color == foreColor_) return;
  if (linePending_) FlushPending();
  foreColor_ = color;
  penDirty_ = true;
  brushDirty_ = true;
}

void Graphics::SetPenWidth(double width) {
  if (!Check(std::isfinite(width), "SetPenWidth")) return;
  if (width == penWidth_) return;
  if (linePending_) FlushPending();
  penWidth_ = width;
  penDirty_ = true;
}

void Graphics::SetPenHeight(double height) {
  if (!Check(std::isfinite(height), "SetPenHeight")) return;
  penHeight_ = height;
}

void Graphics::SetTextFont(const std::string& font) {
  if (font == textFont_) return;
  textFont_ = font;
  fontDirty_ = true;
}

void Graphics::SetTextSize(double size) {
  if (!Check(std::isfinite(size), "SetTextSize")) return;
  if (size == textSize_) return;
  textSize_ = size;
  fontDirty_ = true;
}

void Graphics::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  fontDirty_ = true;
}

void Graphics::ApplyPen() {
  if (penDirty_) {
    pen_ = QPen(ToQColor(foreColor_));
    // A width-1 pen is drawn on the raster engine's one-pixel path; wider
    // pens are stroked outlines.
    pen_.setWidthF(penWidth_ > 0.0 ? penWidth_ : 1.0);
    pen_.setCapStyle(QtCap(lineCap_));
    pen_.setJoinStyle(Qt::MiterJoin);
    pen_.setStyle(QtStyle(lineStyle_));
    penDirty_ = false;
  }
  painter_->setPen(pen_);
  painter_->setBrush(Qt::NoBrush);
}

void Graphics::ApplyBrush() {
  if (brushDirty_) {
    brush_ = QBrush(ToQColor(foreColor_));
    brushDirty_ = false;
  }
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(brush_);
}

const QFont& Graphics::CurrentFont() const {
  if (fontDirty_) {
    font_ = MakeFont(textFont_, textSize_, bold_);
    fontDirty_ = false;
  }
  return font_;
}

void Graphics::ApplyFont() { painter_->setFont(CurrentFont()); }

// ---- drawing ---------------------------------------------------------------

void Graphics::FillRect(double x, double y, double w, double h) {
  if (!Check(AllFinite({x, y, w, h}), "FillRect")) return;
  if (recording_on_) Record(DrawOp::FillRect, {x, y, w, h});
  if (painter_ == nullptr || w <= 0.0 || h <= 0.0) return;
  FlushPending();
  SetSmooth(false);
  if (x <= 0.0 && y <= 0.0 && x + w >= width_ && y + h >= height_ && opacity_ == 1.0 && !vector_ &&
      !inLayer_) {
    // The surface is covered: a layer may follow over this ground.
    if (Cover()) return;
  } else {
    Touch(x - 1, y - 1, x + w + 1, y + h + 1);
  }
  painter_->fillRect(Snapping() ? SnappedRect(x, y, w, h) : QRectF(x, y, w, h),
                     ToQColor(foreColor_));
}

// ---- unsmoothed shapes under a zoom -----------------------------------------

bool Graphics::Snapping() const { return zoom_ > 0.0 && zoom_ != 1.0; }

QRectF Graphics::SnappedRect(double x, double y, double w, double h) const {
  // Each edge on the screen pixel nearest its zoomed place, and never
  // thinner than one pixel, so what meets unzoomed meets zoomed.
  auto span = [this](double from, double to, double& start, double& length) {
    const double first = std::round(from * zoom_);
    const double last = std::max(std::round(to * zoom_), first + 1.0);
    start = first / zoom_;
    length = (last - first) / zoom_;
  };
  QRectF rect;
  double start = 0.0;
  double length = 0.0;
  span(x, x + w, start, length);
  rect.setX(start);
  rect.setWidth(length);
  span(y, y + h, start, length);
  rect.setY(start);
  rect.setHeight(length);
  return rect;
}

double Graphics::SnappedPen(double pen) const {
  return std::max(1.0, std::round(std::max(pen, 1.0) * zoom_)) / zoom_;
}

void Graphics::DrawSnappedLine(double x1, double y1, double x2, double y2) {
  // The band of pixels the line fills unzoomed: across it one pen width
  // about its shifted middle, along it from end to end, square and round
  // ends reaching half a pen width further. Zoomed, it starts on the pixel
  // nearest its zoomed start and is as thick as the pen zoomed, the same
  // wherever it lies.
  const double pen = penWidth_ > 1.0 ? penWidth_ : 1.0;
  const double shift = LineShift();
  const double reach = lineCap_ == StrokeCap::Flat ? 0.0 : pen / 2.0;
  const bool level = y1 == y2;
  const double along0 = (level ? std::min(x1, x2) : std::min(y1, y2)) + shift - reach;
  const double along1 = (level ? std::max(x1, x2) : std::max(y1, y2)) + shift + reach;
  const double across = std::round(((level ? y1 : x1) + shift - pen / 2.0) * zoom_) / zoom_;
  QRectF band = level ? SnappedRect(along0, across, along1 - along0, pen)
                      : SnappedRect(across, along0, pen, along1 - along0);
  if (level) {
    band.setHeight(SnappedPen(pen));
  } else {
    band.setWidth(SnappedPen(pen));
  }
  if (lineStyle_ == StrokeStyle::Solid) {
    painter_->fillRect(band, pen_.color());
    return;
  }
  // Dashes run along the band's middle in a pen as wide as the band.
  QPen dashed = pen_;
  dashed.setCapStyle(Qt::FlatCap);
  dashed.setWidthF(level ? band.height() : band.width());
  painter_->setPen(dashed);
  const QPointF middle = band.center();
  painter_->drawLine(
      level ? QPointF(band.left(), middle.y()) : QPointF(middle.x(), band.top()),
      level ? QPointF(band.right(), middle.y()) : QPointF(middle.x(), band.bottom()));
}

// The outline of a w x h rectangle covers exactly w x h pixels: the stroke
// lies inside the rectangle. On screen a thin unsmoothed pen fills the
// pixels right of and below the points it is given; a vector surface has
// no pixels, so there the stroke is put where those pixels lie.
static QRectF StrokeRect(double x, double y, double w, double h, double penWidth, bool vector) {
  if (penWidth <= 1.0 && !vector) return QRectF(x, y, w - 1.0, h - 1.0);
  penWidth = std::max(penWidth, 1.0);
  const double half = penWidth / 2.0;
  return QRectF(x + half, y + half, w - penWidth, h - penWidth);
}

void Graphics::DrawRect(double x, double y, double w, double h) {
  if (!Check(AllFinite({x, y, w, h}), "DrawRect")) return;
  if (recording_on_) Record(DrawOp::DrawRect, {x, y, w, h});
  if (painter_ == nullptr || penWidth_ <= 0.0 || w <= 0.0 || h <= 0.0) return;
  Touch(x - penWidth_ - 1, y - penWidth_ - 1, x + w + penWidth_ + 1, y + h + penWidth_ + 1);
  FlushPending();
  SetSmooth(false);
  ApplyPen();
  if (Snapping()) {
    // The outline fills a band one zoomed pen width wide inside the
    // rectangle's zoomed pixels.
    const QRectF outer = SnappedRect(x, y, w, h);
    const double band = SnappedPen(penWidth_);
    if (outer.width() <= 2 * band || outer.height() <= 2 * band) {
      painter_->fillRect(outer, pen_.color());
      return;
    }
    QPen pen = pen_;
    pen.setWidthF(band);
    painter_->setPen(pen);
    painter_->drawRect(outer.adjusted(band / 2, band / 2, -band / 2, -band / 2));
    return;
  }
  painter_->drawRect(StrokeRect(x, y, w, h, penWidth_, vector_));
}

double Graphics::LineShift() const {
  // Unsmoothed, a line of odd width through integer points fills the
  // pixels right and below them; smoothed, or on a vector surface, it is
  // centred on its points, so it moves to the middle of those pixels.
  return std::fmod(std::round(penWidth_ > 1.0 ? penWidth_ : 1.0), 2.0) == 1.0 ? 0.5 : 0.0;
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  if (!Check(AllFinite({x1, y1, x2, y2}), "DrawLine")) return;
  if (recording_on_) Record(DrawOp::DrawLine, {x1, y1, x2, y2});
  if (painter_ == nullptr || penWidth_ <= 0.0) return;
  if (tracking_) {
    // Square ends and mitred joins reach at most a pen width out.
    const double reach = 2 * std::max(penWidth_, 1.0) + 2;
    Touch(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
          std::max(y1, y2) + reach);
  }
  if (x1 == x2 || y1 == y2) {
    // Frames, axes, ticks and grids: crisp, on the same pixels as ever.
    FlushPending();
    ApplyPen();
    SetSmooth(false);
    if (Snapping()) {
      DrawSnappedLine(x1, y1, x2, y2);
      return;
    }
    const double at = vector_ ? LineShift() : 0.0;
    painter_->drawLine(QPointF(x1 + at, y1 + at), QPointF(x2 + at, y2 + at));
    return;
  }
  const double shift = LineShift();
  // Curves come as chains of short lines, each starting where the last
  // one ended: one polyline strokes a chain far faster than its lines
  // one by one, and its joins show no doubled ink.
  if (!linePending_ || lineEnd_ != QPointF(x1, y1)) {
    FlushPending();
    pendingLine_.clear();
    pendingLine_.append(QPointF(x1 + shift, y1 + shift));
    linePending_ = true;
  }
  pendingLine_.append(QPointF(x2 + shift, y2 + shift));
  lineEnd_ = QPointF(x2, y2);
}

void Graphics::DrawOval(double x, double y, double w, double h) {
  if (!Check(AllFinite({x, y, w, h}), "DrawOval")) return;
  if (recording_on_) Record(DrawOp::DrawOval, {x, y, w, h});
  if (painter_ == nullptr || penWidth_ <= 0.0 || w <= 0.0 || h <= 0.0) return;
  Touch(x - penWidth_ - 2, y - penWidth_ - 2, x + w + penWidth_ + 2, y + h + penWidth_ + 2);
  const QRectF rect(x, y, w, h);
  const bool isRing = w > 2 * penWidth_ && h > 2 * penWidth_;
  if (ovalPending_ && pendingOval_ == rect && isRing) {
    // The fill of this very oval: it ends halfway under the outline, so
    // the outline's outer edge blends with what lies beneath, not with it.
    ovalPending_ = false;
    const double inset = penWidth_ / 2.0;
    SetSmooth(true);
    FillLargeOval(*painter_, rect.adjusted(inset, inset, -inset, -inset), pendingOvalColor_);
  }
  FlushPending();
  SetSmooth(true);
  if (!isRing) {
    // Too small for a hole: the outline covers the whole oval.
    FillLargeOval(*painter_, rect, ToQColor(foreColor_));
    return;
  }
  // The outline is the band one pen width wide inside the oval: a stroke
  // along the oval half a pen width in, whose outer edge is the oval's
  // own, so it covers the edge of a disc filled in the same rectangle.
  // Stroking is several times quicker than filling the ring between two
  // ovals.
  ApplyPen();
  const double half = penWidth_ / 2.0;
  const QRectF stroke = rect.adjusted(half, half, -half, -half);
  // A pen of one pixel or less is drawn on the raster engine's one-pixel
  // path, which blends each pixel in its own way and is quick already.
  if (vector_ || penWidth_ <= 1.0 || (w <= kLargestCopiedDisc && h <= kLargestCopiedDisc)) {
    painter_->drawEllipse(stroke);
    return;
  }
  ShapeKey key{ShapeKind::Outline, x, y, w, h, penWidth_, 0, 0, pen_.color().rgba(), {}};
  key.lineStyle = static_cast<int>(lineStyle_);
  key.lineCap = static_cast<int>(lineCap_);
  DrawRecurringShape(*painter_, key, rect, [&](QPainter& p) {
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(stroke);
  });
}

void Graphics::FillOval(double x, double y, double w, double h) {
  if (!Check(AllFinite({x, y, w, h}), "FillOval")) return;
  if (recording_on_) Record(DrawOp::FillOval, {x, y, w, h});
  if (painter_ == nullptr || w <= 0.0 || h <= 0.0) return;
  Touch(x - 2, y - 2, x + w + 2, y + h + 2);
  FlushPending();
  ovalPending_ = true;
  pendingOval_ = QRectF(x, y, w, h);
  pendingOvalColor_ = ToQColor(foreColor_);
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
  // The rings are laid pixel for pixel on the device; on a vector surface,
  // which must keep them as curves, or under a transform other than a zoom
  // (a print fitted to its page) they are filled as shapes instead.
  const QPaintDevice* device = painter_->device();
  const double ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
  const double zoom = ZoomOf(*painter_);
  if (vector_ || !(ratio > 0.0) || zoom == 0.0 || painter_->viewTransformEnabled()) {
    SetSmooth(true);
    FillOutlineBands(*painter_, QPointF(cx, cy), OutlineBandsOf(circles, penWidth_, 1.0));
    return;
  }
  // On a high-density screen or zoomed, in the device's own pixels.
  const double scale = ratio * zoom;
  const QSize surface(static_cast<int>(std::ceil(width_ * scale)),
                      static_cast<int>(std::ceil(height_ * scale)));
  LayOutlineBands(*painter_, QPointF(cx * scale, cy * scale), surface,
                  OutlineBandsOf(circles, penWidth_ * scale, scale), ratio, zoom, outlines_);
}

void Graphics::FillPolygon(std::span<const std::int64_t> xy) {
  const std::size_t count = xy.size() / 2;  // an odd last value is ignored
  if (recording_on_) {
    Record(DrawOp::FillPolygon,
           std::vector<double>(xy.begin(), xy.begin() + static_cast<std::ptrdiff_t>(count * 2)));
  }
  if (painter_ == nullptr || count < 3) return;
  FlushPending();
  SetSmooth(true);
  polygon_.resize(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    polygon_[static_cast<qsizetype>(i)] =
        QPointF(static_cast<double>(xy[2 * i]), static_cast<double>(xy[2 * i + 1]));
  }
  if (tracking_) {
    const QRectF box = polygon_.boundingRect();
    Touch(box.left() - 2, box.top() - 2, box.right() + 2, box.bottom() + 2);
  }
  ApplyBrush();
  painter_->drawPolygon(polygon_);
}

void Graphics::DrawText(const std::string& text, double x, double y) {
  if (!Check(AllFinite({x, y}), "DrawText")) return;
  if (recording_on_) Record(DrawOp::DrawText, {x, y}, text);
  if (painter_ == nullptr || text.empty()) return;
  FlushPending();
  ApplyPen();
  // Glyphs may reach beyond the advance and the font's lines.
  auto touch = [&](double width) {
    Touch(x - textSize_, y - TextAscent() - textSize_, x + width + textSize_,
          y + TextDescent() + textSize_);
  };
  if (vector_ || !painter_->worldTransform().isIdentity() ||
      painter_->device()->devicePixelRatioF() != 1.0) {
    // A vector surface keeps the characters themselves, to select and search.
    if (tracking_) touch(TextWidth(text));
    ApplyFont();
    painter_->drawText(QPointF(x, y), QString::fromStdString(text));
    return;
  }
  const LaidOutText& laid = LaidOut(text);
  if (tracking_) touch(laid.Width);
  for (const QGlyphRun& run : laid.Runs) painter_->drawGlyphRun(QPointF(x, y), run);
}

double Graphics::StringWidth(const std::string& text) const {
  if (text.empty()) return 0.0;
  return QFontMetricsF(CurrentFont()).horizontalAdvance(QString::fromStdString(text));
}

double Graphics::TextAscent() const { return QFontMetricsF(CurrentFont()).ascent(); }

double Graphics::TextDescent() const { return QFontMetricsF(CurrentFont()).descent(); }

void Graphics::DrawPicture(const QImage& picture, double x, double y, double w, double h) {
  if (!Check(AllFinite({x, y, w, h}), "DrawPicture")) return;
  if (recording_on_) Record(DrawOp::DrawPicture, {x, y, w, h});
  if (painter_ == nullptr || picture.isNull() || w <= 0.0 || h <= 0.0) return;
  Touch(x - 2, y - 2, x + w + 2, y + h + 2);
  FlushPending();
  painter_->drawImage(QRectF(x, y, w, h), picture);
}

void Graphics::DrawShape(const ArcShape& arc, double x, double y) {
  if (!Check(AllFinite({x, y, arc.Width, arc.Height, arc.StartAngle, arc.ArcAngle}),
             "DrawShape(ArcShape)")) {
    return;
  }
  if (recording_on_) {
    Record(DrawOp::DrawArcShape, {x, y, arc.Width, arc.Height, arc.StartAngle, arc.ArcAngle}, {},
           &arc.FillColor);
  }
  if (painter_ == nullptr || arc.Width <= 0.0 || arc.Height <= 0.0 || arc.ArcAngle == 0.0) return;
  Touch(x - arc.Width / 2 - 2, y - arc.Height / 2 - 2, x + arc.Width / 2 + 2,
        y + arc.Height / 2 + 2);
  FlushPending();
  SetSmooth(true);
  // Angles run clockwise on screen; Qt's run counter-clockwise.
  const QRectF rect(x - arc.Width / 2.0, y - arc.Height / 2.0, arc.Width, arc.Height);
  const QColor color = ToQColor(arc.FillColor);
  auto draw = [&](QPainter& p) {
    QPainterPath path;
    path.moveTo(x, y);
    path.arcTo(rect, -arc.StartAngle * kDegreesPerRadian, -arc.ArcAngle * kDegreesPerRadian);
    path.closeSubpath();
    p.fillPath(path, color);
  };
  if (vector_ || (arc.Width <= kLargestCopiedDisc && arc.Height <= kLargestCopiedDisc)) {
    draw(*painter_);
    return;
  }
  const ShapeKey key{ShapeKind::Arc, x, y, arc.Width, arc.Height, 0, arc.StartAngle, arc.ArcAngle,
                     color.rgba(),   {}};
  DrawRecurringShape(*painter_, key, rect, draw);
}

void Graphics::DrawShape(const TextShape& text, double x, double y) {
  if (!Check(AllFinite({x, y, text.TextSize, text.Rotation}), "DrawShape(TextShape)")) return;
  if (recording_on_) {
    DrawCall call;
    call.Op = DrawOp::DrawTextShape;
    call.Coords = {x, y, text.Rotation};
    call.Text = text.Text;
    call.Color = text.FillColor;
    call.PenWidth = penWidth_;
    call.TextFont = text.TextFont;
    call.TextSize = text.TextSize;
    call.Bold = text.Bold;
    call.Opacity = opacity_;
    recording_.push_back(std::move(call));
  }
  if (painter_ == nullptr || text.Text.empty()) return;
  FlushPending();
  const QFont font = MakeFont(text.TextFont, text.TextSize, text.Bold);
  const QString qtext = QString::fromStdString(text.Text);
  const double width = QFontMetricsF(font).horizontalAdvance(qtext);
  // Turned about (x, y): within half its width and its size of the point.
  const double reach = width / 2 + 2 * text.TextSize;
  Touch(x - reach, y - reach, x + reach, y + reach);
  // The shape's own font and colour live only inside save/restore, so the
  // context's state is what it was.
  painter_->save();
  painter_->translate(x, y);
  painter_->rotate(text.Rotation * kDegreesPerRadian);
  painter_->setFont(font);
  painter_->setPen(ToQColor(text.FillColor));
  painter_->drawText(QPointF(-width / 2.0, 0.0), qtext);
  painter_->restore();
}

// ---- stroke style, opacity and curves ----------------------------------

void Graphics::SetLineStyle(StrokeStyle style) {
  if (style == lineStyle_) return;
  if (linePending_) FlushPending();
  lineStyle_ = style;
  penDirty_ = true;
}

void Graphics::SetLineCap(StrokeCap cap) {
  if (cap == lineCap_) return;
  if (linePending_) FlushPending();
  lineCap_ = cap;
  penDirty_ = true;
}

void Graphics::SetOpacity(double opacity) {
  if (!Check(std::isfinite(opacity), "SetOpacity")) return;
  opacity = std::clamp(opacity, 0.0, 1.0);
  if (opacity == opacity_) return;
  // What waits was drawn under the old opacity.
  if (painter_ != nullptr) FlushPending();
  opacity_ = opacity;
  if (painter_ != nullptr) painter_->setOpacity(opacity_);
}

bool Graphics::CurvePoints(std::span<const double> xy, const char* what) {
  const std::size_t count = xy.size() / 2;  // an odd last value is ignored
  for (std::size_t i = 0; i < count * 2; ++i) {
    if (!std::isfinite(xy[i])) return Check(false, what);
  }
  curve_.resize(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    curve_[static_cast<qsizetype>(i)] = QPointF(xy[2 * i], xy[2 * i + 1]);
  }
  return true;
}

void Graphics::DrawCurve(std::span<const double> xy) {
  if (!CurvePoints(xy, "DrawCurve")) return;
  if (recording_on_) {
    Record(DrawOp::DrawCurve, std::vector<double>(xy.begin(), xy.begin() + curve_.size() * 2));
  }
  if (painter_ == nullptr || penWidth_ <= 0.0 || curve_.size() < 2) return;
  if (tracking_) {
    const QRectF box = curve_.boundingRect();
    const double reach = 2 * std::max(penWidth_, 1.0) + 2;
    Touch(box.left() - reach, box.top() - reach, box.right() + reach, box.bottom() + reach);
  }
  FlushPending();
  SetSmooth(true);
  ApplyPen();
  painter_->drawPolyline(curve_);
}

void Graphics::FillCurve(std::span<const double> xy) {
  if (!CurvePoints(xy, "FillCurve")) return;
  if (recording_on_) {
    Record(DrawOp::FillCurve, std::vector<double>(xy.begin(), xy.begin() + curve_.size() * 2));
  }
  if (painter_ == nullptr || curve_.size() < 3) return;
  if (tracking_) {
    const QRectF box = curve_.boundingRect();
    Touch(box.left() - 2, box.top() - 2, box.right() + 2, box.bottom() + 2);
  }
  FlushPending();
  SetSmooth(true);
  ApplyBrush();
  painter_->drawPolygon(curve_);
}

}  // namespace corvanel
