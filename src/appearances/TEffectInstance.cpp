/*
 * Converts field coordinates into sub-field positions, 32 to a field, for effects and missiles.
 */
#include "TEffectInstance.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::appearances {

worldmap::TSubfieldPosition TEffectInstance::getSubfieldPosition() const
{
    const auto position = getSubfieldCoordinate();
    return {position.getX(), position.getY(), position.getZ()};
}

// Field (10, 5) at elevation 8 gives x 312 and y 152; z is taken over unscaled.
worldmap::TWorldMapSubfieldCoordinate TEffectInstance::subfieldPositionOf(const worldmap::TWorldMapCoordinate &field,
                                                                          qint32 elevation)
{
    return {static_cast<qint32>(field.getX()) * 32 - elevation, static_cast<qint32>(field.getY()) * 32 - elevation,
            static_cast<qint32>(field.getZ())};
}

} // namespace velmo::appearances
