// A canvas control: it hands its paint and mouse-down events to the window's
// handlers and can show a backdrop picture. Every paint draws through a
// Graphics on the canvas's own surface.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace corvanel {

class Graphics;

class Canvas : public QWidget {
  Q_OBJECT
 public:
  using PaintHandler = std::function<void(Canvas&, Graphics&)>;
  using MouseDownHandler = std::function<bool(Canvas&, std::int64_t x, std::int64_t y)>;

  explicit Canvas(QWidget* parent = nullptr);

  // Several handlers may be added; they run in the order added.
  void AddPaintHandler(PaintHandler handler);
  void AddMouseDownHandler(MouseDownHandler handler);
  bool HasPaintHandler() const { return !paintHandlers_.empty(); }
  int PaintHandlerCount() const { return static_cast<int>(paintHandlers_.size()); }
  int MouseDownHandlerCount() const { return static_cast<int>(mouseDownHandlers_.size()); }

  // The backdrop is drawn scaled into the whole canvas before the handlers.
  void SetBackdrop(const QImage* picture);
  const QImage* Backdrop() const { return backdrop_; }

  // Ask for the whole canvas to be redrawn with its background erased.
  // Qt merges several requests into one paint; the count keeps every one.
  void Refresh();
  int RedrawRequests() const { return redrawRequests_; }
  void ResetRedrawRequests() { redrawRequests_ = 0; }

  // Run the paint handlers on any surface, as the canvas would paint itself
  // at that size (Save Diagram, tests, benchmarks).
  void PaintOn(Graphics& g);

  // The window's zoom: the canvas draws at its unzoomed size, magnified by
  // the scale to fill its place, so every line and text is drawn anew at
  // the size it shows. Mouse presses come in the unzoomed coordinates.
  void SetDrawingScale(double scale, QSize unzoomed);
  double DrawingScale() const { return scale_; }
  // The size the paint handlers draw at: the canvas's own size unless
  // zoomed.
  QSize DrawingSize() const { return scale_ == 1.0 ? size() : drawingSize_; }

  // Deliver a mouse press as the platform would (tests drive this too).
  bool MouseDown(std::int64_t x, std::int64_t y);

  // A canvas that acts when pressed (an arrow stepper, a logo) acts the
  // same from the keyboard: with the focus, Space, Return and Enter press
  // it at its middle, and a window shortcut on those keys waits.
  void SetActsOnKeys(bool acts) { actsOnKeys_ = acts; }
  bool ActsOnKeys() const { return actsOnKeys_; }
  // One press at the middle, as Space and the readers' press action give.
  bool Activate();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::vector<PaintHandler> paintHandlers_;
  std::vector<MouseDownHandler> mouseDownHandlers_;
  const QImage* backdrop_ = nullptr;
  int redrawRequests_ = 0;
  bool actsOnKeys_ = false;
  double scale_ = 1.0;
  QSize drawingSize_;
};

}  // namespace corvanel
