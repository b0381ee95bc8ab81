// Texts laid out once: a diagram draws the same captions, labels and
// numbers paint after paint, and shaping a text costs several times
// drawing its glyphs. Drawing the glyphs laid out so puts the same pixels
// where drawing the text would.
//
// One store serves the process (Shared); like the painters that use it, it
// belongs to the painting thread alone. It is made on first use and goes
// with the application object (its glyphs hold fonts, which must go before
// the application does); past kBound texts all are dropped.
#pragma once

#include <QFont>
#include <QGlyphRun>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvanel {

// A text laid out in a font: its glyphs, placed from the left end of its
// baseline, and its advance.
struct LaidOutText {
  std::vector<QGlyphRun> Runs;
  double Width = 0.0;
};

class TextLayouts {
 public:
  struct Key {
    std::string Text;
    std::string Family;
    int PixelSize;
    bool Bold;
    auto operator<=>(const Key&) const = default;
  };
  // A bound the diagrams stay far below.
  static constexpr std::size_t kBound = 4096;

  static TextLayouts& Shared();

  // The text of `key` laid out in `font` (the font `key` names), the first
  // time it comes; the reference holds until the next call.
  const LaidOutText& Of(const Key& key, const QFont& font);
  std::size_t Size() const { return texts_.size(); }
  // How many texts have been laid out (the misses).
  std::int64_t LaidOut() const { return laidOut_; }

 private:
  std::map<Key, LaidOutText> texts_;
  std::int64_t laidOut_ = 0;
};

}  // namespace corvanel
