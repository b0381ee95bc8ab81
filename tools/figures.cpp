#include "figures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "asset_fonts.h"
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

const QColor kHorizonGreen(0, 170, 0);
const QColor kZenithMagenta(210, 0, 210);
const QColor kInk(40, 40, 48);
const QColor kNote(100, 100, 100);
const QColor kJune(225, 110, 0);
const QColor kEquinox(190, 150, 0);
const QColor kDecember(40, 100, 200);

void Label(QPainter& p, const QPointF& at, const QString& text, double px, const QColor& color,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
  p.setFont(PixelFont(SansFamily(), px, bold));
  p.setPen(color);
  const QFontMetricsF fm(p.font());
  const double width = fm.horizontalAdvance(text);
  double x = at.x();
  if (align & Qt::AlignHCenter) x -= width / 2;
  if (align & Qt::AlignRight) x -= width;
  double y = at.y() + (fm.ascent() - fm.descent()) / 2;
  if (align & Qt::AlignTop) y = at.y() + fm.ascent();
  if (align & Qt::AlignBottom) y = at.y() - fm.descent();
  p.drawText(QPointF(x, y), text);
}

QPointF OnDial(const QPointF& c, double r, double fromZenithDeg) {
  return {c.x() + r * std::sin(fromZenithDeg * kDtR), c.y() - r * std::cos(fromZenithDeg * kDtR)};
}

// The sky cut along the meridian at 40 deg N, looking east: the Sun's daily
// circles of the solstices and equinoxes are seen edge-on.
void DrawSkyDial(QPainter& p) {
  const QPointF c(330, 330);
  const double r = 240;
  const double lat = 40;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(222, 236, 255));
  p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  p.setBrush(QColor(232, 238, 222));
  p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 160, 180), 2));
  p.drawEllipse(c, r, r);

  p.setPen(QPen(kHorizonGreen, 5));
  p.drawLine(QPointF(c.x() - r - 30, c.y()), QPointF(c.x() + r + 30, c.y()));
  Label(p, {c.x() - r - 40, c.y()}, "N", 30, kInk, Qt::AlignRight | Qt::AlignVCenter, true);
  Label(p, {c.x() + r + 40, c.y()}, "S", 30, kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
  Label(p, {c.x() + r - 10, c.y() + 8}, "horizon", 20, kHorizonGreen,
        Qt::AlignRight | Qt::AlignTop);

  p.setPen(QPen(kZenithMagenta, 3, Qt::DashLine));
  p.drawLine(c, QPointF(c.x(), c.y() - r - 20));
  Label(p, {c.x(), c.y() - r - 26}, "zenith", 22, kZenithMagenta,
        Qt::AlignHCenter | Qt::AlignBottom);

  // The axis of the sky points at the celestial pole, as high as the latitude.
  const QPointF pole = OnDial(c, r + 10, -(90 - lat));
  p.setPen(QPen(kNote, 2, Qt::DashDotLine));
  p.drawLine(OnDial(c, r + 10, 180 - (90 - lat)), pole);
  Label(p, pole + QPointF(-6, -14), "celestial pole", 20, kNote, Qt::AlignRight | Qt::AlignBottom);
  p.setPen(QPen(kNote, 2));
  p.drawArc(QRectF(c.x() - 90, c.y() - 90, 180, 180), 180 * 16, -static_cast<int>(lat * 16));
  Label(p, {c.x() - 100, c.y() - 34}, "40°", 20, kNote, Qt::AlignRight | Qt::AlignVCenter);

  struct Circle {
    double dec;
    QColor color;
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
    p.setPen(QPen(circle.color, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(noon, rise);
    p.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(rise, midnight);
    // Hourly Suns: hour h from noon lies at cos(15 h) along the half chord.
    for (int hour = 0; hour <= 12; ++hour) {
      const QPointF at = mid + (noon - mid) * std::cos(hour * 15.0 * kDtR);
      const bool up = at.y() < c.y() - 0.5;
      p.setPen(QPen(up ? circle.color : QColor(130, 130, 130), 1.5));
      p.setBrush(up ? QColor(255, 230, 60) : QColor(200, 200, 200));
      p.drawEllipse(at, 8, 8);
    }
    p.setBrush(Qt::NoBrush);
    const double noonAngle = Model().CalculateLocalNoonSunAngle(lat, circle.dec);
    Label(p, noon + QPointF(18, -10), QString("noon %1°").arg(noonAngle, 0, 'f', 1), 20,
          circle.color, Qt::AlignLeft | Qt::AlignBottom, true);
  }
  // Title at the top right, legend at the bottom right, clear of the dial.
  Label(p, {640, 40}, "Latitude 40°N", 24, kInk, Qt::AlignLeft, true);
  Label(p, {640, 70}, "looking east: north left, south right", 19, kNote);
  const double x = 640;
  double y = 420;
  for (const Circle& circle : circles) {
    p.setPen(QPen(circle.color, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + 36, y));
    Label(p, {x + 48, y}, circle.name, 18, kInk);
    y += 34;
  }
  p.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine));
  p.drawLine(QPointF(x, y), QPointF(x + 36, y));
  Label(p, {x + 48, y}, "below the horizon (night)", 18, kInk);
  y += 34;
  p.setPen(QPen(kJune, 1.5));
  p.setBrush(QColor(255, 230, 60));
  p.drawEllipse(QPointF(x + 18, y), 8, 8);
  p.setBrush(Qt::NoBrush);
  Label(p, {x + 48, y}, "the Sun, once an hour", 18, kInk);
}

