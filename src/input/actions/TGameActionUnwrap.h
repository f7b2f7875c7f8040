#pragma once
#include "input/actions/TGameActionUse.h"
namespace velmo::input {

/// Unwraps a wrapped object.
class TGameActionUnwrap : public TGameActionUse
{
public:
    using TGameActionUse::TGameActionUse;
    int getType() const override { return GameActionTypeUnwrap; }
};

} // namespace velmo::input
