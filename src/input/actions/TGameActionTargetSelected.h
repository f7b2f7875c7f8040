#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// The target the player chose with the mouse during a target selection.
class TGameActionTargetSelected : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeTargetSelected; }
};

} // namespace velmo::input
