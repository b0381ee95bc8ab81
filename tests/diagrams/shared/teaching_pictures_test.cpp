// Pictures a teacher tries at the poles, the tropics and the equator, in
// polar night and with a grazing Sun, at the canvas's design size, the
// window's minimum size and the saved 800 x 700 picture: each case is a
// setting and the fact its picture must show, checked through the
// recording and at points well inside shapes.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/applications/applications_test_support.h"
#include "diagrams/shared/legend.h"
#include "diagrams/yearly_trends/yearly_trends_test_support.h"
#include "model/number_format.h"
#include "support/diagram_test_support.h"

namespace corvanel {
namespace {

using diagram_test::Calls;
using diagram_test::FindText;
using diagram_test::Pixel;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSunlight{240, 240, 0};
constexpr Rgb kNightGreen{45, 145, 45};
constexpr Rgb kTraceBlue{127, 127, 225};
constexpr Rgb kAwningGreen{50, 175, 50};
// The curves of the year graphs: Yearly Trends' two latitudes, the
// awning's year in blue.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr double kHeaderBand = 105;
const std::string kBeyondZenith = "Noontime sun is hitting the other side of building.";

enum class Diagram { Applications, YearlyTrends };

struct Setting {
  Diagram Of = Diagram::Applications;
  ApplicationsInputs App;
  YearlyTrendsInputs Yearly;
  int W = 700;
  int H = 685;
};

struct Picture {
  std::vector<DrawCall> Calls;
  QImage Image;
};

Picture Draw(const Setting& s) {
  if (s.Of == Diagram::Applications) {
    return {diagram_test::Record(s.App, {.Width = s.W, .Height = s.H}),
            diagram_test::Paint(s.App, {.Width = s.W, .Height = s.H})};
  }
  return {diagram_test::Record(s.Yearly, {.Width = s.W, .Height = s.H}),
          diagram_test::Paint(s.Yearly, {.Width = s.W, .Height = s.H})};
}

// ---- Settings --------------------------------------------------------------

Setting Shadows(double latitude, std::int64_t day, std::int64_t timeStep) {
  return {Diagram::Applications,
          applications_test::Dial(kImpactOfShadows, latitude, day, timeStep),
          {}};
}

Setting Sundial(double latitude, std::int64_t day, std::int64_t timeStep) {
  return {Diagram::Applications, applications_test::Dial(kSundials, latitude, day, timeStep), {}};
}

Setting DesignAwning(std::int64_t season, double latitude, int w = 700, int h = 685) {
  return {Diagram::Applications, applications_test::Awning(season, latitude), {}, w, h};
}

Setting TestAwning(double latitude, int w = 700, int h = 685) {
  return {Diagram::Applications, applications_test::Topic(kTestAwning, latitude), {}, w, h};
}

// With the awning bar at `awning` tenths of a unit.
Setting TestAwningWithAwning(double latitude, std::int64_t awning) {
  Setting s = TestAwning(latitude);
  s.App.AwningLength = awning;
  s.App.AwningLengthText = FormatNumber(static_cast<double>(awning) / 10, "#.0");
  return s;
}

Setting YearlyTrends(std::int64_t row, double latitude1, double latitude2, int w = 700,
                     int h = 687) {
  const auto scroll = [](double latitude) {
    return static_cast<std::int64_t>(2 * (latitude + 90));
  };
  return {Diagram::YearlyTrends,
          {},
          yearly_test::Inputs(row, scroll(latitude1), scroll(latitude2),
                              SolarModelState::FormatLatitude(latitude1),
                              SolarModelState::FormatLatitude(latitude2)),
          w,
          h};
}

// ---- Facts ----------------------------------------------------------------

using Fact = std::function<void(const Setting&, const Picture&)>;

Fact AllRoundLetter(const std::string& letter) {
  return [letter](const Setting&, const Picture& p) {
    EXPECT_EQ(applications_test::CompassLetters(p.Calls), (std::vector<std::string>(4, letter)));
  };
}

Fact ShadowLabel(const std::string& text) {
  return [text](const Setting&, const Picture& p) {
    const auto labels = applications_test::ShadowLabels(p.Calls);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text, text);
  };
}

// No trace dot at all; the dial's centre shows the night disc.
Fact NoTrace() {
  return [](const Setting& s, const Picture& p) {
    EXPECT_TRUE(Calls(p.Calls, DrawOp::FillOval, kTraceBlue).empty());
    EXPECT_EQ(Pixel(p.Image, s.W / 2 - 2, s.H / 2 - 2), kNightGreen);
  };
}

// The room's ceiling, walls and awning, their pens' widths included, lie
// below the header band, and the room shows white under its ceiling.
Fact RoomBelowTheBand() {
  return [](const Setting& s, const Picture& p) {
    const applications::Room room = applications::Room::For(s.H, s.App);
    EXPECT_GE(static_cast<double>(room.CeilingY) - 1, kHeaderBand);
    for (const DrawCall& call : p.Calls) {
      if (call.Op != DrawOp::DrawLine) continue;
      if (!(call.Color == kBlack || call.Color == kAwningGreen)) continue;
      EXPECT_GE(std::min(call.Coords[1], call.Coords[3]) - call.PenWidth / 2, kHeaderBand);
    }
    EXPECT_EQ(Pixel(p.Image, 137, static_cast<int>(room.CeilingY) + 4), kWhite);  // in the room
  };
}

// "Design Awning" shows `percent`, and "Test Awning" shows the same on the
// day of the same season at the same latitude: the June solstice for a
// northern summer, December's for a southern one.
Fact SamePercentInBothViews(int percent) {
  return [percent](const Setting& s, const Picture& p) {
    EXPECT_EQ(applications_test::PercentText(p.Calls), std::to_string(percent) + "%");
    const double latitude = SolarModelState::ScrollValueToLatitude(s.App.LatitudeScroll);
    const double seasonDeclination = s.App.Season == kSummerSolstice ? 23.44
                                     : s.App.Season == kEquinox      ? 0
                                                                     : -23.44;
    const double declination = latitude < 0 ? -seasonDeclination : seasonDeclination;
    const std::int64_t day = applications_test::DayWithDeclination(declination);
    const std::vector<double> year =
        applications_test::TestAwningPercents(Draw(TestAwning(latitude, s.W, s.H)).Calls, s.H);
    ASSERT_EQ(year.size(), 365u);
    EXPECT_NEAR(year[static_cast<std::size_t>(day - 1)], percent, 1) << "day " << day;
  };
}

// The Sun behind the room: its ray shows below the band, past the window
// wall down to the floor's level; the message, wrapped, stands inside the
// room below the band; the whole window is in shade.
Fact BeyondTheZenith() {
  return [](const Setting& s, const Picture& p) {
    const applications::Room room = applications::Room::For(s.H, s.App);
    const auto rays = Calls(p.Calls, DrawOp::DrawLine, kSunlight);
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_GT(rays[0]->Coords[2], static_cast<double>(room.WallX));
    EXPECT_EQ(rays[0]->Coords[3], static_cast<double>(room.FloorY));

    Graphics metrics(nullptr, s.W, s.H);
    metrics.SetTextSize(18);
    // The message's lines, in order, make up its text word for word.
    std::string joined;
    for (const DrawCall& call : p.Calls) {
      const std::size_t from = joined.empty() ? 0 : joined.size() + 1;
      if (call.Op != DrawOp::DrawText || call.Text.empty() || from >= kBeyondZenith.size() ||
          kBeyondZenith.compare(from, call.Text.size(), call.Text) != 0) {
        continue;
      }
      SCOPED_TRACE(call.Text);
      joined += (joined.empty() ? "" : " ") + call.Text;
      EXPECT_EQ(call.Color, kBlack);
      EXPECT_GT(call.Coords[0], static_cast<double>(room.RoomLeftX));
      EXPECT_LT(call.Coords[0] + metrics.StringWidth(call.Text), static_cast<double>(room.WallX));
      EXPECT_GE(call.Coords[1] - metrics.TextAscent(), kHeaderBand);
      EXPECT_LE(call.Coords[1] + metrics.TextDescent(), static_cast<double>(room.FloorY));
    }
    EXPECT_EQ(joined, kBeyondZenith);
    EXPECT_EQ(applications_test::PercentText(p.Calls), "100%");
  };
}

struct Rect {
  double x0, y0, x1, y1;
  bool Holds(const Rect& r) const { return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1; }
};

// Whether a line drawn meets the rectangle.
bool Crosses(const DrawCall& line, const Rect& r) {
  const Curve segment{{line.Coords[0], line.Coords[1]}, {line.Coords[2], line.Coords[3]}};
  return SegmentsMeeting(segment, LegendRect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}) > 0;
}

