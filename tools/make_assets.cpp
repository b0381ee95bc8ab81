// Makes the program's pictures and support documents at build time, so that
// no binary file has to live in the source tree.
//
//   corvanel_make_assets pictures <folder>          sunset.png, Quenmoorsmall.png
//   corvanel_make_assets document <source> <pdf>    one support document
//
// A document source is plain text in a small markup:
//   # Title                  the document's title (first line)
//   ## Heading / ### Sub     headings
//   text lines               a paragraph (lines are joined until a blank line)
//   - item                   bullet item (indented lines continue it)
//   1. item                  numbered item ("1." starts a new numbering)
//   > text                   hint or note box
//   = formula                a formula on its own line, centred
//   | a | b |                table row (the first row is the header; |---| rows are skipped)
//   [figure name | caption]  one of the drawings below
//   [lines N]                N ruled lines for a student's answer
//   [pagebreak]              the next block starts a new page
//   **bold**, *italic*       inside any text
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDtR = kPi / 180.0;

// ---------------------------------------------------------------------------
// Fonts: the first installed family of a list, so the output looks the same
// on every machine that has the usual free fonts, and still builds without.

QString PickFamily(const QStringList& wanted) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return QGuiApplication::font().family();
}

QString SansFamily() { return PickFamily({"DejaVu Sans", "Liberation Sans", "Nimbus Sans"}); }
QString SerifFamily() {
  return PickFamily({"DejaVu Serif", "Liberation Serif", "Nimbus Roman", "DejaVu Sans"});
}

QFont PixelFont(const QString& family, double px, bool bold = false, bool italic = false) {
  QFont f(family);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// A small deterministic generator: the pictures come out byte-identical on
// every build, whatever the standard library's distributions do.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  double Next() {  // in [0, 1)
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }

 private:
  std::uint32_t state_;
};

// ---------------------------------------------------------------------------
// "sunset": a time-lapse of the Sun setting in steps over a wooded horizon.

QPainterPath HillProfile(double w, double h, double base, double amp, double phase, double freq,
                         double bumps) {
  QPainterPath path;
  path.moveTo(0, h);
  for (int x = 0; x <= static_cast<int>(w); x += 4) {
    const double t = x / w;
    const double y = base - amp * std::sin(t * freq * kPi + phase) -
                     bumps * std::sin(t * freq * 3.7 * kPi + phase * 2.1) -
                     0.5 * bumps * std::sin(t * 17.0 * kPi + phase);
    path.lineTo(x, y);
  }
  path.lineTo(w, h);
  path.closeSubpath();
  return path;
}

void DrawConifer(QPainterPath& path, double x, double groundY, double height) {
  const double width = height * 0.42;
  const int tiers = 4;
  for (int i = 0; i < tiers; ++i) {
    const double top = groundY - height + i * height * 0.2;
    const double bottom = groundY - height * 0.12 - (tiers - 1 - i) * height * 0.06;
    const double half = width * (0.35 + 0.65 * (i + 1) / tiers) / 2.0;
    QPolygonF tier;
    tier << QPointF(x, top) << QPointF(x + half, bottom) << QPointF(x - half, bottom);
    path.addPolygon(tier);
    path.closeSubpath();
  }
  path.addRect(QRectF(x - height * 0.03, groundY - height * 0.15, height * 0.06, height * 0.16));
}

void DrawBroadTree(QPainterPath& path, double x, double groundY, double height, Lcg& rng) {
  path.addRect(QRectF(x - height * 0.045, groundY - height * 0.55, height * 0.09, height * 0.56));
  const double crownY = groundY - height * 0.68;
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2.0 * kPi / 9.0 + rng.Next();
    const double d = height * (0.12 + 0.12 * rng.Next());
    const double r = height * (0.16 + 0.08 * rng.Next());
    path.addEllipse(QPointF(x + d * std::cos(a) * 1.3, crownY + d * std::sin(a) * 0.8), r, r);
  }
}

