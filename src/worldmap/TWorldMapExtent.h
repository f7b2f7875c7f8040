#pragma once
#include "shared/TCoordinate.h"
namespace velmo::worldmap {

/// A size or a difference of two map coordinates, in fields.
class TWorldMapExtent : public shared::TExtent
{
public:
    TWorldMapExtent() = default;
    TWorldMapExtent(qint32 x, qint32 y, qint32 z) : TExtent(x, y, z) {}

    TWorldMapExtent operator+(const TWorldMapExtent &other) const
    {
        return {getX() + other.getX(), getY() + other.getY(), getZ() + other.getZ()};
    }
    // Declared here so that an extent compares only with an extent, not with any coordinate type.
    bool operator==(const TWorldMapExtent &other) const { return TExtent::operator==(other); }
    bool operator!=(const TWorldMapExtent &other) const { return !(*this == other); }
};

} // namespace velmo::worldmap
