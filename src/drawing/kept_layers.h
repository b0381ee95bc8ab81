// The layers of Graphics::DrawLayer kept from paint to paint: a part of a
// picture that stays the same (a dial, its grid and captions, a graph's
// frame and axes) drawn once into a picture of its own over its ground, and
// the surfaces whose last paint laid one.
//
// One store serves the process (Shared); like the painters that use it, it
// belongs to the painting thread alone. It holds the kBound layers used
// last and the kSurfaces surfaces layered last, and forgets those of
// another zoom when the window's zoom changes (KeepAt).
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing_state.h"

namespace corvanel {

// What a layer was drawn for: its key, the surface's size in the picture's
// pixels, the zoom, the picture's format, the ground it lies on and the
// state it began in.
struct LayerKey {
  std::string Key;
  QSize Size;
  double Zoom = 1.0;
  QImage::Format Format = QImage::Format_Invalid;
  Rgb Ground;
  DrawingState Entry;
  friend bool operator==(const LayerKey&, const LayerKey&) = default;
};

// One kept layer: its picture over the ground, the columns each row of it
// inks (none where first > last) and the state it leaves.
struct KeptLayer {
  LayerKey For;
  DrawingState Leaves;
  QImage Picture;
  std::vector<std::pair<int, int>> Inked;
};

// A surface covered by its ground (a picture, a place on it, a size, a
// zoom and a ground), on which a layer may be laid.
struct LayeredSurface {
  const void* Picture = nullptr;
  QPoint At;
  QSize Size;
  double Zoom = 1.0;
  Rgb Ground;
  friend bool operator==(const LayeredSurface&, const LayeredSurface&) = default;
};

class KeptLayers {
 public:
  // A few surfaces' worth: the diagrams show one layer at a time per canvas.
  static constexpr std::size_t kBound = 6;
  static constexpr std::size_t kSurfaces = 8;

  static KeptLayers& Shared();

  // The layer kept for `key`, now the last used, or null.
  const KeptLayer* Find(const LayerKey& key);
  // Keeps a layer as the last used, forgetting the one used longest ago
  // past the bound.
  const KeptLayer& Keep(KeptLayer layer);
  // Counts a layer laid from its kept picture.
  void NoteLaid() { ++laid_; }
  std::int64_t Laid() const { return laid_; }

  // Whether the surface's last paint laid a layer: there the next paint
  // most likely lays one too.
  bool Layered(const LayeredSurface& surface) const;
  // Notes whether a paint laid a layer on the surface.
  void NoteLayered(const LayeredSurface& surface, bool laid);

  // Forgets the layers and surfaces of another zoom than this one.
  void KeepAt(double zoom);
  std::size_t Bytes() const;
  std::size_t Size() const { return layers_.size(); }

 private:
  std::list<KeptLayer> layers_;  // the last used first
  std::vector<LayeredSurface> surfaces_;
  std::int64_t laid_ = 0;
};

}  // namespace corvanel
