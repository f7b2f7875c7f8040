#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Mounts or dismounts the player.
class TGameActionToggleMounted : public IGameAction
{
public:
    int getType() const override { return GameActionTypeToggleMounted; }
};

} // namespace velmo::input
