#include "TX11KeyboardFocus.h"
#include <xcb/xcb.h>

namespace velmo::client {
namespace {

/// The focus of a keyboard that follows the pointer.
constexpr quint32 PointerRoot = 1;

} // namespace

bool TX11KeyboardFocus::nativeEventFilter(const QByteArray &EventType, void *pMessage, long *)
{
    if (EventType != "xcb_generic_event_t" || !pMessage) {
        return false;
    }
    const auto *pEvent = static_cast<const xcb_generic_event_t *>(pMessage);
    const quint8 type = pEvent->response_type & 0x7f;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) {
        return false;
    }
    // Focus-in and focus-out events share one layout.
    const auto *pFocus = static_cast<const xcb_focus_in_event_t *>(pMessage);
    // Told only because the pointer is over the window, or the keyboard went to or came from a
    // window inside it: the keys go where they went.
    if (pFocus->detail == XCB_NOTIFY_DETAIL_POINTER || pFocus->detail == XCB_NOTIFY_DETAIL_INFERIOR) {
        return false;
    }
    if (type == XCB_FOCUS_IN) {
        m_FocusWindow = pFocus->event;
    }
    Q_EMIT keyboardFocusChanged(type == XCB_FOCUS_IN);
    return false;
}

std::optional<bool> TX11KeyboardFocus::isTheProgramsWindow(quint32 FocusWindow) const
{
    if (FocusWindow == XCB_NONE) {
        return false;
    }
    if (FocusWindow == PointerRoot || !m_FocusWindow) {
        return std::nullopt;
    }
    return FocusWindow == *m_FocusWindow;
}

} // namespace velmo::client
