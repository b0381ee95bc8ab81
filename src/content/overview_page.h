// The "Overview" page: a text introducing the program and its five diagram
// tabs, or the sunset picture, chosen by the page's menu.
#pragma once

#include <QString>

#include <cstdint>

namespace corvanel {

class Graphics;

// The page for a row of its menu (0 the text, 1 the picture; any other row
// draws nothing), laid out by the height of the canvas that shows it, also
// when the page is drawn elsewhere; on a wider page the text stands in
// the middle.
void DrawOverviewPage(Graphics& g, std::int64_t menuRow, int canvasHeight);

// What the page shows for a row of its menu: the text's own lines, one a
// line, for a reader to walk, or a sentence about the picture.
QString DescribeOverviewPage(std::int64_t menuRow);

// Whether that row shows the picture rather than text.
bool OverviewPageIsPicture(std::int64_t menuRow);

}  // namespace corvanel
