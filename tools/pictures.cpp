#include "pictures.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "asset_fonts.h"

namespace corvanel::assets {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDtR = kPi / 180.0;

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

}  // namespace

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
  // it does when one faces west from mid-northern latitudes. It meets the
  // horizon at 90° less the latitude, here North Carolina's 35°, so that a
  // student can read the latitude off the picture.
  const double latitude = 35.0;
  const QPointF last(716, horizon + 14);
  const double top = 64;
  const double run = (last.y() - top) / std::tan((90.0 - latitude) * kDtR);
  const QPointF first(last.x() - run, top);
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

// ---------------------------------------------------------------------------
// The application icon: the Sun inside the Earth's tilted orbit, and the
// Earth on it, lit on the half that faces the Sun, on a square of night sky.
// Drawn on a 256-unit grid scaled to the size; lines keep at least a pixel
// and the bodies a legible size at 16 and 24 px, where the stars are left
// out; the Earth's axis shows from 64 px.

QImage MakeAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double scale = size / 256.0;
  p.scale(scale, scale);
  const double pixel = 1.0 / scale;  // one device pixel in grid units
  const bool small = size < 32;

  // The sky: a rounded square with a thin lighter rim.
  const double margin = small ? 0.5 * pixel : 10.0;
  const QRectF sky(margin, margin, 256 - 2 * margin, 256 - 2 * margin);
  QLinearGradient skyFill(0, 0, 0, 256);
  skyFill.setColorAt(0.0, QColor(28, 52, 112));
  skyFill.setColorAt(1.0, QColor(10, 20, 58));
  p.setPen(QPen(QColor(92, 130, 200), std::max(4.0, pixel)));
  p.setBrush(skyFill);
  p.drawRoundedRect(sky, 46, 46);

  if (!small) {
    Lcg rng(20240621u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
      const QPointF star(30 + rng.Next() * 196, 30 + rng.Next() * 196);
      // Keep the stars off the Sun and the orbit's middle.
      if (std::hypot(star.x() - 114, star.y() - 130) < 70) continue;
      p.setBrush(QColor(255, 255, 255, 110 + static_cast<int>(rng.Next() * 120)));
      p.drawEllipse(star, std::max(2.2, 0.6 * pixel), std::max(2.2, 0.6 * pixel));
    }
  }

  // The orbit: an ellipse tilted toward the viewer, its back half behind the
  // Sun and its front half over it.
  const QPointF centre(114, 130);
  const double rx = 96;
  const double ry = 38;
  const double tilt = -16;
  const QPen orbitPen(QColor(150, 196, 255), std::max(small ? 16.0 : 7.0, 1.1 * pixel));
  auto drawOrbitHalf = [&](int startDegrees) {
    p.save();
    p.translate(centre);
    p.rotate(tilt);
    p.setPen(orbitPen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-rx, -ry, 2 * rx, 2 * ry), startDegrees * 16, 180 * 16);
    p.restore();
  };
  drawOrbitHalf(0);

  // The Sun with its glow.
  const double sunRadius = small ? 50 : 44;
  QRadialGradient glow(centre, sunRadius * 1.7);
  glow.setColorAt(0.0, QColor(255, 210, 90, 170));
  glow.setColorAt(0.6, QColor(255, 170, 40, 60));
  glow.setColorAt(1.0, QColor(255, 150, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, sunRadius * 1.7, sunRadius * 1.7);
  QRadialGradient sunFill(centre - QPointF(12, 12), sunRadius * 1.3);
  sunFill.setColorAt(0.0, QColor(255, 250, 190));
  sunFill.setColorAt(0.55, QColor(255, 206, 60));
  sunFill.setColorAt(1.0, QColor(240, 130, 20));
  p.setBrush(sunFill);
  p.drawEllipse(centre, sunRadius, sunRadius);

  drawOrbitHalf(180);

  // The Earth on the front right of its orbit, lit on its sunward half.
  const double a = -28 * kDtR;
  const QPointF onOrbit(rx * std::cos(a), -ry * std::sin(a));
  const double t = tilt * kDtR;
  const QPointF earth = centre + QPointF(onOrbit.x() * std::cos(t) - onOrbit.y() * std::sin(t),
                                         onOrbit.x() * std::sin(t) + onOrbit.y() * std::cos(t));
  const double earthRadius = small ? 38 : 30;
  const QPointF toSun = centre - earth;
  const double sunAngle = std::atan2(-toSun.y(), toSun.x()) / kDtR;  // counter-clockwise
  p.setPen(QPen(QColor(150, 196, 255), std::max(4.0, 0.8 * pixel)));
  p.setBrush(QColor(40, 76, 140));
  p.drawEllipse(earth, earthRadius, earthRadius);
  QPainterPath day;
  day.moveTo(earth);
  day.arcTo(
      QRectF(earth.x() - earthRadius, earth.y() - earthRadius, 2 * earthRadius, 2 * earthRadius),
      sunAngle - 90, 180);
  day.closeSubpath();
  QRadialGradient dayFill(earth + QPointF(toSun.x(), toSun.y()) *
                                      (0.25 * earthRadius / std::hypot(toSun.x(), toSun.y())),
                          earthRadius * 1.2);
  dayFill.setColorAt(0.0, QColor(120, 200, 255));
  dayFill.setColorAt(1.0, QColor(30, 120, 215));
  p.setPen(Qt::NoPen);
  p.setBrush(dayFill);
  p.drawPath(day);
  if (size >= 64) {
    // The axis, leaning 23.4 degrees from the orbit's upright.
    p.save();
    p.translate(earth);
    p.rotate(tilt + 23.4);
    p.setPen(QPen(QColor(225, 235, 250, 220), std::max(3.0, pixel), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -earthRadius - 9), QPointF(0, earthRadius + 9));
    p.restore();
  }
  p.end();
  return image;
}

bool WriteAppIcons(const QString& folder, const QString& name, const QList<int>& sizes) {
  for (const int size : sizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder, QString::number(size));
    const QString path = dir + '/' + name + ".png";
    if (!QDir().mkpath(dir) || !MakeAppIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

}  // namespace corvanel::assets