QImage MakeSunset() {
  const int w = 962;
  const int h = 561;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double horizon = 446.0;

  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0.00, QColor(10, 18, 62));
  sky.setColorAt(0.28, QColor(30, 52, 124));
  sky.setColorAt(0.52, QColor(104, 84, 150));
  sky.setColorAt(0.72, QColor(214, 112, 96));
  sky.setColorAt(0.88, QColor(246, 150, 62));
  sky.setColorAt(1.00, QColor(255, 196, 96));
  p.fillRect(QRectF(0, 0, w, horizon + 40), sky);

  // The first stars of the evening in the darkest part of the sky.
  Lcg rng(1357);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.Next() * w;
    const double y = std::pow(rng.Next(), 1.8) * 170.0;
    const double alpha = (1.0 - y / 170.0) * (60 + 170 * rng.Next());
    const double r = 0.6 + 0.9 * rng.Next();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, static_cast<int>(alpha)));
    p.drawEllipse(QPointF(x, y), r, r);
  }

  // The Sun's path: one disc every few minutes, sliding down to the right as
  // it does when one faces west from mid-northern latitudes.
  const QPointF first(236, 64);
  const QPointF last(716, horizon + 14);
  const int steps = 9;
  const QPointF lastSun = last;

  // Glow around the setting Sun, drawn before the discs.
  QRadialGradient glow(lastSun, 420);
  glow.setColorAt(0.0, QColor(255, 214, 140, 200));
  glow.setColorAt(0.25, QColor(255, 170, 90, 110));
  glow.setColorAt(1.0, QColor(255, 140, 60, 0));
  p.fillRect(QRectF(0, 0, w, horizon + 40), glow);

  // Thin bands of cloud lit from below.
  for (int i = 0; i < 6; ++i) {
    const double cy = 250 + i * 28 + 14 * rng.Next();
    const double cx = 80 + rng.Next() * (w - 160);
    const double len = 160 + 220 * rng.Next();
    QLinearGradient band(cx - len / 2, 0, cx + len / 2, 0);
    const QColor lit(255, 150 + 10 * i, 120 - 8 * i, 0);
    QColor mid = lit;
    mid.setAlpha(70 + 12 * i);
    band.setColorAt(0.0, lit);
    band.setColorAt(0.5, mid);
    band.setColorAt(1.0, lit);
    p.setBrush(band);
    p.drawEllipse(QPointF(cx, cy), len / 2, 3.0 + 2.5 * rng.Next());
  }

  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / (steps - 1);
    const QPointF c = first + (last - first) * t;
    const double radius = 25.0;
    // Low Suns look flattened and redder: more air bends and scatters the light.
    const double flatten = 1.0 - 0.12 * std::pow(t, 3.0);
    const QColor core = QColor::fromRgbF(1.0, 0.98 - 0.38 * t * t, 0.86 - 0.70 * t);
    const QColor rim = QColor::fromRgbF(1.0, 0.86 - 0.46 * t, 0.52 - 0.42 * t);
    QRadialGradient halo(c, radius * 2.2);
    QColor haloColor = rim;
    haloColor.setAlpha(90);
    halo.setColorAt(0.45, haloColor);
    haloColor.setAlpha(0);
    halo.setColorAt(1.0, haloColor);
    p.setBrush(halo);
    p.drawEllipse(c, radius * 2.2, radius * 2.2);
    QRadialGradient disc(c, radius);
    disc.setColorAt(0.0, core);
    disc.setColorAt(0.8, core);
    disc.setColorAt(1.0, rim);
    p.setBrush(disc);
    p.drawEllipse(c, radius, radius * flatten);
  }

  // Far ridge, nearer hills, then the wooded foreground, each darker.
  p.setBrush(QColor(92, 58, 92));
  p.drawPath(HillProfile(w, h, horizon + 4, 16, 0.4, 2.0, 5));
  QLinearGradient nearHill(0, horizon, 0, h);
  nearHill.setColorAt(0.0, QColor(46, 28, 52));
  nearHill.setColorAt(1.0, QColor(26, 16, 32));
  p.setBrush(nearHill);
  p.drawPath(HillProfile(w, h, horizon + 44, 22, 2.2, 1.4, 4));

  // A lake below the Sun catches its last light.
  // Its far shore is level: drawn as a band that the foreground hides below.
  QPainterPath lake;
  lake.addRect(QRectF(430, 488, w - 430, 70));
  QLinearGradient water(0, 488, 0, 540);
  water.setColorAt(0.0, QColor(240, 150, 80));
  water.setColorAt(1.0, QColor(120, 60, 80));
  p.setBrush(water);
  p.drawPath(lake);
  p.setPen(QPen(QColor(255, 220, 150, 170), 1.6));
  for (int i = 0; i < 7; ++i) {
    const double y = 486 + i * 5.0;
    const double half = 70 - i * 8 + 10 * rng.Next();
    p.drawLine(QPointF(716 - half, y), QPointF(716 + half, y));
  }
  p.setPen(Qt::NoPen);

  QPainterPath ground;
  ground.moveTo(0, h);
  ground.lineTo(0, 478);
  ground.cubicTo(160, 462, 330, 470, 470, 498);
  ground.cubicTo(520, 508, 540, 530, 600, 536);
  ground.cubicTo(720, 546, 860, 522, w, 506);
  ground.lineTo(w, h);
  ground.closeSubpath();
  QPainterPath trees;
  trees.setFillRule(Qt::WindingFill);
  const double coniferX[] = {24, 58, 92, 120, 156, 188, 880, 914, 946};
  const double coniferH[] = {150, 196, 128, 172, 110, 138, 120, 168, 142};
  for (int i = 0; i < 9; ++i) {
    const double gx = coniferX[i];
    const double gy = gx < 500 ? 478 - gx * 0.08 : 512 - (gx - 860) * 0.05;
    DrawConifer(trees, gx, gy + 6, coniferH[i]);
  }
  DrawBroadTree(trees, 300, 474, 150, rng);
  DrawBroadTree(trees, 386, 484, 96, rng);
  p.setBrush(QColor(12, 8, 16));
  p.drawPath(ground.united(trees));
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// "Quenmoorsmall": the maker's small logo, drawn for its 150 x 55 canvases.

