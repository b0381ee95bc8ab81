/*
 * Asks an X11 window manager, through XCB and the shared root and window properties, whether it
 * can put a window in full screen, asks it to, and reads back a window's states. Each public
 * function first takes Qt's XCB connection, which is null on any other platform, then the window's
 * root. The full-screen check trusts the root's list of supported states only after the manager
 * named on the root names itself. Every reply is held by Owned and released with free.
 */
#include "platform/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace corvanel {

namespace {

// XCB replies are allocated for the caller, who releases them with free.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // With only_if_exists set, a name the server has never interned comes back as none instead of
  // being created; a failed request also gives none.
  const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property's values of 32 bits, none when the window or the property is
// not there.
Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type) {
  xcb_generic_error_t* error = nullptr;
  // Reads up to 4096 32-bit values from the start without deleting the property. The error, if
  // any, is released at once, since only the reply is used.
  Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), &error));
  std::free(error);
  // A missing property comes back with type none, so it is treated as absent here, like any other
  // type or format.
  if (reply == nullptr || reply->format != 32 || reply->type != type) return nullptr;
  return reply;
}

bool Holds(const xcb_get_property_reply_t* reply, std::uint32_t value) {
  if (reply == nullptr) return false;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  // The length is in bytes: 12 bytes hold three 32-bit values.
  const int count = xcb_get_property_value_length(reply) / 4;
  for (int i = 0; i < count; ++i) {
    if (values[i] == value) return true;
  }
  return false;
}

xcb_window_t FirstWindow(const xcb_get_property_reply_t* reply) {
  // Fewer than four bytes hold no whole window id.
  if (reply == nullptr || xcb_get_property_value_length(reply) < 4) return XCB_WINDOW_NONE;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
}

xcb_connection_t* X11Connection() {
  // Other platforms have no X11 connection and get null, which each caller checks first.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen's root window above a window, none when it is not there.
xcb_window_t RootOf(xcb_connection_t* connection, const QWindow& window) {
  const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
      connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId())), nullptr));
  return tree != nullptr ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool ManagerGivesFullScreen(xcb_connection_t* connection, xcb_window_t root) {
  // A running window manager names a window of its own on the screen's
  // root, and that window names itself; one that has ended leaves a name
  // that leads nowhere.
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  const xcb_window_t manager =
      FirstWindow(Property(connection, root, check, XCB_ATOM_WINDOW).get());
  if (manager == XCB_WINDOW_NONE ||
      FirstWindow(Property(connection, manager, check, XCB_ATOM_WINDOW).get()) != manager) {
    return false;
  }
  // Only a running manager's list of supported states is consulted.
  return Holds(Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM).get(),
               Atom(connection, "_NET_WM_STATE_FULLSCREEN"));
}

}  // namespace

bool DesktopGivesFullScreen(const QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  // Off X11 the window system answers the request itself.
  if (connection == nullptr) return true;
  const xcb_window_t root = RootOf(connection, window);
  return root == XCB_WINDOW_NONE || ManagerGivesFullScreen(connection, root);
}

bool AskDesktopForFullScreen(const QWindow& window, bool full) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const xcb_window_t root = RootOf(connection, window);
  if (root == XCB_WINDOW_NONE || !ManagerGivesFullScreen(connection, root)) return false;
  // The fields follow the _NET_WM_STATE client message: data32[0] is the action, [1] the first
  // state, [2] a second state left zero, [3] the source.
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = static_cast<xcb_window_t>(window.winId());
  ask.type = Atom(connection, "_NET_WM_STATE");
  ask.data.data32[0] = full ? 1 : 0;  // add, remove
  ask.data.data32[1] = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
  ask.data.data32[3] = 1;  // from the application
  // Sent to the root with the redirect and notify masks that a window manager listens on, not to
  // the window itself.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  // Flushed so the request leaves now instead of waiting for the next batch.
  xcb_flush(connection);
  return true;
}

bool DesktopHoldsWindowFilled(const QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const Owned<xcb_get_property_reply_t> states =
      Property(connection, static_cast<xcb_window_t>(window.winId()),
               Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
  // Maximised in either direction, full screen, or hidden each count. A missing property makes
  // every Holds false.
  for (const char* state : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                            "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN"}) {
    if (Holds(states.get(), Atom(connection, state))) return true;
  }
  return false;
}

}  // namespace corvanel
