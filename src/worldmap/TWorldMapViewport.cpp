/*
 * Turns a centre in sub-fields into the box of fields to keep around it and the corner points for
 * scrolling. setCenter chooses the floors, then places the origin from the centre, the extent and
 * the margins. setViewSize and the margin setters change the extent, which includes the margins,
 * so code that needs the visible size takes them off again.
 */
#include "TWorldMapViewport.h"
#include <algorithm>
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {

namespace {
constexpr qint32 FirstUndergroundFloor = SurfaceFloor + 1;
} // namespace

TWorldMapViewport::TWorldMapViewport() = default;
TWorldMapViewport::~TWorldMapViewport() = default;

qint32 TWorldMapViewport::topFloorOf(qint32 CentreFloor)
{
    if (CentreFloor <= SurfaceFloor)
        return 0;
    // Centre floor 9 gives 8, not 7, because the lower limit holds; centre floor 11 gives 9.
    return std::min(std::max(CentreFloor - 2, FirstUndergroundFloor), DeepestFloor);
}

qint32 TWorldMapViewport::bottomFloorOf(qint32 CentreFloor)
{
    if (CentreFloor <= SurfaceFloor)
        return SurfaceFloor;
    return std::min(CentreFloor + 2, DeepestFloor);
}

void TWorldMapViewport::setCenter(const TWorldMapSubfieldCoordinate &Center)
{
    // The old box is kept for comparison, so scrolling inside one field moves the centre without a
    // signal.
    const TWorldMapCoordinate oldOrigin = m_Origin;
    const TWorldMapExtent oldExtent = m_Extent;
    m_Center = Center;
    const qint32 top = topFloorOf(Center.getZ());
    m_Extent.setZ(bottomFloorOf(Center.getZ()) - top + 1);
    m_Origin.setZ(top);
    updateOriginXY();
    if (m_Origin != oldOrigin || m_Extent != oldExtent)
        Q_EMIT worldMapVolumeChanged();
}

void TWorldMapViewport::setCenterField(const TWorldMapCoordinate &Field)
{
    setCenter(TWorldMapSubfieldCoordinate(Field));
}

void TWorldMapViewport::setViewSize(quint32 Width, quint32 Height)
{
    const TWorldMapExtent oldExtent = m_Extent;
    // Fields that are only partly in view still count as whole fields.
    const auto fieldsFor = [](quint32 pixels) {
        // Rounds up: 480 pixels make 15 fields, 481 make 16. The sum is taken in 64 bits so that
        // it cannot wrap for widths near the 32-bit limit.
        return static_cast<qint32>((static_cast<quint64>(pixels) + SubfieldsPerField - 1) / SubfieldsPerField);
    };
    m_Extent.setX(fieldsFor(Width) + m_LeftMargin + m_RightMargin);
    m_Extent.setY(fieldsFor(Height) + m_TopMargin + m_BottomMargin);
    if (m_Extent != oldExtent)
        Q_EMIT worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::getStoredVolume() const
{
    return {m_Origin, m_Extent};
}

TWorldMapCuboid TWorldMapViewport::getVisibleArea() const
{
    return {getCenterField() + TWorldMapExtent(-(VisibleWidth / 2), -(VisibleHeight / 2), 0),
            TWorldMapExtent(VisibleWidth, VisibleHeight, 1)};
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getScrolledVisibleTopLeft() const
{
    // The origin plus the margin is the first visible field; the remainder adds the scroll within
    // a field. Centre x 3210 is field 100 and remainder 10; with the default extent and margins
    // the origin is 92, so x is 93 * 32 + 10 = 2986.
    return {(m_Origin.getX() + m_LeftMargin) * SubfieldsPerField + m_Center.getX() % SubfieldsPerField,
            (m_Origin.getY() + m_TopMargin) * SubfieldsPerField + m_Center.getY() % SubfieldsPerField,
            m_Origin.getZ()};
}

TWorldMapSubfieldCoordinate TWorldMapViewport::getCenter() const
{
    return m_Center;
}

TWorldMapCoordinate TWorldMapViewport::getCenterField() const
{
    return {m_Center.getX() / SubfieldsPerField, m_Center.getY() / SubfieldsPerField, m_Center.getZ()};
}

qint32 TWorldMapViewport::getCenterFloor() const
{
    return m_Center.getZ();
}

TWorldMapSubfieldCoordinate TWorldMapViewport::visibleTopLeft() const
{
    // The visible size follows the view size, which may differ from the 15 x 11 fields.
    const qint32 visibleWidth = m_Extent.getX() - m_LeftMargin - m_RightMargin;
    const qint32 visibleHeight = m_Extent.getY() - m_TopMargin - m_BottomMargin;
    return {m_Center.getX() - SubfieldsPerField * (visibleWidth / 2),
            m_Center.getY() - SubfieldsPerField * (visibleHeight / 2), m_Center.getZ()};
}

void TWorldMapViewport::setHorizontalMargins(qint32 Left, qint32 Right)
{
    setMargins(Left, Right, m_TopMargin, m_BottomMargin);
}

void TWorldMapViewport::setVerticalMargins(qint32 Top, qint32 Bottom)
{
    setMargins(m_LeftMargin, m_RightMargin, Top, Bottom);
}

void TWorldMapViewport::setMargins(qint32 Left, qint32 Right, qint32 Top, qint32 Bottom)
{
    m_LeftMargin = Left;
    m_RightMargin = Right;
    m_TopMargin = Top;
    m_BottomMargin = Bottom;
    // The extent starts again from 15 x 11 fields, so a view size that should apply has to be set
    // after the margins.
    m_Extent = TWorldMapExtent(Left + Right + VisibleWidth, Top + Bottom + VisibleHeight, 8);
    updateOriginXY();
}

void TWorldMapViewport::updateOriginXY()
{
    const TWorldMapCoordinate field = getCenterField();
    // Half the visible width, rounded down, lies left of the centre. Centre field 100, extent 18
    // and margins 1 and 2 give 100 - 7 - 1 = 92, a box from 92 to 109.
    m_Origin.setX(field.getX() - (m_Extent.getX() - m_LeftMargin - m_RightMargin) / 2 - m_LeftMargin);
    m_Origin.setY(field.getY() - (m_Extent.getY() - m_TopMargin - m_BottomMargin) / 2 - m_TopMargin);
}

} // namespace velmo::worldmap
