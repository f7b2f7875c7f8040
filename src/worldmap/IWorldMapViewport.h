#pragma once
namespace velmo::worldmap {
class TWorldMapCoordinate;

/// The part of the map shown in the map window.
class IWorldMapViewport
{
public:
    virtual ~IWorldMapViewport() = default;
    /// Centres the view on that field.
    virtual void setCentreCoordinate(const TWorldMapCoordinate &Centre) = 0;
};

} // namespace velmo::worldmap
