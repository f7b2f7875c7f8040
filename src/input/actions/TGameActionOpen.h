#pragma once
#include "input/actions/TGameActionUse.h"
namespace velmo::input {

/// Opens a container object in place.
class TGameActionOpen : public TGameActionUse
{
public:
    using TGameActionUse::TGameActionUse;
    int getType() const override { return GameActionTypeOpen; }
};

} // namespace velmo::input
