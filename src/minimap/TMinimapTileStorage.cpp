/*
 * Keeps three views of the minimap in step: the loaded tiles, a flat map of waypoint costs and the
 * set of blocked fields. A recorded field passes through setFieldData into all three, and a tile
 * not yet in memory is first created blank and requested from disk by signal. The answer arrives
 * in one of the two loading slots, which make the tile ready for saving; until then it is neither
 * written nor dropped. A dropped tile leaves by signal and takes its waypoint costs along, while
 * its blocked fields stay until they are pruned or updated.
 */
#include "TMinimapTileStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "minimap/MinimapMetaTypes.h"

namespace velmo::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject *parent) : QObject(parent), m_WaypointCosts(8)
{
    m_WaypointCosts.max_load_factor(1.0F);
    // Tiles and tile IDs travel as signal arguments, and Qt can queue such types between threads
    // only once they are registered as metatypes.
    registerMinimapMetaTypes();
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
{
    // Without the disconnect, a replaced world map that someone else keeps alive would go on
    // changing the blocked fields. A null argument just detaches.
    if (m_pWorldMapStorage) {
        disconnect(m_pWorldMapStorage.get(), &worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
                   &TMinimapTileStorage::updateBlockedField);
    }
    m_pWorldMapStorage = std::move(pWorldMapStorage);
    if (m_pWorldMapStorage) {
        connect(m_pWorldMapStorage.get(), &worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
                &TMinimapTileStorage::updateBlockedField);
    }
}

void TMinimapTileStorage::setCurrentFloor(int Floor)
{
    const int previousFloor = m_CurrentFloor;
    m_CurrentFloor = Floor;
    // Fields of other floors are ignored while they change, so a real change of floor has to
    // replay what the world map holds there.
    if (Floor == previousFloor || !m_pWorldMapStorage) {
        return;
    }
    for (const auto &entry : m_pWorldMapStorage->getMinimapDataOfFloor(Floor)) {
        const worldmap::TMinimapDataOfOneField &data = entry.second;
        setFieldData(entry.first, data.m_Color, data.m_Waypoints, data.m_Unpassable, data.m_Avoid);
    }
}

int TMinimapTileStorage::currentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const worldmap::TWorldMapCoordinate &Field)
{
    if (Field.getZ() == m_CurrentFloor) {
        updateFieldFromWorldMap(Field);
    }
}

void TMinimapTileStorage::updateFieldFromWorldMap(const worldmap::TWorldMapCoordinate &Field)
{
    if (!m_pWorldMapStorage) {
        return;
    }
    const auto data = m_pWorldMapStorage->getMinimapDataOfField(Field);
    // Without data for the field, its tile pixel, cost and blocked state stay as they were.
    if (data) {
        setFieldData(Field, data->m_Color, data->m_Waypoints, data->m_Unpassable, data->m_Avoid);
    }
}

void TMinimapTileStorage::setFieldData(const worldmap::TWorldMapCoordinate &Field, const QColor &Color,
                                       quint8 WaypointCost, bool NotWalkable, bool Blocked)
{
    const TMinimapTileID tileID = minimapTileIDFromCoordinate(Field);
    // Guarantees the entry that at() needs below; at() would throw for a missing tile.
    ensureTileLoaded(tileID);
    m_Tiles.at(tileID)->setColorAndWaypointCost(Field, Color, WaypointCost, NotWalkable);
    setBlocked(Field, Blocked);
    // The flag beats the cost: a field with cost 100 that is not walkable is entered as 255.
    m_WaypointCosts[Field] = NotWalkable ? TMinimapTile::NotWalkableWaypointCost : WaypointCost;
}

void TMinimapTileStorage::updateBlockedField(const worldmap::TWorldMapCoordinate &Field)
{
    // A creature leaves a field without a message that names it: a step named by the creature's
    // id, the player's own step taken ahead of the server or put back after a refusal. The field
    // it left must not stay a wall for the path search.
    if (Field.getZ() != m_CurrentFloor || !m_pWorldMapStorage) {
        return;
    }
    const auto data = m_pWorldMapStorage->getMinimapDataOfField(Field);
    if (!data) {
        return;
    }
    setBlocked(Field, data->m_Avoid);
}

