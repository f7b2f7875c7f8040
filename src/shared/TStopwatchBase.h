#pragma once
#include <QtGlobal>
namespace velmo::shared {

/// Ticks per second of a stopwatch.
enum class EStopwatchResolution : quint32 {
    Seconds = 1,
    Milliseconds = 1000,
    Microseconds = 1000000,
    Nanoseconds = 1000000000,
};

/// A stopwatch counting ticks of a fixed resolution.
class TStopwatchBase
{
public:
    virtual ~TStopwatchBase() = default;
    virtual void reset() = 0;
    virtual void start() = 0;
    /// Stops a running stopwatch and returns the elapsed ticks.
    virtual quint64 stop() = 0;
    /// Ticks since start while running, else the ticks kept by the last stop.
    virtual quint64 getElapsed() const = 0;
    virtual bool isRunning() const = 0;
    virtual EStopwatchResolution getResolution() const = 0;
    /// The monotonic clock now, in ticks of the resolution.
    virtual quint64 getResolutionTick() const = 0;
};

} // namespace velmo::shared
