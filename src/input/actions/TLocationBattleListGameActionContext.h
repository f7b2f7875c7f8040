#pragma once
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// An entry of the battle list; the object context says which creature it shows.
class TLocationBattleListGameActionContext : public IGameActionContext
{
public:
    int getType() const override { return GameActionContextBattleList; }
    /// Any two battle-list contexts are equal: the creature is in the object context.
    bool equalsSameKind(const IGameActionContext &other) const override { return other.getType() == getType(); }
};

} // namespace velmo::input
