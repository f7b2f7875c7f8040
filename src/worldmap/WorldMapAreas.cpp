/*
 * Works out which box of fields each map message covers around a centre, and converts positions
 * between floors and from sub-fields to fields. The box functions forward to the shared volume
 * definition and repack its result through toCuboid, so a change to a box's shape belongs in that
 * definition, not here. Nothing is stored: a result depends on the argument alone.
 */
#include "WorldMapAreas.h"
#include "shared/TMapAreaVolume.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

// The translator reads the map messages over the same boxes: one definition serves both.
TWorldMapCuboid toCuboid(const shared::TMapAreaVolume &volume)
{
    const shared::TCoordinate &origin = volume.getOrigin();
    const shared::TExtent &extent = volume.getExtent();
    return {{origin.getX(), origin.getY(), origin.getZ()}, {extent.getX(), extent.getY(), extent.getZ()}};
}

} // namespace

// Stepping x and y along with z keeps 32 * x + 32 * z and 32 * y + 32 * z unchanged, the sums the
// overlays draw by: (100, 100, 7) becomes (101, 101, 6) at the same drawn spot.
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
    // Sub-field 95 gives field 95 / 32 = 2; the floor is not scaled.
    return {position.m_X / SubfieldsPerField, position.m_Y / SubfieldsPerField, position.m_Z};
}

TWorldMapExtent mapAreaExtent(const TWorldMapCoordinate &Centre)
{
    // Extent and origin are both taken from the full map's box, so the two cannot disagree.
    return fullMapMessageVolume(Centre).getExtent();
}

TWorldMapCoordinate mapAreaOrigin(const TWorldMapCoordinate &Centre)
{
    return fullMapMessageVolume(Centre).getOrigin();
}

TWorldMapCuboid mapVolumeAroundCoordinate(const TWorldMapCoordinate &Centre)
{
    return fullMapMessageVolume(Centre);
}

TWorldMapCuboid fullMapMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::visibleArea(Centre));
}

TWorldMapCuboid leftColumnMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::leftColumn(Centre));
}

TWorldMapCuboid rightColumnMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::rightColumn(Centre));
}

TWorldMapCuboid topRowMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::topRow(Centre));
}

TWorldMapCuboid bottomRowMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::bottomRow(Centre));
}

TWorldMapCuboid topFloorMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::topFloor(Centre));
}

TWorldMapCuboid bottomFloorMessageVolume(const TWorldMapCoordinate &Centre)
{
    return toCuboid(shared::TMapAreaVolume::bottomFloor(Centre));
}

} // namespace velmo::worldmap
