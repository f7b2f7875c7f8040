/*
 * Adds just a type code; the wrap and unwrap actions derive from this class and replace that code.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Uses an object.
class TGameActionUse : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeUse; }
};

} // namespace velmo::input
