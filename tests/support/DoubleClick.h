#pragma once
#include <functional>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>
namespace velmo::testsupport {

/// The window that takes the mouse while it shows: an open popup (a drop-down's list) holds the
/// pointer, as the window system gives it every press until it closes; null without one.
inline QWindow *popupHoldingTheMouse()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Popup) {
            return window;
        }
    }
    return nullptr;
}

/// A player's burst of Clicks clicks with the left button at one point of the window, GapMs
/// apart on the window system's clock, so the window system makes a double click of each
/// pair, with the event loop run after each click as it is between a player's clicks, and
/// BetweenClicks (frames drawn, or what the world does meanwhile) after every click but the
/// last. The pointer comes to the point first, and each move, press and release goes where the
/// window system sends it: to an open popup, else to the window. Later QTest clicks stay single.
inline void clickBurst(QWindow &window, const QPoint &at, int clicks, int gapMs,
                       const std::function<void()> &betweenClicks = {})
{
    constexpr int PressedMs = 40;
    const QPoint global = window.mapToGlobal(at);
    const auto send = [&global, &window](Qt::MouseButtons held, Qt::MouseButton button, QEvent::Type type) {
        QWindow *popup = popupHoldingTheMouse();
        QWindow &target = popup ? *popup : window;
        qt_handleMouseEvent(&target, target.mapFromGlobal(global), global, held, button, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
    };
    send(Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    QCoreApplication::processEvents();
    for (int click = 0; click < clicks; ++click) {
        QTest::lastMouseTimestamp += click == 0 ? 1 : gapMs - PressedMs;
        send(Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QTest::lastMouseTimestamp += PressedMs;
        send(Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        if (click + 1 < clicks && betweenClicks) {
            betweenClicks();
        }
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

/// A player's double click: a burst of two clicks.
inline void doubleClick(QWindow &window, const QPoint &at, int gapMs = 150,
                        const std::function<void()> &betweenClicks = {})
{
    clickBurst(window, at, 2, gapMs, betweenClicks);
}

} // namespace velmo::testsupport
