#include "figures.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "asset_fonts.h"
#include "drawing/graphics.h"
#include "model/solar_model.h"

namespace corvanel::assets {

namespace {

constexpr double kDtR = std::numbers::pi / 180.0;

// The figures show the Sun as the program computes it: the declination,
// the length of the day and the noon Sun angle come from the solar model,
// with its own constants.
const SolarModelState& Model() {
  static const SolarModelState model = [] {
    SolarModelState m;
    m.CalculateYearOfDeclinations();
    return m;
  }();
  return model;
}

double ModelDeclination(int day) { return Model().yDec(day); }

constexpr Rgb kHorizonGreen{0, 170, 0};
constexpr Rgb kZenithMagenta{210, 0, 210};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kNote{100, 100, 100};
constexpr Rgb kJune{225, 110, 0};
constexpr Rgb kEquinox{190, 150, 0};
constexpr Rgb kDecember{40, 100, 200};

const std::string& Sans() {
  static const std::string family = SansFamily().toStdString();
  return family;
}

// A text placed by its alignment about a point: left, centred or right of
// it, and above, about or below it.
void Label(Graphics& g, const QPointF& at, const QString& text, double px, Rgb color,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
  g.SetTextFont(Sans());
  g.SetTextSize(px);
  g.SetBold(bold);
  g.SetForeColor(color);
  g.SetLineStyle(StrokeStyle::Solid);
  const std::string utf8 = text.toStdString();
  const double width = g.StringWidth(utf8);
  const double ascent = g.TextAscent();
  const double descent = g.TextDescent();
  double x = at.x();
  if (align & Qt::AlignHCenter) x -= width / 2;
  if (align & Qt::AlignRight) x -= width;
  double y = at.y() + (ascent - descent) / 2;
  if (align & Qt::AlignTop) y = at.y() + ascent;
  if (align & Qt::AlignBottom) y = at.y() - descent;
  g.DrawText(utf8, x, y);
}

void Pen(Graphics& g, Rgb color, double width, StrokeStyle style = StrokeStyle::Solid,
         StrokeCap cap = StrokeCap::Square) {
  g.SetForeColor(color);
  g.SetPenWidth(width);
  g.SetLineStyle(style);
  g.SetLineCap(cap);
}

// Points as x1, y1, x2, y2, ... for DrawCurve and FillCurve.
using Points = std::vector<double>;

void Add(Points& points, const QPointF& p) {
  points.push_back(p.x());
  points.push_back(p.y());
}

void Line(Graphics& g, const QPointF& a, const QPointF& b) {
  const double xy[] = {a.x(), a.y(), b.x(), b.y()};
  g.DrawCurve(xy);
}

// The points of an arc of the oval about c: angles in degrees from 3
// o'clock, counter-clockwise, a point at least every half degree.
void AddArc(Points& points, const QPointF& c, double rx, double ry, double startDeg,
            double spanDeg) {
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(spanDeg) * 2)));
  for (int i = 0; i <= steps; ++i) {
    const double a = (startDeg + spanDeg * i / steps) * kDtR;
    Add(points, {c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)});
  }
}

void Arc(Graphics& g, const QPointF& c, double r, double startDeg, double spanDeg) {
  Points points;
  AddArc(points, c, r, r, startDeg, spanDeg);
  g.DrawCurve(points);
}

// A slice of the disc about c, in the fore colour.
void Pie(Graphics& g, const QPointF& c, double r, double startDeg, double spanDeg) {
  Points points;
  Add(points, c);
  AddArc(points, c, r, r, startDeg, spanDeg);
  g.FillCurve(points);
}

// The part of the disc about c cut off by the chord between the arc's ends.
void Chord(Graphics& g, const QPointF& c, double r, double startDeg, double spanDeg) {
  Points points;
  AddArc(points, c, r, r, startDeg, spanDeg);
  g.FillCurve(points);
}

