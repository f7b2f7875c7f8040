#pragma once
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::worldmap {
class IWorldMapCreature;
class TWorldMapExtent;

/// How long a creature takes for one step onto a field, from its speed and the ground there.
class ICreatureStepDurationCalculator
{
public:
    virtual ~ICreatureStepDurationCalculator() = default;
    /// Step is a unit step; GroundWaypoints the destination ground's walking cost.
    virtual shared::TMilliseconds getStepDuration(const IWorldMapCreature &Creature, const TWorldMapExtent &Step,
                                                  quint16 GroundWaypoints) const = 0;
};

} // namespace velmo::worldmap
