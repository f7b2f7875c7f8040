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
    while (QGuiApplication::focusWindow() != &Window || !Window.isActive()) {
        if (timer.hasExpired(TimeoutMs)) {
            return false;
        }
        Window.requestActivate();
        QTest::qWaitForWindowActive(&Window, 250);
    }
    return true;
}

} // namespace velmo::testsupport
