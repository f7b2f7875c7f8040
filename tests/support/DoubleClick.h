#pragma once
#include <functional>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>
namespace velmo::testsupport {

/// A player's double click with the left button at one point of the window: two presses
/// GapMs apart on the window system's clock, so the window system makes a double click of
/// them, with the event loop run after each click as it is between a player's clicks, and
/// BetweenClicks (frames drawn, or what the world does meanwhile) between the two. Later QTest
/// clicks stay single.
inline void doubleClick(QWindow &window, const QPoint &at, int gapMs = 150,
                        const std::function<void()> &betweenClicks = {})
{
    constexpr int PressedMs = 40;
    const QPointF global = window.mapToGlobal(at);
    for (int click = 0; click < 2; ++click) {
        QTest::lastMouseTimestamp += click == 0 ? 1 : gapMs - PressedMs;
        qt_handleMouseEvent(&window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += PressedMs;
        qt_handleMouseEvent(&window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
        if (click == 0 && betweenClicks) {
            betweenClicks();
        }
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

} // namespace velmo::testsupport
