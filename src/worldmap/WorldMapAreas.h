#pragma once
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapExtent.h"
// Which box of fields the server describes around the player, and which part of it each map
// message carries. Centre is the player's position as the server announced it; for the
// single-step messages, the position after the step.
namespace velmo::worldmap {

/// A position in sub-fields, as animated objects report it.
struct TSubfieldPosition
{
    qint32 m_X = 0;
    qint32 m_Y = 0;
    qint32 m_Z = 0;
};

void moveOneFloorUp(TWorldMapCoordinate &coordinate);
void moveOneFloorDown(TWorldMapCoordinate &coordinate);
/// The field that holds the position; divisions truncate toward zero (-1 lies in field 0).
TWorldMapCoordinate subfieldPositionToWorldMapCoordinate(const TSubfieldPosition &position);

/// 18 x 14 fields; floors 0 to 7 above ground, two above to two below the centre underground.
TWorldMapExtent mapAreaExtent(const TWorldMapCoordinate &Centre);
TWorldMapCoordinate mapAreaOrigin(const TWorldMapCoordinate &Centre);
TWorldMapCuboid mapVolumeAroundCoordinate(const TWorldMapCoordinate &Centre);
TWorldMapCuboid fullMapMessageVolume(const TWorldMapCoordinate &Centre);
TWorldMapCuboid leftColumnMessageVolume(const TWorldMapCoordinate &Centre);
TWorldMapCuboid rightColumnMessageVolume(const TWorldMapCoordinate &Centre);
TWorldMapCuboid topRowMessageVolume(const TWorldMapCoordinate &Centre);
TWorldMapCuboid bottomRowMessageVolume(const TWorldMapCoordinate &Centre);
/// The floors that become visible on going up to Centre.z; empty when none do.
TWorldMapCuboid topFloorMessageVolume(const TWorldMapCoordinate &Centre);
/// The floors that become visible on going down to Centre.z; empty when none do.
TWorldMapCuboid bottomFloorMessageVolume(const TWorldMapCoordinate &Centre);

} // namespace velmo::worldmap
