#pragma once
#include "input/IGameActionContext.h"
namespace velmo::input {

/// The map as a whole, when the object context says which creature or object is meant.
class TLocationWorldMapGameActionContext : public IGameActionContext
{
public:
    int getType() const override { return GameActionContextWorldMap; }
};

} // namespace velmo::input
