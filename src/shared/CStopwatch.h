#pragma once
#include "shared/TStopwatchBase.h"
namespace velmo::shared {

/// A stopwatch over the monotonic nanosecond clock; a start tick of 0 means stopped.
class CStopwatch : public TStopwatchBase
{
public:
    explicit CStopwatch(EStopwatchResolution resolution = EStopwatchResolution::Milliseconds);

    void reset() override;
    void start() override;
    quint64 stop() override;
    quint64 getElapsed() const override;
    bool isRunning() const override;
    EStopwatchResolution getResolution() const override;
    /// Raises std::runtime_error for a resolution outside EStopwatchResolution.
    quint64 getResolutionTick() const override;

private:
    quint64 m_StartTick = 0;
    EStopwatchResolution m_Resolution;
    quint64 m_ElapsedTicks = 0;
};

} // namespace velmo::shared