QImage MakeLogo() {
  const int w = 150;
  const int h = 55;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QRectF card(0.5, 0.5, w - 1.0, h - 1.0);
  QLinearGradient back(0, 0, 0, h);
  back.setColorAt(0.0, QColor(255, 255, 255));
  back.setColorAt(1.0, QColor(226, 236, 250));
  p.setPen(QPen(QColor(40, 70, 130), 1.0));
  p.setBrush(back);
  p.drawRoundedRect(card, 8, 8);

  // The mark: a sun with a tilted orbit and a small Earth on it.
  const QPointF sun(27, 27.5);
  p.save();
  p.translate(sun);
  p.rotate(-22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 96, 176), 1.6));
  p.drawEllipse(QPointF(0, 0), 20.5, 8.5);
  p.restore();
  QRadialGradient sunFill(sun - QPointF(2, 2), 10);
  sunFill.setColorAt(0.0, QColor(255, 244, 150));
  sunFill.setColorAt(1.0, QColor(245, 150, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(sunFill);
  p.drawEllipse(sun, 8.0, 8.0);
  // The front half of the orbit passes over the sun.
  p.save();
  p.translate(sun);
  p.rotate(-22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 96, 176), 1.6));
  p.drawArc(QRectF(-20.5, -8.5, 41, 17), 200 * 16, 140 * 16);
  const double a = 300 * kDtR;
  const QPointF earth(20.5 * std::cos(a), -8.5 * std::sin(a));
  p.setPen(QPen(Qt::white, 1.0));
  p.setBrush(QColor(30, 120, 210));
  p.drawEllipse(earth, 3.4, 3.4);
  p.restore();

  // The word, as large as fits beside the mark.
  const QString word = "Quenmoor";
  const double left = 52;
  const double room = w - left - 7;
  QFont font = PixelFont(SansFamily(), 24, true);
  for (int px = 24; px >= 10; --px) {
    font.setPixelSize(px);
    if (QFontMetricsF(font).horizontalAdvance(word) <= room) break;
  }
  p.setFont(font);
  const QFontMetricsF fm(font);
  const double baseline = 31.0 + fm.ascent() * 0.15;
  p.setPen(QColor(26, 50, 100));
  p.drawText(QPointF(left, baseline), word);
  p.setPen(QPen(QColor(240, 130, 20), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(left + 1, baseline + 7),
             QPointF(left + fm.horizontalAdvance(word) - 1, baseline + 7));
  p.end();
  return image;
}

// ---------------------------------------------------------------------------
// Drawings for the documents, painted as vectors straight into the PDF.
// Each works in its own frame of kFigureWidth x height units.

constexpr double kFigureWidth = 1000.0;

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
    const double noonAngle = 90 - std::abs(lat - circle.dec);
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
  const double h0 = std::acos(-std::tan(lat * kDtR) * std::tan(dec * kDtR)) / kDtR;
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

