#pragma once
#include "shared/TimeUnits.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::effects {

/// A number rising from a field for a while, such as damage dealt.
class INumericalEffect
{
public:
    virtual ~INumericalEffect() = default;
    virtual worldmap::TWorldMapCoordinate coordinate() const = 0;
    virtual void update(shared::TMilliseconds FrameTime) = 0;
    virtual bool isFinished() const = 0;
    /// Adds Other's value to this one and returns true when the two may show as one number
    /// (same colour and field, Other starting shortly after this one); else false.
    virtual bool tryMerge(const INumericalEffect &Other) = 0;
};

} // namespace velmo::effects
