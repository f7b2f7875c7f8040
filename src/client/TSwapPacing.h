#pragma once
#include <QtGlobal>
namespace velmo::client {

/// Tells from the times of the buffer swaps whether the swap waits for the screen. With
/// vertical sync asked for, a driver that honours it never swaps twice within one refresh
/// period for long; one that returns at once (a virtual machine, a remote desktop, software GL)
/// swaps as fast as frames come. Times are microseconds of the client's clock.
class TSwapPacing
{
public:
    /// Swaps closer together than nine tenths of a refresh period (a little room for the
    /// clock's jitter), this many in a row, mean the swap does not wait: a driver that queues a
    /// frame or two ahead swaps quickly only that often.
    static constexpr int ShortIntervalsInARow = 3;

    void frameSwapped(qint64 nowUs, qint64 refreshPeriodUs);
    /// Until a swap is seen to return at once, the swap is trusted to wait.
    bool swapWaitsForScreen() const { return m_SwapWaits; }

private:
    qint64 m_LastSwapUs = -1;
    int m_ShortIntervals = 0;
    bool m_SwapWaits = true;
};

} // namespace velmo::client
