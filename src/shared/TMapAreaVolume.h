#pragma once
#include <QtGlobal>
#include "shared/TCoordinate.h"
namespace velmo::shared {

/// A box of map fields in the order the server sends them. x and y of every floor are given
/// in the grid of the origin's floor: one floor deeper is drawn one field up and to the left,
/// so field (x, y) of the box lies at (x - d, y - d, z + d) on the floor d below the origin.
class TMapAreaVolume
{
public:
    TMapAreaVolume() = default;
    TMapAreaVolume(const TCoordinate &origin, const TExtent &extent, bool topFloorFirst);

    const TCoordinate &getOrigin() const { return m_Origin; }
    const TExtent &getExtent() const { return m_Extent; }
    bool isTopFloorFirst() const { return m_TopFloorFirst; }

    /// 0 when any side of the box is empty (or, for a nonsensical centre, negative).
    quint32 getFieldCount() const;
    /// The field read in place index: y varies fastest, then x, then the floor.
    TCoordinate fieldCoordinate(quint32 index) const;

    /// The 18 x 14 fields around a centre, over floors 0 to 7 above ground and centre - 2 to
    /// centre + 2 (at most floor 15) below. The server sends floors deepest first above
    /// ground, top first below.
    static TMapAreaVolume visibleArea(const TCoordinate &centre);
    static TMapAreaVolume topRow(const TCoordinate &centre);
    static TMapAreaVolume bottomRow(const TCoordinate &centre);
    static TMapAreaVolume leftColumn(const TCoordinate &centre);
    static TMapAreaVolume rightColumn(const TCoordinate &centre);
    /// The floors that come into view when the centre has gone one floor up.
    static TMapAreaVolume topFloor(const TCoordinate &centre);
    /// The floors that come into view when the centre has gone one floor down.
    static TMapAreaVolume bottomFloor(const TCoordinate &centre);
    static TMapAreaVolume singleField(const TCoordinate &field);

private:
    TCoordinate m_Origin;
    TExtent m_Extent;
    bool m_TopFloorFirst = false;
};

} // namespace velmo::shared