// One declination circle seen face-on: 24 hours, 15 degrees apart, cut by
// the horizon at sunrise and sunset (40 deg N, June solstice).
void DrawHourCircle(QPainter& p) {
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
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  // Qt's arcs start at 3 o'clock and run counter-clockwise.
  auto qtAngle = [](double hDeg) { return static_cast<int>(std::lround((90 - hDeg) * 16)); };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 244, 190));
  p.drawChord(box, qtAngle(h0), static_cast<int>(std::lround(2 * h0 * 16)));
  p.setBrush(QColor(226, 228, 236));
  p.drawChord(box, qtAngle(h0), -static_cast<int>(std::lround((360 - 2 * h0) * 16)));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(235, 170, 0), 6));
  p.drawArc(box, qtAngle(h0), static_cast<int>(std::lround(2 * h0 * 16)));
  p.setPen(QPen(QColor(150, 150, 160), 4, Qt::DashLine));
  p.drawArc(box, qtAngle(h0), -static_cast<int>(std::lround((360 - 2 * h0) * 16)));

  const double horizonY = c.y() - r * std::cos(h0 * kDtR);
  p.setPen(QPen(kHorizonGreen, 4));
  p.drawLine(QPointF(c.x() - r - 40, horizonY), QPointF(c.x() + r + 40, horizonY));
  Label(p, {c.x() + r + 46, horizonY}, "horizon", 20, kHorizonGreen);

  // The 15-degree wedge of one hour.
  QPainterPath wedge;
  wedge.moveTo(c);
  wedge.arcTo(box, 90, -15);
  wedge.closeSubpath();
  p.setPen(QPen(kJune, 2));
  p.setBrush(QColor(255, 160, 40, 90));
  p.drawPath(wedge);
  p.setPen(QPen(kNote, 1.5, Qt::DotLine));
  p.drawLine(c, at(h0, r));
  p.drawLine(c, at(-h0, r));
  Label(p, at(7.5, r * 0.55), "15°", 20, kJune, Qt::AlignHCenter | Qt::AlignVCenter, true);

  for (int hour = 0; hour < 24; ++hour) {
    const double hDeg = (hour - 12) * 15.0;
    const double norm = std::fmod(std::abs(hDeg), 360.0);
    const bool up = std::min(norm, 360 - norm) < h0;
    p.setPen(QPen(up ? kJune : QColor(130, 130, 130), 1.5));
    p.setBrush(up ? QColor(255, 225, 50) : QColor(205, 205, 210));
    p.drawEllipse(at(hDeg, r), 10, 10);
    Label(p, at(hDeg, r + 32), QString::number(hour), 20, up ? kInk : kNote,
          Qt::AlignHCenter | Qt::AlignVCenter, hour == 12);
  }
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kInk);
  p.drawEllipse(c, 4, 4);

  const double sunrise = 12 - h0 / 15;
  auto clock = [](double hours) {
    const int minutes = static_cast<int>(std::lround(hours * 60));
    return QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
  };
  double y = 70;
  const double x = 560;
  Label(p, {x, y}, "Latitude 40°N, June solstice", 23, kInk, Qt::AlignLeft, true);
  y += 30;
  Label(p, {x, y}, "declination +23.5°", 19, kNote);
  y += 50;
  const QString lines[] = {
      "1 hour of turning = 360° ÷ 24 = 15°",
      QString("horizon crossings: %1° before").arg(h0, 0, 'f', 1),
      QString("and %1° after noon").arg(h0, 0, 'f', 1),
      QString("daylight = 2 × %1° ÷ 15° = %2 h").arg(h0, 0, 'f', 1).arg(2 * h0 / 15, 0, 'f', 1),
      QString("sunrise ≈ %1, sunset ≈ %2").arg(clock(sunrise), clock(24 - sunrise)),
      "(local solar time; noon at the top)"};
  for (const QString& line : lines) {
    Label(p, {x, y}, line, 19, line.startsWith('(') ? kNote : kInk);
    y += 34;
  }
}

