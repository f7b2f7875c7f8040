#include "TX11KeyboardState.h"
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace velmo::client {

TX11KeyboardState::TX11KeyboardState()
{
    m_pConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_pConnection) != 0) {
        xcb_disconnect(m_pConnection);
        m_pConnection = nullptr;
    }
}

TX11KeyboardState::~TX11KeyboardState()
{
    if (m_pConnection) {
        xcb_disconnect(m_pConnection);
    }
}

std::optional<bool> TX11KeyboardState::isKeyDown(quint32 NativeScanCode)
{
    // X key codes run from 8 to 255, a bit each in the 32 bytes of the key map.
    if (!m_pConnection || NativeScanCode < 8 || NativeScanCode > 255 || xcb_connection_has_error(m_pConnection) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(m_pConnection, xcb_query_keymap(m_pConnection), nullptr), &std::free);
    if (!reply) {
        return std::nullopt;
    }
    return (reply->keys[NativeScanCode / 8] & (1u << (NativeScanCode % 8))) != 0;
}

} // namespace velmo::client
