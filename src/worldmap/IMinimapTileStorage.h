#pragma once
namespace velmo::worldmap {
class TWorldMapCoordinate;

/// What the map handlers tell the minimap: which field changed and which floor the player is on.
class IMinimapTileStorage
{
public:
    virtual ~IMinimapTileStorage() = default;
    /// Records the field from the world-map storage when it lies on the current floor.
    virtual void onWorldMapFieldChanged(const TWorldMapCoordinate &Coordinate) = 0;
    virtual void setCurrentFloor(int Floor) = 0;
};

} // namespace velmo::worldmap
