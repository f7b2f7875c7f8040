#pragma once
#include <memory>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TPlayerMovementIntent.h"
namespace velmo::input {

/// Walk, turn or stop, as the held movement intent says.
class TGameActionPlayerMovementIntent : public IGameAction
{
public:
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> movementIntent)
        : m_pMovementIntent(std::move(movementIntent))
    {
    }
    int getType() const override { return GameActionTypePlayerMovementIntent; }
    /// The EPlayerMovementIntentKind of the held intent.
    virtual int getIntentType() const { return m_pMovementIntent->getType(); }
    std::shared_ptr<TPlayerMovementIntent> getMovementIntent() const { return m_pMovementIntent; }

private:
    std::shared_ptr<TPlayerMovementIntent> m_pMovementIntent;
};

} // namespace velmo::input
