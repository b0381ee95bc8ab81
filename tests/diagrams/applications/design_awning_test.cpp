// "Design Awning": the room, the noon Sun in each of its cases, the
// settings and the percent of the window shaded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "applications_test_support.h"
#include "diagrams/applications/applications_topics.h"

namespace corvanel {
namespace {

using namespace applications_test;

// The single rays past the awning or over the roof.
std::vector<const DrawCall*> Rays(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::DrawLine, kSunlight);
}

// The band of sunbeams through the window.
std::vector<const DrawCall*> Band(const std::vector<DrawCall>& rec) {
  return Calls(rec, DrawOp::FillPolygon, kSunlight);
}

TEST(DesignAwning, RoomGeometryOnTheDesignCanvas) {
  const applications::Room room = applications::Room::For(kH, Awning(kSummerSolstice));
  EXPECT_EQ(room.CeilingY, 114);
  EXPECT_EQ(room.FloorY, 665);
  EXPECT_DOUBLE_EQ(room.Scale, 27.55);
  EXPECT_EQ(room.WindowTopY, 389);
  EXPECT_EQ(room.WindowBottomY, 499);
  EXPECT_EQ(room.AwningEndX, 282);
  EXPECT_EQ(room.AwningEndY, 389);
  EXPECT_NEAR(room.BeamLength, 4966.7, 0.1);
}

TEST(DesignAwning, PercentShadedAndBeamsForEachSeasonAt45North) {
  const struct {
    std::int64_t Season;
    double Declination;
    double TopRow;  // the highest lit row: beams for rows 499 down to it
    const char* Percent;
    const char* Name;
  } cases[] = {
      {kSummerSolstice, 23.5, 459, "63%", "Summer Solstice"},
      {kEquinox, 0, 417, "25%", "Equinox"},
      {kWinterSolstice, -23.5, 400, "10%", "Winter Solstice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SolarModelState m = Opened();
    const std::vector<DrawCall> rec = Record(m, Awning(c.Season));
    EXPECT_EQ(m.Declination, c.Declination);
    // The beams, 2 px wide, make one band from the lit rows towards the Sun.
    const auto band = Band(rec);
    ASSERT_EQ(band.size(), 1u);
    const std::vector<double>& p = band[0]->Coords;
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ((std::vector<double>{p[0], p[1], p[2], p[3]}),
              (std::vector<double>{255, 500, 255, c.TopRow - 1}));
    // Out past the canvas's edge, rising at the Sun's noon angle.
    EXPECT_TRUE(p[4] > 700 || p[7] < 0);
    EXPECT_EQ(p[4], p[6]);
    EXPECT_NEAR(p[5] - p[7], c.TopRow - 1 - 500, 1);
    const double alpha = 45 + c.Declination;
    EXPECT_NEAR((p[1] - p[7]) / (p[6] - p[0]), std::tan(alpha * SolarModelState::kPi / 180), 0.01);
    EXPECT_TRUE(Rays(rec).empty());
    EXPECT_EQ(PercentText(rec), c.Percent);
    ASSERT_NE(FindText(rec, c.Name), nullptr);
    EXPECT_EQ(FindText(rec, c.Name)->Coords, (std::vector<double>{30, 134}));
  }
}

TEST(DesignAwning, SettingsHeaderRoomAndAwning) {
  ApplicationsInputs in = Awning(kSummerSolstice);
  in.WindowLengthText = "4.0";
  in.AwningLengthText = "1.0";
  in.AwningSeparationText = "0.0";
  const std::vector<DrawCall> rec = Record(in);
  const struct {
    const char* Text;
    double x, y;
  } texts[] = {
      {"45.0°N at Local Noon", 30, 164},
      {"Window Height = 4.0", 30, 224},
      {"Awning Length = 1.0", 30, 254},
      {"Awning Height = 0.0", 30, 284},
      {"Percent of Window Shaded", 30, 344},
      {"        at Local Noon", 30, 374},
      {"63%", 120, 404},
      {"Sunlight passing through windows warms the room, which is wonderful during", 20, 20},
      {"cold winters, but creates problems during hot summers.  Awnings shade windows", 20, 45},
      {"during the summer but not in the winter.  Design awnings to work best at different", 20,
       70},
      {"latitudes. Windows face south for northern latitudes, and face north for southern.", 20,
       95},
  };
  for (const auto& t : texts) {
    const DrawCall* call = FindText(rec, t.Text);
    ASSERT_NE(call, nullptr) << t.Text;
    EXPECT_EQ(call->Coords, (std::vector<double>{t.x, t.y})) << t.Text;
    EXPECT_EQ(call->Color, kBlack) << t.Text;
    EXPECT_EQ(call->TextSize, 18) << t.Text;
  }
  // The awning runs from the ceiling's corner to its outer end.
  const auto awning = Calls(rec, DrawOp::DrawLine, kAwningGreen);
  ASSERT_EQ(awning.size(), 1u);
  EXPECT_EQ(awning[0]->Coords, (std::vector<double>{255, 114, 282, 389}));
  EXPECT_EQ(awning[0]->PenWidth, 3);
  // The wall leaves the window open from its top to its truncated bottom.
  const auto walls = Calls(rec, DrawOp::DrawLine, kBlack);
  ASSERT_EQ(walls.size(), 5u);
  EXPECT_EQ(walls[3]->Coords, (std::vector<double>{255, 114, 255, 389}));
  EXPECT_EQ(walls[4]->Coords, (std::vector<double>{255, 499, 255, 665}));
  // The header band is painted over everything else in its area, last.
  const auto bands = Calls(rec, DrawOp::FillRect, kWhite);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[1]->Coords, (std::vector<double>{0, 0, 700, 105}));
}

TEST(DesignAwning, PixelsOfTheBandAndTheRoom) {
  const QImage image = Paint(Awning(kSummerSolstice));
  // On the band's middle line, 50 px out from the window along the noon ray
  // (68.5 degrees up).
  const double c = std::cos(68.5 * SolarModelState::kPi / 180);
  const double s = std::sin(68.5 * SolarModelState::kPi / 180);
  EXPECT_EQ(Pixel(image, static_cast<int>(255 + 50 * c), static_cast<int>(479 - 50 * s)),
            kSunlight);
  EXPECT_EQ(Pixel(image, 100, 600), kWhite);  // inside the room
  EXPECT_EQ(Pixel(image, 600, 600), kWhite);  // outside, below the beams
}

// A long awning shades the whole window: the ray that passes the awning's
// tip comes down at the noon Sun's angle, the shadow's edge goes on from the
// tip along that line and meets the wall at or below the window's sill, and
// no sunlight enters.
TEST(DesignAwning, WholeWindowInShade) {
  const struct {
    double Latitude;
    std::int64_t Length, Separation;
  } cases[] = {{45, 150, 0}, {30, 10, 20}, {35, 20, 10}, {-45, 150, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "latitude " << c.Latitude << ", awning " << c.Length << " at " << c.Separation);
    ApplicationsInputs in = Awning(kSummerSolstice, c.Latitude);
    in.AwningLength = c.Length;
    in.AwningSeparation = c.Separation;
    const std::vector<DrawCall> rec = Record(in);
    EXPECT_EQ(PercentText(rec), "100%");
    EXPECT_TRUE(Band(rec).empty());
    // The awning from the wall to its tip; the wall broken by the window.
    const auto awning = Calls(rec, DrawOp::DrawLine, kAwningGreen);
    const auto walls = Calls(rec, DrawOp::DrawLine, kBlack);
    ASSERT_EQ(awning.size(), 1u);
    ASSERT_EQ(walls.size(), 5u);
    const double tipX = awning[0]->Coords[2];
    const double tipY = awning[0]->Coords[3];
    const double wallX = walls[4]->Coords[0];
    const double sillY = walls[4]->Coords[1];
    // The summer solstice's noon Sun over the window, which faces the
    // equator, in either hemisphere.
    const double altitude = 90 - std::fabs(c.Latitude) + 23.5;
    const double slope = std::tan(altitude * SolarModelState::kPi / 180);

    const auto rays = Rays(rec);
    ASSERT_EQ(rays.size(), 1u);
    const std::vector<double>& ray = rays[0]->Coords;
    EXPECT_EQ((std::vector<double>{ray[0], ray[1]}), (std::vector<double>{tipX, tipY}));
    EXPECT_GT(ray[2], tipX);  // out towards the Sun
    EXPECT_NEAR((ray[1] - ray[3]) / (ray[2] - ray[0]), slope, 1e-9);

    const auto edges = Calls(rec, DrawOp::DrawLine, kShadowEdgeGrey);
    ASSERT_EQ(edges.size(), 1u);
    const std::vector<double>& edge = edges[0]->Coords;
    EXPECT_EQ((std::vector<double>{edge[0], edge[1], edge[2]}),
              (std::vector<double>{tipX, tipY, wallX}));
    // On the Sun's line through the tip, within the pixel the tip was
    // truncated to.
    EXPECT_NEAR(edge[3], tipY + slope * (tipX - wallX), slope + 1);
    EXPECT_GE(edge[3], sillY);
  }
}

TEST(DesignAwning, SunBeyondTheZenithAndBelowTheHorizon) {
  // The equator in June: the noon Sun stands north, behind the room. Its
  // ray grazes the roof's corner and runs on past the window wall, 113.5
  // degrees up from the window's side, down to the floor's level.
  std::vector<DrawCall> rec = Record(Awning(kSummerSolstice, 0));
  auto ray = Rays(rec);
  ASSERT_EQ(ray.size(), 1u);
  const std::vector<double>& p = ray[0]->Coords;
  EXPECT_LT(p[0], 255);
  EXPECT_LT(p[1], 114);
  EXPECT_GT(p[2], 255);
  EXPECT_EQ(p[3], 665);
  const double slope = std::tan(113.5 * SolarModelState::kPi / 180);
  EXPECT_NEAR((p[1] - 114) / (255 - p[0]), slope, 1e-9);
  EXPECT_NEAR((p[3] - 114) / (255 - p[2]), slope, 1e-9);
  EXPECT_TRUE(Band(rec).empty());

  // Either pole in December: darkness all day.
  for (const double pole : {90.0, -90.0}) {
    rec = Record(Awning(kWinterSolstice, pole));
    const DrawCall* dark = FindText(rec, "There are 24 hours of darkness this day.");
    ASSERT_NE(dark, nullptr) << pole;
    EXPECT_EQ(dark->Coords, (std::vector<double>{275, 429}));
    EXPECT_TRUE(Rays(rec).empty());
    EXPECT_TRUE(Band(rec).empty());
    EXPECT_EQ(PercentText(rec), "0%");
  }
}

TEST(DesignAwning, TheSouthSeesTheNorthsPicture) {
  SolarModelState south = Opened();
  SolarModelState north = Opened();
  std::vector<DrawCall> s = Record(south, Awning(kEquinox, -45));
  std::vector<DrawCall> n = Record(north, Awning(kEquinox, 45));
  // The latitude slot keeps its southern text but an absolute value.
  EXPECT_EQ(south.Latitude(kApplicationsTab), 45.0);
  EXPECT_EQ(south.LatitudeOut(kApplicationsTab), "45.0°S");
  ASSERT_NE(FindText(s, "45.0°S at Local Noon"), nullptr);
  ASSERT_EQ(s.size(), n.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].Text == "45.0°S at Local Noon") continue;
    EXPECT_EQ(s[i].Coords, n[i].Coords) << i;
    EXPECT_EQ(s[i].Text, n[i].Text) << i;
  }
}

