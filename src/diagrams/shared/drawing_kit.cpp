/*
 * Builds a dial fitted to a surface from its size, and draws an upward caption in the context's
 * current font, size and fore colour.
 */
#include "diagrams/shared/drawing_kit.h"

namespace corvanel {

DialGeometry DialGeometry::Fit(int width, int height, double designHeight) {
  DialGeometry d;
  d.W = width;
  d.H = height;
  d.r = FitToSize(d.W, d.H, 300.0, 700.0, designHeight);
  // Integer division truncates, so W = 701 gives cx = 350.
  d.cx = d.W / 2;
  d.cy = d.H / 2;
  return d;
}

void DrawRotatedCaption(Graphics& g, const std::string& text, double x, double y) {
  TextShape caption;
  caption.Text = text;
  caption.TextFont = g.TextFont();
  caption.TextSize = g.TextSize();
  caption.FillColor = g.ForeColor();
  caption.Rotation = kUpward;
  g.DrawShape(caption, x, y);
}

}  // namespace corvanel
