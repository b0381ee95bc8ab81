// The "Overview" and "About" pages, painted through a recording drawing
// context: their layouts on either side of the height that switches them,
// the sunset picture, and lines that fit their canvases.
#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/full_screen.h"
#include "content/content_fixture.h"
#include "content/named_pictures.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"

namespace corvanel {
namespace {

class Pages : public ContentTest {
 protected:
  void TearDown() override {
    Menu("IntroductionPopupMenu")->setCurrentIndex(0);
    for (const auto& [canvas, size] : sizes_) canvas->resize(size);
  }

  // Paints the canvas at that size, as the platform would after a resize.
  std::vector<DrawCall> Paint(const char* name, int width, int height) {
    Canvas* canvas = w->Control<Canvas>(name);
    sizes_.emplace(canvas, canvas->size());  // the first size it had
    canvas->resize(width, height);
    Graphics g(nullptr, width, height);
    g.StartRecording();
    canvas->PaintOn(g);
    return g.TakeRecording();
  }

  // Paints the canvas, at whatever size it has, onto a surface of its own
  // size, as Save Diagram does.
  std::vector<DrawCall> PaintOnSurface(const char* name, int width, int height) {
    Graphics g(nullptr, width, height);
    g.StartRecording();
    w->Control<Canvas>(name)->PaintOn(g);
    return g.TakeRecording();
  }

  static std::vector<DrawCall> TextCalls(const std::vector<DrawCall>& calls) {
    std::vector<DrawCall> texts;
    for (const DrawCall& call : calls) {
      if (call.Op == DrawOp::DrawText) texts.push_back(call);
    }
    return texts;
  }

  // The width of a line at its own size and weight.
  static double LineWidth(const DrawCall& call) {
    Graphics g(nullptr, 10, 10);
    g.SetTextFont("Helvetica");
    g.SetTextSize(call.TextSize);
    g.SetBold(call.Bold);
    return g.StringWidth(call.Text);
  }

 private:
  std::map<Canvas*, QSize> sizes_;
};

// Line, bold, compact (x, y), tall (x, y).
struct OverviewLine {
  bool Bold;
  double CompactX, CompactY, TallX, TallY;
  const char* Text;  // given whole, or null for our own wording
};

constexpr OverviewLine kOverview[] = {
    {true, 30, 30, 40, 30, "The Corvanel"},
    {false, 30, 60, 40, 60, nullptr},
    {false, 30, 90, 40, 90, nullptr},
    {false, 30, 120, 40, 120, nullptr},
    {false, 30, 150, 40, 150, nullptr},
    {true, 30, 180, 40, 190, "Earth’s Orbit"},
    {false, 50, 210, 60, 220,
     "- see how the orientation of Earth’s axis with its orbit around the Sun causes seasons."},
    {true, 30, 240, 40, 260, "Earth View"},
    {false, 50, 270, 60, 290,
     "- see annual changes in the angle of Sun’s rays striking Earth and number of hours of "
     "daylight."},
    {true, 30, 300, 40, 330, "Daily Trends"},
    {false, 50, 330, 60, 360,
     "- see the path of the Sun through the sky at different latitudes through the year."},
    {true, 30, 360, 40, 400, "Yearly Trends"},
    {false, 50, 390, 60, 430,
     "- compare daylight and energy patterns at different latitudes throughout the year."},
    {true, 30, 420, 40, 470, "Applications"},
    {false, 50, 450, 60, 500,
     "- explore how sun angles affect design of things including awnings and sundials."},
};

// 560 high is compact, 561 (the design height) and more tall; the drawing
// context's size only bounds the white fill.
TEST_F(Pages, OverviewLayoutsAroundTheDesignHeight) {
  for (int height : {505, 560, 561, 700}) {
    SCOPED_TRACE(height);
    const bool tall = height >= 561;
    const std::vector<DrawCall> calls = Paint("IntroductionCanvas", 962, height);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().Op, DrawOp::FillRect);
    EXPECT_EQ(calls.front().Color, (Rgb{255, 255, 255}));
    EXPECT_EQ(calls.front().Coords, (std::vector<double>{0, 0, 962, static_cast<double>(height)}));
    const std::vector<DrawCall> texts = TextCalls(calls);
    ASSERT_EQ(texts.size(), std::size(kOverview));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const OverviewLine& line = kOverview[i];
      const DrawCall& call = texts[i];
      SCOPED_TRACE(call.Text);
      if (line.Text != nullptr) {
        EXPECT_EQ(call.Text, line.Text);
      }
      EXPECT_EQ(call.Bold, line.Bold);
      EXPECT_EQ(call.Coords, (std::vector<double>{tall ? line.TallX : line.CompactX,
                                                  tall ? line.TallY : line.CompactY}));
      EXPECT_EQ(call.Color, (Rgb{0, 0, 0}));
      EXPECT_EQ(call.TextSize, 20);
      EXPECT_EQ(call.TextFont, "Helvetica");
      // Never wrapped: it fits the narrowest canvas, 962 wide.
      EXPECT_LE(call.Coords[0] + LineWidth(call), 962 - 10);
    }
  }
}

