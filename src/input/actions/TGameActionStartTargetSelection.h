#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Switches the mouse into choosing a target; the next click offers TGameActionTargetSelected.
class TGameActionStartTargetSelection : public TGameActionSimple
{
public:
    TGameActionStartTargetSelection() : TGameActionSimple(GameActionTypeStartTargetSelection) {}
};

} // namespace velmo::input
