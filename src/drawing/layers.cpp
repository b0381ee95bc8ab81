// The layers of Graphics::DrawLayer: a part of a picture that stays the
// same paint after paint (a dial, its grid and captions, a graph's frame
// and axes) is drawn once into a picture of its own and copied from then
// on, pixel for pixel, while what changes is drawn over it as it comes.
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "drawing/graphics.h"
#include "drawing/kept_layers.h"

namespace corvanel {

namespace {

// Calls that may lay their own ground before a layer (a day's few lines of
// text); past them the ground is laid everywhere at once.
constexpr int kGroundedCalls = 24;

// The pixel a colour fills in a picture format, as bytes.
QByteArray PixelOf(QImage::Format format, Rgb color) {
  QImage one(1, 1, format);
  one.fill(QColor(color.r, color.g, color.b));
  return QByteArray(reinterpret_cast<const char*>(one.constBits()), one.depth() / 8);
}

// Marks in `inked` the columns of each row where `picture` differs from
// the ground's pixel. Only the first and the last such column count: each
// row is searched from either end, so a row inked near its ends is left
// after a few pixels (a full-screen layer holds millions).
void MarkInked(const QImage& picture, const QByteArray& ground,
               std::vector<std::pair<int, int>>& inked) {
  const int bytes = picture.depth() / 8;
  const int width = picture.width();
  const auto size = static_cast<std::size_t>(bytes);
  std::uint32_t groundWord = 0;
  if (bytes == 4) std::memcpy(&groundWord, ground.constData(), size);
  auto differs = [&](const uchar* row, int x) {
    if (bytes == 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + x * 4, sizeof pixel);
      return pixel != groundWord;
    }
    return std::memcmp(row + x * bytes, ground.constData(), size) != 0;
  };
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* row = picture.constScanLine(y);
    int left = 0;
    while (left < width && !differs(row, left)) ++left;
    if (left == width) continue;
    int right = width - 1;
    while (right > left && !differs(row, right)) --right;
    auto& [first, last] = inked[static_cast<std::size_t>(y)];
    first = std::min(first, left);
    last = std::max(last, right);
  }
}

}  // namespace

std::int64_t Graphics::KeptLayersLaid() { return KeptLayers::Shared().Laid(); }

void Graphics::KeepLayersAt(double zoom) {
  KeptLayers::Shared().KeepAt(zoom);
  KeepShapesAt(zoom);
}

std::size_t Graphics::KeptLayerBytes() { return KeptLayers::Shared().Bytes(); }

bool Graphics::Cover() {
  tracking_ = true;
  groundColor_ = foreColor_;
  drawn_.clear();
  groundWaits_ = false;
  QPoint offset;
  double zoom = 1.0;
  const QImage* device = LayerDevice(offset, zoom);
  if (device == nullptr) return false;
  surface_ = {device, offset, QSize(width_, height_), zoom, groundColor_};
  if (!KeptLayers::Shared().Layered(surface_)) return false;
  groundWaits_ = true;
  grounded_ = QRegion();
  groundCalls_ = 0;
  return true;
}

void Graphics::NoteLayered(bool laid) {
  if (surface_.Picture == nullptr) return;
  KeptLayers::Shared().NoteLayered(surface_, laid);
  surface_ = {};
}

void Graphics::LayGround(const QRect& where) {
  if (++groundCalls_ > kGroundedCalls) {
    GroundEverywhere();
    return;
  }
  // On the picture's own pixels, as the layer's copy leaves them out: what
  // the copy leaves to a call is grounded under it, whatever the zoom.
  const QRegion missing =
      QRegion(OnPicture(where) & QRect(QPoint(0, 0), PictureSize())) - grounded_;
  if (missing.isEmpty()) return;
  grounded_ += missing;
  // Opaque and unsmoothed, whatever the calls set: the ground as the
  // covering FillRect would have laid it.
  const bool smooth = painter_->testRenderHint(QPainter::Antialiasing);
  const QTransform world = painter_->worldTransform();
  painter_->setWorldTransform(QTransform());
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setOpacity(1.0);
  const QColor ground(groundColor_.r, groundColor_.g, groundColor_.b);
  for (const QRect& r : missing) painter_->fillRect(r, ground);
  painter_->setOpacity(opacity_);
  painter_->setRenderHint(QPainter::Antialiasing, smooth);
  painter_->setWorldTransform(world);
}