// The Sun's declination through the year, computed as the program computes it.
double ModelDeclination(int day) {
  const double e = 0.017;
  const double angle = (day - 4.0) / 365.0 * 2.0 * kPi;
  const double x = std::cos(angle);
  const double y = std::sqrt(1 - e * e) * std::sin(angle);
  double theta = std::atan2(y, x - e);
  if (theta < 0) theta += 2 * kPi;
  return 23.5 * std::sin(256.0 * kDtR - theta);
}

void DrawDeclinationYear(QPainter& p) {
  const QRectF plot(120, 40, 820, 360);
  const double lo = -30;
  const double hi = 30;
  auto px = [&](double day) { return plot.left() + (day - 1) / 364.0 * plot.width(); };
  auto py = [&](double dec) { return plot.bottom() - (dec - lo) / (hi - lo) * plot.height(); };
  const int starts[] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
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
  const double sunAngle = 90 - (lat - tilt);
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

struct FigureEntry {
  const char* name;
  double height;  // in units of a kFigureWidth-wide frame
  void (*draw)(QPainter&);
};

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

constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureName = QTextFormat::UserProperty + 1;
// A horizontal line drawn at the bottom of its box: the title's underline
// and the lines students write their answers on.
constexpr int kRuleObject = QTextFormat::UserObject + 2;
constexpr int kRuleSize = QTextFormat::UserProperty + 2;
constexpr int kRuleThickness = QTextFormat::UserProperty + 3;
constexpr int kRuleColor = QTextFormat::UserProperty + 4;
constexpr int kRuleCount = QTextFormat::UserProperty + 5;  // lines in the box, evenly spaced
// A block that must stay on one page with the block after it: headings, and
// questions with their hint and answer lines.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 6;

// Lets the text layout place a drawing or a rule like a character and paint
// it with the document's own painter, so it stays vector in the PDF.
class FigureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
    if (format.objectType() == kRuleObject) return format.property(kRuleSize).toSizeF();
    const FigureEntry* entry = FindFigure(format.property(kFigureName).toString());
    const double width = doc->pageSize().width() * 0.92;
    return {width, width * (entry != nullptr ? entry->height : 400) / kFigureWidth};
  }
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat& format) override {
    if (format.objectType() == kRuleObject) {
      const double thickness = format.doubleProperty(kRuleThickness);
      const int count = std::max(1, format.intProperty(kRuleCount));
      for (int i = 1; i <= count; ++i) {
        const double y = rect.top() + rect.height() * i / count;
        painter->fillRect(QRectF(rect.left(), y - thickness, rect.width(), thickness),
                          format.colorProperty(kRuleColor));
      }
      return;
    }
    const FigureEntry* entry = FindFigure(format.property(kFigureName).toString());
    if (entry == nullptr) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kFigureWidth, rect.width() / kFigureWidth);
    entry->draw(*painter);
    painter->restore();
  }
};

// ---------------------------------------------------------------------------
// Markup to QTextDocument.

struct Styles {
  QString sans = SansFamily();
  QString serif = SerifFamily();
  double indentPt = 22;                    // one list level
  double indent = indentPt * 96.0 / 72.0;  // the same in layout units
  QColor heading{24, 54, 108};
  QColor accent{230, 120, 20};
  QColor hintText{70, 70, 80};
  QColor hintBack{242, 246, 252};
};

class DocumentBuilder {
 public:
  // devicePerPoint: units of the paint device in one typographic point.
  DocumentBuilder(QTextDocument& doc, const Styles& styles, double devicePerPoint)
      : doc_(doc), styles_(styles), cursor_(&doc), devicePerPoint_(devicePerPoint) {}

  bool Build(const QString& source, QString& title, QString& error);

 private:
  QTextCharFormat BodyChar() const {
    QTextCharFormat f;
    f.setFontFamilies({styles_.serif});
    f.setFontPointSize(11);
    f.setForeground(QColor(25, 25, 30));
    return f;
  }
  QTextBlockFormat BodyBlock() const {
    QTextBlockFormat f;
    f.setTopMargin(0);
    f.setBottomMargin(Pt(7));
    f.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    return f;
  }
  // The layout takes left margins of blocks and drawn objects in the
  // device's own units, but the space between blocks (the larger of one's
  // bottom and the next one's top margin), frame and table margins,
  // paddings, borders and the list indent in pixels of a 96 dpi screen,
  // which it scales to the device.
  static double Pt(double points) { return points * 96.0 / 72.0; }
  double DevPt(double points) const { return points * devicePerPoint_; }

