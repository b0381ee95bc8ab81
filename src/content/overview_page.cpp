// The "Overview" tab: a text page introducing the program and its five
// diagram tabs, or the sunset picture, chosen by the page's menu; and the
// tab's Big Ideas, which come without answers.
#include <algorithm>
#include <array>

#include "content/named_pictures.h"
#include "content/overview_page.h"
#include "content/tab_texts.h"
#include "drawing/graphics.h"

namespace corvanel {

namespace {

// The canvas's design height: shorter canvases take the compact layout.
constexpr int kTallHeight = 561;
// The canvas's design width, which the lines are laid out for.
constexpr int kPageWidth = 962;

struct PageLine {
  const char* Text;
  bool Bold;
  double CompactX, CompactY;
  double TallX, TallY;
};

// A title and four lines of introduction, then each diagram tab's name in
// bold over a one-line summary indented beneath it.
constexpr std::array<PageLine, 15> kPageLines{{
    {"The Corvanel", true, 30, 30, 40, 30},
    // The sentence runs on into the next line.
    {"The Sun is the essential source of the energy that drives most processes at the Earth’s "
     "surface ",
     false, 30, 60, 40, 60},
    {"and underlies cycles throughout nature. Challenges are in the right-hand column of each "
     "tab.",
     false, 30, 90, 40, 90},
    {"Click the Quenmoor logo at the lower right for a summary of Big Ideas and answers. A PDF "
     "of key",
     false, 30, 120, 40, 120},
    {"terms is in the menu bar, and support materials are on Corvanel’s page at "
     "www.quenmoor.example.",
     false, 30, 150, 40, 150},
    {"Earth’s Orbit", true, 30, 180, 40, 190},
    {"- see how the orientation of Earth’s axis with its orbit around the Sun causes seasons.",
     false, 50, 210, 60, 220},
    {"Earth View", true, 30, 240, 40, 260},
    {"- see annual changes in the angle of Sun’s rays striking Earth and number of hours of "
     "daylight.",
     false, 50, 270, 60, 290},
    {"Daily Trends", true, 30, 300, 40, 330},
    {"- see the path of the Sun through the sky at different latitudes through the year.", false,
     50, 330, 60, 360},
    {"Yearly Trends", true, 30, 360, 40, 400},
    {"- compare daylight and energy patterns at different latitudes throughout the year.", false,
     50, 390, 60, 430},
    {"Applications", true, 30, 420, 40, 470},
    {"- explore how sun angles affect design of things including awnings and sundials.", false, 50,
     450, 60, 500},
}};

// The picture as large as the surface allows, in its own proportions and
// centred: stretched, the Sun's path would meet the horizon at another
// angle than the latitude it shows, and students read the latitude off it.
QRectF FitPicture(QSize picture, int width, int height) {
  if (picture.isEmpty()) return {};
  const double scale = std::min(static_cast<double>(width) / picture.width(),
                                static_cast<double>(height) / picture.height());
  const double w = picture.width() * scale;
  const double h = picture.height() * scale;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

const TabTeachingTexts& OverviewTexts() {
  static const TabTeachingTexts texts{
      .BigIdeas = Paragraphs({
          "The Earth is rotating and orbiting the Sun, yet from the ground it looks as if the Sun "
          "moves across the sky. This apparent motion is like the way the landscape seems to move "
          "past people riding in a car, while it is really the car that moves.",
          "To understand the apparent motion of the Sun (from here on simply called the motion of "
          "the Sun), explore the Sun-Earth system from as many perspectives and scales of space "
          "and time as possible.",
          "Sunrise/sunset are usually not due east and due west of you, and their directions "
          "change from day to day at varying rates.",
          "You can calculate your latitude from the angle at which the Sun’s path meets the "
          "horizon at sunrise and sunset.",
      }),
  };
  return texts;
}

void DrawOverviewPage(Graphics& g, std::int64_t menuRow, int canvasHeight) {
  if (menuRow == 0) {
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetTextSize(20);
    g.SetTextFont("Helvetica");
    g.SetForeColor({0, 0, 0});
    const bool tall = canvasHeight >= kTallHeight;
    // A page wider than designed (full screen, a maximised or enlarged
    // window): the lines stand in its middle rather than leaving its right
    // side empty.
    const double across = std::max(0.0, (g.Width() - kPageWidth) / 2.0);
    for (const PageLine& line : kPageLines) {
      g.SetBold(line.Bold);
      g.DrawText(line.Text, across + (tall ? line.TallX : line.CompactX),
                 tall ? line.TallY : line.CompactY);
    }
    g.SetBold(false);
  } else if (OverviewPageIsPicture(menuRow)) {
    // A picture that cannot be loaded leaves the canvas as it is; the next
    // paint asks for it again.
    if (const QImage* sunset = NamedPicture(QStringLiteral("sunset"))) {
      const QRectF fit = FitPicture(sunset->size(), g.Width(), g.Height());
      g.DrawPicture(*sunset, fit.x(), fit.y(), fit.width(), fit.height());
    }
  }
}

bool OverviewPageIsPicture(std::int64_t menuRow) { return menuRow == 1; }

QString DescribeOverviewPage(std::int64_t menuRow) {
  // The picture's alternative text, worded as it is said.
  if (OverviewPageIsPicture(menuRow))
    return QStringLiteral("A time lapse photograph of the Sun setting over North Carolina.");
  if (menuRow != 0) return QStringLiteral("The Overview page, empty.");
  QStringList lines;
  for (const PageLine& line : kPageLines) {
    QString text = QString::fromUtf8(line.Text).trimmed();
    if (text.startsWith(QLatin1String("- "))) text.remove(0, 2);
    lines << text;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace corvanel
