#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Shows or hides the creature HUDs.
class TGameActionToggleCreatureHudsVisible : public TGameActionSimple
{
public:
    TGameActionToggleCreatureHudsVisible() : TGameActionSimple(GameActionTypeToggleCreatureHudsVisible) {}
};

} // namespace velmo::input
