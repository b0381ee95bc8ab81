// Small filled ovals (degree dots, data points, the hourly Suns) come by
// the hundred at a few sizes, colours and offsets within their pixel. Each
// such disc is smoothed once into a small picture and then copied to every
// place it recurs: the same pixels, a fraction of the time.
//
// One store serves the process (Shared); like the painters that use it, it
// belongs to the painting thread alone. Its pictures live until the store
// outgrows its bound, which forgets them all.
#pragma once

#include <QImage>
#include <QRgb>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

namespace corvanel {

class DiscPictures {
 public:
  struct Key {
    double w;
    double h;
    double fx;  // offset of the oval's corner within its pixel
    double fy;
    QRgb color;
    auto operator<=>(const Key&) const = default;
  };
  // More pictures than the diagrams ever ask for: past it all are dropped.
  static constexpr std::size_t kBound = 256;

  static DiscPictures& Shared();

  // The disc's picture: a pixel of margin all round, the oval's corner at
  // (1 + fx, 1 + fy). Drawn the first time the key comes; the reference
  // holds until the next call.
  const QImage& Picture(const Key& key);
  std::size_t Size() const { return pictures_.size(); }
  // How many pictures have been drawn (the misses).
  std::int64_t Drawn() const { return drawn_; }

 private:
  std::map<Key, QImage> pictures_;
  std::int64_t drawn_ = 0;
};

}  // namespace corvanel
