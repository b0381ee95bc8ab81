// What a reader is handed for a shown text: words where the screen shows
// signs, so that no colon, slash, equals sign, number sign, parenthesis,
// dash or decimal dot is read aloud, and texts already in words unchanged.
#include "platform/spoken_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

namespace corvanel {
namespace {

struct SpokenCase {
  const char* Shown;
  const char* Spoken;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.Shown; }

const SpokenCase kCases[] = {
    // Latitudes as the bars' labels show them, and declinations.
    {"45.0°N", "45 point 0 degrees north"},
    {"34.0°S", "34 point 0 degrees south"},
    {"0°", "0 degrees"},
    {"90.0ºN", "90 point 0 degrees north"},
    {"-22.80°", "minus 22 point 8 0 degrees"},
    {"0.5° South", "0 point 5 degrees South"},
    // Times of day on the 24-hour clock, with a zone.
    {"13:28", "13 28"},
    {"6:05", "6 oh 5"},
    {"9:00", "9 o'clock"},
    {"12:00", "noon"},
    {"0:00", "midnight"},
    {"Time 13:28 EST", "Time 13 28 EST"},
    // Views, challenges, help texts.
    {"North/South View", "North South View"},
    {"Design N/S Template for Printing", "Design north south Template for Printing"},
    {"Declination Circle Challenge #2", "Declination Circle Challenge 2"},
    {"1) Daylight Hours", "1, Daylight Hours"},
    {"Label hourly position of sun: 0 = 00 hours or midnight, 13 = 1 PM, etc.",
     "Label hourly position of sun, 0 is 00 hours or midnight, 13 is 1 PM, etc."},
    {"-1 Day", "minus 1 Day"},
    {"View → Clock Time then shows the time", "View, Clock Time then shows the time"},
    {"Monterrey, Mexico — Durango; Coahuila (most areas)",
     "Monterrey, Mexico, Durango, Coahuila, most areas"},
    {"+4 Minutes", "plus 4 Minutes"},
    // A refused value quoted: its sign read as a sign.
    {"\"-95\" is not a number.", "minus 95 is not a number."},
    {"\"1.2.3\" is not a number.", "1 point 2 point 3 is not a number."},
    // Sentences a diagram tells, with units and a parenthesis.
    {"The Earth is 1.016 AU from the Sun, the N. Hemisphere Summer Solstice. At perihelion "
     "(closest to Sun).",
     "The Earth is 1 point 0 1 6 astronomical units from the Sun, the Northern Hemisphere Summer "
     "Solstice. At perihelion, closest to Sun."},
    {"45.0°N has 15.4 hr. Lightest 12,662 Wh/m² at 90.0°N, 13.5 kWh/m² in all.",
     "45 point 0 degrees north has 15 point 4 hours. Lightest 12,662 watt hours per square meter "
     "at 90 point 0 degrees north, 13 point 5 kilowatt hours per square meter in all."},
    {"Jun 21 at 6:40 at 0°. A shadow 6.2 times its height, pointing south-west.",
     "Jun 21 at 6 40 at 0 degrees. A shadow 6 point 2 times its height, pointing south west."},
    {"Zoom 125%", "Zoom 125 percent"},
    // The awning's lengths, shown without their whole part below 1.
    {"Awning Height .0", "Awning Height 0 point 0"},
    {"Design Awning, window height .1, awning length 1.5.",
     "Design Awning, window height 0 point 1, awning length 1 point 5."},
    {"-.5 ft", "minus 0 point 5 ft"},
    // Message boxes.
    {"Key Terms file is not present. Please check application files.",
     "Key Terms file is not present. Please check application files."},
    {"The document \"Key Terms…\" could not be opened. The program that opens documents "
     "(xdg-open) is missing: install the package \"xdg-utils\".",
     "The document Key Terms could not be opened. The program that opens documents, xdg open, is "
     "missing, install the package xdg utils."},
    {"Picture could not be saved: permission was denied.",
     "Picture could not be saved, permission was denied."},
    // Already in words: unchanged.
    {"Jan 2", "Jan 2"},
    {"Earth's Orbit seen from above the orbit, Dec 31.",
     "Earth's Orbit seen from above the orbit, Dec 31."},
    {"Size of Hourly Sun", "Size of Hourly Sun"},
    {"", ""},
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, AsItIsSaid) {
  const SpokenCase& c = GetParam();
  const QString spoken = SpokenText(QString::fromUtf8(c.Shown));
  EXPECT_EQ(spoken.toStdString(), c.Spoken);
  // Nothing a reader's speech would read out as a sign, and no number run
  // into a word.
  static const QRegularExpression kSigns(
      QStringLiteral(R"([:;/=#()°º²\[\]"–—→]|\d\.\d|(^|\s)\.\d|\p{L}-)"));
  EXPECT_FALSE(spoken.contains(kSigns)) << spoken.toStdString();
  // Said twice, the same: a spoken text is its own spoken form.
  EXPECT_EQ(SpokenText(spoken), spoken);
}

INSTANTIATE_TEST_SUITE_P(Texts, Spoken, ::testing::ValuesIn(kCases));

// A path in the program's own messages is said as it is written, each
// slash, dot and dash as on the screen, quoted or not; the rest of the
// message around it is said in words as any text is.
TEST(SpokenPaths, APathIsSaidAsWritten) {
  const SpokenCase cases[] = {
      {"No file was made at \"/home/ana/My Pictures/orbit-2.png\".",
       "No file was made at /home/ana/My Pictures/orbit-2.png."},
      {"Picture could not be saved: the folder \"/tmp/12:04(old)/N-S\" does not exist.",
       "Picture could not be saved, the folder /tmp/12:04(old)/N-S does not exist."},
      {"chain.png is a link: the picture will be written to \"../other/l41\".",
       "chain.png is a link, the picture will be written to ../other/l41."},
      {"Picture was saved in \"/srv/day-1.5/x.svg\", where the link \"F/chain.png\" points.",
       "Picture was saved in /srv/day-1.5/x.svg, where the link F/chain.png points."},
      {"a file is in the way: \"~/Pictures/#2=1&3\" is a file",
       "a file is in the way, ~/Pictures/#2=1&3 is a file"},
      // Unquoted: the word, less the sentence's marks around it.
      {"Saved in /tmp/N-S_45.0°N.png.", "Saved in /tmp/N-S_45.0°N.png."},
      {"my-chart_v1.5.png already exists (see ./out/a-b).",
       "my-chart_v1.5.png already exists, see ./out/a-b."},
      // Around a path, signs are said in words as ever.
      {"\"/tmp/x.png\" at -5° at 12:00, 45.0°N",
       "/tmp/x.png at minus 5 degrees at noon, 45 point 0 degrees north"},
      // A suffix quoted alone is said as written too.
      {"the file name has no suffix, such as \".png\", to name its format",
       "the file name has no suffix, such as .png, to name its format"},
      // No path: a zone, a pair of words, a quoted number.
      {"\"Europe/Osloo\" is not a time zone this computer knows.",
       "Europe Osloo is not a time zone this computer knows."},
      {"the day/night cycle", "the day night cycle"},
      {"\"1.2.3\" is not a number.", "1 point 2 point 3 is not a number."},
  };
  for (const SpokenCase& c : cases) {
    SCOPED_TRACE(c.Shown);
    const QString spoken = SpokenText(QString::fromUtf8(c.Shown));
    EXPECT_EQ(spoken.toStdString(), c.Spoken);
    // Said again, the same (a path with no space in it is found unquoted).
    EXPECT_EQ(SpokenText(spoken), spoken);
  }
  // A decimal comma is no concern of a path's.
  const QLocale german(QLocale::German, QLocale::Germany);
  EXPECT_EQ(SpokenText("\"/tmp/1,5/x.png\" is 1,5 MB", german).toStdString(),
            "/tmp/1,5/x.png is 1 point 5 MB");
  // A text that holds the sign the paths are set aside by keeps it.
  const QString marked = QString(QChar(0xE000)) + " \"/a-b/c.png\" -1";
  EXPECT_EQ(SpokenText(marked), QString(QChar(0xE000)) + " /a-b/c.png minus 1");
}

// Numbers quoted as the locale writes them: a decimal comma is said as the
// point is, a list's comma stays a comma.
TEST(SpokenInALocale, ADecimalCommaIsSaidAsAPoint) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    const QLocale* locale;
    const char* shown;
    const char* spoken;
  } cases[] = {
      {&german, "95,5 is out of range. The latitude runs from -90 to 90 degrees.",
       "95 point 5 is out of range. The latitude runs from minus 90 to 90 degrees."},
      {&german, "\"-200,25\" is out of range.", "minus 200 point 2 5 is out of range."},
      {&german, "Write the decimals after a comma, as in 12,5.",
       "Write the decimals after a comma, as in 12 point 5."},
      {&german, "Rows 1, 2 and 3", "Rows 1, 2 and 3"},
      {&german, "12.5", "12 point 5"},
      {&english, "12,662 Wh", "12,662 Wh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(SpokenText(QString::fromUtf8(c.shown), *c.locale).toStdString(), c.spoken);
  }
}

}  // namespace
}  // namespace corvanel
