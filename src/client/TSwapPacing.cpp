#include "TSwapPacing.h"

namespace velmo::client {

void TSwapPacing::frameSwapped(qint64 nowUs, qint64 refreshPeriodUs)
{
    if (m_LastSwapUs >= 0 && refreshPeriodUs > 0) {
        if (nowUs - m_LastSwapUs < refreshPeriodUs * 9 / 10) {
            // Once seen, the driver keeps its way: the decision stands for the process.
            if (++m_ShortIntervals >= ShortIntervalsInARow) {
                m_SwapWaits = false;
            }
        } else {
            m_ShortIntervals = 0;
        }
    }
    m_LastSwapUs = nowUs;
}

} // namespace velmo::client