  void NewBlock(QTextBlockFormat block, const QTextCharFormat& chars);
  void AppendInline(const QString& text, const QTextCharFormat& base);
  void Heading(int level, const QString& text);
  void Paragraph(const QString& text);
  void ListItem(const QString& text, bool numbered, int number);
  void Hint(const QString& text);
  void Formula(const QString& text);
  void Lines(int count);
  bool Figure(const QString& directive, QString& error);
  void Table(const QList<QStringList>& rows);
  void InsertRule(double width, double height, double thickness, const QColor& color,
                  int count = 1);
  void KeepPreviousWithNext();

  QTextDocument& doc_;
  const Styles& styles_;
  QTextCursor cursor_;
  bool fresh_ = true;  // the cursor's block is empty and unused
  bool pageBreak_ = false;
  QTextList* bullets_ = nullptr;
  QTextList* numbers_ = nullptr;
  int lastNumber_ = 0;
  double devicePerPoint_;
};

void DocumentBuilder::NewBlock(QTextBlockFormat block, const QTextCharFormat& chars) {
  if (pageBreak_) {
    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  if (fresh_) {
    cursor_.setBlockFormat(block);
    cursor_.setBlockCharFormat(chars);
    cursor_.setCharFormat(chars);
    fresh_ = false;
  } else {
    cursor_.insertBlock(block, chars);
  }
}

// **bold** and *italic*, nothing else: the sources are prose.
void DocumentBuilder::AppendInline(const QString& text, const QTextCharFormat& base) {
  bool bold = false;
  bool italic = false;
  QString run;
  auto flush = [&] {
    if (run.isEmpty()) return;
    QTextCharFormat f = base;
    if (bold) f.setFontWeight(QFont::Bold);
    if (italic) f.setFontItalic(!base.fontItalic());
    cursor_.insertText(run, f);
    run.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.mid(i, 2) == QLatin1String("**")) {
      flush();
      bold = !bold;
      ++i;
    } else if (text[i] == QLatin1Char('*')) {
      flush();
      italic = !italic;
    } else {
      run += text[i];
    }
  }
  flush();
}

void DocumentBuilder::Heading(int level, const QString& text) {
  bullets_ = nullptr;
  QTextBlockFormat block;
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontWeight(QFont::Bold);
  chars.setForeground(styles_.heading);
  block.setProperty(kKeepWithNext, true);
  if (level == 1) {
    chars.setFontPointSize(21);
    block.setBottomMargin(Pt(3));
  } else if (level == 2) {
    chars.setFontPointSize(14.5);
    block.setTopMargin(Pt(12));
    block.setBottomMargin(Pt(5));
  } else {
    chars.setFontPointSize(12);
    chars.setForeground(QColor(40, 40, 50));
    block.setTopMargin(Pt(8));
    block.setBottomMargin(Pt(3));
  }
  NewBlock(block, chars);
  AppendInline(text, chars);
  if (level == 1) {
    QTextBlockFormat ruleBlock;
    ruleBlock.setBottomMargin(Pt(12));
    NewBlock(ruleBlock, BodyChar());
    InsertRule(doc_.pageSize().width(), DevPt(2.4), DevPt(2.4), styles_.accent);
  }
}

void DocumentBuilder::Paragraph(const QString& text) {
  bullets_ = nullptr;
  NewBlock(BodyBlock(), BodyChar());
  AppendInline(text, BodyChar());
}

void DocumentBuilder::ListItem(const QString& text, bool numbered, int number) {
  QTextBlockFormat block = BodyBlock();
  block.setBottomMargin(Pt(numbered ? 6 : 3.5));
  block.setTopMargin(Pt(numbered ? 4 : 0));
  NewBlock(block, BodyChar());
  if (numbered) {
    if (number == 1 || numbers_ == nullptr || number != lastNumber_ + 1) {
      QTextListFormat format;
      format.setStyle(QTextListFormat::ListDecimal);
      format.setIndent(1);
      format.setNumberSuffix(".");
      numbers_ = cursor_.createList(format);
    } else {
      numbers_->add(cursor_.block());
    }
    lastNumber_ = number;
    bullets_ = nullptr;
  } else {
    if (bullets_ == nullptr) {
      QTextListFormat format;
      format.setStyle(QTextListFormat::ListDisc);
      format.setIndent(1);
      bullets_ = cursor_.createList(format);
    } else {
      bullets_->add(cursor_.block());
    }
  }
  AppendInline(text, BodyChar());
}