// The same beam of sunlight on level ground, high and low.
void DrawBeamSpread(QPainter& p) {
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
    QPolygonF band;
    band << startA << startB << endB << endA;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 228, 80, 150));
    p.drawPolygon(band);
    p.setPen(QPen(QColor(230, 170, 0), 2.5));
    for (int i = 0; i <= 4; ++i) {
      const QPointF s = startA + (startB - startA) * (i / 4.0);
      const QPointF e = endA + (endB - endA) * (i / 4.0);
      p.drawLine(s, e);
      const QPointF head = e - dir * 18;
      const QPointF side(-dir.y() * 7, dir.x() * 7);
      p.setBrush(QColor(230, 170, 0));
      p.drawPolygon(QPolygonF{} << e << head + side << head - side);
    }
    p.setPen(QPen(QColor(120, 90, 50), 6));
    p.drawLine(QPointF(x0, ground), QPointF(x0 + 460, ground));
    p.setPen(QPen(QColor(220, 60, 30), 9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(endA + QPointF(0, 10), endB + QPointF(0, 10));
    Label(p, {x0 + 230, ground + 30}, note, 20, kInk, Qt::AlignHCenter | Qt::AlignTop);
    Label(p, {x0 + 230, 16}, title, 24, kInk, Qt::AlignHCenter | Qt::AlignTop, true);
    if (angleDeg < 89) {
      p.setPen(QPen(kZenithMagenta, 2.5));
      p.setBrush(Qt::NoBrush);
      const double rr = 70;
      p.drawArc(QRectF(endA.x() - rr, ground - rr, 2 * rr, 2 * rr), 180 * 16,
                -static_cast<int>(angleDeg * 16));
      Label(p, endA + QPointF(-rr - 12, -24), QString("%1°").arg(angleDeg), 20, kZenithMagenta,
            Qt::AlignRight | Qt::AlignVCenter, true);
    }
  };
  panel(20, 90, "Sun angle 90°", "beam lands on 1 unit of ground: 100%");
  panel(520, 30, "Sun angle 30°", "same beam on 2 units: 50% each (sin 30° = 0.5)");
}

