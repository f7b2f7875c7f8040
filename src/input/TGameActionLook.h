/*
 * Takes over the constructors of the object action base and adds the type code that selects the
 * look handler.
 */
#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionOnObject.h"
namespace velmo::input {

/// Looks at an object.
class TGameActionLook : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeLook; }
};

} // namespace velmo::input
