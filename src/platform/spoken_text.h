// A shown text as a screen reader should say it. Debian's speech reads most
// punctuation aloud at a reader's default level (speech-dispatcher's table
// of symbols under Orca): "12:04" comes out "12 colon 04", "North/South"
// "North slash South", "45.0" "45 dot 0", "(" "left paren", a hyphen
// "dash", and espeak reads "°N" as "degrees en". Every text the program
// hands a reader (names, values, descriptions, announcements) passes here
// first, so a reader hears words where the screen shows signs:
//   "45.0°N", ".5"      "45 point 0 degrees north", "0 point 5"
//   "13:28", "12:00"    "13 28", "noon"
//   "North/South View"  "North South View"
//   "Challenge #2"      "Challenge 2"
//   "15.4 hr", "Wh/m²"  "15 point 4 hours", "watt hours per square meter"
// Texts already in words come back as they were. A path or a file's name
// is said as it is written, so that what is heard is what is on the
// screen: quoted ("/home/ana/My Pictures/orbit-2.png", its quotes left
// out), or one word from a folder ("/tmp/orbit.png", "~/x", "../l1") or
// with a suffix ("F/chain.png", "chart-1.png").
#pragma once

#include <QString>

class QLocale;

namespace corvanel {

QString SpokenText(const QString& shown);

// The same, for a text that quotes numbers as the locale writes them: where
// its decimals follow a comma, "95,5" is said "95 point 5" as "95.5" is.
QString SpokenText(const QString& shown, const QLocale& locale);

}  // namespace corvanel