void TMinimapTileStorage::setBlocked(const worldmap::TWorldMapCoordinate &Field, bool Blocked)
{
    if (Blocked) {
        m_BlockedFields.insert(Field);
    } else {
        m_BlockedFields.erase(Field);
    }
}

const TMinimapTileMap *TMinimapTileStorage::tiles() const
{
    return &m_Tiles;
}

const TBlockedFieldSet *TMinimapTileStorage::blockedFields() const
{
    return &m_BlockedFields;
}

void TMinimapTileStorage::pruneBlockedFields()
{
    if (!m_pWorldMapStorage) {
        return;
    }
    // Erasing invalidates the iterator, so the loop continues from the one erase returns. Without
    // a world map there is no area to judge by and nothing is forgotten.
    for (auto it = m_BlockedFields.begin(); it != m_BlockedFields.end();) {
        it = m_pWorldMapStorage->isInStoredVolume(*it) ? std::next(it) : m_BlockedFields.erase(it);
    }
}

const TWaypointCostMap *TMinimapTileStorage::waypointCosts() const
{
    return &m_WaypointCosts;
}

void TMinimapTileStorage::saveTilesOutsideArea(const worldmap::TWorldMapCoordinate &TopLeft,
                                               const worldmap::TWorldMapExtent &Size)
{
    for (auto it = m_Tiles.begin(); it != m_Tiles.end();) {
        const TMinimapTileID &tile = it->first;
        const bool onKeptFloor = tile.getZ() == TopLeft.getZ() || tile.getZ() == m_CurrentFloor;
        // Both ranges exclude their far edge: an area from x 0 with width 256 does not overlap the
        // tile at 256.
        const bool overlaps = tile.getX() < TopLeft.getX() + Size.getX() && TopLeft.getX() < tile.getX() + MinimapTileSize
            && tile.getY() < TopLeft.getY() + Size.getY() && TopLeft.getY() < tile.getY() + MinimapTileSize;
        // A tile stays when it is on a kept floor and also overlaps, or when its file is still
        // awaited, wherever it lies.
        if ((onKeptFloor && overlaps) || !it->second->isReadyForSaving()) {
            ++it;
        } else {
            it = saveAndDropTile(it);
        }
    }
}

void TMinimapTileStorage::loadArea(const worldmap::TWorldMapCoordinate &TopLeft, const worldmap::TWorldMapExtent &Size)
{
    // With 256-wide tiles the margin is 128: an area from x 300 with width 100 keeps tiles
    // touching 172 to 527, so 0, 256 and 512, but requests only 256. Small moves across a tile
    // border therefore do not save and reload tiles each time.
    constexpr int margin = MinimapTileSize / 2;
    saveTilesOutsideArea(TopLeft - worldmap::TWorldMapExtent(margin, margin, 0),
                         Size + worldmap::TWorldMapExtent(2 * margin, 2 * margin, 0));
    const TMinimapTileID first = minimapTileIDFromCoordinate(TopLeft);
    // Size is exclusive, so the last field lies one before the end: x 256 with width 256 ends at
    // 511, still in tile 256.
    const TMinimapTileID last = minimapTileIDFromCoordinate(TopLeft + Size - worldmap::TWorldMapExtent(1, 1, 1));
    for (int y = first.getY(); y <= last.getY(); y += MinimapTileSize) {
        for (int x = first.getX(); x <= last.getX(); x += MinimapTileSize) {
            ensureTileLoaded({x, y, first.getZ()});
        }
    }
}

void TMinimapTileStorage::ensureTileLoadedForField(const worldmap::TWorldMapCoordinate &Field)
{
    ensureTileLoaded(minimapTileIDFromCoordinate(Field));
}

