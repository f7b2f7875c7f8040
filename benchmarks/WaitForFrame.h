#pragma once
#include <algorithm>
#include <ctime>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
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

/// The processor time of the calling thread, in seconds.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Times one frame per iteration by the wall clock and by the GUI thread's own work, and keeps
/// the slowest of each and how many frames' work went over the 16 ms a frame may take.
class TFrameBudget
{
public:
    void startFrame()
    {
        m_Timer.start();
        m_WorkStart = threadSeconds();
    }
    /// Ends the frame started last; gives its wall-clock seconds for the iteration time.
    double endFrame()
    {
        const double seconds = static_cast<double>(m_Timer.nsecsElapsed()) / 1e9;
        const double work = threadSeconds() - m_WorkStart;
        m_Slowest = std::max(m_Slowest, seconds);
        m_SlowestWork = std::max(m_SlowestWork, work);
        m_FramesOverBudget += work > 0.016 ? 1 : 0;
        return seconds;
    }
    void report(benchmark::State &state) const
    {
        state.counters["slowestFrameMs"] = benchmark::Counter(m_Slowest * 1000);
        state.counters["slowestFrameCpuMs"] = benchmark::Counter(m_SlowestWork * 1000);
        state.counters["framesOver16MsCpu"] = benchmark::Counter(m_FramesOverBudget);
    }

private:
    QElapsedTimer m_Timer;
    double m_WorkStart = 0;
    double m_Slowest = 0;
    double m_SlowestWork = 0;
    int m_FramesOverBudget = 0;
};
