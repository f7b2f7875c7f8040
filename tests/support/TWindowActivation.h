#pragma once
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
namespace velmo::testsupport {

/// GUI tests share one display, where another test's new window can take the activation at any
/// moment, and keys sent to an inactive window reach no item. A test that sends keys asks for
/// the activation again, as often as it takes, until its window has it.
inline bool activateWindow(QWindow &Window, int TimeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (QGuiApplication::focusWindow() == &Window && Window.isActive()) {
            return true;
        }
        if (timer.hasExpired(TimeoutMs)) {
            return false;
        }
        Window.requestActivate();
        // Checked again above: the activation can be taken away right after it came.
        const bool activated = QTest::qWaitForWindowActive(&Window, 250);
        Q_UNUSED(activated)
    }
}

} // namespace velmo::testsupport
