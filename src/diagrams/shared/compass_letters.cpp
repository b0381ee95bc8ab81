/*
 * Draws the direction letters around a dial and lets the labels drawn near it avoid them.
 * DrawCompassLetters writes each letter and returns its box, and a caller hands those boxes to
 * ClearOfLetters for every label it places. ClearOfLetters measures the label in the current font,
 * so it must run with the font and size the label will be drawn in.
 */
#include "diagrams/shared/compass_letters.h"

#include <algorithm>
#include <cmath>

#include "diagrams/shared/palette.h"

namespace corvanel {

using namespace palette;

namespace {

// The space left between a text moved above or below a letter and the
// letter; beside it, a blank's width keeps the two from reading as one word.
constexpr double kLineGap = 1.0;

// The inequalities are strict, so boxes that only share an edge do not count as meeting.
bool Overlap(const TextBox& a, const TextBox& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool MeetsAny(const TextBox& box, std::span<const TextBox> letters) {
  return std::any_of(letters.begin(), letters.end(),
                     [&](const TextBox& letter) { return Overlap(box, letter); });
}

}  // namespace

TextBox TextBoxAt(const Graphics& g, const std::string& text, double x, double y) {
  return {x, y - g.TextAscent(), x + g.StringWidth(text), y + g.TextDescent()};
}

std::vector<TextBox> DrawCompassLetters(Graphics& g, std::int64_t cx, std::int64_t cy, double r,
                                        CompassForm form, PoleCase pole, double textSize) {
  g.SetForeColor(kDarkGrey);
  g.SetTextSize(textSize);

  const double x = static_cast<double>(cx);
  const double y = static_cast<double>(cy);
  // The side letters share one baseline 6 pixels below the centre. The left letter starts 18
  // pixels out to leave room for its own width, the right one 6 pixels out.
  const double leftX = x - r - 18.0, rightX = x + r + 6.0, sideY = y + 6.0;
  const double topX = x - 6.0, topY = y - r - 12.0;
  const double bottomX = x - 6.0, bottomY = y + r + 18.0;

  std::vector<TextBox> boxes;
  auto letter = [&](const char* text, double lx, double ly) {
    g.DrawText(text, lx, ly);
    boxes.push_back(TextBoxAt(g, text, lx, ly));
  };

  // At a pole every horizontal direction points the same way.
  const char* poleLetter = pole == PoleCase::North ? "S" : "N";

  if (form == CompassForm::Ring) {
    // At a pole the ring gets four copies of the one letter and no other.
    if (pole != PoleCase::None) {
      letter(poleLetter, leftX, sideY);
      letter(poleLetter, rightX, sideY);
      letter(poleLetter, topX, topY);
      letter(poleLetter, bottomX, bottomY);
      return boxes;
    }
    letter("N", topX, topY);
    letter("E", rightX, sideY);
    letter("S", bottomX, bottomY);
    letter("W", leftX, sideY);
    return boxes;
  }

  // The horizon forms always add "Z" above, at a pole too; only the side letters change.
  if (pole != PoleCase::None) {
    letter(poleLetter, leftX, sideY);
    letter(poleLetter, rightX, sideY);
  } else if (form == CompassForm::HorizonNorthSouth) {
    letter("N", leftX, sideY);
    letter("S", rightX, sideY);
  } else {
    letter("W", leftX, sideY);
    letter("E", rightX, sideY);
  }
  letter("Z", topX, topY);
  return boxes;
}

OrbitPoint ClearOfLetters(const Graphics& g, const std::string& text, double x, double y,
                          std::span<const TextBox> letters, const TextBox& keepOff) {
  const TextBox box = TextBoxAt(g, text, x, y);
  // A text that meets no letter keeps its place even if it runs off the surface or over keepOff.
  if (!MeetsAny(box, letters)) return {x, y};
  // Every way out of every letter the text meets: up and down first, then
  // sideways, each the shortest first.
  const double blank = g.StringWidth(" ");
  std::vector<OrbitPoint> upDown;
  std::vector<OrbitPoint> sideways;
  for (const TextBox& l : letters) {
    if (!Overlap(box, l)) continue;
    // For example, a box with bottom 110 meeting a letter with top 100 moves by 100 - 1 - 110 =
    // -11, which leaves its bottom at 99, one pixel above the letter.
    upDown.push_back({0, l.Top - kLineGap - box.Bottom});
    upDown.push_back({0, l.Bottom + kLineGap - box.Top});
    sideways.push_back({l.Left - blank - box.Right, 0});
    sideways.push_back({l.Right + blank - box.Left, 0});
  }
  // Each move runs along one axis, so this sum is just its length. The stable sorts keep letter
  // order among equal lengths.
  const auto shorter = [](const OrbitPoint& a, const OrbitPoint& b) {
    return std::fabs(a.x) + std::fabs(a.y) < std::fabs(b.x) + std::fabs(b.y);
  };
  std::stable_sort(upDown.begin(), upDown.end(), shorter);
  std::stable_sort(sideways.begin(), sideways.end(), shorter);
  std::vector<OrbitPoint> moves = upDown;
  moves.insert(moves.end(), sideways.begin(), sideways.end());
  const auto movedBy = [&](const OrbitPoint& m) {
    return TextBox{box.Left + m.x, box.Top + m.y, box.Right + m.x, box.Bottom + m.y};
  };
  const auto onSurface = [&](const TextBox& b) {
    return b.Left >= 0 && b.Top >= 0 && b.Right <= g.Width() && b.Bottom <= g.Height();
  };
  // The first pass needs a move to clear all letters, stay off keepOff and stay on the surface.
  for (const OrbitPoint& m : moves) {
    const TextBox moved = movedBy(m);
    if (!MeetsAny(moved, letters) && !Overlap(moved, keepOff) && onSurface(moved)) {
      return {x + m.x, y + m.y};
    }
  }
  // If none does, the later conditions are dropped. If every move lands on some other letter, the
  // text stays where it was meant to be.
  for (const OrbitPoint& m : moves) {
    if (!MeetsAny(movedBy(m), letters)) return {x + m.x, y + m.y};
  }
  return {x, y};
}

}  // namespace corvanel
