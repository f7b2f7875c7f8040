#pragma once
#include <memory>
#include "worldmap/IWorldMapAppearanceInstance.h"
namespace velmo::worldmap {
class IWorldMapCreature;

/// The instance that stands for a creature in a field's stack.
class IWorldMapCreatureInstance : public virtual IWorldMapAppearanceInstance
{
public:
    /// Empty once the creature is gone.
    virtual std::shared_ptr<IWorldMapCreature> getCreature() const = 0;
};

} // namespace velmo::worldmap