void DocumentBuilder::Hint(const QString& text) {
  bullets_ = nullptr;
  KeepPreviousWithNext();
  QTextFrameFormat box;
  box.setBackground(styles_.hintBack);
  box.setBorder(Pt(0.6));
  box.setBorderBrush(QColor(200, 210, 228));
  box.setPadding(Pt(5));
  box.setLeftMargin(styles_.indent);
  box.setTopMargin(Pt(1));
  box.setBottomMargin(Pt(8));
  if (pageBreak_) {
    box.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  cursor_.insertFrame(box);
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontPointSize(9.5);
  chars.setForeground(styles_.hintText);
  QTextBlockFormat block;
  block.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
  cursor_.setBlockFormat(block);
  cursor_.setBlockCharFormat(chars);
  AppendInline(text, chars);
  cursor_.movePosition(QTextCursor::End);
  fresh_ = true;  // the empty block after the box takes the next element
}

void DocumentBuilder::Formula(const QString& text) {
  bullets_ = nullptr;
  KeepPreviousWithNext();  // the sentence that leads into it
  QTextBlockFormat block = BodyBlock();
  block.setAlignment(Qt::AlignHCenter);
  block.setTopMargin(Pt(5));
  block.setBottomMargin(Pt(9));
  QTextCharFormat chars = BodyChar();
  chars.setFontFamilies({styles_.sans});
  chars.setFontPointSize(11.5);
  chars.setForeground(styles_.heading);
  NewBlock(block, chars);
  AppendInline(text, chars);
}

// All the lines in one block, so that they never split over two pages.
void DocumentBuilder::Lines(int count) {
  bullets_ = nullptr;
  KeepPreviousWithNext();
  QTextBlockFormat block;
  block.setLeftMargin(DevPt(styles_.indentPt));
  block.setBottomMargin(Pt(10));
  NewBlock(block, BodyChar());
  InsertRule(doc_.pageSize().width() - DevPt(styles_.indentPt), DevPt(24) * count, DevPt(0.7),
             QColor(150, 155, 170), count);
}

void DocumentBuilder::KeepPreviousWithNext() {
  // After a box or table the cursor waits in an empty block; the block to
  // keep is the one before it.
  QTextBlock block = fresh_ ? cursor_.block().previous() : cursor_.block();
  if (!block.isValid()) return;
  QTextBlockFormat format = block.blockFormat();
  format.setProperty(kKeepWithNext, true);
  QTextCursor(block).setBlockFormat(format);
}

void DocumentBuilder::InsertRule(double width, double height, double thickness, const QColor& color,
                                 int count) {
  QTextCharFormat object;
  object.setObjectType(kRuleObject);
  object.setProperty(kRuleCount, count);
  object.setProperty(kRuleSize, QSizeF(width, height));
  object.setProperty(kRuleThickness, thickness);
  object.setProperty(kRuleColor, color);
  cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

bool DocumentBuilder::Figure(const QString& directive, QString& error) {
  bullets_ = nullptr;
  const qsizetype bar = directive.indexOf('|');
  const QString name = (bar < 0 ? directive : directive.left(bar)).trimmed();
  const QString caption = bar < 0 ? QString() : directive.mid(bar + 1).trimmed();
  if (FindFigure(name) == nullptr) {
    error = "unknown figure '" + name + "'";
    return false;
  }
  QTextBlockFormat block;
  block.setAlignment(Qt::AlignHCenter);
  block.setTopMargin(Pt(6));
  block.setBottomMargin(Pt(caption.isEmpty() ? 10 : 2));
  block.setNonBreakableLines(true);
  NewBlock(block, BodyChar());
  QTextCharFormat object;
  object.setObjectType(kFigureObject);
  object.setProperty(kFigureName, name);
  cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
  if (!caption.isEmpty()) {
    QTextBlockFormat captionBlock;
    captionBlock.setAlignment(Qt::AlignHCenter);
    captionBlock.setBottomMargin(Pt(12));
    QTextCharFormat chars = BodyChar();
    chars.setFontFamilies({styles_.sans});
    chars.setFontPointSize(9);
    chars.setFontItalic(true);
    chars.setForeground(QColor(80, 80, 90));
    NewBlock(captionBlock, chars);
    AppendInline(caption, chars);
  }
  return true;
}

void DocumentBuilder::Table(const QList<QStringList>& rows) {
  bullets_ = nullptr;
  qsizetype columns = 0;
  for (const QStringList& row : rows) columns = std::max(columns, row.size());
  QTextTableFormat format;
  format.setBorder(0);
  format.setBorderCollapse(true);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setCellPadding(Pt(3.5));
  format.setCellSpacing(0);
  format.setHeaderRowCount(1);
  if (pageBreak_) {
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak_ = false;
  }
  format.setBottomMargin(Pt(9));
  format.setTopMargin(Pt(2));
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QTextTable* table =
      cursor_.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      QTextCharFormat chars = BodyChar();
      chars.setFontPointSize(10);
      // Rules between the rows only, as in a printed table.
      QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
      cellFormat.setBottomBorder(Pt(r == 0 ? 1.2 : 0.6));
      cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      cellFormat.setBottomBorderBrush(r == 0 ? styles_.heading : QColor(180, 188, 204));
      if (r == 0) {
        chars.setFontFamilies({styles_.sans});
        chars.setFontWeight(QFont::Bold);
        chars.setForeground(styles_.heading);
        cellFormat.setBackground(QColor(230, 237, 248));
      }
      cell.setFormat(cellFormat);
      cursor_ = cell.firstCursorPosition();
      AppendInline(rows[r][c], chars);
    }
  }
  cursor_.movePosition(QTextCursor::End);
  fresh_ = true;  // the empty block after the table takes the next element
}

