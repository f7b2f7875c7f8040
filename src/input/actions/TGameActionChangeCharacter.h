#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Leaves the game for the character list.
class TGameActionChangeCharacter : public TGameActionSimple
{
public:
    TGameActionChangeCharacter() : TGameActionSimple(GameActionTypeChangeCharacter) {}
};

} // namespace velmo::input
