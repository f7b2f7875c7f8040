#pragma once
#include <memory>
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::minimap {
class TMinimapTile;

/// Which fields of one floor the minimap shows and where they land in the item's pixels: a
/// top-left field, an extent in fields that follows the viewport's pixel size, and a zoom level
/// from -1 to 2 (2 to its power pixels per field), which it keeps in the options.
class TMinimapVisibleArea : public QObject
{
    Q_OBJECT
public:
    static constexpr float MinZoomLevel = -1.0F;
    static constexpr float MaxZoomLevel = 2.0F;
    static constexpr int MinFloor = 0;
    static constexpr int MaxFloor = 15;
    static constexpr int HighestCoordinate = 65535;
    /// Markers this many fields outside the area are still near it.
    static constexpr int NearMargin = 5;

    /// With options the zoom level starts at the one they keep.
    explicit TMinimapVisibleArea(std::shared_ptr<config::TClientOptions> pClientOptions = nullptr,
                                 QObject *parent = nullptr);

    virtual worldmap::TWorldMapCoordinate topLeft() const;
    virtual worldmap::TWorldMapExtent extent() const;
    /// No clamping: the centre may lie anywhere.
    virtual void centerOn(const worldmap::TWorldMapCoordinate &Field);
    virtual void setViewportSize(int Width, int Height);
    virtual bool isTileVisible(const TMinimapTile &Tile) const;
    virtual bool isNearVisibleArea(const worldmap::TWorldMapCoordinate &Field) const;
    virtual void scrollHorizontally(int Dx);
    virtual void scrollVertically(int Dy);
    virtual void changeFloor(int Dz);
    /// From field coordinates to item pixels.
    virtual QMatrix4x4 transform() const;
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float zoomLevel() const;
    /// Pixels per field.
    virtual float scale() const;
    virtual worldmap::TWorldMapCoordinate fieldAtPixel(int x, int y) const;
    /// The centre pixel of the field.
    virtual QPoint pixelOfField(int x, int y) const;

private:
    void updateExtent();
    void updateTransform();
    void saveZoomLevel();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    worldmap::TWorldMapCoordinate m_TopLeft{0, 0, 0};
    worldmap::TWorldMapExtent m_Extent{1, 1, 1};
    float m_ZoomLevel = 0.0F;
    qint32 m_ViewportWidth = 1;
    qint32 m_ViewportHeight = 1;
    QMatrix4x4 m_Transform;
};

} // namespace velmo::minimap
