#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Leaves the game for the character list.
class TGameActionChangeCharacter : public TGameActionSimple
{
public:
    TGameActionChangeCharacter() : TGameActionSimple(GameActionTypeChangeCharacter) {}
};

} // namespace velmo::input