// A page wider than designed, in full screen or in an enlarged window,
// has its lines in its middle; at the designed width they keep their
// places.
TEST_F(Pages, OverviewLinesStandInTheMiddleOfAWiderPage) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full screen" : "window");
    if (full) w->FullScreenMode().Toggle();
    QApplication::processEvents();
    ASSERT_EQ(w->isFullScreen(), full);
    for (const int width : {962, 1400}) {
      SCOPED_TRACE(width);
      const std::vector<DrawCall> texts = TextCalls(Paint("IntroductionCanvas", width, 561));
      ASSERT_EQ(texts.size(), std::size(kOverview));
      const double across = (width - 962) / 2.0;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Coords,
                  (std::vector<double>{across + kOverview[i].TallX, kOverview[i].TallY}));
      }
    }
  }
  w->FullScreenMode().Toggle();
  QApplication::processEvents();
  EXPECT_FALSE(w->isFullScreen());
}

// The introduction's lines: the first runs on into the second, the fourth
// sends the user to the logo, the fifth to the menu bar and the maker.
TEST_F(Pages, OverviewIntroductionLines) {
  const std::vector<DrawCall> texts = TextCalls(Paint("IntroductionCanvas", 962, 561));
  ASSERT_EQ(texts.size(), 15u);
  EXPECT_TRUE(texts[1].Text.starts_with("The Sun is the essential source"));
  EXPECT_TRUE(texts[1].Text.ends_with(" "));
  EXPECT_TRUE(texts[2].Text.starts_with("and underlies cycles throughout nature. Challenges"));
  EXPECT_NE(texts[3].Text.find("logo"), std::string::npos);
  EXPECT_NE(texts[3].Text.find("Big Ideas"), std::string::npos);
  EXPECT_NE(texts[4].Text.find("menu bar"), std::string::npos);
  EXPECT_NE(texts[4].Text.find("quenmoor"), std::string::npos);
}

// Row 1 draws the sunset and nothing else; no row draws nothing at all;
// the menu asks for a redraw.
TEST_F(Pages, OverviewPictureAndNoRow) {
  test_support::ResetRedraws(*w);
  Menu("IntroductionPopupMenu")->setCurrentIndex(1);
  EXPECT_EQ(test_support::Redraws(*w), QStringList{"IntroductionCanvas"});
  ASSERT_NE(NamedPicture("sunset"), nullptr);
  const std::vector<DrawCall> calls = Paint("IntroductionCanvas", 962, 561);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Op, DrawOp::DrawPicture);
  EXPECT_EQ(calls[0].Coords, (std::vector<double>{0, 0, 962, 561}));  // its own size
  Menu("IntroductionPopupMenu")->setCurrentIndex(-1);
  EXPECT_TRUE(Paint("IntroductionCanvas", 962, 561).empty());
  Menu("IntroductionPopupMenu")->setCurrentIndex(0);
  EXPECT_EQ(Paint("IntroductionCanvas", 962, 561).front().Op, DrawOp::FillRect);
}

