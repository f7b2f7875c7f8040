/*
 * Answers whether a key is down from a cached bit map, fetched over a private X connection.
 * isKeyDown refreshes it on the first question of an event loop pass or once it is too old;
 * askTheKeyMap sends the focus and key map requests together, then waits for each reply. Without a
 * working connection there is no answer; a missing key map counts as all keys up.
 */
#include "TX11KeyboardState.h"
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <QTimer>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace velmo::client {

void TX11KeyboardState::followDisplayArgument(int Argc, char **Argv)
{
    // Stops one short of the end, since the option needs a value after it; given twice, the last
    // one wins.
    for (int argument = 1; argument + 1 < Argc; ++argument) {
        if (std::strcmp(Argv[argument], "-display") == 0 || std::strcmp(Argv[argument], "--display") == 0) {
            qputenv("DISPLAY", Argv[argument + 1]);
        }
    }
}

TX11KeyboardState::TX11KeyboardState()
{
    // With no name given, xcb reads DISPLAY, so followDisplayArgument must have run before. Even a
    // failed connect returns an object that has to be disconnected.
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
    if (!m_pConnection || NativeScanCode < 8 || NativeScanCode > 255) {
        return std::nullopt;
    }
    if (!m_AskedInThisPass ||
        std::chrono::steady_clock::now() - m_AnsweredAt > std::chrono::milliseconds(AnswerHoldsMs)) {
        if (!m_AskedInThisPass) {
            // A zero timer fires once control is back in the event loop. A refresh for age within
            // the pass finds it pending and sets no second one.
            QTimer::singleShot(0, &m_PassEnd, [this] { m_AskedInThisPass = false; });
        }
        m_AskedInThisPass = true;
        m_KeyMapOfThisPass = askTheKeyMap();
        m_AnsweredAt = std::chrono::steady_clock::now();
    }
    if (!m_KeyMapOfThisPass) {
        return std::nullopt;
    }
    // Key code 38, for example, is bit 6 of byte 4.
    return ((*m_KeyMapOfThisPass)[NativeScanCode / 8] & (1u << (NativeScanCode % 8))) != 0;
}

std::optional<std::array<quint8, 32>> TX11KeyboardState::askTheKeyMap()
{
    if (xcb_connection_has_error(m_pConnection) != 0) {
        return std::nullopt;
    }
    // Both on one round trip.
    const unsigned int focusRequest = xcb_get_input_focus(m_pConnection).sequence;
    const unsigned int keysRequest = xcb_query_keymap(m_pConnection).sequence;
    xcb_flush(m_pConnection);
    // One deadline serves both waits: if the focus takes 200 ms, the key map has 50 left.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerWithinMs);
    const auto answer = [this, &deadline](unsigned int Request) -> void * {
        void *pReply = nullptr;
        xcb_generic_error_t *pError = nullptr;
        while (xcb_poll_for_reply(m_pConnection, Request, &pReply, &pError) == 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) {
                // Its answer, should it still come, is dropped as it does.
                xcb_discard_reply(m_pConnection, Request);
                return nullptr;
            }
            pollfd socket{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
            ::poll(&socket, 1, static_cast<int>(left));
        }
        std::free(pError);
        return pReply;
    };
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        static_cast<xcb_get_input_focus_reply_t *>(answer(focusRequest)), &std::free);
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keys(
        static_cast<xcb_query_keymap_reply_t *>(answer(keysRequest)), &std::free);
    // A connection that broke while waiting also yields null replies; tested first, it gives no
    // answer instead of all keys up.
    if (xcb_connection_has_error(m_pConnection) != 0) {
        return std::nullopt;
    }
    std::array<quint8, 32> down{};
    if (!keys) {
        return down;
    }
    // An empty optional does not equal false, so an unknown focus still counts as the program's.
    const bool elsewhere = focus && m_IsTheProgramsWindow && m_IsTheProgramsWindow(focus->focus) == false;
    if (!elsewhere) {
        std::memcpy(down.data(), keys->keys, down.size());
    }
    return down;
}

} // namespace velmo::client
