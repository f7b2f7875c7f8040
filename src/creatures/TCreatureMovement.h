#pragma once
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::creatures {

/// One step of a creature as the world-map storage hands it over.
struct TCreatureMovement
{
    qint64 m_StartTime = 0; ///< Session-clock milliseconds.
    qint64 m_EndTime = 0;
    worldmap::TWorldMapCoordinate m_Origin;
    qint32 m_Direction = 8; ///< A movement direction code (MovementDirections.h).
    qint32 m_OriginElevation = 0;
    qint32 m_DestinationElevation = 0;
};

} // namespace velmo::creatures
