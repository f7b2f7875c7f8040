#pragma once
#include <QtGlobal>
#include "protocol/WorldMapCoordinate.h"
#include "shared/TCoordinate.h"
namespace velmo::protocol {

/// A box of map fields in the order the server sends them. x and y of every floor are given
/// in the grid of the origin's floor: one floor deeper is drawn one field up and to the left,
/// so field (x, y) of the box lies at (x - d, y - d, z + d) on the floor d below the origin.
class TMapAreaVolume
{
public:
    TMapAreaVolume() = default;
    TMapAreaVolume(const TWorldMapCoordinate &origin, const shared::TExtent &extent, bool topFloorFirst);

    const TWorldMapCoordinate &getOrigin() const { return m_Origin; }
    const shared::TExtent &getExtent() const { return m_Extent; }
    bool isTopFloorFirst() const { return m_TopFloorFirst; }

    /// 0 when any side of the box is empty (or, for a nonsensical centre, negative).
    quint32 getFieldCount() const;
    /// The field read in place index: y varies fastest, then x, then the floor.
    TWorldMapCoordinate fieldCoordinate(quint32 index) const;

    /// The 18 x 14 fields around a centre, over floors 0 to 7 above ground and centre - 2 to
    /// centre + 2 (at most floor 15) below. The server sends floors deepest first above
    /// ground, top first below.
    static TMapAreaVolume visibleArea(const TWorldMapCoordinate &centre);
    static TMapAreaVolume topRow(const TWorldMapCoordinate &centre);
    static TMapAreaVolume bottomRow(const TWorldMapCoordinate &centre);
    static TMapAreaVolume leftColumn(const TWorldMapCoordinate &centre);
    static TMapAreaVolume rightColumn(const TWorldMapCoordinate &centre);
    /// The floors that come into view when the centre has gone one floor up.
    static TMapAreaVolume topFloor(const TWorldMapCoordinate &centre);
    /// The floors that come into view when the centre has gone one floor down.
    static TMapAreaVolume bottomFloor(const TWorldMapCoordinate &centre);
    static TMapAreaVolume singleField(const TWorldMapCoordinate &field);

private:
    TWorldMapCoordinate m_Origin;
    shared::TExtent m_Extent;
    bool m_TopFloorFirst = false;
};

} // namespace velmo::protocol
