#pragma once
#include <QtGlobal>
#include "shared/TimeUnits.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::worldmap {

/// What the world map reads and changes of a creature that stands on one of its fields.
class IWorldMapCreature
{
public:
    virtual ~IWorldMapCreature() = default;
    virtual bool isOwnPlayer() const = 0;
    /// 0 is a player.
    virtual quint8 getCreatureType() const = 0;
    virtual bool isUnpassable() const = 0;
    /// The speed its steps are timed by.
    virtual quint16 getSpeed() const = 0;
    /// The creature stands on a field of the stored map.
    virtual void setOnMap() = 0;
    virtual void clearOnMap() = 0;
    virtual TWorldMapCoordinate getPosition() const = 0;
    virtual void setPosition(const TWorldMapCoordinate &Position) = 0;
    /// 0 north, 1 east, 2 south, 3 west.
    virtual quint8 getDirection() const = 0;
    virtual void setDirection(quint8 Direction) = 0;
    /// Ends any step at once: after a jump, a teleport or a change of floor.
    virtual void resetMovement() = 0;
    /// Walks one field from Origin in Direction (0 to 7) between the two times, drawn at the
    /// origin's elevation in the first half of the step and the destination's in the second.
    virtual void startMovementStep(shared::TMilliseconds StartTime, shared::TMilliseconds EndTime,
                                   const TWorldMapCoordinate &Origin, qint32 Direction, qint32 OriginElevation,
                                   qint32 DestinationElevation) = 0;
};

} // namespace velmo::worldmap