void Triangle(Graphics& g, const QPointF& a, const QPointF& b, const QPointF& c) {
  const double xy[] = {a.x(), a.y(), b.x(), b.y(), c.x(), c.y()};
  g.FillCurve(xy);
}

QRectF Around(const QPointF& c, double rx, double ry) {
  return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry};
}

void Disc(Graphics& g, const QPointF& c, double r, Rgb fill) {
  const QRectF box = Around(c, r, r);
  g.SetForeColor(fill);
  g.FillOval(box.x(), box.y(), box.width(), box.height());
}

// An outline centred on the oval of radii rx, ry about c: the drawing
// context lays an outline inside its rectangle, so the rectangle reaches
// half a pen width beyond.
void Ring(Graphics& g, const QPointF& c, double rx, double ry, Rgb color, double width) {
  const QRectF box = Around(c, rx + width / 2, ry + width / 2);
  Pen(g, color, width);
  g.DrawOval(box.x(), box.y(), box.width(), box.height());
}

// A disc with its outline centred on its edge.
void Dot(Graphics& g, const QPointF& c, double r, Rgb fill, Rgb outline, double width) {
  const QRectF box = Around(c, r + width / 2, r + width / 2);
  g.SetForeColor(fill);
  g.FillOval(box.x(), box.y(), box.width(), box.height());
  Pen(g, outline, width);
  g.DrawOval(box.x(), box.y(), box.width(), box.height());
}

QPointF OnDial(const QPointF& c, double r, double fromZenithDeg) {
  return {c.x() + r * std::sin(fromZenithDeg * kDtR), c.y() - r * std::cos(fromZenithDeg * kDtR)};
}

