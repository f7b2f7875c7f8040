#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Switches the mouse into choosing a target; the next click offers TGameActionTargetSelected.
class TGameActionStartTargetSelection : public TGameActionSimple
{
public:
    TGameActionStartTargetSelection() : TGameActionSimple(GameActionTypeStartTargetSelection) {}
};

} // namespace velmo::input
