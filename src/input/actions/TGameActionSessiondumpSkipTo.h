#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Moves a replay to a position of its recording, in milliseconds since the recording began.
class TGameActionSessiondumpSkipTo : public TGameActionSimple
{
public:
    explicit TGameActionSessiondumpSkipTo(qint64 targetTime)
        : TGameActionSimple(GameActionTypeSessiondumpSkipTo), m_TargetTime(targetTime)
    {
    }
    qint64 getTargetTime() const { return m_TargetTime; }

private:
    qint64 m_TargetTime;
};

} // namespace velmo::input
