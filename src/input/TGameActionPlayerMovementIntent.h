/*
 * Carries a movement intent to its handler under one type code, whatever kind of movement is
 * meant.
 */
#pragma once
#include <memory>
#include "input/EGameActionType.h"
#include "input/IGameAction.h"
namespace velmo::input {
class TPlayerMovementIntent;

/// Walk, turn or stop, as the held movement intent says.
class TGameActionPlayerMovementIntent : public IGameAction
{
public:
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> movementIntent)
        : m_pMovementIntent(std::move(movementIntent))
    {
    }
    int getType() const override { return GameActionTypePlayerMovementIntent; }
    std::shared_ptr<TPlayerMovementIntent> getMovementIntent() const { return m_pMovementIntent; }

private:
    // Shared with the caller, not copied: a change made to the intent after construction shows
    // through this action too.
    std::shared_ptr<TPlayerMovementIntent> m_pMovementIntent;
};

} // namespace velmo::input