// The picture's Sun path meets its horizon at 55° (90° less North
// Carolina's 35°), and students read the latitude off that angle: the
// picture keeps its proportions, as large as the surface allows and
// centred, on the canvas at the window's smallest, design and larger
// sizes, on the saved picture and on a printed page.
TEST_F(Pages, SunsetKeepsItsAngleAtEverySize) {
  Menu("IntroductionPopupMenu")->setCurrentIndex(1);
  const QImage* sunset = NamedPicture("sunset");
  ASSERT_NE(sunset, nullptr);
  const double kDegree = 3.14159265358979 / 180;
  const auto angleDrawn = [&](const DrawCall& picture) {
    const double sx = picture.Coords[2] / sunset->width();
    const double sy = picture.Coords[3] / sunset->height();
    return std::atan(std::tan(55 * kDegree) * sy / sx) / kDegree;
  };
  const struct {
    const char* Where;
    int Width, Height;
    bool OnCanvas;
  } surfaces[] = {
      {"canvas at 1024 x 719", 962, 505, true},  {"canvas at 1024 x 775", 962, 561, true},
      {"canvas at 1280 x 800", 1218, 586, true}, {"canvas at 1920 x 1080", 1858, 866, true},
      {"saved picture", 800, 700, false},        {"printed landscape page", 1587, 1123, false},
  };
  for (const auto& s : surfaces) {
    SCOPED_TRACE(s.Where);
    std::vector<DrawCall> calls;
    if (s.OnCanvas) {
      calls = Paint("IntroductionCanvas", s.Width, s.Height);
    } else {
      Graphics g(nullptr, s.Width, s.Height);
      g.StartRecording();
      ASSERT_TRUE(w->PaintTabOn(kOverviewTab, g));
      calls = g.TakeRecording();
    }
    ASSERT_EQ(calls.size(), 1u);
    const DrawCall& picture = calls[0];
    ASSERT_EQ(picture.Op, DrawOp::DrawPicture);
    EXPECT_NEAR(angleDrawn(picture), 55.0, 0.05);
    // As large as the surface allows, centred.
    const double x = picture.Coords[0], y = picture.Coords[1];
    const double width = picture.Coords[2], height = picture.Coords[3];
    EXPECT_TRUE(std::abs(width - s.Width) < 1e-9 || std::abs(height - s.Height) < 1e-9);
    EXPECT_NEAR(x, (s.Width - width) / 2, 1e-9);
    EXPECT_NEAR(y, (s.Height - height) / 2, 1e-9);
    EXPECT_GT(x, -1e-9);
    EXPECT_GT(y, -1e-9);
  }
}

// The "About" page's baselines in its two layouts at its design size.
constexpr double kAboutCompact[] = {30,  60,  90,  120, 150, 190, 220, 250,
                                    280, 310, 350, 390, 420, 460, 490, 520};
constexpr double kAboutTall[] = {30,  60,  90,  120, 150, 210, 240, 270,
                                 300, 330, 390, 450, 480, 540, 600, 660};

