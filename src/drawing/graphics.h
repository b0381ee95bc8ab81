// The drawing context every paint draws through: on a canvas on screen, on
// the 800 x 700 picture, PDF or SVG of "Save Diagram", on a printed page, on
// a test image, or on nothing at all while it records. It is stateful like
// the painter it wraps: a fore colour, pen width, text font, size and bold
// that later calls use.
//
// Shapes, ovals, arcs and slanted lines are drawn antialiased; rectangles
// and horizontal and vertical lines (frames, axes, ticks, grids) are drawn
// unsmoothed, so they stay one crisp pixel wide. Colours two or more pixels
// inside a shape are exact.
//
// On a vector surface (a PDF, an SVG picture, a printer) everything but
// pictures stays shapes and text: the shortcuts taken on screen for speed
// (small discs copied from a picture, circle outlines laid as one picture,
// large smoothed shapes drawn again copied from their first drawing) give
// way to plain curves there, and lines lie on the pixels they would fill on
// screen.
//
// Every call can be recorded (texts with positions and colours, shapes with
// their coordinates) so that tests check what was drawn without reading
// glyph pixels. A call with a non-finite coordinate or size is never drawn;
// under strict checking (switched on by the tests) it throws.
#pragma once

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <string>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/kept_layers.h"

namespace corvanel {

struct LaidOutText;

// A filled arc: angles in radians, measured from the canvas's +x direction
// toward +y (clockwise on screen), the arc running the same way from its
// start angle. Drawn centred on the point given to the drawing context.
struct ArcShape {
  double Width = 0.0;
  double Height = 0.0;
  double StartAngle = 0.0;
  double ArcAngle = 0.0;
  Rgb FillColor;
};

// A text that can be turned: rotation in radians, negative turning it
// counter-clockwise on screen (-1.57 reads from bottom to top). The text is
// centred horizontally on the point, its baseline through it, and turns
// about the point.
struct TextShape {
  std::string Text;
  std::string TextFont = "Helvetica";
  double TextSize = 12.0;
  Rgb FillColor;
  double Rotation = 0.0;
  bool Bold = false;
};

// One of a set of circle outlines about a common centre (DrawCircleOutlines).
struct CircleOutline {
  double Radius = 0.0;
  Rgb Color;
};

enum class DrawOp {
  FillRect,
  DrawRect,
  DrawLine,
  DrawOval,
  FillOval,
  FillPolygon,
  DrawText,
  DrawPicture,
  DrawArcShape,
  DrawTextShape,
  DrawCurve,
  FillCurve,
};

// One recorded call with the state it was drawn in.
struct DrawCall {
  DrawOp Op = DrawOp::FillRect;
  // FillRect/DrawRect/DrawOval/FillOval/DrawPicture: x, y, w, h.
  // DrawLine: x1, y1, x2, y2. FillPolygon: x1, y1, x2, y2, ...
  // DrawText: x, y. DrawArcShape: x, y, width, height, start, arc.
  // DrawTextShape: x, y, rotation. DrawCurve/FillCurve: x1, y1, x2, y2, ...
  std::vector<double> Coords;
  std::string Text;  // DrawText and DrawTextShape
  Rgb Color;         // fore colour, or the shape's fill colour
  double PenWidth = 1.0;
  std::string TextFont;
  double TextSize = 0.0;
  bool Bold = false;
  double Opacity = 1.0;
  StrokeStyle Style = StrokeStyle::Solid;
  StrokeCap Cap = StrokeCap::Square;
};

class Graphics {
 public:
  // painter may be null: the context then only records (and checks).
  // width and height are the size of the surface being drawn on.
  Graphics(QPainter* painter, int width, int height);
  // Paints what still waits (see FillOval and DrawLine).
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int Width() const { return width_; }
  // True on a surface that keeps shapes and text (PDF, SVG, printer).
  bool VectorSurface() const { return vector_; }
  int Height() const { return height_; }
  // A surface meant for paper: the paints that draw on black or a tinted
  // page draw on white in light colours there, to save ink. Off unless set,
  // so the screen never sees it.
  void SetLightBackground(bool light) { lightBackground_ = light; }
  bool LightBackground() const { return lightBackground_; }

  void SetForeColor(Rgb color);
  Rgb ForeColor() const { return foreColor_; }
  void SetPenWidth(double width);
  double PenWidth() const { return penWidth_; }
  void SetPenHeight(double height);
  double PenHeight() const { return penHeight_; }
  void SetTextFont(const std::string& font);
  const std::string& TextFont() const { return textFont_; }
  // Text sizes are pixel sizes.
  void SetTextSize(double size);
  double TextSize() const { return textSize_; }
  void SetBold(bool bold);
  bool Bold() const { return bold_; }
  // Dashes and line ends of what is stroked from now on: lines, outlines
  // and curves. Solid lines with square ends unless set.
  void SetLineStyle(StrokeStyle style);
  StrokeStyle LineStyle() const { return lineStyle_; }
  void SetLineCap(StrokeCap cap);
  StrokeCap LineCap() const { return lineCap_; }
  // How much of what is drawn from now on covers what lies beneath, from 0
  // (nothing) to 1 (all, as unless set): a tinted glass over a drawing.
  void SetOpacity(double opacity);
  double Opacity() const { return opacity_; }

