#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Uses an object on the player's own creature.
class TGameActionUseOnYourself : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeUseOnYourself; }
};

} // namespace velmo::input
