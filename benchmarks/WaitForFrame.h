#pragma once
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

/// Processes events until the window has shown its next frame, or a second at most.
inline void waitForFrame(QQuickWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}
