// Smoothed lines one pixel wide (a globe's meridians, a dial's spokes) come
// back paint after paint over what changes beneath them. Qt's one-pixel
// path covers each pixel of a single segment once, by a fraction that
// depends on the segment's place alone, and blends the colour by it as a
// picture laid over blends: that coverage is kept and laid again once a
// segment has come often, checked once against Qt drawing it.
//
// One store serves the process (Shared); like the painters that use it, it
// belongs to the painting thread alone. It keeps at most kBound lines, and
// counts at most kBound lines that have not come often enough yet.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRegion>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace corvanel {

class KeptLines {
 public:
  static constexpr std::size_t kBound = 256;
  // A line is kept once it has come this often. Its check costs what
  // drawing it a few hundred times costs, so a line that follows a dragged
  // bar but stays on the same pixels for a few steps (a chord whose ends
  // are whole pixels) is drawn as it comes; the lines that stay while the
  // bar moves pass this within a second of dragging.
  static constexpr int kKeptAfter = 24;

  static KeptLines& Shared();

  // Lays the segment `line` (two points, in the surface's coordinates)
  // smoothed in `pen` (solid, a pixel or less wide) onto `picture`, which
  // holds the surface magnified by `scale` from `offset`, from the coverage
  // it was seen to have before; false where it is to be drawn as it comes:
  // not yet come often, not whole on the picture or within `clip` (unless
  // empty), or not laid exactly as Qt draws it.
  bool Lay(QImage& picture, QPoint offset, const QRegion& clip, double scale, const QPen& pen,
           const QPolygonF& line);

  // How many lines have been laid from their kept coverage.
  std::int64_t Laid() const { return laid_; }
  std::size_t Kept() const { return lines_.size(); }
  // Lines counted that have not come often enough yet.
  std::size_t Waiting() const { return seen_.size(); }

 private:
  struct Key {
    double x1;
    double y1;
    double x2;
    double y2;
    double pen;
    int cap;
    double scale;
    auto operator<=>(const Key&) const = default;
  };
  struct Pixel {
    int x;  // in the picture's pixels, from the surface's corner
    int y;
    std::uint32_t cover;
  };
  struct Line {
    bool exact = false;  // laid as Qt draws it, or drawn as it comes
    std::vector<Pixel> pixels;
    std::uint64_t lastLaid = 0;  // the line count when it last came
  };

  // Counts a line not kept; true once it has come often enough.
  bool ComesOften(const Key& key);
  // Makes room for a line to keep.
  void ForgetOldLines();
  // Works a line's coverage out and checks it against Qt drawing it.
  static Line Measure(const QRect& bounds, QImage::Format format, double scale, const QPen& pen,
                      const QPolygonF& line);

  std::map<Key, Line> lines_;
  // How often each line not kept has come.
  std::map<Key, int> seen_;
  std::uint64_t count_ = 0;  // lines that have come
  std::int64_t laid_ = 0;
};

}  // namespace corvanel
