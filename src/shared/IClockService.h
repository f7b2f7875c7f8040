#pragma once
#include <QDateTime>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::shared {

/// The time source of game logic, animations and the frame loop; nothing reads the system clock
/// directly, so a replay can run on a clock of its own.
class IClockService
{
public:
    virtual ~IClockService() = default;
    virtual TMilliseconds getMilliseconds() const = 0;
    virtual qint64 getNanoseconds() const = 0;
    /// getNanoseconds() / 1000, the same for every clock.
    virtual TMicroseconds getMicroseconds() const { return TMicroseconds(getNanoseconds() / 1000); }
    virtual QDateTime getCurrentDateTime() const = 0;
};

} // namespace velmo::shared
