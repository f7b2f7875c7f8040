#pragma once
#include <memory>
#include <unordered_map>
#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QVector>
#include "minimap/TMinimapTileID.h"
namespace velmo::minimap {

/// Known waypoint cost per field: 0 to 250, or 255 for a field that is not walkable.
using TWaypointCostMap = std::unordered_map<worldmap::TWorldMapCoordinate, quint16, worldmap::TWorldMapCoordinateHashFunctor>;

/// 256 x 256 fields of one floor as two indexed images: the colour image (index 0 not seen yet,
/// 1 to 215 the colours of the 6 x 6 x 6 cube) and the waypoint-cost image (0 to 250 a known
/// cost, 254 not seen yet, 255 not walkable). A value type; the images are implicitly shared.
/// Every operation on a field uses only its x and y relative to the origin.
class TMinimapTile
{
public:
    static constexpr quint8 UnknownWaypointCost = 254;
    static constexpr quint8 NotWalkableWaypointCost = 255;
    static constexpr quint8 HighestWaypointCost = 250;

    TMinimapTile() : TMinimapTile(TMinimapTileID()) {}
    /// A blank tile: nothing seen, not ready for saving until its file has been merged in.
    explicit TMinimapTile(const TMinimapTileID &Origin);
    /// A tile read from disk: the images as they come, ready for saving.
    TMinimapTile(const TMinimapTileID &Origin, QImage ColorImage, QImage WaypointCostImage);
    virtual ~TMinimapTile() = default;
    TMinimapTile(const TMinimapTile &) = default;
    TMinimapTile &operator=(const TMinimapTile &) = default;

    virtual TMinimapTileID coordinate() const;
    virtual QColor colorAt(const worldmap::TWorldMapCoordinate &Field) const;
    virtual void setColor(const worldmap::TWorldMapCoordinate &Field, const QColor &Color);
    virtual void setColorIndex(const worldmap::TWorldMapCoordinate &Field, quint8 Index);
    virtual QImage colorImage() const;
    virtual int waypointCostAt(const worldmap::TWorldMapCoordinate &Field) const;
    /// Stores 255 when not walkable, else the cost capped at 250.
    virtual void setWaypointCost(const worldmap::TWorldMapCoordinate &Field, quint8 Cost, bool NotWalkable);
    virtual QImage waypointCostImage() const;
    /// Every field whose cost is known, row by row, overwriting existing entries.
    virtual void exportKnownWaypointCosts(TWaypointCostMap &WaypointCosts) const;
    virtual void setColorAndWaypointCost(const worldmap::TWorldMapCoordinate &Field, const QColor &Color, quint8 Cost,
                                         bool NotWalkable);
    virtual bool isReadyForSaving() const;
    virtual void setReadyForSaving();
    /// Fills what this tile has not seen from the tile read from disk: what was seen since the
    /// tile was created wins. Afterwards the tile is ready for saving.
    virtual void mergeLoadedTile(const TMinimapTile &LoadedTile);

    /// Colour index of a colour: red / 51 * 36 + green / 51 * 6 + blue / 51.
    static quint8 colorIndexOf(const QColor &Color);
    /// The 256 colours of the colour image, one per index.
    static const QVector<QRgb> &colorTable();
    /// The palette of the waypoint-cost image: greys for the costs, signal colours for the rest.
    static const QVector<QRgb> &waypointCostTable();

private:
    /// The field's pixel; false for a field of another tile, which is then neither read nor written.
    bool pixelOf(const worldmap::TWorldMapCoordinate &Field, int &x, int &y) const;

    TMinimapTileID m_Origin;
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
    bool m_ReadyForSaving = false;
};

} // namespace velmo::minimap

Q_DECLARE_METATYPE(velmo::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<velmo::minimap::TMinimapTile>)