// The "About" page: 689 high compact, 690 (the design height) tall; 634 is
// the canvas in the shortest window.
TEST_F(Pages, AboutLayoutsAroundTheDesignHeight) {
  for (int height : {634, 689, 690, 756}) {
    SCOPED_TRACE(height);
    const bool isTall = height >= 690;
    const std::vector<DrawCall> calls = Paint("AboutCanvas", 984, height);
    ASSERT_GE(calls.size(), 17u);
    EXPECT_EQ(calls.front().Op, DrawOp::FillRect);
    EXPECT_EQ(calls.front().Color, (Rgb{245, 245, 200}));
    EXPECT_EQ(calls.front().Coords, (std::vector<double>{0, 0, 984, static_cast<double>(height)}));
    const std::vector<DrawCall> texts = TextCalls(calls);
    ASSERT_EQ(texts.size(), 16u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const DrawCall& call = texts[i];
      SCOPED_TRACE(call.Text);
      EXPECT_EQ(call.Coords, (std::vector<double>{20, isTall ? kAboutTall[i] : kAboutCompact[i]}));
      EXPECT_LT(call.Coords[1], height);
      EXPECT_FALSE(call.Bold);
      EXPECT_EQ(call.Color, (Rgb{0, 0, 0}));
      EXPECT_EQ(call.TextSize, 20);
      EXPECT_EQ(call.TextFont, "Helvetica");
      EXPECT_LE(20 + LineWidth(call), 984 - 10);
    }
    // The logo last, beside the sign-off; the two lines beside it end left
    // of it.
    EXPECT_EQ(calls.back().Op, DrawOp::DrawPicture);
    EXPECT_EQ(calls.back().Coords, (std::vector<double>{250, isTall ? 520.0 : 440.0, 150, 55}));
    EXPECT_LT(20 + LineWidth(texts[13]), 250);
    EXPECT_LT(20 + LineWidth(texts[14]), 250);
  }
}

// Drawn on a surface of another size than its canvas (the saved picture,
// a print), the "About" page is laid out for that surface: the design page
// in a whole text size no larger than 20, scaled with it, in the layout the
// surface's height chooses at that scale, with every line and the logo
// inside the surface. Nothing grows beyond the design size.
TEST_F(Pages, AboutPageIsLaidOutForTheSurfaceItIsDrawnOn) {
  const struct {
    int width, height;
    int smallestSize;  // the text is at least this large
    bool tall;
  } surfaces[] = {
      {800, 700, 16, true},                          // the saved picture
      {800, 560, 16, false},                         // too short for the tall page at that size
      {640, 480, 12, true},  {984, 634, 20, false},  // the canvas in the shortest window
      {1284, 900, 20, true},                         // larger than the design page
      {300, 200, 6, false},
  };
  ASSERT_EQ(w->Control<Canvas>("AboutCanvas")->height(), 690);  // its design size
  for (const auto& surface : surfaces) {
    SCOPED_TRACE(std::to_string(surface.width) + " x " + std::to_string(surface.height));
    const std::vector<DrawCall> calls =
        PaintOnSurface("AboutCanvas", surface.width, surface.height);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().Coords, (std::vector<double>{0, 0, static_cast<double>(surface.width),
                                                         static_cast<double>(surface.height)}));
    const std::vector<DrawCall> texts = TextCalls(calls);
    ASSERT_EQ(texts.size(), 16u);
    const double size = texts.front().TextSize;
    EXPECT_EQ(size, std::round(size));
    EXPECT_GE(size, surface.smallestSize);
    EXPECT_LE(size, 20);
    const double scale = size / 20;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const DrawCall& call = texts[i];
      SCOPED_TRACE(call.Text);
      EXPECT_EQ(call.TextSize, size);
      EXPECT_EQ(call.Coords,
                (std::vector<double>{20 * scale,
                                     (surface.tall ? kAboutTall[i] : kAboutCompact[i]) * scale}));
      EXPECT_LE(call.Coords[0] + LineWidth(call), surface.width - call.Coords[0]);
      EXPECT_LE(call.Coords[1] + 10 * scale, surface.height);
    }
    ASSERT_EQ(calls.back().Op, DrawOp::DrawPicture);
    const std::vector<double>& logo = calls.back().Coords;
    EXPECT_EQ(logo, (std::vector<double>{250 * scale, (surface.tall ? 520 : 440) * scale,
                                         150 * scale, 55 * scale}));
    EXPECT_LE(logo[1] + logo[3], surface.height);
    EXPECT_LT(texts[13].Coords[0] + LineWidth(texts[13]), logo[0]);
    EXPECT_LT(texts[14].Coords[0] + LineWidth(texts[14]), logo[0]);
  }
}

