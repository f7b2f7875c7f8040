#pragma once
#include <QQuickWindow>
#include <QSignalSpy>
#include "support/TEventLoop.h"
namespace velmo::testsupport {

/// A layout places the items that a change showed in the window's next frame, and nested
/// layouts may move once more in the frame after: a test that points or clicks at such an item
/// waits for both frames, so the mouse goes where the item ends up. False if a frame never came.
inline bool waitForLayout(QQuickWindow &Window)
{
    for (int frame = 0; frame < 2; ++frame) {
        QSignalSpy frames(&Window, &QQuickWindow::frameSwapped);
        Window.update();
        if (!waitUntil([&] { return !frames.isEmpty(); })) {
            return false;
        }
    }
    return true;
}

} // namespace velmo::testsupport
