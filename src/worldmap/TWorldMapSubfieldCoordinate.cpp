/*
 * Scales a field's x and y by 32 into sub-fields; z stays a plain floor number.
 */
#include "TWorldMapSubfieldCoordinate.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {

TWorldMapSubfieldCoordinate::TWorldMapSubfieldCoordinate(const TWorldMapCoordinate &field)
    : TCoordinate(field.getX() * SubfieldsPerField, field.getY() * SubfieldsPerField, field.getZ())
{
}

// With a height of 8, field (10, 5, 7) and offset (16, 16) give (328, 168, 7).
TWorldMapSubfieldCoordinate::TWorldMapSubfieldCoordinate(const TWorldMapCoordinate &field,
                                                         const TWorldMapSubfieldExtent &offset)
    : TCoordinate(field.getX() * SubfieldsPerField + offset.getX() - offset.getZ(),
                  field.getY() * SubfieldsPerField + offset.getY() - offset.getZ(), field.getZ())
{
}

} // namespace velmo::worldmap
