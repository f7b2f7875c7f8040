#pragma once
#include <memory>
#include <QObject>
#include "minimap/MinimapMarkerFile.h"
#include "minimap/TMinimapTile.h"
namespace velmo::shared { class TVelmoFileSystemHelper; }
namespace velmo::minimap {

/// Reads and writes the minimap's files: two PNG images per tile and the marker file, in the
/// client's minimap folder. The synchronous operations run on a worker; results come back on
/// the GUI thread through the signals.
class TMinimapDiskIO : public QObject
{
    Q_OBJECT
public:
    explicit TMinimapDiskIO(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                            QObject *parent = nullptr);

    virtual void loadTile(const TMinimapTileID &TileID) = 0;
    virtual void saveTile(std::shared_ptr<TMinimapTile> pTile) = 0;
    virtual void loadMinimapMarkerFileContent() = 0;
    virtual void saveMinimapMarkerFileContent(
        std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent> pFileContent) = 0;
    /// Blocks until every requested operation has finished.
    virtual void waitForPendingOperations() = 0;

    /// Both images of the tile, or nothing when one is missing, unreadable or not a whole tile.
    std::shared_ptr<TMinimapTile> synchronouslyLoadTileFromFileSystemIfPossible(const TMinimapTileID &TileID);
    /// Writes the colour image, then the waypoint-cost image; a failure is logged.
    void synchronouslySaveTileToFileSystemIfPossible(const TMinimapTile &Tile);
    /// What the marker file holds, or nothing when it cannot be read at all. A file that does
    /// not parse to its end gives what parsed and is kept as a backup beside it.
    std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent>
    synchronouslyLoadMinimapMarkerFileContentFromDiskIfPossible();
    void synchronouslySaveMinimapMarkerFileContentToDiskIfPossible(
        const velmo::protobuf::minimap::MinimapMarkerFileContent &FileContent);

Q_SIGNALS:
    /// Both files of a tile were read; the tile is ready for saving.
    void loadingMinimapTileSucceeded(velmo::minimap::TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(velmo::minimap::TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(velmo::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);
    /// The marker file could not be read at all.
    void loadingMinimapMarkersFailed();

private:
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
};

} // namespace velmo::minimap
