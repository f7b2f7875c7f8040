/*
 * Takes over the constructors of its base class and supplies the code that getType() reports.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Rotates an object.
class TGameActionRotate : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeRotate; }
};

} // namespace velmo::input
