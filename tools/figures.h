// The drawings of the support documents, painted as vectors straight into
// the PDF through the program's drawing context. Each draws on a surface of
// kFigureWidth x height units; the document scales it to its page.
#pragma once

#include <QString>

namespace corvanel {
class Graphics;
}

namespace corvanel::assets {

inline constexpr double kFigureWidth = 1000.0;

struct FigureEntry {
  const char* name;
  double height;  // in units of a kFigureWidth-wide frame
  void (*draw)(Graphics&);
};

// The figure of that name, or null.
const FigureEntry* FindFigure(const QString& name);

}  // namespace corvanel::assets
