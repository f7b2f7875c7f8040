#pragma once
#include "input/actions/TGameActionUse.h"
namespace velmo::input {

/// Wraps an object, such as a piece of furniture, into a box.
class TGameActionWrap : public TGameActionUse
{
public:
    using TGameActionUse::TGameActionUse;
    int getType() const override { return GameActionTypeWrap; }
};

} // namespace velmo::input
