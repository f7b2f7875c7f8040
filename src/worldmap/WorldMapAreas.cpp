#include "WorldMapAreas.h"
#include <algorithm>
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

constexpr qint32 AreaWidth = 18;
constexpr qint32 AreaHeight = 14;
constexpr qint32 ColumnsLeftOfCentre = 8;
constexpr qint32 RowsAboveCentre = 6;
constexpr qint32 FloorsSeenAroundUnderground = 2;

bool isAboveGround(const TWorldMapCoordinate &coordinate)
{
    return coordinate.getZ() <= SurfaceFloor;
}

} // namespace

void moveOneFloorUp(TWorldMapCoordinate &coordinate)
{
    coordinate = {coordinate.getX() + 1, coordinate.getY() + 1, coordinate.getZ() - 1};
}

void moveOneFloorDown(TWorldMapCoordinate &coordinate)
{
    coordinate = {coordinate.getX() - 1, coordinate.getY() - 1, coordinate.getZ() + 1};
}

TWorldMapCoordinate subfieldPositionToWorldMapCoordinate(const TSubfieldPosition &position)
{
    return {position.m_X / SubfieldsPerField, position.m_Y / SubfieldsPerField, position.m_Z};
}

TWorldMapExtent mapAreaExtent(const TWorldMapCoordinate &Centre)
{
    if (isAboveGround(Centre))
        return {AreaWidth, AreaHeight, SurfaceFloor + 1};
    const qint32 floorsBelowCentre = std::min(DeepestFloor - Centre.getZ(), FloorsSeenAroundUnderground);
    return {AreaWidth, AreaHeight, FloorsSeenAroundUnderground + 1 + floorsBelowCentre};
}

TWorldMapCoordinate mapAreaOrigin(const TWorldMapCoordinate &Centre)
{
    const qint32 topFloor = isAboveGround(Centre) ? 0 : Centre.getZ() - FloorsSeenAroundUnderground;
    const TWorldMapCoordinate origin{Centre.getX() - ColumnsLeftOfCentre, Centre.getY() - RowsAboveCentre, topFloor};
    return origin.projectedFromFloor(Centre.getZ());
}

TWorldMapCuboid mapVolumeAroundCoordinate(const TWorldMapCoordinate &Centre)
{
    return {mapAreaOrigin(Centre), mapAreaExtent(Centre)};
}

TWorldMapCuboid fullMapMessageVolume(const TWorldMapCoordinate &Centre)
{
    return mapVolumeAroundCoordinate(Centre);
}

TWorldMapCuboid leftColumnMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    return {area.getOrigin(), {1, extent.getY(), extent.getZ()}};
}

TWorldMapCuboid rightColumnMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    return {area.getOrigin() + TWorldMapExtent{extent.getX() - 1, 0, 0}, {1, extent.getY(), extent.getZ()}};
}

TWorldMapCuboid topRowMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    return {area.getOrigin(), {extent.getX(), 1, extent.getZ()}};
}

TWorldMapCuboid bottomRowMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    return {area.getOrigin() + TWorldMapExtent{0, extent.getY() - 1, 0}, {extent.getX(), 1, extent.getZ()}};
}

TWorldMapCuboid topFloorMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    // Underground a step up reveals one floor; reaching the surface reveals everything above it.
    if (Centre.getZ() > SurfaceFloor)
        return {area.getOrigin(), {extent.getX(), extent.getY(), 1}};
    if (Centre.getZ() == SurfaceFloor)
        return {area.getOrigin(), {extent.getX(), extent.getY(), SurfaceFloor - 1}};
    return {area.getOrigin(), {0, 0, 0}};
}

TWorldMapCuboid bottomFloorMessageVolume(const TWorldMapCoordinate &Centre)
{
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(Centre);
    const TWorldMapExtent extent = area.getExtent();
    const qint32 z = Centre.getZ();
    // Leaving the surface reveals the three floors below it; deeper steps one floor, until the
    // bottom floor of the area no longer changes.
    if (z == SurfaceFloor + 1) {
        const TWorldMapExtent toFirstUndergroundFloor{-2, -2, 2};
        return {area.getOrigin() + toFirstUndergroundFloor, {extent.getX(), extent.getY(), 3}};
    }
    if (z > SurfaceFloor + 1 && z <= DeepestFloor - FloorsSeenAroundUnderground)
        return {area.originOfBottomFloor(), {extent.getX(), extent.getY(), 1}};
    return {area.originOfBottomFloor(), {0, 0, 0}};
}

} // namespace velmo::worldmap
