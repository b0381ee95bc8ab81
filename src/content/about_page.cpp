// The "About" tab: what the program is for, what its maker offers, its
// terms of use and the maker's logo, on a pale yellow page (white on
// paper).
#include <QPainter>

#include <algorithm>
#include <array>

#include "app/corvanel_window.h"
#include "app/named_pictures.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace corvanel {

namespace {

// The page's pale yellow, and white on paper.
constexpr Rgb kPalePage{245, 245, 200};
constexpr Rgb kPaperPage{255, 255, 255};

// The picture laid on a background of one colour, without transparency;
// made once for each picture and colour.
const QImage& OpaqueOn(const QImage& picture, Rgb background) {
  static QImage made;
  static qint64 madeFrom = 0;
  static Rgb madeOn;
  if (made.isNull() || madeFrom != picture.cacheKey() || !(madeOn == background)) {
    made = QImage(picture.size(), QImage::Format_RGB32);
    made.fill(QColor(background.r, background.g, background.b));
    QPainter painter(&made);
    painter.drawImage(0, 0, picture);
    madeFrom = picture.cacheKey();
    madeOn = background;
  }
  return made;
}

// The canvas's design height: shorter surfaces (at the page's scale) take
// the compact layout.
constexpr int kTallHeight = 690;

struct AboutLine {
  const char* Text;
  double CompactY;
  double TallY;
};

// Blocks of lines 30 apart: lines 1-5, 6-10, 11, 12-13, then 14, 15 and 16.
// The compact layout leaves 40 between blocks and 30 between the last three
// lines, the tall one 60.
constexpr std::array<AboutLine, 16> kAboutLines{{
    {"This Corvanel software supports a number of Earth science and environmental science "
     "course",
     30, 30},
    {"arcs since the Sun provides critical energy for most processes at the Earth’s surface. "
     "Too little or too",
     60, 60},
    {"much of it, and we would have no complex life. So the Sun is central to understanding "
     "astronomy,",
     90, 90},
    {"ecology, environmental science, geology, meteorology, and oceanography (listed in "
     "alphabetical",
     120, 120},
    {"order to mask any personal preference of ours).", 150, 150},
    {"Quenmoor (www.quenmoor.example) offers self-directed learning experiences with the depth",
     190, 210},
    {"of a semester-long course but you choose your own path through the material. You decide "
     "what",
     220, 240},
    {"to explore, how deeply, and when. Work alone or in teams through a wide range of "
     "activities:",
     250, 270},
    {"reading, inexpensive experiments, data analysis, challenges, simulations, games and", 280,
     300},
    {"self-graded assessments. Let your questions drive your learning!", 310, 330},
    {"Please send suggestions for improving this software to suggestions@quenmoor.example.", 350,
     390},
    {"You may use this software freely for teaching and learning, in classrooms and at home.", 390,
     450},
    {"It is provided as is, without warranty of any kind. Please do not sell or redistribute it.",
     420, 480},
    {"Happy exploring,", 460, 540},
    {"The Quenmoor team", 490, 600},
    {"Copyright 2024 Quenmoor. All rights reserved.", 520, 660},
}};

constexpr double kLogoLeft = 250;
constexpr double kLogoCompactTop = 440;
constexpr double kLogoTallTop = 520;
constexpr double kLogoWidth = 150;
constexpr double kLogoHeight = 55;

constexpr int kTextSize = 20;
constexpr double kLeft = 20;
// Below the last baseline: room for the descenders.
constexpr double kBottom = 10;
// The page shrinks no further on the smallest surfaces.
constexpr int kSmallestTextSize = 6;

// The page as laid out for one surface: the design page, in a whole text
// size, scaled with it.
struct AboutLayout {
  int TextSize = kTextSize;
  double Scale = 1.0;
  bool Tall = true;
};

double LowestBaseline(bool tall) {
  return tall ? kAboutLines.back().TallY : kAboutLines.back().CompactY;
}

// The largest text size up to the design size at which every line fits the
// surface's width, with as much room on the right as on the left, and the
// page its height. The layout is tall when the surface is at least as tall
// as the canvas's design height at that scale. A canvas on screen is never
// narrower or shorter than the design page needs, so there it keeps its
// design size; a smaller surface (a saved picture) gets the whole page
// smaller.
AboutLayout LayOut(Graphics& g) {
  AboutLayout layout;
  for (int size = kTextSize; size >= kSmallestTextSize; --size) {
    layout.TextSize = size;
    layout.Scale = static_cast<double>(size) / kTextSize;
    layout.Tall = g.Height() >= kTallHeight * layout.Scale;
    g.SetTextSize(size);
    double widest = 0;
    for (const AboutLine& line : kAboutLines) {
      widest = std::max(widest, g.StringWidth(line.Text));
    }
    const bool fitsWidth = 2 * kLeft * layout.Scale + widest <= g.Width();
    const bool fitsHeight = (LowestBaseline(layout.Tall) + kBottom) * layout.Scale <= g.Height();
    if (fitsWidth && fitsHeight) break;
  }
  return layout;
}

}  // namespace

// Laid out for the surface it is drawn on (the canvas, or the picture that
// Save Diagram writes), whatever the canvas's own size.
void CorvanelWindow::AboutCanvas_Paint(Canvas& /*canvas*/, Graphics& g) {
  const Rgb page = g.LightBackground() ? kPaperPage : kPalePage;
  g.SetForeColor(page);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor({0, 0, 0});
  g.SetTextFont("Helvetica");
  g.SetBold(false);
  const AboutLayout layout = LayOut(g);
  const double s = layout.Scale;
  g.SetTextSize(layout.TextSize);
  for (const AboutLine& line : kAboutLines) {
    g.DrawText(line.Text, kLeft * s, (layout.Tall ? line.TallY : line.CompactY) * s);
  }
  // Drawn last, beside the sign-off. A logo that cannot be loaded leaves its
  // place blank; the next paint asks for it again.
  if (const QImage* logo = NamedPicture(QStringLiteral("Quenmoorsmall"))) {
    // On a page that keeps shapes and text, a picture with transparency
    // would make a printer's driver turn the whole page into one picture:
    // there the logo comes laid on the page's colour, opaque.
    const QImage& shown = g.VectorSurface() ? OpaqueOn(*logo, page) : *logo;
    g.DrawPicture(shown, kLogoLeft * s, (layout.Tall ? kLogoTallTop : kLogoCompactTop) * s,
                  kLogoWidth * s, kLogoHeight * s);
  }
}

QString CorvanelWindow::AboutCanvas_Description() const {
  // The page's own lines, for a reader to walk one by one.
  QStringList lines;
  for (const AboutLine& line : kAboutLines) lines << QString::fromUtf8(line.Text).trimmed();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace corvanel
