#pragma once
#include <QElapsedTimer>
#include "shared/IClockService.h"
namespace velmo::shared {

/// The live clock: monotonic time since construction, and the real date and time.
class TClockService : public IClockService
{
public:
    TClockService();
    TMilliseconds getMilliseconds() const override;
    qint64 getNanoseconds() const override;
    QDateTime getCurrentDateTime() const override;

private:
    QElapsedTimer m_Timer;
};

} // namespace velmo::shared