// The sky cut along the meridian at 40 deg N, looking east: the Sun's daily
// circles of the solstices and equinoxes are seen edge-on.
void DrawSkyDial(Graphics& g) {
  const QPointF c(330, 330);
  const double r = 240;
  const double lat = 40;
  g.SetForeColor({222, 236, 255});
  Pie(g, c, r, 0, 180);
  g.SetForeColor({232, 238, 222});
  Pie(g, c, r, 180, 180);
  Ring(g, c, r, r, {150, 160, 180}, 2);

  Pen(g, kHorizonGreen, 5);
  Line(g, {c.x() - r - 30, c.y()}, {c.x() + r + 30, c.y()});
  Label(g, {c.x() - r - 40, c.y()}, "N", 30, kInk, Qt::AlignRight | Qt::AlignVCenter, true);
  Label(g, {c.x() + r + 40, c.y()}, "S", 30, kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
  Label(g, {c.x() + r - 10, c.y() + 8}, "horizon", 20, kHorizonGreen,
        Qt::AlignRight | Qt::AlignTop);

  Pen(g, kZenithMagenta, 3, StrokeStyle::Dashed);
  Line(g, c, {c.x(), c.y() - r - 20});
  Label(g, {c.x(), c.y() - r - 26}, "zenith", 22, kZenithMagenta,
        Qt::AlignHCenter | Qt::AlignBottom);

  // The axis of the sky points at the celestial pole, as high as the latitude.
  const QPointF pole = OnDial(c, r + 10, -(90 - lat));
  Pen(g, kNote, 2, StrokeStyle::DashDotted);
  Line(g, OnDial(c, r + 10, 180 - (90 - lat)), pole);
  Label(g, pole + QPointF(-6, -14), "celestial pole", 20, kNote, Qt::AlignRight | Qt::AlignBottom);
  Pen(g, kNote, 2);
  Arc(g, c, 90, 180, -lat);
  Label(g, {c.x() - 100, c.y() - 34}, "40°", 20, kNote, Qt::AlignRight | Qt::AlignVCenter);

  struct Circle {
    double dec;
    Rgb color;
    QString name;
  };
  const Circle circles[] = {{23.5, kJune, "June solstice, δ = +23.5°"},
                            {0.0, kEquinox, "equinoxes, δ = 0°"},
                            {-23.5, kDecember, "December solstice, δ = −23.5°"}};
  for (const Circle& circle : circles) {
    const QPointF noon = OnDial(c, r, lat - circle.dec);
    const QPointF midnight = OnDial(c, r, lat + 180 + circle.dec);
    const QPointF mid = (noon + midnight) / 2;
    // Where the chord meets the horizon: sunrise and sunset seen edge-on.
    const double t = (noon.y() - c.y()) / (noon.y() - midnight.y());
    const QPointF rise = noon + (midnight - noon) * t;
    Pen(g, circle.color, 5, StrokeStyle::Solid, StrokeCap::Round);
    Line(g, noon, rise);
    Pen(g, {150, 150, 150}, 3, StrokeStyle::Dashed, StrokeCap::Round);
    Line(g, rise, midnight);
    // Hourly Suns: hour h from noon lies at cos(15 h) along the half chord.
    for (int hour = 0; hour <= 12; ++hour) {
      const QPointF at = mid + (noon - mid) * std::cos(hour * 15.0 * kDtR);
      const bool up = at.y() < c.y() - 0.5;
      Dot(g, at, 8, up ? Rgb{255, 230, 60} : Rgb{200, 200, 200},
          up ? circle.color : Rgb{130, 130, 130}, 1.5);
    }
    const double noonAngle = Model().CalculateLocalNoonSunAngle(lat, circle.dec);
    Label(g, noon + QPointF(18, -10), QString("noon %1°").arg(noonAngle, 0, 'f', 1), 20,
          circle.color, Qt::AlignLeft | Qt::AlignBottom, true);
  }
  // Title at the top right, legend at the bottom right, clear of the dial.
  Label(g, {640, 40}, "Latitude 40°N", 24, kInk, Qt::AlignLeft, true);
  Label(g, {640, 70}, "looking east: north left, south right", 19, kNote);
  const double x = 640;
  double y = 420;
  for (const Circle& circle : circles) {
    Pen(g, circle.color, 6, StrokeStyle::Solid, StrokeCap::Round);
    Line(g, {x, y}, {x + 36, y});
    Label(g, {x + 48, y}, circle.name, 18, kInk);
    y += 34;
  }
  Pen(g, {150, 150, 150}, 3, StrokeStyle::Dashed);
  Line(g, {x, y}, {x + 36, y});
  Label(g, {x + 48, y}, "below the horizon (night)", 18, kInk);
  y += 34;
  Dot(g, {x + 18, y}, 8, {255, 230, 60}, kJune, 1.5);
  Label(g, {x + 48, y}, "the Sun, once an hour", 18, kInk);
}

// One declination circle seen face-on: 24 hours, 15 degrees apart, cut by
// the horizon at sunrise and sunset (40 deg N, June solstice).
void DrawHourCircle(Graphics& g) {
  const QPointF c(250, 290);
  const double r = 190;
  const double lat = 40;
  const double dec = 23.5;
  // Sunrise and sunset stand this many degrees either side of noon.
  const double h0 = Model().CalculateHoursOfDaylight(lat, dec) * 15.0 / 2.0;
  // Hour angle H from noon at the top, afternoon to the right.
  auto at = [&](double hDeg, double radius) {
    return QPointF(c.x() + radius * std::sin(hDeg * kDtR), c.y() - radius * std::cos(hDeg * kDtR));
  };
  // Arcs start at 3 o'clock and run counter-clockwise, in sixteenths of a
  // degree as the figure has always been drawn.
  auto arcAngle = [](double deg) { return static_cast<double>(std::lround(deg * 16)) / 16; };
  const double dayStart = arcAngle(90 - h0);
  const double daySpan = arcAngle(2 * h0);
  const double nightSpan = -arcAngle(360 - 2 * h0);
  g.SetForeColor({255, 244, 190});
  Chord(g, c, r, dayStart, daySpan);
  g.SetForeColor({226, 228, 236});
  Chord(g, c, r, dayStart, nightSpan);
  Pen(g, {235, 170, 0}, 6);
  Arc(g, c, r, dayStart, daySpan);
  Pen(g, {150, 150, 160}, 4, StrokeStyle::Dashed);
  Arc(g, c, r, dayStart, nightSpan);

  const double horizonY = c.y() - r * std::cos(h0 * kDtR);
  Pen(g, kHorizonGreen, 4);
  Line(g, {c.x() - r - 40, horizonY}, {c.x() + r + 40, horizonY});
  Label(g, {c.x() + r + 46, horizonY}, "horizon", 20, kHorizonGreen);

  // The 15-degree wedge of one hour, tinted over the circle.
  Points wedge;
  Add(wedge, c);
  AddArc(wedge, c, r, r, 90, -15);
  g.SetForeColor({255, 160, 40});
  g.SetOpacity(90.0 / 255.0);
  g.FillCurve(wedge);
  g.SetOpacity(1.0);
  Add(wedge, c);
  Pen(g, kJune, 2);
  g.DrawCurve(wedge);
  Pen(g, kNote, 1.5, StrokeStyle::Dotted);
  Line(g, c, at(h0, r));
  Line(g, c, at(-h0, r));
  Label(g, at(7.5, r * 0.55), "15°", 20, kJune, Qt::AlignHCenter | Qt::AlignVCenter, true);

  for (int hour = 0; hour < 24; ++hour) {
    const double hDeg = (hour - 12) * 15.0;
    const double norm = std::fmod(std::abs(hDeg), 360.0);
    const bool up = std::min(norm, 360 - norm) < h0;
    Dot(g, at(hDeg, r), 10, up ? Rgb{255, 225, 50} : Rgb{205, 205, 210},
        up ? kJune : Rgb{130, 130, 130}, 1.5);
    Label(g, at(hDeg, r + 32), QString::number(hour), 20, up ? kInk : kNote,
          Qt::AlignHCenter | Qt::AlignVCenter, hour == 12);
  }
  Dot(g, c, 4, kInk, kInk, 1.5);

  const double sunrise = 12 - h0 / 15;
  auto clock = [](double hours) {
    const int minutes = static_cast<int>(std::lround(hours * 60));
    return QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
  };
  double y = 70;
  const double x = 560;
  Label(g, {x, y}, "Latitude 40°N, June solstice", 23, kInk, Qt::AlignLeft, true);
  y += 30;
  Label(g, {x, y}, "declination +23.5°", 19, kNote);
  y += 50;
  const QString lines[] = {
      "1 hour of turning = 360° ÷ 24 = 15°",
      QString("horizon crossings: %1° before").arg(h0, 0, 'f', 1),
      QString("and %1° after noon").arg(h0, 0, 'f', 1),
      QString("daylight = 2 × %1° ÷ 15° = %2 h").arg(h0, 0, 'f', 1).arg(2 * h0 / 15, 0, 'f', 1),
      QString("sunrise ≈ %1, sunset ≈ %2").arg(clock(sunrise), clock(24 - sunrise)),
      "(local solar time; noon at the top)"};
  for (const QString& line : lines) {
    Label(g, {x, y}, line, 19, line.startsWith('(') ? kNote : kInk);
    y += 34;
  }
}

// The same beam of sunlight on level ground, high and low.
void DrawBeamSpread(Graphics& g) {
  const double ground = 380;
  const double beam = 130;
  auto panel = [&](double x0, double angleDeg, const QString& title, const QString& note) {
    const double a = angleDeg * kDtR;
    const double spread = beam / std::sin(a);
    const QPointF dir(std::cos(a), std::sin(a));  // travel direction, y down
    const QPointF endA(x0 + 230 - spread / 2, ground);
    const QPointF endB(x0 + 230 + spread / 2, ground);
    // Cut the beam square to its rays, so its width shows.
    const double back = 300;
    const QPointF startA = endA - dir * back;
    const QPointF startB = endB - dir * (back + spread * std::cos(a));
    Points band;
    for (const QPointF& corner : {startA, startB, endB, endA}) Add(band, corner);
    g.SetForeColor({255, 228, 80});
    g.SetOpacity(150.0 / 255.0);
    g.FillCurve(band);
    g.SetOpacity(1.0);
    for (int i = 0; i <= 4; ++i) {
      const QPointF s = startA + (startB - startA) * (i / 4.0);
      const QPointF e = endA + (endB - endA) * (i / 4.0);
      Pen(g, {230, 170, 0}, 2.5);
      Line(g, s, e);
      // The head, filled and outlined in the ray's pen.
      const QPointF head = e - dir * 18;
      const QPointF side(-dir.y() * 7, dir.x() * 7);
      // The outline starts and ends mid-base, so the tip is a join.
      Points tip;
      for (const QPointF& corner : {head, head + side, e, head - side, head}) Add(tip, corner);
      g.FillCurve(tip);
      g.DrawCurve(tip);
    }
    Pen(g, {120, 90, 50}, 6);
    Line(g, {x0, ground}, {x0 + 460, ground});
    Pen(g, {220, 60, 30}, 9, StrokeStyle::Solid, StrokeCap::Flat);
    Line(g, endA + QPointF(0, 10), endB + QPointF(0, 10));
    Label(g, {x0 + 230, ground + 30}, note, 20, kInk, Qt::AlignHCenter | Qt::AlignTop);
    Label(g, {x0 + 230, 16}, title, 24, kInk, Qt::AlignHCenter | Qt::AlignTop, true);
    if (angleDeg < 89) {
      Pen(g, kZenithMagenta, 2.5);
      const double rr = 70;
      Arc(g, {endA.x(), ground}, rr, 180, -static_cast<int>(angleDeg * 16) / 16.0);
      Label(g, endA + QPointF(-rr - 12, -24), QString("%1°").arg(angleDeg), 20, kZenithMagenta,
            Qt::AlignRight | Qt::AlignVCenter, true);
    }
  };
  panel(20, 90, "Sun angle 90°", "beam lands on 1 unit of ground: 100%");
  panel(520, 30, "Sun angle 30°", "same beam on 2 units: 50% each (sin 30° = 0.5)");
}

// The Earth around the Sun, seen obliquely: the axis keeps its direction in
// space, so each hemisphere leans toward the Sun for half of the year.
// The Sun's disc about c, bright at its heart and deepening to orange at
// its rim: rings of a quarter unit, each in the colour of its distance.
void SunDisc(Graphics& g, const QPointF& c, double r) {
  struct Stop {
    double at;  // distance from the centre as a fraction of the glow's reach
    Rgb color;
  };
  constexpr double kReach = 50;
  constexpr Stop kStops[] = {{0.0, {255, 250, 170}}, {0.7, {255, 205, 40}}, {1.0, {245, 150, 20}}};
  auto colorAt = [&](double t) {
    std::size_t k = 1;
    while (k + 1 < std::size(kStops) && t > kStops[k].at) ++k;
    const Stop& a = kStops[k - 1];
    const Stop& b = kStops[k];
    const double f = std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0);
    auto mix = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return Rgb{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b)};
  };
  constexpr double kStep = 0.25;
  for (double ring = r; ring > 0; ring -= kStep) Disc(g, c, ring, colorAt(ring / kReach));
}

