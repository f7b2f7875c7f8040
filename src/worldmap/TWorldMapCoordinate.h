#pragma once
#include <cstddef>
#include <QMetaType>
#include "shared/TCoordinate.h"
#include "worldmap/TWorldMapExtent.h"
namespace velmo::worldmap {
class TWorldMapSubfieldCoordinate;
class TWorldMapSubfieldExtent;

/// A field of the world map: x and y in fields, z the floor (0 top, 7 surface, 15 deepest).
///
/// The operators of the base are hidden on purpose: a map coordinate adds only map extents and
/// compares only with map coordinates, so sub-field values cannot slip in.
class TWorldMapCoordinate : public shared::TCoordinate
{
public:
    TWorldMapCoordinate() = default;
    TWorldMapCoordinate(qint32 x, qint32 y, qint32 z) : TCoordinate(x, y, z) {}

    TWorldMapCoordinate operator+(const TWorldMapExtent &extent) const;
    TWorldMapExtent operator-(const TWorldMapCoordinate &other) const;
    TWorldMapCoordinate operator-(const TWorldMapExtent &extent) const;
    TWorldMapCoordinate minimum(const TWorldMapCoordinate &other) const;
    TWorldMapCoordinate maximum(const TWorldMapCoordinate &other) const;

    bool operator==(const TWorldMapCoordinate &other) const { return TCoordinate::operator==(other); }
    bool operator!=(const TWorldMapCoordinate &other) const { return !(*this == other); }
    /// By x, then y, then z: the order of every map keyed by coordinate.
    /// Inline: every lookup in the field map runs it a dozen times.
    bool operator<(const TWorldMapCoordinate &other) const
    {
        if (getX() != other.getX())
            return getX() < other.getX();
        if (getY() != other.getY())
            return getY() < other.getY();
        return getZ() < other.getZ();
    }

    /// x and y given in the grid of floor `Floor`, expressed in this coordinate's own floor.
    TWorldMapCoordinate projectedFromFloor(qint32 Floor) const;
    /// The inverse: this field's x and y in the grid of floor `Floor`.
    TWorldMapCoordinate projectedToFloor(qint32 Floor) const;
    /// The field's top-left corner plus an offset; the offset's height is not used.
    TWorldMapSubfieldCoordinate toSubfieldCoordinate(const TWorldMapSubfieldExtent &offset) const;
};

/// Hash of a coordinate for unordered containers: x * 999983 + y * 997 + z in 32 bits.
struct TWorldMapCoordinateHashFunctor
{
    std::size_t operator()(const TWorldMapCoordinate &coordinate) const;
};

} // namespace velmo::worldmap

Q_DECLARE_METATYPE(velmo::worldmap::TWorldMapCoordinate)
