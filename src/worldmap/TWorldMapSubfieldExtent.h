#pragma once
#include "shared/TCoordinate.h"
namespace velmo::worldmap {

/// A size or offset in sub-fields (32 per field); z is a height in sub-fields.
class TWorldMapSubfieldExtent : public shared::TExtent
{
public:
    TWorldMapSubfieldExtent() = default;
    TWorldMapSubfieldExtent(qint32 x, qint32 y, qint32 z) : TExtent(x, y, z) {}
    /// From field units: each component times 32, truncated toward zero.
    TWorldMapSubfieldExtent(double xFields, double yFields, double zFields);

    TWorldMapSubfieldExtent operator+(const TWorldMapSubfieldExtent &other) const
    {
        return {getX() + other.getX(), getY() + other.getY(), getZ() + other.getZ()};
    }
    bool operator==(const TWorldMapSubfieldExtent &other) const { return TExtent::operator==(other); }
    bool operator!=(const TWorldMapSubfieldExtent &other) const { return !(*this == other); }
};

} // namespace velmo::worldmap