  // A rectangle, oval or picture without a positive width and height draws
  // nothing, nor does a line or outline at pen width 0 or less;
  // such calls are still recorded.
  void FillRect(double x, double y, double w, double h);
  void DrawRect(double x, double y, double w, double h);
  // Slanted lines that join end to start are stroked together as one
  // chain, painted when the next call is not another link.
  void DrawLine(double x1, double y1, double x2, double y2);
  // Ovals inscribed in the rectangle with top-left (x, y). A filled oval is
  // painted at the next call; when that call outlines the same oval, the
  // fill stops inside the outline, so no fill colour blends into the
  // outline's smoothed outer edge.
  void DrawOval(double x, double y, double w, double h);
  void FillOval(double x, double y, double w, double h);
  // Circle outlines about (cx, cy) in the current pen width, each in its
  // own colour, in order: the same picture and the same record as setting
  // each colour and drawing each circle with DrawOval, which leaves the
  // fore colour at the last circle's. Hundreds of wide outlines drawn one
  // by one cost a path fill each; here they are laid into one picture.
  void DrawCircleOutlines(double cx, double cy, std::span<const CircleOutline> circles);
  // Integer points as x1, y1, x2, y2, ...; the polygon closes itself.
  void FillPolygon(std::span<const std::int64_t> xy);
  void FillPolygon(const std::vector<std::int64_t>& xy) {
    FillPolygon(std::span<const std::int64_t>(xy));
  }
  // The left end of the text's baseline at (x, y); no wrapping.
  void DrawText(const std::string& text, double x, double y);
  // Width in pixels of a text in the current font, size and bold.
  double StringWidth(const std::string& text) const;
  // How far the current font reaches above and below a text's baseline,
  // in pixels: together, the height of a line of its text.
  double TextAscent() const;
  double TextDescent() const;
  void DrawPicture(const QImage& picture, double x, double y, double w, double h);
  // A smooth curve through points x1, y1, x2, y2, ... at any fraction of a
  // pixel, stroked in one piece in the current pen, style and line ends
  // (dashes run on along it). FillCurve fills the shape the points bound,
  // closing it by itself. Fewer than two points (three to fill) draw
  // nothing; an odd last value is ignored.
  void DrawCurve(std::span<const double> xy);
  void FillCurve(std::span<const double> xy);
  void DrawShape(const ArcShape& arc, double x, double y);
  void DrawShape(const TextShape& text, double x, double y);

  // A layer: the part of a picture that depends on `key` alone (with the
  // surface's size and this context's state as the layer begins), drawn by
  // draw() through this context: the same pixels, state and record as
  // calling draw() itself. On a raster surface that the paint has covered
  // with one opaque FillRect, the layer is drawn once into a picture of its
  // own over that colour and copied from then on, save where the paint has
  // drawn since it covered the surface; where the layer would meet what was
  // drawn there, it is drawn as it comes. A paint lays one layer so.
  void DrawLayer(const std::string& key, const std::function<void()>& draw);
  // Forgets the kept layers drawn at another zoom than this one (a window
  // shows one zoom at a time), and the bytes the kept layers hold.
  static void KeepLayersAt(double zoom);
  static std::size_t KeptLayerBytes();
  // The same for the pictures of recurring large shapes (KeepLayersAt
  // forgets those too).
  static void KeepShapesAt(double zoom);
  static std::size_t KeptShapeBytes();
  // How many times this process has laid a layer from its kept picture:
  // tests that compare such paints with direct ones see that they did.
  static std::int64_t KeptLayersLaid();
  // The same for one-pixel lines laid from the coverage kept of them.
  static std::int64_t KeptLinesLaid();

  // Recording: every call after StartRecording() is kept. A buffer handed
  // in is cleared and reused, so a long series of recorded paints does not
  // allocate the record afresh each time.
  void StartRecording(std::vector<DrawCall> buffer = {});
  const std::vector<DrawCall>& Recording() const { return recording_; }
  std::vector<DrawCall> TakeRecording();

  // Strict checking: a non-finite coordinate or size throws
  // std::invalid_argument instead of being skipped silently.
  static void SetStrictChecking(bool strict);
  static bool StrictChecking();

