#pragma once
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// A location the client could not place. It equals nothing, not even itself, so an action
/// about an unplaced object never matches what a tutorial hint waits for.
class TLocationUnknownContext : public IGameActionContext
{
public:
    int getType() const override { return GameActionContextUnknown; }
};

} // namespace velmo::input
