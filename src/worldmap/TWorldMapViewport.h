#pragma once
#include <QObject>
#include "worldmap/IWorldMapViewport.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapExtent.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::worldmap {

/// Follows the player: the centre in sub-fields, the box of fields kept around it (the visible
/// 15 x 11 fields plus margins) and the floors that belong to the centre's floor.
///
/// The origin's z is the top floor of the box, but its x and y are in the grid of the centre's
/// floor; the render volume provider projects them onto the top floor.
class TWorldMapViewport : public QObject, public IWorldMapViewport
{
    Q_OBJECT
public:
    static constexpr qint32 VisibleWidth = 15;
    static constexpr qint32 VisibleHeight = 11;

    TWorldMapViewport();
    ~TWorldMapViewport() override;

    /// The highest floor seen from CentreFloor: 0 above ground, two above it underground (never
    /// above floor 8, so the surface is not seen from below).
    static qint32 topFloorOf(qint32 CentreFloor);
    /// The deepest floor seen from CentreFloor: 7 above ground, two below it underground.
    static qint32 bottomFloorOf(qint32 CentreFloor);

    virtual void setCenter(const TWorldMapSubfieldCoordinate &Center);
    virtual void setCenterField(const TWorldMapCoordinate &Field);
    /// In item pixels; the origin follows at the next setCenter.
    virtual void setViewSize(quint32 Width, quint32 Height);
    virtual TWorldMapCuboid getStoredVolume() const;
    /// The 15 x 11 fields around the centre on its floor.
    virtual TWorldMapCuboid getVisibleArea() const;
    virtual TWorldMapSubfieldCoordinate getScrolledVisibleTopLeft() const;
    virtual TWorldMapSubfieldCoordinate getCenter() const;
    virtual TWorldMapCoordinate getCenterField() const;
    virtual qint32 getCenterFloor() const;
    /// The top-left corner of the visible fields in sub-fields, on the centre's floor.
    virtual TWorldMapSubfieldCoordinate visibleTopLeft() const;
    /// No signal: the box keeps the visible fields plus the new margins.
    virtual void setHorizontalMargins(qint32 Left, qint32 Right);
    virtual void setVerticalMargins(qint32 Top, qint32 Bottom);

    /// The map handler centres on the field a full map message names.
    void setCentreCoordinate(const TWorldMapCoordinate &Centre) override { setCenterField(Centre); }

Q_SIGNALS:
    /// The origin or the extent of the stored volume changed.
    void worldMapVolumeChanged();

private:
    void setMargins(qint32 Left, qint32 Right, qint32 Top, qint32 Bottom);
    void updateOriginXY();

    qint32 m_LeftMargin = 1;
    qint32 m_RightMargin = 2;
    qint32 m_TopMargin = 1;
    qint32 m_BottomMargin = 2;
    TWorldMapCoordinate m_Origin{0, 0, 0};
    TWorldMapExtent m_Extent{18, 14, 8};
    TWorldMapSubfieldCoordinate m_Center{256, 192, 4};
};

} // namespace velmo::worldmap
