#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Shows or hides the creature HUDs.
class TGameActionToggleCreatureHudsVisible : public TGameActionSimple
{
public:
    TGameActionToggleCreatureHudsVisible() : TGameActionSimple(GameActionTypeToggleCreatureHudsVisible) {}
};

} // namespace velmo::input
