/*
 * Holds back Qt's start-up messages and turns a failed X connection into one line on the terminal;
 * it also builds the messages for when no display can be opened. DisplayFailureWatch installs Hold
 * as Qt's message handler and keeps the previous one in passOn. Hold queues non-fatal messages
 * under heldLock. On a fatal message it looks for the xcb connection failure and exits with
 * CannotOpenDisplayMessage; otherwise it flushes the queue to passOn. The destructor restores
 * passOn and flushes what is held. MissingDisplayMessage predicts the failure from the command
 * line and environment alone.
 */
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

// Guards held; PassOnHeld expects its caller to hold it.
QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// Replays in arrival order, then empties the queue so nothing is passed on twice.
void PassOnHeld() {
  for (const HeldMessage& m : std::as_const(held)) {
    passOn(m.Type, QMessageLogContext(m.File, m.Line, m.Function, m.Category),
           ControlsEscaped(m.Text));
  }
  held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QMutexLocker lock(&heldLock);
  // Non-fatal messages reach passOn only when the watch ends or a fatal message flushes them.
  if (type != QtFatalMsg) {
    held.append({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // Qt gives up: its platform did not start. When that was the display,
  // say so; anything else, Qt says.
  static const QString kNoConnection = QStringLiteral("could not connect to display");
  // The cause is searched among earlier messages: "could not connect to display :1" yields the
  // display ":1".
  for (const HeldMessage& m : std::as_const(held)) {
    if (m.Category != nullptr && qstrcmp(m.Category, "qt.qpa.xcb") == 0 &&
        m.Text.startsWith(kNoConnection)) {
      const QString display = m.Text.mid(kNoConnection.size()).trimmed();
      const Environment environment = [](const char* name) { return qEnvironmentVariable(name); };
      std::fprintf(stderr, "%s",
                   CannotOpenDisplayMessage(display, environment).toLocal8Bit().constData());
      // _Exit ends at once, so neither the held messages nor Qt's own fatal handling follow.
      std::_Exit(kUsageErrorStatus);
    }
  }
  // Any other fatal cause: the held messages, then the fatal one, go on in order.
  PassOnHeld();
  passOn(type, context, ControlsEscaped(text));
}

}  // namespace

QString CannotOpenDisplayMessage(const QString& display, const Environment& environment) {
  if (!display.isEmpty()) {
    return QStringLiteral("corvanel: cannot open the display %1: %2\n")
        .arg(QuotedForTerminal(display, QLatin1Char('"')), kNeedsSession);
  }
  // Qt went to X11, which no display was named for.
  const QString wayland = environment("WAYLAND_DISPLAY");
  const QString untried = wayland.isEmpty()
                              ? QString()
                              : QStringLiteral(" (the Wayland display %1 was not tried)")
                                    .arg(QuotedForTerminal(wayland, QLatin1Char('"')));
  return QStringLiteral("corvanel: cannot open an X display, as DISPLAY is not set%1: %2\n")
      .arg(untried, kNeedsSession);
}

QString MissingDisplayMessage(const CommandLine& line, const Environment& environment) {
  // -platform wins over QT_QPA_PLATFORM, and fromLine also names that source in the message.
  const bool fromLine = line.QtValues.contains(QStringLiteral("platform"));
  const QString chosen =
      fromLine ? line.QtValues.value(QStringLiteral("platform")) : environment("QT_QPA_PLATFORM");
  // The desktop's own platform is X11 or Wayland.
  const QString platforms = chosen.isEmpty() ? QStringLiteral("xcb;wayland") : chosen;
  const QString x11 = line.QtValues.value(QStringLiteral("display"), environment("DISPLAY"));
  const QString wayland = environment("WAYLAND_DISPLAY");
  bool triesX11 = false;
  bool triesWayland = false;
  // Only the name before a colon counts. A platform with its display present, or any other
  // platform, returns empty: a window may open.
  for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("xcb")) {
      if (!x11.isEmpty() || line.QtValues.contains(QStringLiteral("display"))) return {};
      triesX11 = true;
    } else if (name.startsWith(QLatin1String("wayland"))) {
      if (!wayland.isEmpty()) return {};
      triesWayland = true;
    } else {
      return {};
    }
  }
  // A display of the other kind is there, and the platform chosen leaves
  // it: that is the cause, not a missing session.
  const QString platform =
      QStringLiteral("the platform %1 (from %2)")
          .arg(QuotedForTerminal(chosen, QLatin1Char('"')),
               fromLine ? QStringLiteral("-platform") : QStringLiteral("QT_QPA_PLATFORM"));
  // E.g. QT_QPA_PLATFORM=wayland with DISPLAY set and WAYLAND_DISPLAY unset lands here.
  if (triesWayland && !triesX11 && !x11.isEmpty()) {
    return QStringLiteral(
               "corvanel: no Wayland display: %1 needs WAYLAND_DISPLAY, which is not set, and "
               "leaves the X display %2 untried\n")
        .arg(platform, QuotedForTerminal(x11, QLatin1Char('"')));
  }
  if (triesX11 && !triesWayland && !wayland.isEmpty()) {
    return QStringLiteral(
               "corvanel: no X display: %1 needs DISPLAY, which is not set, and leaves the "
               "Wayland display %2 untried\n")
        .arg(platform, QuotedForTerminal(wayland, QLatin1Char('"')));
  }
  return QStringLiteral("corvanel: no display: %1\n").arg(kNeedsSession);
}

DisplayFailureWatch::DisplayFailureWatch() { passOn = qInstallMessageHandler(Hold); }

// The lock keeps Hold, running on another thread, from appending while the queue drains.
DisplayFailureWatch::~DisplayFailureWatch() {
  qInstallMessageHandler(passOn);
  const QMutexLocker lock(&heldLock);
  PassOnHeld();
}

}  // namespace corvanel
