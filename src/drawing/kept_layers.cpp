/*
 * Keeps the process-wide store of layers and layered surfaces in most-recently-used order: Find
 * moves a hit to the front, Keep pushes to the front and drops the back past its bound, and KeepAt
 * drops whatever belongs to another zoom.
 */
#include "drawing/kept_layers.h"

#include <algorithm>

namespace corvanel {

KeptLayers& KeptLayers::Shared() {
  static KeptLayers kept;
  return kept;
}

const KeptLayer* KeptLayers::Find(const LayerKey& key) {
  auto found = std::find_if(layers_.begin(), layers_.end(),
                            [&](const KeptLayer& layer) { return layer.For == key; });
  if (found == layers_.end()) return nullptr;
  // Splicing moves the list node without copying its picture, so the returned pointer stays valid
  // until that layer is dropped.
  if (found != layers_.begin()) layers_.splice(layers_.begin(), layers_, found);
  return &layers_.front();
}

const KeptLayer& KeptLayers::Keep(KeptLayer layer) {
  layers_.push_front(std::move(layer));
  if (layers_.size() > kBound) layers_.pop_back();
  return layers_.front();
}

bool KeptLayers::Layered(const LayeredSurface& surface) const {
  return std::find(surfaces_.begin(), surfaces_.end(), surface) != surfaces_.end();
}

void KeptLayers::NoteLayered(const LayeredSurface& surface, bool laid) {
  // Erasing first keeps each surface listed once, and a surface noted as not laid is simply
  // forgotten.
  std::erase(surfaces_, surface);
  if (laid) {
    surfaces_.insert(surfaces_.begin(), surface);
    if (surfaces_.size() > kSurfaces) surfaces_.pop_back();
  }
}

void KeptLayers::KeepAt(double zoom) {
  layers_.remove_if([zoom](const KeptLayer& layer) { return layer.For.Zoom != zoom; });
  std::erase_if(surfaces_, [zoom](const LayeredSurface& surface) { return surface.Zoom != zoom; });
}

std::size_t KeptLayers::Bytes() const {
  std::size_t bytes = 0;
  for (const KeptLayer& layer : layers_)
    bytes += static_cast<std::size_t>(layer.Picture.sizeInBytes());
  return bytes;
}

}  // namespace corvanel
