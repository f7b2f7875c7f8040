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

/// What the world does at the moments of a player's burst of clicks, each told which click of
/// the burst it is (from 1).
struct TBurstMoments
{
    /// Just before the press: what it posts to the event loop waits there as the press comes.
    std::function<void(int click)> m_BeforePress;
    /// With the button down, the event loop run since the press; the release follows. Without
    /// it the release follows the press at once, as the window system hands on a quick click.
    std::function<void(int click)> m_WhileHeld;
    /// After the release and the event loop run, before the next press; not after the last.
    std::function<void(int click)> m_BetweenClicks;
};

/// A player's burst of Clicks clicks with the left button at one point of the window, GapMs
/// apart on the window system's clock (the button down PressedMs of them), so the window
/// system makes a double click of each pair, with the event loop run after each click as it is
/// between a player's clicks, and the world's doings at the Moments of each click. The pointer
/// comes to the point first, and each move, press and release goes where the window system
/// sends it: to an open popup, else to the window. Later QTest clicks stay single.
inline void clickBurst(QWindow &window, const QPoint &at, int clicks, int gapMs, const TBurstMoments &moments,
                       int pressedMs = 40)
{
    const QPoint global = window.mapToGlobal(at);
    const auto send = [&global, &window](Qt::MouseButtons held, Qt::MouseButton button, QEvent::Type type) {
        QWindow *popup = popupHoldingTheMouse();
        QWindow &target = popup ? *popup : window;
        qt_handleMouseEvent(&target, target.mapFromGlobal(global), global, held, button, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
    };
    send(Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    QCoreApplication::processEvents();
    for (int click = 1; click <= clicks; ++click) {
        QTest::lastMouseTimestamp += click == 1 ? 1 : gapMs - pressedMs;
        if (moments.m_BeforePress) {
            moments.m_BeforePress(click);
        }
        send(Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        if (moments.m_WhileHeld) {
            QCoreApplication::processEvents();
            moments.m_WhileHeld(click);
        }
        QTest::lastMouseTimestamp += pressedMs;
        send(Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        if (click < clicks && moments.m_BetweenClicks) {
            moments.m_BetweenClicks(click);
        }
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

/// The burst with something the world does between its clicks only: BetweenClicks (frames
/// drawn, or what the world does meanwhile) after every click but the last.
inline void clickBurst(QWindow &window, const QPoint &at, int clicks, int gapMs,
                       const std::function<void()> &betweenClicks = {})
{
    TBurstMoments moments;
    if (betweenClicks) {
        moments.m_BetweenClicks = [&betweenClicks](int) { betweenClicks(); };
    }
    clickBurst(window, at, clicks, gapMs, moments);
}

/// A player's double click: a burst of two clicks.
inline void doubleClick(QWindow &window, const QPoint &at, int gapMs = 150,
                        const std::function<void()> &betweenClicks = {})
{
    clickBurst(window, at, 2, gapMs, betweenClicks);
}

} // namespace velmo::testsupport
