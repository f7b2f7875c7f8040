#include "THighlightTimer.h"

namespace velmo::shared {

THighlightTimer::THighlightTimer(int intervalMs)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(intervalMs);
    // changed() first, so that listeners of timeout() already read the lowered flag.
    connect(&m_Timer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(&m_Timer, &QTimer::timeout, this, &THighlightTimer::timeout);
}

void THighlightTimer::start()
{
    m_Timer.start();
    Q_EMIT changed();
}

void THighlightTimer::stop()
{
    m_Timer.stop();
    Q_EMIT changed();
}

} // namespace velmo::shared
