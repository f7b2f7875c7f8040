#pragma once
#include <memory>
#include <set>
#include <QString>
#include "minimap/TMinimapTileID.h"
class QDataStream;
class QFileInfo;
namespace velmo::minimap {
class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTile;
class TMinimapTileStorage;

/// Imports the automap folder of the older stand-alone client: one file per 256 x 256 tile named
/// XXXYYYZZ (tile column, row, floor), holding a colour and a waypoint cost per field and then
/// the tile's markers. Each file becomes a minimap tile on disk and markers in the storage.
/// The files are outside input: a damaged one is logged and skipped, never trusted.
class TStandAloneClientMinimapConverter
{
public:
    /// Files imported between two waits for the disk queue, which bounds the tile images held there.
    static constexpr quint32 FilesPerDiskQueueWait = 50;

    TStandAloneClientMinimapConverter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                      std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                      std::shared_ptr<TMinimapDiskIO> pDiskIO);

    /// Every file of the folder in name order; returns once all tiles are on disk.
    void readAutomapDirectory(const QString &Directory);
    void readAutomapFile(const QFileInfo &File);

    /// The origin of the tile a file name stands for; false for a name that is not eight decimal
    /// digits or names a tile outside the map.
    static bool automapTileIDFromFileName(const QString &BaseName, TMinimapTileID &TileID);

private:
    /// The tile with what the file on disk already knows kept, what it lacks filled from Imported.
    std::shared_ptr<TMinimapTile> mergedWithTileOnDisk(const std::shared_ptr<TMinimapTile> &pImported);
    void readMarkers(QDataStream &Stream, const TMinimapTileID &Origin, const QString &Path);

    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    quint32 m_ImportedFileCount = 0;
    /// Tiles written in this run: reading one of them back must wait for its write.
    std::set<TMinimapTileID> m_ImportedTiles;
};

} // namespace velmo::minimap
