// The direction letters around a dial, in both forms and at the poles.
#include "diagrams/shared/compass_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/diagram_test_support.h"

namespace corvanel {
namespace {

using namespace diagram_test;

// One drawn letter: its text and the first two coordinates of the text call that drew it.
struct Letter {
  std::string Text;
  double x;
  double y;
};

// Records the letters around a dial centred at (350, 342) with radius 685 * 300 / 687 on a 700 x
// 685 canvas. Inside the recording it checks that the pen is left grey {100, 100, 100} at the
// given text size. Every recorded call must be text at that size, and the letters come back in
// drawing order.
std::vector<Letter> Letters(CompassForm form, PoleCase pole, double size = 16) {
  const auto rec = RecordCalls(700, 685, [&](Graphics& g) {
    // The Daily Trends dial on its design canvas.
    DrawCompassLetters(g, 350, 342, 685.0 * 300.0 / 687.0, form, pole, size);
    EXPECT_EQ(g.ForeColor(), (Rgb{100, 100, 100}));
    EXPECT_EQ(g.TextSize(), size);
  });
  std::vector<Letter> letters;
  for (const DrawCall& call : rec) {
    EXPECT_EQ(call.Op, DrawOp::DrawText);
    EXPECT_EQ(call.TextSize, size);
    letters.push_back({call.Text, call.Coords[0], call.Coords[1]});
  }
  return letters;
}

// Joins the texts in drawing order, so N, E, S, W gives "NESW".
std::string Sequence(const std::vector<Letter>& letters) {
  std::string s;
  for (const Letter& l : letters) s += l.Text;
  return s;
}

TEST(CompassLetters, EachFormAndPoleWritesItsLettersInOrder) {
  struct Case {
    CompassForm Form;
    PoleCase Pole;
    const char* Expected;
  };
  // The horizon forms write their two end letters, then "Z". At a pole every direction letter is
  // the same: S from the North Pole, N from the South.
  const Case cases[] = {
      {CompassForm::HorizonNorthSouth, PoleCase::None, "NSZ"},
      {CompassForm::HorizonEastWest, PoleCase::None, "WEZ"},
      {CompassForm::HorizonNorthSouth, PoleCase::North, "SSZ"},
      {CompassForm::HorizonEastWest, PoleCase::South, "NNZ"},
      {CompassForm::Ring, PoleCase::None, "NESW"},
      {CompassForm::Ring, PoleCase::North, "SSSS"},
      {CompassForm::Ring, PoleCase::South, "NNNN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Sequence(Letters(c.Form, c.Pole)), c.Expected);
  }
}

TEST(CompassLetters, LettersFollowTheDial) {
  const double r = 685.0 * 300.0 / 687.0;  // about 299.1
  const auto ring = Letters(CompassForm::Ring, PoleCase::None, 18);
  ASSERT_EQ(ring.size(), 4u);
  // N above, E right, S below, W left.
  EXPECT_DOUBLE_EQ(ring[0].x, 344);
  // N stands 12 px above the ring's top: 342 - 299.1 - 12 is about 30.9. Its x, 344, and E's and
  // W's y, 348, are the centre moved by 6.
  EXPECT_DOUBLE_EQ(ring[0].y, 342 - r - 12);
  EXPECT_DOUBLE_EQ(ring[1].x, 350 + r + 6);
  EXPECT_DOUBLE_EQ(ring[1].y, 348);
  EXPECT_DOUBLE_EQ(ring[2].x, 344);
  // S and W sit one text size, 18, beyond the ring: 342 + 299.1 + 18 = 659.1 and 350 - 299.1 - 18
  // = 32.9.
  EXPECT_NEAR(ring[2].y, 659.1, 0.05);
  EXPECT_NEAR(ring[3].x, 32.9, 0.05);
  EXPECT_DOUBLE_EQ(ring[3].y, 348);

  // The horizon form reuses the ring's places: W's and E's x for its ends, and N's y for Z.
  const auto horizon = Letters(CompassForm::HorizonNorthSouth, PoleCase::South);
  ASSERT_EQ(horizon.size(), 3u);
  EXPECT_DOUBLE_EQ(horizon[0].x, ring[3].x);  // left end of the horizon
  EXPECT_DOUBLE_EQ(horizon[1].x, ring[1].x);  // right end
  EXPECT_DOUBLE_EQ(horizon[2].y, ring[0].y);  // "Z" where the ring puts "N"
}

}  // namespace
}  // namespace corvanel
