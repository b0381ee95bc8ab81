#include "drawing/text_layouts.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>

namespace corvanel {

namespace {

TextLayouts* g_shared = nullptr;

}  // namespace

TextLayouts& TextLayouts::Shared() {
  if (g_shared == nullptr) {
    g_shared = new TextLayouts;
    qAddPostRoutine([] {
      delete g_shared;
      g_shared = nullptr;
    });
  }
  return *g_shared;
}

const LaidOutText& TextLayouts::Of(const Key& key, const QFont& font) {
  if (texts_.size() > kBound) texts_.clear();
  auto [it, added] = texts_.try_emplace(key);
  if (added) {
    ++laidOut_;
    QTextLayout layout(QString::fromStdString(key.Text), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    it->second.Width = line.horizontalAdvance();
    // Positions from the baseline, as drawText takes its point.
    for (QGlyphRun run : layout.glyphRuns()) {
      QList<QPointF> positions = run.positions();
      for (QPointF& p : positions) p.ry() -= line.ascent();
      run.setPositions(positions);
      it->second.Runs.push_back(run);
    }
  }
  return it->second;
}

}  // namespace corvanel
