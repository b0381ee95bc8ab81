// The program's multi-line text areas (the challenge text areas and the Big
// Ideas text), and their styled text: a whole new text with one font and
// size over all of it, and bold over a range of characters.
#pragma once

#include <QImage>
#include <QString>
#include <QTextEdit>

class QMimeData;
class QWheelEvent;

namespace corvanel {

// Replaces the whole text and sets the font family and pixel size over all
// of it, not bold, its lines 1.2 sizes apart. A carriage return starts a
// new paragraph. A zoomed TextArea shows it zoomed.
void SetStyledText(QTextEdit* area, const QString& text, const QString& font, int pixelSize);

// Sets bold over `length` characters from `start` (clamped to the text).
void SetBoldRange(QTextEdit* area, int start, int length);

// A text area that takes a paste or a drop only when it carries data. With
// nothing copied yet, the X11 clipboard hands over data without a single
// format, and the standard text area crashes inserting it; here such a
// paste (Ctrl+V, Edit > Paste, the middle button) or drop does nothing.
//
// A paste or drop fills it up to kMostCharacters and no further: the rest
// is left out, and a message says so once the paste is in. Laying out a
// text far past that at each zoom step or switch to full screen held the
// window for seconds to minutes.
class TextArea : public QTextEdit {
  Q_OBJECT
 public:
  // About 16,000 words of prose: an area laid out again at this length
  // still answers within a fraction of a second.
  static constexpr int kMostCharacters = 100000;

  explicit TextArea(QWidget* parent = nullptr);
  ~TextArea() override;

  // Public, so that the insert path can be driven directly.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

  // The window's zoom: the text is shown magnified, its sizes, line
  // spacing and margins multiplied, while the text itself keeps its own
  // sizes, so that nothing of it changes and its undo history stays.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

 protected:
  // Ctrl with the wheel zooms the whole window, not this text alone.
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The characters a paste may add where it goes (over the selection).
  qsizetype Room() const;
  // Puts in as much of a text too long for the area as fits, and tells.
  void InsertCut(const QString& text);
  class Magnifier;
  double zoom_ = 1.0;
  Magnifier* magnifier_ = nullptr;  // the zoomed sizes, laid over the text's own
  // A device of the zoomed resolution for the text's layout, which
  // multiplies the fixed line spacing and the margins by the zoom.
  QImage zoomedResolution_;
};

}  // namespace corvanel
