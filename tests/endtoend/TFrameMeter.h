#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
namespace velmo::endtoend {

/// The frames a program drew and the processor time it took over a stretch of time.
struct TFrameFigures
{
    double m_Seconds = 0;
    quint64 m_Frames = 0;
    /// Frames that showed what the frame before showed; only counted when asked for.
    quint64 m_Repeated = 0;
    double m_CpuSeconds = 0;

    double framesPerSecond() const { return m_Seconds > 0 ? static_cast<double>(m_Frames) / m_Seconds : 0; }
    /// Processor time per drawn frame, all threads of the program.
    double cpuMsPerFrame() const { return m_Frames > 0 ? m_CpuSeconds * 1000 / static_cast<double>(m_Frames) : 0; }
    /// Processor time per second of wall-clock time, in percent of one core.
    double cpuPercent() const { return m_Seconds > 0 ? m_CpuSeconds * 100 / m_Seconds : 0; }
};

/// Counts the frames another program puts on screen at its buffer swap, through the swap
/// counter library preloaded into it, and reads the processor time the program used from /proc.
class TFrameMeter
{
public:
    /// With `compareFrames` every frame is also read back and compared with the one before,
    /// which costs the program time: take the other figures in a run without it.
    explicit TFrameMeter(bool compareFrames = false);

    /// The environment that loads the counter into a program: LD_PRELOAD and the counter's
    /// variables, as name=value pairs.
    QStringList environment() const;
    /// Starts a stretch of measuring the process.
    void start(qint64 processId);
    /// The figures since start().
    TFrameFigures figures() const;

private:
    struct TReading
    {
        quint64 m_Frames = 0;
        quint64 m_Repeated = 0;
        double m_CpuSeconds = 0;
    };
    TReading read() const;

    QTemporaryDir m_Folder;
    bool m_Compare;
    qint64 m_ProcessId = 0;
    QElapsedTimer m_Since;
    TReading m_Start;
};

} // namespace velmo::endtoend
