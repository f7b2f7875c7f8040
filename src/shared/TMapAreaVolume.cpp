/*
 * Computes which map fields a view covers, and which ones come into view when its centre moves by
 * a field or a floor. The factories derive an origin and a floor count from the centre, then keep
 * the whole box or cut it down to one edge or to certain floors. fieldCoordinate() later turns a
 * running index into a map position, undoing the shift between floors that visibleOrigin() put
 * into the origin.
 */
#include "TMapAreaVolume.h"
#include <algorithm>

namespace velmo::shared {
namespace {

constexpr qint32 VisibleWidth = 18;
constexpr qint32 VisibleHeight = 14;
constexpr qint32 SurfaceFloor = 7;
constexpr qint32 DeepestFloor = 15;

bool isUnderground(const TCoordinate &centre)
{
    return centre.getZ() > SurfaceFloor;
}

qint32 visibleFloorCount(const TCoordinate &centre)
{
    if (!isUnderground(centre)) {
        return SurfaceFloor + 1;
    }
    // Two floors above the centre, its own, and up to two below: floor 10 gives 5, floor 14 gives
    // 4 and floor 15 gives 3.
    return std::min(DeepestFloor - centre.getZ(), 2) + 3;
}

TCoordinate visibleOrigin(const TCoordinate &centre)
{
    const qint32 originFloor = isUnderground(centre) ? centre.getZ() - 2 : 0;
    const qint32 floorsAbove = centre.getZ() - originFloor;
    // Adding floorsAbove cancels the shift by depth on the centre's own floor. For centre (100,
    // 100, 7) the origin is (99, 101, 0), and 7 floors down the box starts at (92, 94), which is 8
    // left of and 6 above the centre.
    return TCoordinate(centre.getX() - 8 + floorsAbove, centre.getY() - 6 + floorsAbove, originFloor);
}

TMapAreaVolume areaFrom(const TCoordinate &centre, const TCoordinate &origin, qint32 width,
                        qint32 height, qint32 floors)
{
    // The order follows the centre's floor, not the origin's: a centre on floor 8 has its origin
    // on floor 6 and still reads top floor first.
    return TMapAreaVolume(origin, TExtent(width, height, floors), isUnderground(centre));
}

} // namespace

TMapAreaVolume::TMapAreaVolume(const TCoordinate &origin, const TExtent &extent, bool topFloorFirst)
    : m_Origin(origin), m_Extent(extent), m_TopFloorFirst(topFloorFirst)
{
}

quint32 TMapAreaVolume::getFieldCount() const
{
    // Tested before the casts, which would turn a negative side into a huge count. A centre on
    // floor 19, for instance, gets -1 floors.
    if (m_Extent.getX() <= 0 || m_Extent.getY() <= 0 || m_Extent.getZ() <= 0) {
        return 0;
    }
    return static_cast<quint32>(m_Extent.getX()) * static_cast<quint32>(m_Extent.getY()) *
           static_cast<quint32>(m_Extent.getZ());
}

// The box must not be empty, as its sides are divisors here. In the visible area of (100, 100, 7)
// a floor has 252 fields, so index 267 is floor step 1, column 1, row 1; deepest first makes that
// depth 6 and the field (94, 96, 6).
TCoordinate TMapAreaVolume::fieldCoordinate(quint32 index) const
{
    const auto height = static_cast<quint32>(m_Extent.getY());
    const quint32 fieldsPerFloor = static_cast<quint32>(m_Extent.getX()) * height;
    const quint32 floorStep = (index / fieldsPerFloor) % static_cast<quint32>(m_Extent.getZ());
    const quint32 indexOnFloor = index % fieldsPerFloor;
    const auto column = static_cast<qint32>(indexOnFloor / height);
    const auto row = static_cast<qint32>(indexOnFloor % height);
    const qint32 depth =
        m_TopFloorFirst ? static_cast<qint32>(floorStep) : m_Extent.getZ() - 1 - static_cast<qint32>(floorStep);
    return TCoordinate(m_Origin.getX() + column - depth, m_Origin.getY() + row - depth,
                               m_Origin.getZ() + depth);
}

TMapAreaVolume TMapAreaVolume::visibleArea(const TCoordinate &centre)
{
    return areaFrom(centre, visibleOrigin(centre), VisibleWidth, VisibleHeight, visibleFloorCount(centre));
}

TMapAreaVolume TMapAreaVolume::topRow(const TCoordinate &centre)
{
    return areaFrom(centre, visibleOrigin(centre), VisibleWidth, 1, visibleFloorCount(centre));
}

TMapAreaVolume TMapAreaVolume::bottomRow(const TCoordinate &centre)
{
    const TCoordinate origin = visibleOrigin(centre);
    // Only y moves, by 13 rows; the origin's floor stays, so the shift between floors still holds.
    return areaFrom(centre, TCoordinate(origin.getX(), origin.getY() + VisibleHeight - 1, origin.getZ()),
                    VisibleWidth, 1, visibleFloorCount(centre));
}

TMapAreaVolume TMapAreaVolume::leftColumn(const TCoordinate &centre)
{
    return areaFrom(centre, visibleOrigin(centre), 1, VisibleHeight, visibleFloorCount(centre));
}

TMapAreaVolume TMapAreaVolume::rightColumn(const TCoordinate &centre)
{
    const TCoordinate origin = visibleOrigin(centre);
    return areaFrom(centre, TCoordinate(origin.getX() + VisibleWidth - 1, origin.getY(), origin.getZ()), 1,
                    VisibleHeight, visibleFloorCount(centre));
}

TMapAreaVolume TMapAreaVolume::topFloor(const TCoordinate &centre)
{
    const TCoordinate origin = visibleOrigin(centre);
    if (centre.getZ() > SurfaceFloor) {
        // Underground, the one new floor is the origin's, two above the centre.
        return areaFrom(centre, origin, VisibleWidth, VisibleHeight, 1);
    }
    if (centre.getZ() == SurfaceFloor) {
        // Coming up to the surface uncovers every floor above it but the two that were
        // already in view underground.
        return areaFrom(centre, origin, VisibleWidth, VisibleHeight, SurfaceFloor - 1);
    }
    // Higher up, floors 0 to 7 were all in view already.
    return areaFrom(centre, origin, 0, 0, 0);
}

TMapAreaVolume TMapAreaVolume::bottomFloor(const TCoordinate &centre)
{
    const TCoordinate origin = visibleOrigin(centre);
    const qint32 z = centre.getZ();
    if (z == SurfaceFloor + 1) {
        // Going underground uncovers the floors 8 to 10 below the two still in view.
        return areaFrom(centre, TCoordinate(origin.getX() - 2, origin.getY() - 2, origin.getZ() + 2),
                        VisibleWidth, VisibleHeight, 3);
    }
    if (z > SurfaceFloor + 1 && z <= DeepestFloor - 2) {
        // Steps from the origin to the lowest visible floor, with x and y moved back by the same
        // amount to stay in line. Centre floor 9 has its origin on 7 and 5 floors, so the new one
        // is 7 + 4 = 11.
        const qint32 deepest = visibleFloorCount(centre) - 1;
        return areaFrom(centre,
                        TCoordinate(origin.getX() - deepest, origin.getY() - deepest, origin.getZ() + deepest),
                        VisibleWidth, VisibleHeight, 1);
    }
    // Nothing new appears above ground, where floors 0 to 7 stay in view, or on floors 14 and 15,
    // where two floors further down would pass floor 15.
    return areaFrom(centre, origin, 0, 0, 0);
}

TMapAreaVolume TMapAreaVolume::singleField(const TCoordinate &field)
{
    // With a single floor the depth is 0 in either order, so the flag has no effect.
    return TMapAreaVolume(field, TExtent(1, 1, 1), false);
}

} // namespace velmo::shared