bool DocumentBuilder::Build(const QString& source, QString& title, QString& error) {
  const QStringList lines = source.split('\n');
  static const QRegularExpression numbered(R"(^(\d+)\.\s+(.*)$)");
  static const QRegularExpression lineCount(R"(^\[lines\s+(\d+)\]$)");
  for (qsizetype i = 0; i < lines.size();) {
    const QString line = lines[i].trimmed();
    auto continuation = [&](QString text) {
      // Following lines belong to the same block until a blank line or a
      // line that starts something else.
      while (i + 1 < lines.size()) {
        const QString next = lines[i + 1].trimmed();
        if (next.isEmpty() || next.startsWith('#') || next.startsWith("- ") ||
            next.startsWith("= ") || next.startsWith('>') || next.startsWith('|') ||
            next.startsWith('[') || numbered.match(next).hasMatch()) {
          break;
        }
        text += ' ' + next;
        ++i;
      }
      ++i;
      return text;
    };
    if (line.isEmpty()) {
      ++i;
      continue;
    }
    if (line.startsWith("# ")) {
      title = line.mid(2).trimmed();
      ++i;
      Heading(1, title);
    } else if (line.startsWith("## ")) {
      ++i;
      Heading(2, line.mid(3).trimmed());
    } else if (line.startsWith("### ")) {
      ++i;
      Heading(3, line.mid(4).trimmed());
    } else if (line.startsWith("- ")) {
      ListItem(continuation(line.mid(2).trimmed()), false, 0);
    } else if (const auto m = numbered.match(line); m.hasMatch()) {
      ListItem(continuation(m.captured(2)), true, m.captured(1).toInt());
    } else if (line.startsWith("= ")) {
      ++i;
      Formula(line.mid(2).trimmed());
    } else if (line.startsWith('>')) {
      // Consecutive "> " lines make one hint; each keeps its own line.
      QString text = line.mid(1).trimmed();
      ++i;
      while (i < lines.size() && lines[i].trimmed().startsWith('>')) {
        text += QChar::LineSeparator + lines[i].trimmed().mid(1).trimmed();
        ++i;
      }
      Hint(text);
    } else if (line.startsWith('|')) {
      QList<QStringList> rows;
      static const QRegularExpression rule(R"(^\|[\s\-:|]+\|$)");
      while (i < lines.size() && lines[i].trimmed().startsWith('|')) {
        const QString row = lines[i].trimmed();
        ++i;
        if (rule.match(row).hasMatch()) continue;
        QStringList cells = row.mid(1, row.size() - 2).split('|');
        for (QString& cell : cells) cell = cell.trimmed();
        rows.append(cells);
      }
      Table(rows);
    } else if (line == QLatin1String("[pagebreak]")) {
      pageBreak_ = true;
      ++i;
    } else if (const auto m = lineCount.match(line); m.hasMatch()) {
      Lines(m.captured(1).toInt());
      ++i;
    } else if (line.startsWith("[figure ") && line.endsWith(']')) {
      if (!Figure(line.mid(8, line.size() - 9), error)) return false;
      ++i;
    } else if (line.startsWith('[')) {
      error = "unknown directive " + line;
      return false;
    } else {
      Paragraph(continuation(line));
    }
  }
  if (title.isEmpty()) {
    error = "the document has no '# Title' line";
    return false;
  }
  return true;
}

