/*
 * Has no state, so the type code is all a handler can go by.
 */
#pragma once
#include "input/EGameActionType.h"
#include "input/IGameAction.h"
namespace velmo::input {

/// Dismounts the player.
class TGameActionUnmountPlayer : public IGameAction
{
public:
    int getType() const override { return GameActionTypeUnmountPlayer; }
};

} // namespace velmo::input
