#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Uses an object on the current attack target (or, without one, as use-with).
class TGameActionUseOnTarget : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeUseOnTarget; }
};

} // namespace velmo::input