// Where a legend must stand, and whether a curve still runs under it
// because every place it may take has one.
enum class Under { Nothing, ACurve };

// The legend's white backing, edged, comes after every curve and holds
// each of its texts whole, the first of them at the baseline y given;
// inside the backing no pixel outside the texts is anything but white. No
// curve meets the backing, or, where every place has one, a curve runs
// under the texts themselves and the backing hides it.
Fact Legend(double textSize, double firstBaseline, Under under) {
  return [=](const Setting& s, const Picture& p) {
    const auto whites = Calls(p.Calls, DrawOp::FillRect, kWhite);
    ASSERT_GE(whites.size(), 2u);
    const DrawCall& backingCall = *whites.back();
    const auto at = static_cast<std::size_t>(&backingCall - p.Calls.data());
    const Rect backing{backingCall.Coords[0], backingCall.Coords[1],
                       backingCall.Coords[0] + backingCall.Coords[2],
                       backingCall.Coords[1] + backingCall.Coords[3]};

    // Its edge, then its texts, and nothing else.
    ASSERT_GT(p.Calls.size(), at + 2);
    EXPECT_EQ(p.Calls[at + 1].Op, DrawOp::DrawRect);
    EXPECT_EQ(p.Calls[at + 1].Coords, backingCall.Coords);
    EXPECT_DOUBLE_EQ(p.Calls[at + 2].Coords[1], firstBaseline);
    Graphics metrics(nullptr, s.W, s.H);
    metrics.SetTextSize(textSize);
    std::vector<Rect> texts;
    for (std::size_t i = at + 2; i < p.Calls.size(); ++i) {
      const DrawCall& call = p.Calls[i];
      ASSERT_EQ(call.Op, DrawOp::DrawText) << "only the legend's texts follow its backing";
      EXPECT_EQ(call.TextSize, textSize);
      texts.push_back({call.Coords[0], call.Coords[1] - metrics.TextAscent(),
                       call.Coords[0] + metrics.StringWidth(call.Text),
                       call.Coords[1] + metrics.TextDescent()});
      EXPECT_TRUE(backing.Holds(texts.back())) << call.Text;
    }

    bool meetsBacking = false;
    bool meetsText = false;
    for (std::size_t i = 0; i < at; ++i) {
      const DrawCall& call = p.Calls[i];
      const bool curve = call.Color == kRed || call.Color == kBlue;
      if (call.Op != DrawOp::DrawLine || !curve || !Crosses(call, backing)) continue;
      meetsBacking = true;
      meetsText = meetsText || std::any_of(texts.begin(), texts.end(),
                                           [&](const Rect& t) { return Crosses(call, t); });
    }
    if (under == Under::Nothing) {
      EXPECT_FALSE(meetsBacking) << "a curve runs under the legend";
    } else {
      EXPECT_TRUE(meetsText) << "no curve runs under the legend in this setting";
    }

    for (int y = static_cast<int>(backing.y0) + 2; y <= static_cast<int>(backing.y1) - 2; ++y) {
      for (int x = static_cast<int>(backing.x0) + 2; x <= static_cast<int>(backing.x1) - 2; ++x) {
        const bool inText = std::any_of(texts.begin(), texts.end(), [&](const Rect& t) {
          return x >= t.x0 - 1 && x <= t.x1 + 1 && y >= t.y0 - 1 && y <= t.y1 + 1;
        });
        if (!inText) {
          ASSERT_EQ(Pixel(p.Image, x, y), kWhite) << x << ", " << y;
        }
      }
    }
  };
}

