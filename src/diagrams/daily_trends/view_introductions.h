// The tab's explanation for each group of views, which the view menu
// writes into the tab's text area: the sky views (rows 0 to 2), the
// declination graph (row 3) and the printable templates (rows 4 to 6).
#pragma once

#include <QString>

namespace corvanel {

// The introduction, the view group's own paragraph and the pointer to the
// menu bar, joined by two line breaks each.
QString DailyTrendsViewIntroduction(int row, const QString& lineBreak);

}  // namespace corvanel
