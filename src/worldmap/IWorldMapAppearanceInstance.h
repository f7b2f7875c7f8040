#pragma once
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::appearances { class TWorldMapAppearanceInstance; }
namespace velmo::worldmap {
struct TAppearanceTypeFlags;

/// What a map field needs of one appearance instance in its stack: an object, an effect or the
/// placeholder of a creature.
class IWorldMapAppearanceInstance
{
public:
    virtual ~IWorldMapAppearanceInstance() = default;
    /// The flags of the instance's appearance type; valid as long as the instance.
    virtual const TAppearanceTypeFlags &getAppearanceTypeFlags() const = 0;
    virtual void updateAnimation(shared::TMilliseconds FrameTime) = 0;
    /// Height in sub-fields at which the instance is drawn; the field that holds it sets it.
    virtual quint8 getElevation() const = 0;
    virtual void setElevation(quint8 Elevation) = 0;
    /// True only for the placeholder of a creature (IWorldMapCreatureInstance).
    virtual bool isCreatureInstance() const = 0;
    /// The appearance instance behind this one, which the renderer draws; null for one that draws
    /// nothing. Spares the renderer a cast from this shared base for every object of every frame.
    virtual const appearances::TWorldMapAppearanceInstance *asAppearanceInstance() const { return nullptr; }
};

} // namespace velmo::worldmap
