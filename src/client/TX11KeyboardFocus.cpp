#include "TX11KeyboardFocus.h"
#include <xcb/xcb.h>

namespace velmo::client {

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
    Q_EMIT keyboardFocusChanged(type == XCB_FOCUS_IN);
    return false;
}

} // namespace velmo::client
