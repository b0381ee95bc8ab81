// What every diagram's tests need: paint a diagram into an image or a
// recording, read a pixel's colour, and find the calls that drew a text or
// a shape in a colour.
#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/graphics.h"
#include "model/solar_model.h"
#include "model/tab_numbers.h"

namespace corvanel {

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

namespace diagram_test {

// The model as the window's Open handler leaves it, with one tab's latitude
// set to `latitude` and its text.
inline SolarModelState OpenedModelAt(std::int64_t tab = kEarthOrbitTab, double latitude = 45.0,
                                     const std::string& text = "45.0°N") {
  SolarModelState m;
  for (const TabNumber i : kLatitudeTabs) {
    m.Latitude(i) = 45.0;
    m.LatitudeOut(i) = "45.0°N";
  }
  m.Latitude(tab) = latitude;
  m.LatitudeOut(tab) = text;
  return m;
}

// Paints draw(g) into a w x h image filled white first, as a canvas paints.
template <typename DrawFn>
QImage PaintImage(int w, int h, DrawFn&& draw) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    // The context paints what it holds back when it ends, before the
    // painter does.
    Graphics g(&painter, w, h);
    draw(g);
  }
  painter.end();
  return image;
}

// Records draw(g) on a w x h surface without painting anything.
template <typename DrawFn>
std::vector<DrawCall> RecordCalls(int w, int h, DrawFn&& draw) {
  Graphics g(nullptr, w, h);
  g.StartRecording();
  draw(g);
  return g.TakeRecording();
}

inline Rgb Pixel(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

// The first plain text call with this text, or null.
inline const DrawCall* FindText(const std::vector<DrawCall>& calls, const std::string& text) {
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawText && call.Text == text) return &call;
  }
  return nullptr;
}

// The first rotated text shape with this text, or null.
inline const DrawCall* FindTextShape(const std::vector<DrawCall>& calls, const std::string& text) {
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawTextShape && call.Text == text) return &call;
  }
  return nullptr;
}

// A plain text drawn at (x, y) in this colour, in "Helvetica" at this size.
inline void ExpectTextAt(const std::vector<DrawCall>& calls, const std::string& text, double x,
                         double y, Rgb color, double size) {
  const DrawCall* call = FindText(calls, text);
  ASSERT_NE(call, nullptr) << "missing text \"" << text << '"';
  EXPECT_DOUBLE_EQ(call->Coords[0], x) << text;
  EXPECT_DOUBLE_EQ(call->Coords[1], y) << text;
  EXPECT_EQ(call->Color, color) << text;
  EXPECT_EQ(call->TextFont, "Helvetica") << text;
  EXPECT_EQ(call->TextSize, size) << text;
}

// Every text drawn, plain or as a shape, in drawing order.
inline std::vector<std::string> Texts(const std::vector<DrawCall>& calls) {
  std::vector<std::string> texts;
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawText || call.Op == DrawOp::DrawTextShape) {
      texts.push_back(call.Text);
    }
  }
  return texts;
}

inline std::vector<const DrawCall*> Calls(const std::vector<DrawCall>& calls, DrawOp op) {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : calls) {
    if (call.Op == op) found.push_back(&call);
  }
  return found;
}

inline std::vector<const DrawCall*> Calls(const std::vector<DrawCall>& calls, DrawOp op,
                                          Rgb color) {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : calls) {
    if (call.Op == op && call.Color == color) found.push_back(&call);
  }
  return found;
}

// The room a recorded plain text takes on the surface: its width along
// the baseline and the font's ascent above it and descent below it,
// measured as the drawing context measures them.
struct TextBounds {
  double Left = 0.0;
  double Top = 0.0;
  double Right = 0.0;
  double Bottom = 0.0;
};

inline TextBounds BoundsOf(const DrawCall& text) {
  Graphics g(nullptr, 1, 1);
  g.SetTextFont(text.TextFont);
  g.SetTextSize(text.TextSize);
  g.SetBold(text.Bold);
  const double x = text.Coords.at(0);
  const double y = text.Coords.at(1);
  return {x, y - g.TextAscent(), x + g.StringWidth(text.Text), y + g.TextDescent()};
}

inline bool Overlap(const TextBounds& a, const TextBounds& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Where two pictures of one size first differ, for a failure's message.
inline std::string FirstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return "first at " + std::to_string(x) + ", " + std::to_string(y) + ": " +
               QColor(a.pixel(x, y)).name().toStdString() + " against " +
               QColor(b.pixel(x, y)).name().toStdString();
      }
    }
  }
  return "none";
}

// Index of the first call with this op and colour, or -1.
inline int IndexOf(const std::vector<DrawCall>& calls, DrawOp op, Rgb color) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Op == op && calls[i].Color == color) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace diagram_test
}  // namespace corvanel
