#pragma once
#include <memory>
#include <boost/circular_buffer.hpp>
#include "shared/IClockService.h"
namespace velmo::shared {

/// Measures repeated intervals and averages the most recent ones (the render time of a frame).
/// Not synchronised: its owner guards it when two threads use it.
class TRingBufferStopWatch
{
public:
    TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock);
    virtual ~TRingBufferStopWatch() = default;

    void start();
    /// Records the interval since start(); does nothing unless running.
    void stop();
    /// Ends a running measurement without a sample: the frame it timed was never drawn.
    void cancel() { m_Running = false; }
    /// The mean of the kept samples, 0 without samples.
    TMicroseconds getAverage() const;

private:
    boost::circular_buffer<qint64> m_Samples;
    std::shared_ptr<IClockService> m_pClock;
    bool m_Running = false;
    qint64 m_StartNanoseconds = 0;
};

} // namespace velmo::shared
