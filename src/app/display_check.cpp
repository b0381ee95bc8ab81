#include "app/display_check.h"

#include <QList>
#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace corvanel {

namespace {

const QString kNeedsSession =
    QStringLiteral("Corvanel needs a graphical session (DISPLAY or WAYLAND_DISPLAY)");

// A message Qt gave while the application object started, kept to be
// passed on; the context's texts are Qt's own constants.
struct HeldMessage {
  QtMsgType Type;
  const char* File;
  int Line;
  const char* Function;
  const char* Category;
  QString Text;
};

QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void PassOnHeld() {
  for (const HeldMessage& m : std::as_const(held)) {
    passOn(m.Type, QMessageLogContext(m.File, m.Line, m.Function, m.Category), m.Text);
  }
  held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QMutexLocker lock(&heldLock);
  if (type != QtFatalMsg) {
    held.append({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // Qt gives up: its platform did not start. When that was the display,
  // say so; anything else, Qt says.
  static const QString kNoConnection = QStringLiteral("could not connect to display");
  for (const HeldMessage& m : std::as_const(held)) {
    if (m.Category != nullptr && qstrcmp(m.Category, "qt.qpa.xcb") == 0 &&
        m.Text.startsWith(kNoConnection)) {
      const QString display = m.Text.mid(kNoConnection.size()).trimmed();
      const Environment environment = [](const char* name) { return qEnvironmentVariable(name); };
      std::fprintf(stderr, "%s",
                   CannotOpenDisplayMessage(display, environment).toLocal8Bit().constData());
      std::_Exit(kUsageErrorStatus);
    }
  }
  PassOnHeld();
  passOn(type, context, text);
}

}  // namespace

QString CannotOpenDisplayMessage(const QString& display, const Environment& environment) {
  if (!display.isEmpty()) {
    return QStringLiteral("corvanel: cannot open the display \"%1\": %2\n")
        .arg(display, kNeedsSession);
  }
  // Qt went to X11, which no display was named for.
  const QString wayland = environment("WAYLAND_DISPLAY");
  const QString untried =
      wayland.isEmpty()
          ? QString()
          : QStringLiteral(" (the Wayland display \"%1\" was not tried)").arg(wayland);
  return QStringLiteral("corvanel: cannot open an X display, as DISPLAY is not set%1: %2\n")
      .arg(untried, kNeedsSession);
}

QString MissingDisplayMessage(const CommandLine& line, const Environment& environment) {
  QString platforms =
      line.QtValues.value(QStringLiteral("platform"), environment("QT_QPA_PLATFORM"));
  // The desktop's own platform is X11 or Wayland.
  if (platforms.isEmpty()) platforms = QStringLiteral("xcb;wayland");
  const bool x11 =
      !environment("DISPLAY").isEmpty() || line.QtValues.contains(QStringLiteral("display"));
  const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty();
  for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    const bool opens = name == QLatin1String("xcb")                ? x11
                       : name.startsWith(QLatin1String("wayland")) ? wayland
                                                                   : true;
    if (opens) return {};
  }
  return QStringLiteral("corvanel: no display: %1\n").arg(kNeedsSession);
}

DisplayFailureWatch::DisplayFailureWatch() { passOn = qInstallMessageHandler(Hold); }

DisplayFailureWatch::~DisplayFailureWatch() {
  qInstallMessageHandler(passOn);
  const QMutexLocker lock(&heldLock);
  PassOnHeld();
}

}  // namespace corvanel
