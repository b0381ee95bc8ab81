#include "diagrams/shared/drawing_kit.h"

namespace corvanel {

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