void Graphics::GroundEverywhere() {
  if (!groundWaits_) return;
  groundCalls_ = 0;
  const QRegion everywhere(0, 0, width_, height_);
  LayGround(everywhere.boundingRect());
  groundWaits_ = false;
}

Graphics::State Graphics::CurrentState() const {
  return {foreColor_, penWidth_,  penHeight_, textFont_, textSize_,
          bold_,      lineStyle_, lineCap_,   opacity_};
}

void Graphics::RestoreState(const State& state) {
  foreColor_ = state.ForeColor;
  penWidth_ = state.PenWidth;
  penHeight_ = state.PenHeight;
  textFont_ = state.TextFont;
  textSize_ = state.TextSize;
  bold_ = state.Bold;
  lineStyle_ = state.LineStyle;
  lineCap_ = state.LineCap;
  opacity_ = state.Opacity;
  if (painter_ != nullptr) painter_->setOpacity(opacity_);
  penDirty_ = true;
  brushDirty_ = true;
  fontDirty_ = true;
}

void Graphics::Touch(double left, double top, double right, double bottom) {
  if (!tracking_ || inLayer_) return;
  if (!(left <= right && top <= bottom)) {  // a non-finite or empty bound: everywhere
    left = top = 0;
    right = width_;
    bottom = height_;
  }
  const auto clamp = [](double v, int high) {
    return static_cast<int>(std::clamp(v, -1.0, static_cast<double>(high) + 1));
  };
  const QRect where(QPoint(clamp(std::floor(left), width_), clamp(std::floor(top), height_)),
                    QPoint(clamp(std::ceil(right), width_), clamp(std::ceil(bottom), height_)));
  // The ground first, where it waits.
  if (groundWaits_) LayGround(where);
  drawn_.push_back(where);
  if (drawn_.size() > 32) {
    // Many small calls: keep one rectangle round them all.
    QRect all;
    for (const QRect& r : drawn_) all |= r;
    drawn_.assign(1, all);
  }
}

double Graphics::TextWidth(const std::string& text) const {
  return QFontMetricsF(CurrentFont()).horizontalAdvance(QString::fromStdString(text));
}

QRect Graphics::OnPicture(const QRect& where) const {
  if (zoom_ == 1.0 || where.isEmpty()) return where;
  // Every pixel the zoomed rectangle reaches into.
  return QRect(QPoint(static_cast<int>(std::floor(where.left() * zoom_)),
                      static_cast<int>(std::floor(where.top() * zoom_))),
               QPoint(static_cast<int>(std::ceil((where.right() + 1) * zoom_)) - 1,
                      static_cast<int>(std::ceil((where.bottom() + 1) * zoom_)) - 1));
}

QSize Graphics::PictureSize() const {
  if (zoom_ == 1.0) return {width_, height_};
  const QRectF covered = SnappedRect(0, 0, width_, height_);
  return {static_cast<int>(std::lround(covered.width() * zoom_)),
          static_cast<int>(std::lround(covered.height() * zoom_))};
}

QImage* Graphics::LayerDevice(QPoint& offset, double& zoom) const {
  // Under a zoom the surface is drawn magnified alike across and down, as
  // the layer's picture is.
  if (painter_ == nullptr || !tracking_ || inLayer_ || recording_on_ || vector_ ||
      !painter_->isActive() || painter_->hasClipping() || opacity_ != 1.0 ||
      painter_->opacity() != 1.0 || !(zoom_ > 0.0) || ZoomOf(*painter_) != zoom_ ||
      painter_->compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter_->paintEngine()->type() != QPaintEngine::Raster) {
    return nullptr;
  }
  QPaintDevice* device = painter_->paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image ||
      device->devicePixelRatioF() != 1.0) {
    return nullptr;
  }
  auto* image = static_cast<QImage*>(device);
  // Where the surface lies on the picture: a whole number of pixels off,
  // at the zoom alone.
  const QTransform placed = painter_->deviceTransform();
  if (placed.type() > QTransform::TxScale || placed.m11() != zoom_ || placed.m22() != zoom_ ||
      placed.dx() != std::round(placed.dx()) || placed.dy() != std::round(placed.dy()) ||
      image->depth() % 8 != 0) {
    return nullptr;
  }
  offset = QPoint(static_cast<int>(placed.dx()), static_cast<int>(placed.dy()));
  zoom = zoom_;
  return image;
}

