// The "About" tab: what the program is for, what its maker offers, its
// terms of use and the maker's logo, on a pale yellow page.
#include <array>

#include "app/corvanel_window.h"
#include "app/named_pictures.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace corvanel {

namespace {

// The canvas's design height: shorter canvases take the compact layout.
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
    {"arcs since the Sun provides critical energy for most processes at the Earth's surface. "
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

}  // namespace

void CorvanelWindow::AboutCanvas_Paint(Canvas& canvas, Graphics& g) {
  g.SetForeColor({245, 245, 200});
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor({0, 0, 0});
  g.SetTextSize(20);
  g.SetTextFont("Helvetica");
  g.SetBold(false);
  const bool tall = canvas.height() >= kTallHeight;
  for (const AboutLine& line : kAboutLines) {
    g.DrawText(line.Text, 20, tall ? line.TallY : line.CompactY);
  }
  // Drawn last, beside the sign-off. A logo that cannot be loaded leaves its
  // place blank; the next paint asks for it again.
  if (const QImage* logo = NamedPicture(QStringLiteral("Quenmoorsmall"))) {
    g.DrawPicture(*logo, kLogoLeft, tall ? kLogoTallTop : kLogoCompactTop, 150, 55);
  }
}

QString CorvanelWindow::AboutCanvas_Description() const {
  // The page's own text.
  QStringList lines;
  for (const AboutLine& line : kAboutLines) lines << QString::fromUtf8(line.Text).trimmed();
  return lines.join(QLatin1Char(' '));
}

}  // namespace corvanel
