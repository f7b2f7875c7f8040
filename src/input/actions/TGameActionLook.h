/*
 * Reuses the base's constructor for both contexts and adds only the type code, which the base
 * leaves to its subclasses.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Looks at an object.
class TGameActionLook : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeLook; }
};

} // namespace velmo::input