void Graphics::DrawLayer(const std::string& key, const std::function<void()>& draw) {
  QPoint offset;
  double zoom = 1.0;
  QImage* device = LayerDevice(offset, zoom);
  if (device == nullptr) {
    if (painter_ != nullptr && !inLayer_) GroundEverywhere();
    draw();
    return;
  }
  FlushPending();
  const State entry = CurrentState();
  // The surface in the picture's pixels, as a covering FillRect fills it.
  const QSize size = PictureSize();
  // Drawn into pictures over the ground and over a ground unlike it, so
  // that what the layer inks in the ground's own colour is known too.
  auto drawn = [&] {
    KeptLayer layer{{key, size, zoom, device->format(), groundColor_, entry}, entry, {}, {}};
    layer.Inked.assign(static_cast<std::size_t>(size.height()), {size.width(), -1});
    const Rgb unlike{groundColor_.r ^ 0x80, groundColor_.g ^ 0x80, groundColor_.b ^ 0x80};
    // One picture for both grounds: a new one of a full screen's size
    // costs as much again to have its memory handed over.
    QImage picture(size, device->format());
    for (const Rgb ground : {unlike, groundColor_}) {
      picture.fill(QColor(ground.r, ground.g, ground.b));
      {
        QPainter onPicture(&picture);
        onPicture.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (zoom != 1.0) onPicture.scale(zoom, zoom);
        // Back to the surface's painter however draw() ends.
        struct Redirect {
          Graphics& g;
          QPainter* painter;
          bool smooth;
          ~Redirect() {
            g.painter_ = painter;
            g.smooth_ = smooth;
            g.inLayer_ = false;
          }
        } redirect{*this, painter_, smooth_};
        painter_ = &onPicture;
        smooth_ = false;
        inLayer_ = true;
        RestoreState(entry);
        draw();
        FlushPending();
        layer.Leaves = CurrentState();
      }
      MarkInked(picture, PixelOf(device->format(), ground), layer.Inked);
    }
    layer.Picture = std::move(picture);
    RestoreState(entry);
    return layer;
  };

  KeptLayers& kept = KeptLayers::Shared();
  const KeptLayer* found = kept.Find({key, size, zoom, device->format(), groundColor_, entry});
  const KeptLayer& layer = found != nullptr ? *found : kept.Keep(drawn());
  // One layer a paint: what is drawn from here on lies over this one.
  tracking_ = false;

  // What the paint drew, in the picture's pixels.
  std::vector<QRect> touched;
  touched.reserve(drawn_.size());
  for (const QRect& r : drawn_) touched.push_back(OnPicture(r));
  for (const QRect& r : touched) {
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), size.height() - 1); ++y) {
      const auto [first, last] = layer.Inked[static_cast<std::size_t>(y)];
      if (first <= r.right() && last >= r.left()) {
        // The layer meets what the paint drew: drawn as it comes.
        GroundEverywhere();
        draw();
        return;
      }
    }
  }
  // The layer's pixels everywhere but where the paint drew (the ground
  // there, under what it drew), within what the painter may paint.
  QRegion copied(QRect(offset, size));
  for (const QRect& r : touched) copied -= r.translated(offset);
  const QRegion clip = painter_->paintEngine()->systemClip();
  if (!clip.isEmpty()) copied &= clip;
  copied &= QRect(QPoint(0, 0), device->size());
  const int bytes = device->depth() / 8;
  // Written in place: the painter's own copy of a picture this size is
  // split among threads, each of which must first be woken.
  uchar* bits = const_cast<uchar*>(device->constBits());
  for (const QRect& r : copied) {
    const auto length = static_cast<std::size_t>(r.width() * bytes);
    for (int y = r.top(); y <= r.bottom(); ++y) {
      std::memcpy(bits + y * device->bytesPerLine() + r.left() * bytes,
                  layer.Picture.constScanLine(y - offset.y()) + (r.left() - offset.x()) * bytes,
                  length);
    }
  }
  kept.NoteLaid();
  // The copy laid the ground wherever the paint had not.
  groundWaits_ = false;
  NoteLayered(true);
  RestoreState(layer.Leaves);
}

}  // namespace corvanel
