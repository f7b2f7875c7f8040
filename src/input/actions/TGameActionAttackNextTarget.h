#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Attacks the next creature of the battle list.
class TGameActionAttackNextTarget : public TGameActionSimple
{
public:
    TGameActionAttackNextTarget() : TGameActionSimple(GameActionTypeAttackNextTarget) {}
};

} // namespace velmo::input
