#pragma once
#include <QtGlobal>
#include "input/actions/TPlayerMovementIntent.h"
namespace velmo::input {

/// Walk one field after another in a direction: 0 north, then clockwise to 7 north-west.
class TMovementIntentDirection : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentDirection(qint32 direction) : m_Direction(direction) {}
    int getType() const override { return PlayerMovementIntentDirection; }
    bool isEqual(const TPlayerMovementIntent &other) const override
    {
        const auto *pOther = dynamic_cast<const TMovementIntentDirection *>(&other);
        return pOther != nullptr && pOther->m_Direction == m_Direction;
    }
    qint32 getDirection() const { return m_Direction; }

private:
    qint32 m_Direction;
};

} // namespace velmo::input
