/*
 * Carries no data of its own: the type code is the whole request.
 */
#pragma once
#include "input/EGameActionType.h"
#include "input/IGameAction.h"
namespace velmo::input {

/// Mounts the player.
class TGameActionMountPlayer : public IGameAction
{
public:
    int getType() const override { return GameActionTypeMountPlayer; }
};

} // namespace velmo::input
