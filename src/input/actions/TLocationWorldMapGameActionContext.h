#pragma once
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// The map as a whole, when the object context says which creature or object is meant.
class TLocationWorldMapGameActionContext : public IGameActionContext
{
public:
    int getType() const override { return GameActionContextWorldMap; }
    /// The map is one: any two map contexts are equal.
    bool equalsSameKind(const IGameActionContext &other) const override { return other.getType() == getType(); }
};

} // namespace velmo::input