 private:
  bool Finite(const std::vector<double>& values, const char* what) const;
  // False for a non-finite argument (which throws under strict checking).
  bool Check(bool finite, const char* what) const;
  void Record(DrawOp op, std::vector<double> coords, std::string text = {},
              const Rgb* color = nullptr);
  // Pen, brush and font are rebuilt only after the state changed: a diagram
  // draws thousands of lines per paint.
  // Smoothing on for curves and slanted lines, off for axis-aligned ones.
  void SetSmooth(bool smooth);
  // How far a line moves to lie on the pixels it fills unsmoothed on
  // screen: half a pixel for an odd pen width.
  double LineShift() const;
  // Paints what waits: a filled oval (for a possible outline) or a chain of
  // slanted lines (for its next link).
  void FlushPending();
  // Strokes the chain of slanted lines that waits.
  void DrawPendingLine();
  // Paints a small smoothed disc as a copy of the same disc drawn once;
  // false when it is too large, off the half-pixel grid or the surface
  // is not a plain raster one.
  bool CopySmallDisc(const QRectF& rect, const QColor& color);
  // Lays the line that waits (one segment, smoothed, a pen of a pixel or
  // less) from the coverage it was seen to have before, where it lies whole
  // on a plain picture; false where it is to be drawn as it comes.
  bool LayKeptLine();
  // Fills an oval at once.
  void FillOvalNow(const QRectF& rect, const QColor& color);
  // What later calls draw with: saved when a layer begins and ends.
  using State = DrawingState;
  State CurrentState() const;
  void RestoreState(const State& state);
  // Notes where a call may leave ink (left, top, right, bottom, in the
  // surface's pixels, smoothed edges included) while a layer may follow.
  void Touch(double left, double top, double right, double bottom);
  // A FillRect covers the whole surface: notes its colour as the ground a
  // layer may be laid on. True when the ground waits: where a surface's
  // layer is kept, the layer's copy lays the ground too, and before it
  // each call lays the ground where it draws (see LayGround).
  bool Cover();
  void LayGround(const QRect& where);
  void GroundEverywhere();
  // Notes whether this paint laid a layer on its surface (once a paint).
  void NoteLayered(bool laid);
  // The picture the painter writes to, where the surface lies on it and
  // the zoom it is drawn at, when a layer may be copied onto it; otherwise
  // null.
  QImage* LayerDevice(QPoint& offset, double& zoom) const;
  // A rectangle of the surface's coordinates as the picture's pixels it
  // may touch, under the zoom the surface is drawn at.
  QRect OnPicture(const QRect& where) const;
  // The surface's size in the picture's pixels, as a covering FillRect
  // fills it.
  QSize PictureSize() const;
  // The text laid out in the current font, its glyphs drawn from the left
  // end of its baseline.
  const LaidOutText& LaidOut(const std::string& text) const;
  // The text's width in the current font, for Touch.
  double TextWidth(const std::string& text) const;
  // Under a zoom (a painter that magnifies alike across and down, on a
  // raster surface), unsmoothed rectangles, outlines and axis-aligned lines
  // are laid on the screen's whole pixels, so they stay crisp and as even
  // as unzoomed: no line one pixel wide here and two there.
  bool Snapping() const;
  QRectF SnappedRect(double x, double y, double w, double h) const;
  // A pen width zoomed to whole pixels, one at least.
  double SnappedPen(double pen) const;
  void DrawSnappedLine(double x1, double y1, double x2, double y2);
  // The painter's zoom when it only magnifies, alike across and down (1
  // without a transform); 0 under any other transform.
  static double ZoomOf(const QPainter& painter);
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  const QFont& CurrentFont() const;

  QPainter* painter_;
  int width_;
  int height_;
  bool vector_ = false;
  bool lightBackground_ = false;
  // The painter's zoom at the start on a raster surface (see ZoomOf); 0 on
  // a vector surface or under another transform.
  double zoom_ = 1.0;
  Rgb foreColor_;
  double penWidth_ = 1.0;
  double penHeight_ = 1.0;
  std::string textFont_ = "Helvetica";
  double textSize_ = 12.0;
  bool bold_ = false;
  StrokeStyle lineStyle_ = StrokeStyle::Solid;
  StrokeCap lineCap_ = StrokeCap::Square;
  double opacity_ = 1.0;
  bool recording_on_ = false;
  std::vector<DrawCall> recording_;
  QPen pen_;
  QBrush brush_;
  mutable QFont font_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
  mutable bool fontDirty_ = true;
  // The curve of DrawCurve or FillCurve, or false for a non-finite point.
  bool CurvePoints(std::span<const double> xy, const char* what);
  QPolygonF polygon_;  // reused by FillPolygon
  QPolygonF curve_;    // reused by DrawCurve and FillCurve
  QImage outlines_;    // reused by DrawCircleOutlines
  bool smooth_ = false;
  bool ovalPending_ = false;
  QRectF pendingOval_;
  QColor pendingOvalColor_;
  bool linePending_ = false;
  QPolygonF pendingLine_;
  QPointF lineEnd_;  // where the chain's last line ended, as given
  // Since the paint covered the surface with groundColor_ (while tracking_):
  // where it has drawn, as rectangles in the surface's pixels.
  bool tracking_ = false;
  Rgb groundColor_;
  std::vector<QRect> drawn_;
  bool inLayer_ = false;
  // The ground still to lay (while groundWaits_), beside where it lies.
  bool groundWaits_ = false;
  QRegion grounded_;
  int groundCalls_ = 0;
  // The surface covered, while a layer may be laid on it.
  LayeredSurface surface_;
};

}  // namespace corvanel