struct Case {
  const char* Fact;
  Setting Set;
  corvanel::Fact Shows;
};

TEST(TeachingPictures, EachSettingShowsItsFact) {
  const Case cases[] = {
      // Every direction from the North Pole is south, and north from the South Pole.
      {"Impact of Shadows at 90.0°N: S all round", Shadows(90, 172, 180), AllRoundLetter("S")},
      {"Impact of Shadows at 90.0°S: N all round", Shadows(-90, 355, 180), AllRoundLetter("N")},
      {"Sundial at 90.0°N: S all round", Sundial(90, 172, 180), AllRoundLetter("S")},
      {"Sundial at 90.0°S: N all round", Sundial(-90, 355, 180), AllRoundLetter("N")},

      // The noon Sun beyond the zenith: the window lies in the building's shade.
      {"Design Awning, the equator in June: the ray and the message below the band",
       DesignAwning(kSummerSolstice, 0), BeyondTheZenith()},
      {"Design Awning, 10.0°N in June, at the window's minimum size: the same",
       DesignAwning(kSummerSolstice, 10, 700, 629), BeyondTheZenith()},
      {"Design Awning, 20.0°S in its summer, on the saved picture: the same",
       DesignAwning(kSummerSolstice, -20, 800, 700), BeyondTheZenith()},
      {"10.0°N in June: 100% in both awning views", DesignAwning(kSummerSolstice, 10),
       SamePercentInBothViews(100)},
      {"the equator in June: 100% in both", DesignAwning(kSummerSolstice, 0),
       SamePercentInBothViews(100)},
      {"5.0°N in June: 100% in both, no dip at the solstice", DesignAwning(kSummerSolstice, 5),
       SamePercentInBothViews(100)},
      {"the equator in December: 57% in both", DesignAwning(kWinterSolstice, 0),
       SamePercentInBothViews(57)},
      {"the equator at an equinox, the Sun in the zenith: 100% in both", DesignAwning(kEquinox, 0),
       SamePercentInBothViews(100)},
      {"10.0°S in its summer: 100% in both", DesignAwning(kSummerSolstice, -10),
       SamePercentInBothViews(100)},
      {"10.0°S in its winter, the Sun to the north: 38% in both",
       DesignAwning(kWinterSolstice, -10), SamePercentInBothViews(38)},
      {"45.0°N in June: 63% in both", DesignAwning(kSummerSolstice, 45),
       SamePercentInBothViews(63)},
      {"45.0°N in June at the window's minimum size: 63% in both, as at every size",
       DesignAwning(kSummerSolstice, 45, 700, 629), SamePercentInBothViews(63)},
      {"90.0°N in December, no Sun at all: 0% in both", DesignAwning(kWinterSolstice, 90),
       SamePercentInBothViews(0)},

      // The room keeps below the header band at every size.
      {"Design Awning at the window's minimum size", DesignAwning(kEquinox, 45, 700, 629),
       RoomBelowTheBand()},
      {"Design Awning at the design size", DesignAwning(kEquinox, 45), RoomBelowTheBand()},
      {"Design Awning on the saved picture", DesignAwning(kEquinox, 45, 800, 700),
       RoomBelowTheBand()},

      // A Sun grazing the horizon: no figure for a shadow without bound.
      {"Impact of Shadows, 45.0°N in June just after sunrise: >99X", Shadows(45, 172, 65),
       ShadowLabel(">99X")},
      {"Sundial, 45.0°N in June just after sunrise: >99X", Sundial(45, 172, 65),
       ShadowLabel(">99X")},

      // Polar night: no Sun, no shadow, no trace.
      {"Sundial at 90.0°N in December", Sundial(90, 355, 180), NoTrace()},
      {"Sundial at 90.0°S in June", Sundial(-90, 172, 180), NoTrace()},

      // No curve runs through a legend: it stands where it hides no curve,
      // its own place first; where every place has one, it lies over it.
      {"Yearly Trends, 45.0°N and 45.0°S: the legend top right, clear of the curves",
       YearlyTrends(0, 45, -45), Legend(16, 0.1 * 687 + 20, Under::Nothing)},
      {"Yearly Trends, hours of daylight at 72.5°S: the legend moves to the bottom right",
       YearlyTrends(0, -72.5, 45), Legend(16, 0.85 * 687 - 40, Under::Nothing)},
      {"Yearly Trends, noon Sun angle at 20.0°S: the same", YearlyTrends(1, 45, -20),
       Legend(16, 0.85 * 687 - 40, Under::Nothing)},
      {"Yearly Trends, peak energy at 30.0°S: the same", YearlyTrends(2, -30, 0),
       Legend(16, 0.85 * 687 - 40, Under::Nothing)},
      {"Yearly Trends, daily energy at 90.0°S: the same", YearlyTrends(3, 45, -90),
       Legend(16, 0.85 * 687 - 40, Under::Nothing)},
      {"Yearly Trends, peak energy at 30.0°S on the saved picture: the same",
       YearlyTrends(2, -30, 0, 800, 700), Legend(16, 0.85 * 700 - 40, Under::Nothing)},
      {"Yearly Trends, hours of daylight at 72.5°S and 72.0°N: a curve at either place; the "
       "legend lies over them top right",
       YearlyTrends(0, -72.5, 72), Legend(16, 0.1 * 687 + 20, Under::ACurve)},
      {"Test Awning at 45.0°N: the legend top right, clear of the curve", TestAwning(45),
       Legend(14, 0.1 * 685 + 20, Under::Nothing)},
      {"Test Awning at 5.0°N: the legend moves to the bottom right", TestAwning(5),
       Legend(14, 0.85 * 685 - 80, Under::Nothing)},
      {"Test Awning at 5.0°N at the window's minimum size: the same", TestAwning(5, 700, 629),
       Legend(14, 0.85 * 629 - 80, Under::Nothing)},
      {"Test Awning at 90.0°S: the legend moves to the top right", TestAwning(-90),
       Legend(14, 0.1 * 685 + 20, Under::Nothing)},
      {"Test Awning at 60.0°N with a 5.0 awning: a curve at either place; the legend lies "
       "over it top right",
       TestAwningWithAwning(60, 50), Legend(14, 0.1 * 685 + 20, Under::ACurve)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Fact);
    c.Shows(c.Set, Draw(c.Set));
  }
}

}  // namespace
}  // namespace corvanel
