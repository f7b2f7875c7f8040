#pragma once
#include <memory>
#include <QtGlobal>
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::creatures {
class TCreature;

/// What stands for a creature in its map field's stack. Implemented by the appearance code;
/// it keeps only a weak reference to its creature.
class ICreaturePlaceholderAppearanceInstance
{
public:
    virtual ~ICreaturePlaceholderAppearanceInstance() = default;

    /// Empty once the creature is gone.
    virtual std::shared_ptr<TCreature> getCreature() const = 0;
    /// Height in sub-fields by which the creature is drawn raised.
    virtual void setElevation(quint8 elevation) = 0;
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const = 0;
    /// Told with 1 when the creature's movement was reset.
    virtual void setResetFlag(int flag) = 0;
};

} // namespace velmo::creatures