// The Earth around the Sun, seen obliquely: the axis keeps its direction in
// space, so each hemisphere leans toward the Sun for half of the year.
void DrawSeasonsOrbit(QPainter& p) {
  const QPointF c(500, 340);
  const double rx = 320;
  const double ry = 150;
  p.setPen(QPen(QColor(150, 160, 180), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rx, ry);
  // Arrows show the direction of travel: counter-clockwise seen from the north.
  for (double deg : {45.0, 135.0, 225.0, 315.0}) {
    const double t = deg * kDtR;
    const QPointF at(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
    QPointF dir(-rx * std::sin(t), -ry * std::cos(t));
    dir /= std::hypot(dir.x(), dir.y());
    const QPointF side(-dir.y() * 9, dir.x() * 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 180));
    p.drawPolygon(QPolygonF{} << at + dir * 14 << at - dir * 10 + side << at - dir * 10 - side);
  }
  QRadialGradient sunFill(c, 50);
  sunFill.setColorAt(0.0, QColor(255, 250, 170));
  sunFill.setColorAt(0.7, QColor(255, 205, 40));
  sunFill.setColorAt(1.0, QColor(245, 150, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(sunFill);
  p.drawEllipse(c, 44, 44);
  Label(p, c + QPointF(0, 62), "Sun", 22, kInk, Qt::AlignHCenter | Qt::AlignVCenter, true);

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
      p.setPen(QPen(QColor(170, 170, 180), 1.5, Qt::DotLine));
      p.drawLine(QPointF(e.x(), place.label.y() + 62), e - QPointF(0, er + 44));
    }
    QPointF toSun = c - e;
    toSun /= std::hypot(toSun.x(), toSun.y());
    const double sunDeg = std::atan2(-toSun.y(), toSun.x()) / kDtR;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 84, 120));
    p.drawEllipse(e, er, er);
    p.setBrush(QColor(250, 248, 205));
    p.drawPie(QRectF(e.x() - er, e.y() - er, 2 * er, 2 * er),
              static_cast<int>(std::lround((sunDeg - 90) * 16)), 180 * 16);
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(e, er, er);
    const QPointF across(-axis.y(), axis.x());
    p.setPen(QPen(QColor(40, 120, 40), 2, Qt::DashLine));
    p.drawLine(e - across * er, e + across * er);
    p.setPen(QPen(QColor(230, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(e - axis * (er + 14), e + axis * (er + 14));
    Label(p, e + axis * (er + 26), "N", 17, QColor(200, 0, 0), Qt::AlignHCenter | Qt::AlignVCenter,
          true);
    Label(p, place.label, place.title, 20, kInk, place.align | Qt::AlignTop, true);
    Label(p, place.label + QPointF(0, 28), place.note, 17, kNote, place.align | Qt::AlignTop);
  }
}

void DrawDeclinationYear(QPainter& p) {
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
      p.fillRect(
          QRectF(QPointF(px(starts[m]), plot.top()), QPointF(px(starts[m + 1]), plot.bottom())),
          QColor(240, 250, 240));
    }
    Label(p, {(px(starts[m]) + px(starts[m + 1])) / 2, plot.bottom() + 12}, months[m], 19, kInk,
          Qt::AlignHCenter | Qt::AlignTop);
  }
  p.setPen(QPen(QColor(190, 190, 190), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(plot);
  for (int dec = -30; dec <= 30; dec += 10) {
    p.setPen(QPen(QColor(215, 215, 215), 1));
    p.drawLine(QPointF(plot.left(), py(dec)), QPointF(plot.right(), py(dec)));
    Label(p, {plot.left() - 10, py(dec)}, QString("%1°").arg(dec), 18, kNote,
          Qt::AlignRight | Qt::AlignVCenter);
  }
  p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
  for (double dec : {23.5, -23.5}) {
    p.drawLine(QPointF(plot.left(), py(dec)), QPointF(plot.right(), py(dec)));
  }
  p.setPen(QPen(QColor(120, 120, 120), 1.5));
  p.drawLine(QPointF(plot.left(), py(0)), QPointF(plot.right(), py(0)));
  Label(p, {plot.left() + 8, py(23.5) - 14}, "Tropic of Cancer, 23.5°N", 17, kNote);
  Label(p, {plot.left() + 8, py(0) - 14}, "Equator, 0°", 17, kNote);
  Label(p, {px(172), py(-23.5) - 14}, "Tropic of Capricorn, 23.5°S", 17, kNote,
        Qt::AlignHCenter | Qt::AlignVCenter);

  QPainterPath curve;
  for (int day = 1; day <= 365; ++day) {
    const QPointF at(px(day), py(ModelDeclination(day)));
    if (day == 1) {
      curve.moveTo(at);
    } else {
      curve.lineTo(at);
    }
  }
  p.setPen(QPen(kZenithMagenta, 4));
  p.drawPath(curve);
  struct Event {
    int day;
    QString text;
    bool above;
  };
  const Event events[] = {
      {80, "Mar 21", false}, {172, "Jun 21", true}, {265, "Sep 22", false}, {355, "Dec 21", true}};
  for (const Event& event : events) {
    const QPointF at(px(event.day), py(ModelDeclination(event.day)));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(at, 8, 8);
    if (event.above) {
      Label(p, at + QPointF(0, -14), event.text, 18, kInk, Qt::AlignHCenter | Qt::AlignBottom,
            true);
    } else {
      Label(p, at + QPointF(14, 12), event.text, 18, kInk, Qt::AlignLeft | Qt::AlignTop, true);
    }
  }
  p.save();
  p.translate(36, plot.center().y());
  p.rotate(-90);
  Label(p, {0, 0}, "Sun's declination", 20, kInk, Qt::AlignHCenter | Qt::AlignVCenter, true);
  p.restore();
}

// A slice through the Earth at noon on the June solstice: parallel sunbeams,
// the observer's horizon and zenith, and the noon Sun angle at 40 deg N.
void DrawNoonAngle(QPainter& p) {
  const QPointF c(300, 270);
  const double r = 200;
  const double tilt = 23.5;
  const double lat = 40;
  auto onEarth = [&](double mathDeg, double radius) {
    return QPointF(c.x() + radius * std::cos(mathDeg * kDtR),
                   c.y() - radius * std::sin(mathDeg * kDtR));
  };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 208, 218));
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(250, 248, 205));
  p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(90, 90, 100), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  const double obsDeg = lat - tilt;  // the observer's direction from the centre
  const QPointF obs = onEarth(obsDeg, r);
  // Sunbeams arrive from the right, all parallel; one of them reaches the observer.
  const double gap = 95;
  for (int i = -1; i <= 2; ++i) {
    const double dy = obs.y() - c.y() + i * gap;
    const QPointF end(c.x() + std::sqrt(r * r - dy * dy) + 4, c.y() + dy);
    p.setPen(QPen(QColor(235, 170, 0), 3));
    p.drawLine(QPointF(980, end.y()), end);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 170, 0));
    p.drawPolygon(QPolygonF{} << end << end + QPointF(18, -7) << end + QPointF(18, 7));
  }
  Label(p, {980, obs.y() - gap - 26}, "sunlight from the Sun", 20, QColor(200, 140, 0),
        Qt::AlignRight | Qt::AlignVCenter, true);
  // Axis tilted 23.5 deg toward the Sun; equator at right angles to it.
  p.setPen(QPen(QColor(230, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(onEarth(90 - tilt, r + 36), onEarth(270 - tilt, r + 36));
  Label(p, onEarth(90 - tilt, r + 56), "N", 22, QColor(200, 0, 0),
        Qt::AlignHCenter | Qt::AlignVCenter, true);
  p.setPen(QPen(QColor(40, 120, 40), 2.5, Qt::DashLine));
  p.drawLine(onEarth(-tilt, r), onEarth(180 - tilt, r));
  Label(p, onEarth(180 - tilt, r + 12), "equator", 19, QColor(40, 120, 40),
        Qt::AlignRight | Qt::AlignVCenter);
  // The subsolar point: the Sun straight overhead at 23.5 deg N.
  const QPointF sub = onEarth(0, r);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(255, 200, 0));
  p.drawEllipse(sub, 8, 8);

  const QPointF up = onEarth(obsDeg, 1) - c;
  const QPointF downSun = onEarth(obsDeg - 90, 1) - c;  // along the horizon, toward the Sun side
  p.setPen(QPen(kHorizonGreen, 4));
  p.drawLine(obs - downSun * 170, obs + downSun * 150);
  Label(p, obs - downSun * 170 + QPointF(10, 0), "horizon", 18, kHorizonGreen,
        Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(kZenithMagenta, 3, Qt::DashLine));
  p.drawLine(obs, obs + up * 160);
  Label(p, obs + up * 172 + QPointF(0, -4), "zenith of an observer at 40°N", 18, kZenithMagenta,
        Qt::AlignLeft | Qt::AlignBottom);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kInk);
  p.drawEllipse(obs, 6, 6);
  // The angle between the horizon and the sunbeam.
  const double sunAngle = Model().CalculateLocalNoonSunAngle(lat, tilt);
  const double ar = 70;
  p.setPen(QPen(kZenithMagenta, 3));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(obs.x() - ar, obs.y() - ar, 2 * ar, 2 * ar),
            static_cast<int>(std::lround((obsDeg - 90) * 16)),
            static_cast<int>(std::lround(sunAngle * 16)));
  const double mid = (obsDeg - 90 + sunAngle / 2) * kDtR;
  Label(p, obs + QPointF(std::cos(mid), -std::sin(mid)) * (ar + 34),
        QString("%1°").arg(sunAngle, 0, 'f', 1), 20, kZenithMagenta,
        Qt::AlignHCenter | Qt::AlignVCenter, true);
  Label(p, {560, c.y() + r + 10},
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
