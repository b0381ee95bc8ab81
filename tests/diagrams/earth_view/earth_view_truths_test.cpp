// What a student must be able to trust in the Earth View at every latitude
// and window size: one table of settings, each with the fact its picture
// must show. Checked through the recording (texts, positions, lines) and at
// points well inside shapes.
#include <gtest/gtest.h>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "earth_view_test_support.h"

namespace corvanel {
namespace {

using namespace view_test;

constexpr std::int64_t k80N = 340;
constexpr std::int64_t k80S = 20;
constexpr std::int64_t kJune = 172;
constexpr std::int64_t kDecember = 355;
constexpr std::int64_t kMarch = 80;
const QSize kDesign{kW, kH};
const QSize kMinimum{700, 629};  // the canvas at the window's minimum size
const QSize kSaved{800, 700};

// A text's place: its width in the font it was drawn in, the capitals'
// height above the baseline and the descenders' below it.
struct TextBox {
  double Left, Top, Right, Bottom;
  bool Overlaps(const TextBox& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
};

TextBox BoxOf(const DrawCall& text) {
  Graphics g(nullptr, 1, 1);
  g.SetTextFont(text.TextFont);
  g.SetTextSize(text.TextSize);
  const double x = text.Coords[0];
  const double y = text.Coords[1];
  return {x, y - 0.75 * text.TextSize, x + g.StringWidth(text.Text), y + 0.25 * text.TextSize};
}

// Whether a thick line passes through the box (sampled every half pixel).
bool Crosses(const DrawCall& line, const TextBox& box) {
  const std::vector<double>& c = line.Coords;
  const double length = std::hypot(c[2] - c[0], c[3] - c[1]);
  const double half = line.PenWidth / 2;
  for (double t = 0; t <= length; t += 0.5) {
    const double x = c[0] + (c[2] - c[0]) * t / length;
    const double y = c[1] + (c[3] - c[1]) * t / length;
    if (x + half > box.Left && x - half < box.Right && y + half > box.Top &&
        y - half < box.Bottom) {
      return true;
    }
  }
  return false;
}

struct Picture {
  EarthViewInputs In;
  QSize Size;
  std::vector<DrawCall> Calls;
  double R() const { return std::min(Size.width() * 215.0 / 700, Size.height() * 215.0 / 687); }
  double Xc() const { return Size.width() / 2; }
  double Yc() const { return Size.height() / 2; }
  QImage Image() const { return Paint(In, {.Width = Size.width(), .Height = Size.height()}); }
};

struct Case {
  const char* Fact;
  EarthViewInputs In;
  QSize Size;
  std::function<void(const Picture&)> Check;
};

// The observer at noon in the view from over the equator.
void NoBeamButNoDaylight(const Picture& p) {
  EXPECT_TRUE(Calls(p.Calls, DrawOp::DrawLine, kYellow).empty()) << "a sunbeam in polar night";
  // Horizon and zenith stay: the place has them by night too.
  const auto zenith = Calls(p.Calls, DrawOp::DrawLine, kMagenta);
  ASSERT_EQ(zenith.size(), 1u);
  EXPECT_EQ(Calls(p.Calls, DrawOp::DrawLine, kGreen).size(), 1u);
  const DrawCall* notice = FindText(p.Calls, "No Daylight");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Color, kBlack);
  EXPECT_EQ(notice->TextSize, 16);
  // Where the value label stands: beside the zenith line's end; in the
  // quantity rows on the line under the value.
  const double zx = zenith[0]->Coords[2];
  const double zy = zenith[0]->Coords[3];
  const auto values = Calls(p.Calls, DrawOp::DrawText, kOrange);
  const double below = values.empty() ? 0 : 20;
  EXPECT_EQ(values.size(), p.In.Quantity == kIlluminationAtNoon ? 0u : 1u);
  if (!values.empty()) {
    EXPECT_EQ(values[0]->Coords, (std::vector<double>{zx + 8, zy}));
  }
  EXPECT_EQ(notice->Coords, (std::vector<double>{zx + 8, zy + below}));
}

void NoonBeamAndNoNotice(const Picture& p) {
  EXPECT_EQ(Calls(p.Calls, DrawOp::DrawLine, kYellow).size(), 1u);
  EXPECT_EQ(FindText(p.Calls, "No Daylight"), nullptr);
}

// In the pole view the observer's dot lies below (sunrise, north view) or
// above (south view) the centre line, and so in the picture.
std::function<void(const Picture&)> DotOnSide(int side) {
  return [side](const Picture& p) {
    const auto dots = Calls(p.Calls, DrawOp::FillOval, kMagenta);
    ASSERT_EQ(dots.size(), 1u);
    const double x = dots[0]->Coords[0] + 4.5;
    const double y = dots[0]->Coords[1] + 4.5;
    EXPECT_GT(side * (y - p.Yc()), 100) << "the dot's centre at y " << y;
    const auto beams = Calls(p.Calls, DrawOp::DrawLine, kYellow);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->Coords[1], dots[0]->Coords[1] + 4);  // the beam leaves the dot
    EXPECT_EQ(Pixel(p.Image(), static_cast<int>(x), static_cast<int>(y)), kMagenta);
    EXPECT_EQ(Pixel(p.Image(), static_cast<int>(x) + 60, static_cast<int>(y)), kYellow);
  };
}

// Every value label, orange beside the observer or the circle and grey
// at the top left, and "No Daylight", wholly on the canvas; the observer's
// label, in its place beside the zenith line or moved, crosses none of the
// observer's lines.
void LabelsOnTheCanvas(const Picture& p) {
  const auto zenith = Calls(p.Calls, DrawOp::DrawLine, kMagenta);
  for (const DrawCall& call : p.Calls) {
    if (call.Op != DrawOp::DrawText || call.TextSize != 16) continue;
    const TextBox box = BoxOf(call);
    EXPECT_GE(box.Left, 0) << call.Text;
    EXPECT_LE(box.Right, p.Size.width()) << call.Text;
    EXPECT_GE(box.Top, 0) << call.Text;
    EXPECT_LE(box.Bottom, p.Size.height()) << call.Text;
    if (call.Color != kOrange || p.In.View != kViewFromEquator || zenith.empty()) continue;
    for (const Rgb colour : {kYellow, kMagenta, kGreen}) {
      for (const DrawCall* line : Calls(p.Calls, DrawOp::DrawLine, colour)) {
        EXPECT_FALSE(Crosses(*line, box)) << call.Text << " crossed by a line in " << colour.r
                                          << ", " << colour.g << ", " << colour.b;
      }
    }
  }
}

const DrawCall& ObserverLabel(const Picture& p, std::vector<double>& besideZenith) {
  const auto zenith = Calls(p.Calls, DrawOp::DrawLine, kMagenta);
  const auto orange = Calls(p.Calls, DrawOp::DrawText, kOrange);
  if (zenith.size() != 1 || orange.size() != 1) throw std::runtime_error("no observer's label");
  besideZenith = {zenith[0]->Coords[2] + 8, zenith[0]->Coords[3]};
  return *orange[0];
}

void LabelInPlace(const Picture& p) {
  std::vector<double> besideZenith;
  EXPECT_EQ(ObserverLabel(p, besideZenith).Coords, besideZenith);
  LabelsOnTheCanvas(p);
}

// Moved up or down off a line that runs through its place, and no further
// than that.
void LabelStepped(const Picture& p) {
  std::vector<double> besideZenith;
  const DrawCall& label = ObserverLabel(p, besideZenith);
  EXPECT_EQ(label.Coords[0], besideZenith[0]);
  EXPECT_NE(label.Coords[1], besideZenith[1]);
  EXPECT_NEAR(label.Coords[1], besideZenith[1], 40);
  LabelsOnTheCanvas(p);
}

// Moved left only as far as the canvas needs, and off the lines.
void LabelMoved(const Picture& p) {
  std::vector<double> besideZenith;
  const DrawCall& label = ObserverLabel(p, besideZenith);
  EXPECT_NE(label.Coords, besideZenith);
  if (label.Coords[0] != besideZenith[0]) {
    // Moved left just far enough to end 4 pixels inside the canvas's edge.
    EXPECT_NEAR(BoxOf(label).Right, p.Size.width() - 4, 1e-9);
  }
  LabelsOnTheCanvas(p);
}

// No two labels on the pole view's disc overlap: the circles' and the
// observer's notice.
void PoleLabelsApart(const Picture& p) {
  std::vector<const DrawCall*> labels;
  for (const DrawCall& call : p.Calls) {
    const bool onDisc = call.Color == kPink || call.Color == kLongitudeBlue ||
                        call.Color == kOrange ||
                        (call.Color == kBlack && call.Text.rfind("No ", 0) == 0);
    if (call.Op == DrawOp::DrawText && call.TextSize == 16 && onDisc) labels.push_back(&call);
  }
  // The equator, tropic, polar circle and selected latitude, and a notice.
  ASSERT_GE(labels.size(), 4u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(BoxOf(*labels[i]).Overlaps(BoxOf(*labels[j])))
          << labels[i]->Text << " and " << labels[j]->Text;
    }
  }
}

