#pragma once
#include "shared/TimeUnits.h"
#include "worldmap/WorldMapAreas.h"
namespace velmo::effects {

/// What the effect storage needs of a graphical effect: an animation on a field, a missile in
/// flight or a tutorial marker.
class IEffectInstance
{
public:
    virtual ~IEffectInstance() = default;
    virtual void updateAnimation(shared::TMilliseconds FrameTime) = 0;
    /// Where it is now, in sub-fields; a missile's position moves along its flight.
    virtual worldmap::TSubfieldPosition getSubfieldPosition() const = 0;
    /// The animation or flight has ended, or the effect was stopped.
    virtual bool isFinished() const = 0;
    /// Ends an effect that would otherwise run until removed (a tutorial marker); the storage
    /// calls it only for persistent effects.
    virtual void stop() = 0;
};

} // namespace velmo::effects
