#pragma once
#include <memory>
#include <QtGlobal>
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::creatures {

/// What stands for a creature in its map field's stack. Implemented by the appearance code;
/// it keeps only a weak reference to its creature, which getCreature gives (empty once the
/// creature is gone).
class ICreaturePlaceholderAppearanceInstance : public worldmap::IWorldMapCreatureInstance
{
public:
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const = 0;
    /// How far up and left of its place the creature's picture is drawn: x and y the shift of
    /// its outfit (or mount), z its elevation at this moment of its step.
    virtual worldmap::TWorldMapSubfieldExtent getCreatureExtent() const = 0;
    /// Told with 1 when the creature's movement was reset.
    virtual void setResetFlag(int flag) = 0;
};

} // namespace velmo::creatures