TEST(EarthViewTruths, EachSettingShowsItsFact) {
  std::vector<Case> cases = {
      // Sunlight in polar night.
      {"no beam and \"No Daylight\" at 80°N on Dec 21 at noon",
       Inputs(kDecember, k80N, kIlluminationAtNoon), kDesign, NoBeamButNoDaylight},
      {"the same in the shaded rows", Inputs(kDecember, k80N, kHoursDaylight), kDesign,
       NoBeamButNoDaylight},
      {"", Inputs(kDecember, k80N, kLocalNoonSunAngle), kMinimum, NoBeamButNoDaylight},
      {"", Inputs(kDecember, k80N, kPeakSolarEnergy), kSaved, NoBeamButNoDaylight},
      {"", Inputs(kDecember, k80N, kTotalDailySolarEnergy), kDesign, NoBeamButNoDaylight},
      {"and at 80°S on Jun 21", Inputs(kJune, k80S, kIlluminationAtNoon), kMinimum,
       NoBeamButNoDaylight},
      {"", Inputs(kJune, k80S, kTotalDailySolarEnergy), kDesign, NoBeamButNoDaylight},
      {"the north pole on the March equinox, the Sun 0.04° below",
       Inputs(kMarch, 360, kHoursDaylight), kDesign, NoBeamButNoDaylight},
      {"a beam in polar day", Inputs(kJune, k80N, kIlluminationAtNoon), kDesign,
       NoonBeamAndNoNotice},
      {"and at the south pole on the March equinox", Inputs(kMarch, 0, kHoursDaylight), kDesign,
       NoonBeamAndNoNotice},
      {"the last latitude with a noon Sun on Dec 21 (66.5°N)",
       Inputs(kDecember, 313, kIlluminationAtNoon), kDesign, NoonBeamAndNoNotice},
      // Sunrise and sunset as the Earth turns.
      {"north view: sunrise below the centre line",
       Inputs(kJune, k45N, kIlluminationAtSunrise, kViewFromPole), kDesign, DotOnSide(1)},
      {"north view: sunset above it", Inputs(kJune, k45N, kIlluminationAtSunset, kViewFromPole),
       kDesign, DotOnSide(-1)},
      {"south view: sunrise above the centre line",
       Inputs(kJune, k45S, kIlluminationAtSunrise, kViewFromPole), kDesign, DotOnSide(-1)},
      {"south view: sunset below it", Inputs(kJune, k45S, kIlluminationAtSunset, kViewFromPole),
       kMinimum, DotOnSide(1)},
      {"south view in its summer", Inputs(kDecember, k45S, kIlluminationAtSunrise, kViewFromPole),
       kSaved, DotOnSide(-1)},
      // The value label's right edge inside the canvas.
      {"the equator's energy on the equinox, moved inside the canvas",
       Inputs(kMarch, kEquator, kTotalDailySolarEnergy), kDesign, LabelMoved},
      {"20°N at the window's minimum size", Inputs(kMarch, 220, kTotalDailySolarEnergy), kMinimum,
       LabelMoved},
      {"the Tropic of Cancer on Jun 21", Inputs(kJune, 227, kTotalDailySolarEnergy), kDesign,
       LabelMoved},
      {"where it fits and no line runs through it, in its place",
       Inputs(kDecember, k45N, kTotalDailySolarEnergy), kDesign, LabelInPlace},
      {"", Inputs(kJune, k45S, kTotalDailySolarEnergy), kMinimum, LabelInPlace},
      {"", Inputs(kMarch, k80N, kHoursDaylight), kSaved, LabelInPlace},
      // Where the beam runs on through the place beside the zenith line's
      // end (the latitude equal to the declination) or past its lower
      // right, the label steps up or down off it.
      {"the beam through its place: the equator on the equinox, off the beam",
       Inputs(kMarch, kEquator, kTotalDailySolarEnergy), kSaved, LabelStepped},
      {"45°N on Jun 21", Inputs(kJune, k45N, kTotalDailySolarEnergy), kDesign, LabelStepped},
      {"28°S on Dec 21", Inputs(kDecember, 180 - 56, kTotalDailySolarEnergy), kMinimum,
       LabelStepped},
      // Reference labels apart.
      {"pole view labels apart, north",
       Inputs(kJune, k45N, kIlluminationAtNoon, kViewFromPole, true), kDesign, PoleLabelsApart},
      {"", Inputs(kJune, k45S, kIlluminationAtNoon, kViewFromPole, true), kMinimum,
       PoleLabelsApart},
      {"", Inputs(kJune, kEquator, kTotalDailySolarEnergy, kViewFromPole, true), kSaved,
       PoleLabelsApart},
      {"", Inputs(kDecember, 359, kHoursDaylight, kViewFromPole, true, true), kMinimum,
       PoleLabelsApart},
      {"the pole's label and \"No Daylight\" apart",
       Inputs(kMarch, 360, kIlluminationAtNoon, kViewFromPole, true), kDesign, PoleLabelsApart},
      {"", Inputs(kDecember, 356, kIlluminationAtSunrise, kViewFromPole, true), kMinimum,
       PoleLabelsApart},
      {"the pole's label and \"No Sunset\" apart",
       Inputs(kJune, 360, kIlluminationAtSunset, kViewFromPole, true), kSaved, PoleLabelsApart},
      {"", Inputs(kJune, 0, kIlluminationAtNoon, kViewFromPole, true), kDesign, PoleLabelsApart},
  };
  // The value label inside the canvas at every latitude of the quantity
  // rows, on the equinox and both solstices, at the three sizes.
  for (const QSize size : {kDesign, kMinimum, kSaved}) {
    for (const std::int64_t day : {kMarch, kJune, kDecember}) {
      for (std::int64_t quantity = kIlluminationAtNoon; quantity <= kTotalDailySolarEnergy;
           ++quantity) {
        for (std::int64_t v = 0; v <= 360; v += 5) {
          for (const std::int64_t view : {kViewFromEquator, kViewFromPole}) {
            cases.push_back({"every label on the canvas, clear of the lines",
                             Inputs(day, v, quantity, view, true), size, LabelsOnTheCanvas});
          }
        }
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Fact << ": day " << c.In.Day << " v " << c.In.LatitudeScroll << " row "
                 << c.In.Quantity << " view " << c.In.View << " at " << c.Size.width() << " x "
                 << c.Size.height());
    Picture p{c.In, c.Size, Record(c.In, {.Width = c.Size.width(), .Height = c.Size.height()})};
    c.Check(p);
  }
}

}  // namespace
}  // namespace corvanel
