// Corvanel shows a window, so it needs a display. Started without one (from
// a text console, over ssh, by a service), it says so in one line and ends
// with the status of a usage error, instead of Qt's abort and its advice to
// reinstall.
#pragma once

#include <QString>

#include <functional>

#include "app/command_line.h"

namespace corvanel {

// The environment as the start-up reads it: a variable's value by name,
// empty when unset.
using Environment = std::function<QString(const char*)>;

// Why no window can be opened, seen before Qt starts: every platform Qt
// would try (-platform, else QT_QPA_PLATFORM, else the desktop's) needs a
// display, and none is named (DISPLAY, -display or WAYLAND_DISPLAY). Where
// a display of one kind is named but the platform chosen takes only the
// other (QT_QPA_PLATFORM=wayland beside DISPLAY), that is the cause told.
// Empty when a window may be opened. Names and values are quoted for the
// terminal (QuotedForTerminal).
QString MissingDisplayMessage(const CommandLine& line, const Environment& environment);

// The line said when Qt could not connect to the X display `display` (as
// Qt's message names it): by its name, or, when none was named, that
// DISPLAY is not set, and which Wayland display went untried.
QString CannotOpenDisplayMessage(const QString& display, const Environment& environment);

// Watches the start of the application object: while it lives, Qt's
// messages are held back; when Qt cannot connect to the display named, the
// run ends there with one line and status 2, and Qt's own messages are
// dropped. Otherwise the messages held are passed on when it ends, each
// control character in them escaped (ControlsEscaped): they may repeat a
// platform's name as given.
class DisplayFailureWatch {
 public:
  DisplayFailureWatch();
  ~DisplayFailureWatch();
  DisplayFailureWatch(const DisplayFailureWatch&) = delete;
  DisplayFailureWatch& operator=(const DisplayFailureWatch&) = delete;
};

}  // namespace corvanel
