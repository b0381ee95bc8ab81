// Painting and recording the Earth's Orbit diagram for the tests.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "diagrams/earth_orbit/earth_orbit_diagram.h"
#include "model/solar_model.h"
#include "platform/graphics.h"

namespace corvanel {

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

namespace orbit_test {

constexpr int kW = 800;
constexpr int kH = 685;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSeasonYellow{255, 255, 0};
constexpr Rgb kSun{240, 240, 0};
constexpr Rgb kLit{245, 245, 200};
constexpr Rgb kDark{220, 220, 220};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kPoleBlue{0, 0, 255};
constexpr Rgb kSpecialBlue{100, 100, 255};
constexpr Rgb kOrangeFaceOn{255, 127, 0};
constexpr Rgb kOrangeSide{255, 120, 0};
constexpr Rgb kFooterGreen{150, 255, 150};

// The model as the window's Open handler leaves it, with the orbit tab's
// latitude set to `latitude` and its text.
inline SolarModelState OpenedModel(double latitude = 45.0, const std::string& text = "45.0ºN") {
  SolarModelState m;
  for (std::int64_t i = 1; i <= 5; ++i) {
    m.Latitude(i) = 45.0;
    m.LatitudeOut(i) = "45.0ºN";
  }
  m.Latitude(1) = latitude;
  m.LatitudeOut(1) = text;
  return m;
}

inline EarthOrbitInputs Inputs(std::int64_t day, std::int64_t view, bool special = false,
                               bool perpendicular = true) {
  EarthOrbitInputs in;
  in.Day = day;
  in.View = view;
  in.SpecialLatitudes = special;
  in.Perpendicular = perpendicular;
  return in;
}

inline QImage Paint(SolarModelState& m, const EarthOrbitInputs& in, int w = kW, int h = kH) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  Graphics g(&painter, w, h);
  DrawEarthOrbit(g, m, in);
  painter.end();
  return image;
}

inline std::vector<DrawCall> Record(SolarModelState& m, const EarthOrbitInputs& in, int w = kW,
                                    int h = kH) {
  Graphics g(nullptr, w, h);
  g.StartRecording();
  DrawEarthOrbit(g, m, in);
  return g.TakeRecording();
}

inline Rgb Pixel(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

inline const DrawCall* FindText(const std::vector<DrawCall>& calls, const std::string& text) {
  for (const DrawCall& call : calls) {
    if (call.Op == DrawOp::DrawText && call.Text == text) return &call;
  }
  return nullptr;
}

inline std::vector<const DrawCall*> Calls(const std::vector<DrawCall>& calls, DrawOp op,
                                          Rgb color) {
  std::vector<const DrawCall*> found;
  for (const DrawCall& call : calls) {
    if (call.Op == op && call.Color == color) found.push_back(&call);
  }
  return found;
}

// Index of the first call with this op and colour, or -1.
inline int IndexOf(const std::vector<DrawCall>& calls, DrawOp op, Rgb color) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Op == op && calls[i].Color == color) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace orbit_test
}  // namespace corvanel