// Moves a block that must stay with the next one to a new page when the two
// would fall on different pages, together with the kept blocks just before
// it on the same page (a heading above a question).
void KeepBlocksTogether(QTextDocument& doc, double pageHeight) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  auto pageOf = [&](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
  auto keeps = [](const QTextBlock& b) { return b.blockFormat().boolProperty(kKeepWithNext); };
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    if (!keeps(block) || !next.isValid()) continue;
    const int page = pageOf(layout->blockBoundingRect(block).top() + 1);
    if (page == pageOf(layout->blockBoundingRect(next).bottom() - 1)) continue;
    QTextBlock first = block;
    while (first.previous().isValid() && keeps(first.previous()) &&
           pageOf(layout->blockBoundingRect(first.previous()).top() + 1) == page) {
      first = first.previous();
    }
    // Already at the top of its page: a new page would not help.
    if (layout->blockBoundingRect(first).top() - page * pageHeight < pageHeight * 0.05) continue;
    QTextBlockFormat format = first.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(first).setBlockFormat(format);
  }
}

// ---------------------------------------------------------------------------
// PDF output: US Letter, the document flowed over pages, a footer on each.

bool WriteDocument(const QString& sourcePath, const QString& pdfPath) {
  QFile in(sourcePath);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
    return false;
  }
  const QString source = QString::fromUtf8(in.readAll());

  constexpr int kDpi = 600;
  QPdfWriter writer(pdfPath);
  writer.setResolution(kDpi);
  writer.setCreator("Corvanel");
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(22, 20, 22, 16), QPageLayout::Millimeter));
  const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
  const double footerHeight = kDpi * 0.36;  // inches
  const QSizeF page(paint.width(), paint.height() - footerHeight);

  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDocumentMargin(0);
  doc.setPageSize(page);
  Styles styles;
  doc.setIndentWidth(styles.indent);
  FigureObject figures;
  doc.documentLayout()->registerHandler(kFigureObject, &figures);
  doc.documentLayout()->registerHandler(kRuleObject, &figures);

  DocumentBuilder builder(doc, styles, kDpi / 72.0);
  QString title;
  QString error;
  if (!builder.Build(source, title, error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(error));
    return false;
  }
  writer.setTitle(title);
  KeepBlocksTogether(doc, page.height());
  QPainter painter;
  if (!painter.begin(&writer)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pdfPath));
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const int pages = doc.pageCount();
  const QFont footerFont = [&] {
    QFont f(styles.sans);
    f.setPointSizeF(8);
    return f;
  }();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(0, -i * page.height());
    doc.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
    painter.restore();

    const double lineY = page.height() + footerHeight * 0.35;
    painter.setPen(QPen(QColor(190, 196, 210), kDpi / 150.0));
    painter.drawLine(QPointF(0, lineY), QPointF(page.width(), lineY));
    painter.setFont(footerFont);
    painter.setPen(QColor(110, 110, 120));
    const QRectF footer(0, lineY, page.width(), footerHeight * 0.65);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, "Corvanel  ·  " + title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QString("Page %1 of %2").arg(i + 1).arg(pages));
  }
  return painter.end();
}

bool WritePictures(const QString& folder) {
  const QString sunset = folder + "/sunset.png";
  const QString logo = folder + "/Quenmoorsmall.png";
  if (!MakeSunset().save(sunset, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sunset));
    return false;
  }
  if (!MakeLogo().save(logo, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(logo));
    return false;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: corvanel_make_assets pictures <folder>\n"
               "       corvanel_make_assets document <source> <pdf>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed: everything is drawn off screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The offscreen platform's note about a missing runtime folder would
  // show on every build; real problems still get through.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("QStandardPaths:"))) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
    }
  });
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("pictures")) {
    return WritePictures(args[2]) ? 0 : 1;
  }
  if (args.size() == 4 && args[1] == QLatin1String("document")) {
    return WriteDocument(args[2], args[3]) ? 0 : 1;
  }
  return Usage();
}

#include "make_assets.moc"