// Mended: with the Sun exactly overhead at noon the tangent sat on its pole,
// the row count ran away and the window showed 0 % while fully shaded.
TEST(DesignAwning, SunInTheZenithShadesTheWholeWindow) {
  for (const auto& [season, latitude] : {std::pair{kSummerSolstice, 23.5}, std::pair{kEquinox, 0.0},
                                         std::pair{kSummerSolstice, -23.5}}) {
    SCOPED_TRACE(latitude);
    const std::vector<DrawCall> rec = Record(Awning(season, latitude));
    EXPECT_EQ(PercentText(rec), "100%");
    EXPECT_TRUE(Band(rec).empty());
    // The ray comes straight down past the awning's end; the shadow's edge
    // runs down from it to the floor.
    const auto rays = Rays(rec);
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_NEAR(rays[0]->Coords[2], 282, 1e-6);
    EXPECT_EQ(Calls(rec, DrawOp::DrawLine, kShadowEdgeGrey)[0]->Coords,
              (std::vector<double>{282, 389, 282, 665}));
  }
  // Test Awning counts the same day as fully shaded.
  const applications::Room room = applications::Room::For(kH, Awning(kEquinox));
  EXPECT_EQ(room.PercentShaded(90, SolarModelState::kPi / 180), 100);
}

// Mended: a canvas too short for the room drew from a negative scale. The
// room keeps below the header band, so it needs a canvas of 135 pixels.
TEST(DesignAwning, TooShortACanvasDrawsTheBackgroundOnly) {
  for (const std::int64_t topic : {kDesignAwning, kTestAwning}) {
    for (const int h : {0, 10, 24, 134}) {
      const std::vector<DrawCall> rec = Record(Topic(topic), {.Width = 700, .Height = h});
      ASSERT_EQ(rec.size(), 1u) << topic << " " << h;
      EXPECT_EQ(rec[0].Op, DrawOp::FillRect);
    }
  }
  EXPECT_GT(Record(Topic(kDesignAwning), {.Width = 700, .Height = 135}).size(), 1u);
}

}  // namespace
}  // namespace corvanel
