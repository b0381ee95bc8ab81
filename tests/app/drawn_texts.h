// What a tab's paint draws as text, from a recording of the paint: to be
// found again in a printed or saved picture.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

#include "app/corvanel_window.h"
#include "drawing/graphics.h"

namespace corvanel {

struct DrawnText {
  QString Text;
  double Size = 0;  // in the paint's pixels
};

// The level texts the tab's paint draws on a surface of this size, each
// once, in drawing order (turned texts left out: they are read glyph by
// glyph).
inline std::vector<DrawnText> TabTexts(CorvanelWindow& window, int tab, QSize size) {
  Graphics g(nullptr, size.width(), size.height());
  g.StartRecording();
  window.PaintTabOn(tab, g);
  std::vector<DrawnText> texts;
  QStringList seen;
  for (const DrawCall& call : g.Recording()) {
    const bool level = call.Op == DrawOp::DrawText ||
                       (call.Op == DrawOp::DrawTextShape && call.Coords.at(2) == 0.0);
    const QString text = QString::fromStdString(call.Text).trimmed();
    if (!level || text.isEmpty() || seen.contains(text)) continue;
    seen << text;
    texts.push_back({text, call.TextSize});
  }
  return texts;
}

}  // namespace corvanel