// The "About" page as a reader meets it at its design size: its lines,
// grouped by the space between them, read as whole paragraphs (no word cut
// at a line's end, each ending a sentence): what the software is for, with
// the sciences it lists in the alphabetical order it claims; what its maker
// offers, with the maker's site; where to send suggestions; the terms of
// use; then the sign-off, a signature and the notice naming the year and
// the maker.
TEST_F(Pages, AboutPageReadsAsItsParagraphs) {
  const std::vector<DrawCall> texts = TextCalls(Paint("AboutCanvas", 984, 690));
  ASSERT_FALSE(texts.empty());
  std::vector<std::string> paragraphs{texts.front().Text};
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const std::string& line = texts[i].Text;
    EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == '-') << line;
    if (texts[i].Coords[1] - texts[i - 1].Coords[1] <= 30) {
      paragraphs.back() += " " + line;
    } else {
      paragraphs.push_back(line);
    }
  }
  ASSERT_EQ(paragraphs.size(), 7u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(paragraphs[i].ends_with(".") || paragraphs[i].ends_with("!")) << paragraphs[i];
  }
  const std::string& purpose = paragraphs[0];
  EXPECT_TRUE(purpose.starts_with("This Corvanel software supports")) << purpose;
  // "… central to understanding astronomy, ecology, …, and oceanography
  // (listed in alphabetical order …)".
  const std::string::size_type from = purpose.find("understanding ");
  const std::string::size_type to = purpose.find(" (listed in alphabetical order");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << purpose;
  std::vector<std::string> sciences;
  std::string list = purpose.substr(from + 14, to - from - 14) + ", ";
  for (std::string::size_type comma; (comma = list.find(", ")) != std::string::npos;) {
    std::string science = list.substr(0, comma);
    if (science.starts_with("and ")) science.erase(0, 4);
    sciences.push_back(science);
    list.erase(0, comma + 2);
  }
  EXPECT_EQ(sciences.size(), 6u);
  EXPECT_TRUE(std::is_sorted(sciences.begin(), sciences.end())) << purpose;
  EXPECT_NE(paragraphs[1].find("Quenmoor (www.quenmoor.example)"), std::string::npos);
  EXPECT_NE(paragraphs[2].find("suggestions@quenmoor.example"), std::string::npos);
  EXPECT_NE(paragraphs[3].find("use this software"), std::string::npos);
  EXPECT_NE(paragraphs[3].find("without warranty"), std::string::npos);
  EXPECT_EQ(paragraphs[4], "Happy exploring,");
  EXPECT_FALSE(paragraphs[5].empty());
  EXPECT_EQ(paragraphs[6], "Copyright 2024 Quenmoor. All rights reserved.");
}

// The terms of use an IT office reads before deploying, in the deployment
// guide and in the package's copyright file, are those the About page gives.
TEST_F(Pages, AboutTermsAreThoseTheDeploymentGuideAndThePackageGive) {
  const std::vector<DrawCall> texts = TextCalls(Paint("AboutCanvas", 984, 690));
  ASSERT_EQ(texts.size(), 16u);
  const struct {
    const char* path;
    std::vector<std::size_t> lines;  // of the page
  } documents[] = {{CORVANEL_DEPLOYING_GUIDE, {11, 12, 15}}, {CORVANEL_COPYRIGHT, {11, 12}}};
  for (const auto& d : documents) {
    QFile file(d.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << d.path;
    // Lines as they read, whatever quotes them or wraps them.
    const QString words = QString::fromUtf8(file.readAll())
                              .remove(QRegularExpression(QStringLiteral("(?m)^[> ]*")))
                              .simplified();
    for (const std::size_t line : d.lines) {
      EXPECT_TRUE(words.contains(QString::fromStdString(texts[line].Text)))
          << d.path << " lacks: " << texts[line].Text;
    }
  }
}

}  // namespace
}  // namespace corvanel
