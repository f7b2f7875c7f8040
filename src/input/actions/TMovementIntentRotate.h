/*
 * Holds a direction for a turn and compares turns by it.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/TPlayerMovementIntent.h"
namespace velmo::input {

/// Turn on the spot: 0 north, 1 east, 2 south, 3 west.
class TMovementIntentRotate : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentRotate(quint8 direction) : m_Direction(direction) {}
    int getType() const override { return PlayerMovementIntentRotate; }
    bool isEqual(const TPlayerMovementIntent &other) const override
    {
        // An intent to walk north fails this cast, so it differs from a turn to north.
        const auto *pOther = dynamic_cast<const TMovementIntentRotate *>(&other);
        return pOther != nullptr && pOther->m_Direction == m_Direction;
    }
    quint8 getDirection() const { return m_Direction; }

private:
    // Counts quarter turns, unlike TMovementIntentDirection: east is 1 here and 2 there.
    quint8 m_Direction;
};

} // namespace velmo::input