void TMinimapTileStorage::ensureTileLoaded(const TMinimapTileID &TileID)
{
    if (m_Tiles.count(TileID) != 0) {
        return;
    }
    // The entry must exist before the signal: a directly connected loader finds the tile to merge
    // into, and a repeated request returns early instead of asking for the file twice.
    m_Tiles.emplace(TileID, std::make_shared<TMinimapTile>(TileID));
    Q_EMIT startLoadingMinimapTileFromDisk(TileID);
}

void TMinimapTileStorage::removeWaypointCostsOfTile(const TMinimapTileID &TileID)
{
    // With many tiles in memory, asking for each field of the tile is cheaper than a walk over
    // every known field; saving all tiles at exit would otherwise walk the whole map per tile.
    constexpr std::size_t fieldsPerTile = MinimapTileSize * MinimapTileSize;
    if (m_WaypointCosts.size() > fieldsPerTile) {
        for (int y = TileID.getY(); y < TileID.getY() + MinimapTileSize; ++y) {
            for (int x = TileID.getX(); x < TileID.getX() + MinimapTileSize; ++x) {
                m_WaypointCosts.erase({x, y, TileID.getZ()});
            }
        }
        return;
    }
    // At most one tile's worth of entries is left to walk here.
    for (auto it = m_WaypointCosts.begin(); it != m_WaypointCosts.end();) {
        const worldmap::TWorldMapCoordinate &field = it->first;
        const bool inTile = field.getZ() == TileID.getZ() && field.getX() >= TileID.getX()
            && field.getX() < TileID.getX() + MinimapTileSize && field.getY() >= TileID.getY()
            && field.getY() < TileID.getY() + MinimapTileSize;
        it = inTile ? m_WaypointCosts.erase(it) : std::next(it);
    }
}

void TMinimapTileStorage::exportWaypointCostsOfTile(const TMinimapTileID &TileID)
{
    const auto tile = m_Tiles.find(TileID);
    if (tile != m_Tiles.end()) {
        tile->second->exportKnownWaypointCosts(m_WaypointCosts);
    }
}

int TMinimapTileStorage::waypointCostAt(const shared::TCoordinate &Field) const
{
    // A field without an entry counts as unknown, 254.
    const auto entry = m_WaypointCosts.find({Field.getX(), Field.getY(), Field.getZ()});
    return entry == m_WaypointCosts.end() ? TMinimapTile::UnknownWaypointCost : entry->second;
}

void TMinimapTileStorage::forEachBlockedField(const std::function<void(const shared::TCoordinate &Field)> &Visit) const
{
    // Visit runs while the set is being iterated, so it must not change the blocked fields.
    for (const worldmap::TWorldMapCoordinate &field : m_BlockedFields) {
        Visit(field);
    }
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(velmo::minimap::TMinimapTile MinimapTileFromDisk)
{
    const TMinimapTileID tileID = MinimapTileFromDisk.coordinate();
    const auto tile = m_Tiles.find(tileID);
    // A result for a tile not in memory is ignored, not inserted.
    if (tile == m_Tiles.end()) {
        return;
    }
    tile->second->mergeLoadedTile(MinimapTileFromDisk);
    // Exports the merged tile rather than the loaded one, so older costs from disk do not replace
    // those seen this session.
    exportWaypointCostsOfTile(tileID);
    Q_EMIT existingDataHasChanged();
}

void TMinimapTileStorage::loadingMinimapTileFailed(velmo::minimap::TMinimapTileID MinimapTileID)
{
    const auto tile = m_Tiles.find(MinimapTileID);
    if (tile != m_Tiles.end()) {
        // Without this the tile would never be saved or dropped.
        tile->second->setReadyForSaving();
    }
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    for (auto it = m_Tiles.begin(); it != m_Tiles.end();) {
        it = it->second->isReadyForSaving() ? saveAndDropTile(it) : std::next(it);
    }
}

TMinimapTileMap::iterator TMinimapTileStorage::saveAndDropTile(TMinimapTileMap::iterator Tile)
{
    // The signal and the cost removal both use the map entry, so the erase must come last.
    Q_EMIT startSavingMinimapTileToDisk(Tile->second);
    removeWaypointCostsOfTile(Tile->first);
    return m_Tiles.erase(Tile);
}

} // namespace velmo::minimap