void DrawSeasonsOrbit(Graphics& g) {
  const QPointF c(500, 340);
  const double rx = 320;
  const double ry = 150;
  Ring(g, c, rx, ry, {150, 160, 180}, 2.5);
  // Arrows show the direction of travel: counter-clockwise seen from the north.
  for (double deg : {45.0, 135.0, 225.0, 315.0}) {
    const double t = deg * kDtR;
    const QPointF at(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
    QPointF dir(-rx * std::sin(t), -ry * std::cos(t));
    dir /= std::hypot(dir.x(), dir.y());
    const QPointF side(-dir.y() * 9, dir.x() * 9);
    g.SetForeColor({150, 160, 180});
    Triangle(g, at + dir * 14, at - dir * 10 + side, at - dir * 10 - side);
  }
  SunDisc(g, c, 44);
  Label(g, c + QPointF(0, 62), "Sun", 22, kInk, Qt::AlignHCenter | Qt::AlignVCenter, true);

  struct Place {
    double deg;
    QString title;
    QString note;
    QPointF label;  // where the two lines of text start
    Qt::Alignment align;
  };
  const Place places[] = {
      {90,
       "March equinox, about Mar 20",
       "neither pole leans toward the Sun",
       {500, 70},
       Qt::AlignHCenter},
      {180,
       "June solstice, about Jun 21",
       "North Pole leans toward the Sun",
       {10, 24},
       Qt::AlignLeft},
      {270,
       "September equinox, about Sep 22",
       "neither pole leans toward the Sun",
       {500, 548},
       Qt::AlignHCenter},
      {0,
       "December solstice, about Dec 21",
       "South Pole leans toward the Sun",
       {990, 24},
       Qt::AlignRight},
  };
  const double er = 32;
  const double tilt = 23.5 * kDtR;
  const QPointF axis(std::sin(tilt), -std::cos(tilt));  // north end, leaning right
  for (const Place& place : places) {
    const double t = place.deg * kDtR;
    const QPointF e(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
    // Labels in the corners point at their Earth.
    if (!(place.align & Qt::AlignHCenter)) {
      Pen(g, {170, 170, 180}, 1.5, StrokeStyle::Dotted);
      Line(g, {e.x(), place.label.y() + 62}, e - QPointF(0, er + 44));
    }
    QPointF toSun = c - e;
    toSun /= std::hypot(toSun.x(), toSun.y());
    const double sunDeg = std::atan2(-toSun.y(), toSun.x()) / kDtR;
    Disc(g, e, er, {70, 84, 120});
    g.SetForeColor({250, 248, 205});
    Pie(g, e, er, static_cast<double>(std::lround((sunDeg - 90) * 16)) / 16, 180);
    Ring(g, e, er, er, {60, 60, 70}, 1.5);
    const QPointF across(-axis.y(), axis.x());
    Pen(g, {40, 120, 40}, 2, StrokeStyle::Dashed);
    Line(g, e - across * er, e + across * er);
    Pen(g, {230, 0, 0}, 3.5, StrokeStyle::Solid, StrokeCap::Round);
    Line(g, e - axis * (er + 14), e + axis * (er + 14));
    Label(g, e + axis * (er + 26), "N", 17, {200, 0, 0}, Qt::AlignHCenter | Qt::AlignVCenter, true);
    Label(g, place.label, place.title, 20, kInk, place.align | Qt::AlignTop, true);
    Label(g, place.label + QPointF(0, 28), place.note, 17, kNote, place.align | Qt::AlignTop);
  }
}

void DrawDeclinationYear(Graphics& g) {
  const QRectF plot(120, 40, 820, 360);
  const double lo = -30;
  const double hi = 30;
  auto px = [&](double day) { return plot.left() + (day - 1) / 364.0 * plot.width(); };
  auto py = [&](double dec) { return plot.bottom() - (dec - lo) / (hi - lo) * plot.height(); };
  // The model's month starts, closed by the day after the year.
  std::array<std::int64_t, 13> starts{};
  std::copy(kMonthStartDays.begin(), kMonthStartDays.end(), starts.begin());
  starts.back() = 366;
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 0; m < 12; ++m) {
    if (m % 2 == 0) {
      g.SetForeColor({240, 250, 240});
      g.FillRect(px(starts[m]), plot.top(), px(starts[m + 1]) - px(starts[m]), plot.height());
    }
    Label(g, {(px(starts[m]) + px(starts[m + 1])) / 2, plot.bottom() + 12}, months[m], 19, kInk,
          Qt::AlignHCenter | Qt::AlignTop);
  }
  // The frame's stroke centred on the plot's edges: the drawing context
  // lays it inside the rectangle given.
  Pen(g, {190, 190, 190}, 1);
  g.DrawRect(plot.left() - 0.5, plot.top() - 0.5, plot.width() + 1, plot.height() + 1);
  for (int dec = -30; dec <= 30; dec += 10) {
    Pen(g, {215, 215, 215}, 1);
    Line(g, {plot.left(), py(dec)}, {plot.right(), py(dec)});
    Label(g, {plot.left() - 10, py(dec)}, QString("%1°").arg(dec), 18, kNote,
          Qt::AlignRight | Qt::AlignVCenter);
  }
  Pen(g, {120, 120, 120}, 1.5, StrokeStyle::Dashed);
  for (double dec : {23.5, -23.5}) {
    Line(g, {plot.left(), py(dec)}, {plot.right(), py(dec)});
  }
  Pen(g, {120, 120, 120}, 1.5);
  Line(g, {plot.left(), py(0)}, {plot.right(), py(0)});
  Label(g, {plot.left() + 8, py(23.5) - 14}, "Tropic of Cancer, 23.5°N", 17, kNote);
  Label(g, {plot.left() + 8, py(0) - 14}, "Equator, 0°", 17, kNote);
  Label(g, {px(172), py(-23.5) - 14}, "Tropic of Capricorn, 23.5°S", 17, kNote,
        Qt::AlignHCenter | Qt::AlignVCenter);

  Points curve;
  for (int day = 1; day <= 365; ++day) Add(curve, {px(day), py(ModelDeclination(day))});
  Pen(g, kZenithMagenta, 4);
  g.DrawCurve(curve);
  struct Event {
    int day;
    QString text;
    bool above;
  };
  const Event events[] = {
      {80, "Mar 21", false}, {172, "Jun 21", true}, {265, "Sep 22", false}, {355, "Dec 21", true}};
  for (const Event& event : events) {
    const QPointF at(px(event.day), py(ModelDeclination(event.day)));
    Dot(g, at, 8, {255, 230, 60}, kInk, 1.5);
    if (event.above) {
      Label(g, at + QPointF(0, -14), event.text, 18, kInk, Qt::AlignHCenter | Qt::AlignBottom,
            true);
    } else {
      Label(g, at + QPointF(14, 12), event.text, 18, kInk, Qt::AlignLeft | Qt::AlignTop, true);
    }
  }
  // The axis title reads upwards, centred on the plot's middle height and
  // on x = 36: its baseline lies half the text's height right of that.
  TextShape title{"Sun’s declination", Sans(), 20, kInk, -std::numbers::pi / 2, true};
  g.SetTextFont(Sans());
  g.SetTextSize(20);
  g.SetBold(true);
  g.DrawShape(title, 36 + (g.TextAscent() - g.TextDescent()) / 2, plot.center().y());
}

// A slice through the Earth at noon on the June solstice: parallel sunbeams,
// the observer's horizon and zenith, and the noon Sun angle at 40 deg N.
void DrawNoonAngle(Graphics& g) {
  const QPointF c(300, 270);
  const double r = 200;
  const double tilt = 23.5;
  const double lat = 40;
  auto onEarth = [&](double mathDeg, double radius) {
    return QPointF(c.x() + radius * std::cos(mathDeg * kDtR),
                   c.y() - radius * std::sin(mathDeg * kDtR));
  };
  Disc(g, c, r, {205, 208, 218});
  g.SetForeColor({250, 248, 205});
  Pie(g, c, r, -90, 180);
  Ring(g, c, r, r, {90, 90, 100}, 2);
  const double obsDeg = lat - tilt;  // the observer's direction from the centre
  const QPointF obs = onEarth(obsDeg, r);
  // Sunbeams arrive from the right, all parallel; one of them reaches the observer.
  const double gap = 95;
  for (int i = -1; i <= 2; ++i) {
    const double dy = obs.y() - c.y() + i * gap;
    const QPointF end(c.x() + std::sqrt(r * r - dy * dy) + 4, c.y() + dy);
    Pen(g, {235, 170, 0}, 3);
    Line(g, {980, end.y()}, end);
    Triangle(g, end, end + QPointF(18, -7), end + QPointF(18, 7));
  }
  Label(g, {980, obs.y() - gap - 26}, "sunlight from the Sun", 20, {200, 140, 0},
        Qt::AlignRight | Qt::AlignVCenter, true);
  // Axis tilted 23.5 deg toward the Sun; equator at right angles to it.
  Pen(g, {230, 0, 0}, 4, StrokeStyle::Solid, StrokeCap::Round);
  Line(g, onEarth(90 - tilt, r + 36), onEarth(270 - tilt, r + 36));
  Label(g, onEarth(90 - tilt, r + 56), "N", 22, {200, 0, 0}, Qt::AlignHCenter | Qt::AlignVCenter,
        true);
  Pen(g, {40, 120, 40}, 2.5, StrokeStyle::Dashed);
  Line(g, onEarth(-tilt, r), onEarth(180 - tilt, r));
  Label(g, onEarth(180 - tilt, r + 12), "equator", 19, {40, 120, 40},
        Qt::AlignRight | Qt::AlignVCenter);
  // The subsolar point: the Sun straight overhead at 23.5 deg N.
  Dot(g, onEarth(0, r), 8, {255, 200, 0}, kInk, 1.5);

  const QPointF up = onEarth(obsDeg, 1) - c;
  const QPointF downSun = onEarth(obsDeg - 90, 1) - c;  // along the horizon, toward the Sun side
  Pen(g, kHorizonGreen, 4);
  Line(g, obs - downSun * 170, obs + downSun * 150);
  Label(g, obs - downSun * 170 + QPointF(10, 0), "horizon", 18, kHorizonGreen,
        Qt::AlignLeft | Qt::AlignVCenter);
  Pen(g, kZenithMagenta, 3, StrokeStyle::Dashed);
  Line(g, obs, obs + up * 160);
  Label(g, obs + up * 172 + QPointF(0, -4), "zenith of an observer at 40°N", 18, kZenithMagenta,
        Qt::AlignLeft | Qt::AlignBottom);
  Dot(g, obs, 6, kInk, kInk, 1.5);
  // The angle between the horizon and the sunbeam.
  const double sunAngle = Model().CalculateLocalNoonSunAngle(lat, tilt);
  const double ar = 70;
  Pen(g, kZenithMagenta, 3);
  Arc(g, obs, ar, static_cast<double>(std::lround((obsDeg - 90) * 16)) / 16,
      static_cast<double>(std::lround(sunAngle * 16)) / 16);
  const double mid = (obsDeg - 90 + sunAngle / 2) * kDtR;
  Label(g, obs + QPointF(std::cos(mid), -std::sin(mid)) * (ar + 34),
        QString("%1°").arg(sunAngle, 0, 'f', 1), 20, kZenithMagenta,
        Qt::AlignHCenter | Qt::AlignVCenter, true);
  Label(g, {560, c.y() + r + 10},
        QString("noon Sun angle = 90° − (40° − 23.5°) = %1°").arg(sunAngle, 0, 'f', 1), 20,
        kZenithMagenta, Qt::AlignHCenter | Qt::AlignVCenter, true);
}

}  // namespace

const FigureEntry kFigures[] = {
    {"sky-dial", 620, DrawSkyDial},
    {"hour-circle", 560, DrawHourCircle},
    {"beam-spread", 460, DrawBeamSpread},
    {"seasons-orbit", 610, DrawSeasonsOrbit},
    {"declination-year", 460, DrawDeclinationYear},
    {"noon-angle", 500, DrawNoonAngle},
};

const FigureEntry* FindFigure(const QString& name) {
  for (const FigureEntry& entry : kFigures) {
    if (name == QLatin1String(entry.name)) return &entry;
  }
  return nullptr;
}
}  // namespace corvanel::assets
