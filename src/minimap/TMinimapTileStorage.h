#pragma once
#include <map>
#include <memory>
#include <set>
#include <QColor>
#include <QObject>
#include "input/pathsearch/IPathSearchCostSource.h"
#include "worldmap/IMinimapTileStorage.h"
#include "minimap/TMinimapTile.h"
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::minimap {

using TMinimapTileMap = std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>>;
using TBlockedFieldSet = std::set<worldmap::TWorldMapCoordinate>;

/// The minimap in memory: the tiles loaded now, the waypoint costs of all their known fields
/// and the fields that cannot be entered at the moment. It records what the current session's
/// world map shows; tiles are loaded on demand and written back when they leave the area of
/// interest, both through signals that the disk I/O serves in request order. Only tiles whose
/// file has been merged in (or is known to be missing) are ever written or dropped.
class TMinimapTileStorage : public QObject, public worldmap::IMinimapTileStorage, public input::IPathSearchCostSource
{
    Q_OBJECT
public:
    explicit TMinimapTileStorage(QObject *parent = nullptr);

    virtual void setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    /// A change of floor records every field the world map holds on the new floor.
    void setCurrentFloor(int Floor) override;
    virtual int currentFloor() const;
    /// Records the field from the world map when it lies on the current floor.
    void onWorldMapFieldChanged(const worldmap::TWorldMapCoordinate &Field) override;
    virtual void updateFieldFromWorldMap(const worldmap::TWorldMapCoordinate &Field);
    virtual void setFieldData(const worldmap::TWorldMapCoordinate &Field, const QColor &Color, quint8 WaypointCost,
                              bool NotWalkable, bool Blocked);
    virtual const TMinimapTileMap *tiles() const;
    virtual const TBlockedFieldSet *blockedFields() const;
    /// Forgets blocked fields outside the world map's current area.
    virtual void pruneBlockedFields();
    virtual const TWaypointCostMap *waypointCosts() const;
    /// Saves and drops every ready tile that neither overlaps the rectangle nor lies on its
    /// floor or the current floor.
    virtual void saveTilesOutsideArea(const worldmap::TWorldMapCoordinate &TopLeft, const worldmap::TWorldMapExtent &Size);
    /// Keeps the tiles of the area and a margin of half a tile around it, and asks for those of
    /// the area that are not in memory yet.
    virtual void loadArea(const worldmap::TWorldMapCoordinate &TopLeft, const worldmap::TWorldMapExtent &Size);
    virtual void ensureTileLoadedForField(const worldmap::TWorldMapCoordinate &Field);
    /// A tile not in memory is created blank at once and its file asked for.
    virtual void ensureTileLoaded(const TMinimapTileID &TileID);
    virtual void removeWaypointCostsOfTile(const TMinimapTileID &TileID);
    virtual void exportWaypointCostsOfTile(const TMinimapTileID &TileID);

    int waypointCostAt(const shared::TCoordinate &Field) const override;
    void forEachBlockedField(const std::function<void(const shared::TCoordinate &Field)> &Visit) const override;

public Q_SLOTS:
    /// Merges a tile read from disk into the stored one; fields seen since stay.
    virtual void loadingMinimapTileSucceeded(velmo::minimap::TMinimapTile MinimapTileFromDisk);
    /// The tile has no file: what it holds now may be written.
    virtual void loadingMinimapTileFailed(velmo::minimap::TMinimapTileID MinimapTileID);
    /// Hands every ready tile to the disk and drops it; tiles still waiting for their file stay.
    virtual void saveAllTilesToDisk();

Q_SIGNALS:
    void startLoadingMinimapTileFromDisk(velmo::minimap::TMinimapTileID MinimapTileID);
    /// The storage drops the tile right after emitting.
    void startSavingMinimapTileToDisk(std::shared_ptr<velmo::minimap::TMinimapTile> pMinimapTile);
    /// A tile read from disk was merged in.
    void existingDataHasChanged();

private:
    /// Whether the field can be entered now, as the world map judges it after any change of its stack.
    void updateBlockedField(const worldmap::TWorldMapCoordinate &Field);
    void setBlocked(const worldmap::TWorldMapCoordinate &Field, bool Blocked);
    /// Hands the tile to the disk and forgets it and its waypoint costs; returns the next entry.
    TMinimapTileMap::iterator saveAndDropTile(TMinimapTileMap::iterator Tile);

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    TMinimapTileMap m_Tiles;
    TBlockedFieldSet m_BlockedFields;
    TWaypointCostMap m_WaypointCosts;
    int m_CurrentFloor = 0;
};

} // namespace velmo::minimap
