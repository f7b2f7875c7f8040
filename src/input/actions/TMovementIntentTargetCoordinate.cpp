/*
 * Compares walk targets by value and wraps a new target in the action that carries it.
 */
#include "TMovementIntentTargetCoordinate.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"

namespace velmo::input {

bool TMovementIntentTargetCoordinate::isEqual(const TPlayerMovementIntent &other) const
{
    const auto *pOther = dynamic_cast<const TMovementIntentTargetCoordinate *>(&other);
    // The flag counts too: the same field with flag 0 and with flag 1 gives two different intents.
    return pOther != nullptr && pOther->m_Target == m_Target && pOther->m_Flag == m_Flag;
}

std::shared_ptr<TGameActionPlayerMovementIntent>
createTargetCoordinateMovementGameAction(const shared::TCoordinate &target, quint8 flag)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(target, flag));
}

} // namespace velmo::input
