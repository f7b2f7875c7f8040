#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <QEventLoop>
#include <QTimer>
#include <xcb/xcb.h>
#include "client/TX11KeyboardState.h"
namespace velmo::client::test {

/// The key codes the X server holds down now, as the keyboard state reads them.
inline std::vector<quint32> keysDown(TX11KeyboardState &Keyboard)
{
    std::vector<quint32> down;
    for (quint32 code = 8; code <= 255; ++code) {
        if (Keyboard.isKeyDown(code).value_or(false)) {
            down.push_back(code);
        }
    }
    return down;
}

/// The key codes down now that were not before.
inline std::vector<quint32> keysDownSince(TX11KeyboardState &Keyboard, const std::vector<quint32> &Before)
{
    std::vector<quint32> pressed;
    for (const quint32 code : keysDown(Keyboard)) {
        if (std::find(Before.begin(), Before.end(), code) == Before.end()) {
            pressed.push_back(code);
        }
    }
    return pressed;
}

/// Lets the event loop run once round: the pass of the event loop the keyboard was asked in ends.
inline void endThePass()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The focus of a keyboard that follows the pointer.
constexpr xcb_window_t PointerRoot = 1;

/// Another program on the display, on a connection of its own, with a window of its own: it gives
/// the keyboard to any window, as a window manager or the player's click on another program does.
class TOtherProgram
{
public:
    TOtherProgram() : m_pConnection(xcb_connect(nullptr, nullptr))
    {
        if (!isConnected()) {
            return;
        }
        const xcb_screen_t *pScreen = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data;
        m_Root = pScreen->root;
        m_Window = xcb_generate_id(m_pConnection);
        xcb_create_window(m_pConnection, XCB_COPY_FROM_PARENT, m_Window, m_Root, 400, 300, 200, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, pScreen->root_visual, 0, nullptr);
        xcb_map_window(m_pConnection, m_Window);
        roundTrip();
    }
    ~TOtherProgram()
    {
        if (isConnected()) {
            xcb_destroy_window(m_pConnection, m_Window);
        }
        xcb_disconnect(m_pConnection);
    }
    TOtherProgram(const TOtherProgram &) = delete;
    TOtherProgram &operator=(const TOtherProgram &) = delete;

    bool isConnected() const { return xcb_connection_has_error(m_pConnection) == 0; }
    xcb_window_t window() const { return m_Window; }
    /// Gives the keyboard to the window (none, the window the pointer is in, or a window).
    void focus(xcb_window_t Window)
    {
        xcb_set_input_focus(m_pConnection, XCB_INPUT_FOCUS_NONE, Window, XCB_CURRENT_TIME);
        roundTrip();
    }
    /// Puts the pointer at that place of the screen.
    void movePointerTo(qint16 X, qint16 Y)
    {
        xcb_warp_pointer(m_pConnection, XCB_NONE, m_Root, 0, 0, 0, 0, X, Y);
        roundTrip();
    }

private:
    /// Once the X server has answered, it has done what was asked before.
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr)); }

    xcb_connection_t *m_pConnection;
    xcb_window_t m_Root = XCB_NONE;
    xcb_window_t m_Window = XCB_NONE;
};

} // namespace velmo::client::test
