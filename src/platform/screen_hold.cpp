#include "platform/screen_hold.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <cstdlib>

namespace corvanel {

namespace {

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

ScreenHold::ScreenHold() {
  auto* connection = X11Connection();
  if (connection == nullptr) return;
  // Answered once the server has it: every request after it, from this
  // program or any other, comes after the grab.
  std::free(xcb_request_check(connection, xcb_grab_server_checked(connection)));
  connection_ = connection;
}

ScreenHold::~ScreenHold() {
  if (connection_ == nullptr) return;
  auto* connection = static_cast<xcb_connection_t*>(connection_);
  xcb_ungrab_server(connection);
  xcb_flush(connection);
}

}  // namespace corvanel
