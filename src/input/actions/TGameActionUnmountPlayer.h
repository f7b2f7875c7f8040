/*
 * Holds no data, so the type code is all that a handler gets.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Dismounts the player.
class TGameActionUnmountPlayer : public IGameAction
{
public:
    int getType() const override { return GameActionTypeUnmountPlayer; }
};

} // namespace velmo::input
