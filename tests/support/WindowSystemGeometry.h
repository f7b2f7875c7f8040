#pragma once
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include "support/TEventLoop.h"

namespace velmo::testsupport {

/// Moves and sizes a top-level window from outside the program, as a window manager does at a
/// maximise or tiling key or a drag of the title bar: another client of the X server configures
/// the window, and the program hears of it as of any window manager's change. The test's virtual
/// display runs no window manager, so the window is configured as it is. Waits until the window
/// has the geometry; false if the X server cannot be reached or the window never gets it.
inline bool setGeometryAsTheWindowSystem(QWindow &Window, const QRect &Geometry)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    const quint32 values[] = {static_cast<quint32>(Geometry.x()), static_cast<quint32>(Geometry.y()),
                              static_cast<quint32>(Geometry.width()), static_cast<quint32>(Geometry.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(Window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // A round trip: the X server has carried the request out when the answer comes.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const bool sent = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return sent && waitUntil([&] { return Window.geometry() == Geometry; });
}

} // namespace velmo::testsupport
