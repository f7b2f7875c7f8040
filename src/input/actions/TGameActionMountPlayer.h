/*
 * Carries no data: the type code alone is the whole request, so instances are interchangeable.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Mounts the player.
class TGameActionMountPlayer : public IGameAction
{
public:
    int getType() const override { return GameActionTypeMountPlayer; }
};

} // namespace velmo::input
