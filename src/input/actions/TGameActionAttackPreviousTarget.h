#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Attacks the previous creature of the battle list.
class TGameActionAttackPreviousTarget : public TGameActionSimple
{
public:
    TGameActionAttackPreviousTarget() : TGameActionSimple(GameActionTypeAttackPreviousTarget) {}
};

} // namespace velmo::input
