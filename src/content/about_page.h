// The "About" page: what the program is for, what its maker offers, its
// terms of use and the maker's logo.
#pragma once

#include <QString>

namespace corvanel {

class Graphics;

// The page laid out for the surface it is drawn on (the canvas, or the
// picture Save Diagram writes), whatever the canvas's own size.
void DrawAboutPage(Graphics& g);

// The page's own lines, one a line, for a reader to walk.
QString DescribeAboutPage();

}  // namespace corvanel
