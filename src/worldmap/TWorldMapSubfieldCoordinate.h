#pragma once
#include "shared/TCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::worldmap {
class TWorldMapCoordinate;

/// A point in sub-fields (32 per field) on floor z, for smooth movement and drawing.
class TWorldMapSubfieldCoordinate : public shared::TCoordinate
{
public:
    TWorldMapSubfieldCoordinate() = default;
    TWorldMapSubfieldCoordinate(qint32 x, qint32 y, qint32 z) : TCoordinate(x, y, z) {}
    /// The field's top-left corner.
    explicit TWorldMapSubfieldCoordinate(const TWorldMapCoordinate &field);
    /// A point inside the field; the offset's height moves it up and left by as much.
    TWorldMapSubfieldCoordinate(const TWorldMapCoordinate &field, const TWorldMapSubfieldExtent &offset);

    TWorldMapSubfieldCoordinate operator+(const TWorldMapSubfieldExtent &extent) const
    {
        return {getX() + extent.getX(), getY() + extent.getY(), getZ() + extent.getZ()};
    }
    bool operator==(const TWorldMapSubfieldCoordinate &other) const { return TCoordinate::operator==(other); }
    bool operator!=(const TWorldMapSubfieldCoordinate &other) const { return !(*this == other); }
};

} // namespace velmo::worldmap
