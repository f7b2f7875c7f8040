/*
 * Imports a directory of automap files into the minimap's own tile files and marker storage. The
 * file name gives the tile's origin, and the content gives colours, waypoint costs and,
 * optionally, markers, in that order. Each tile is merged with the one already on disk, handed
 * over for saving and passed to the tile storage if that holds the same tile. A file that cannot
 * be used is logged and skipped, and the run goes on.
 */
#include "TStandAloneClientMinimapConverter.h"
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "minimap/MinimapLogging.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"

namespace velmo::minimap {
namespace {

// Bytes in each of the two image blocks, one per field: 65536 for 256-wide tiles.
constexpr int FieldsPerTile = MinimapTileSize * MinimapTileSize;
constexpr int HighestFloor = 15;
constexpr int HighestCoordinate = 65535;

/// Reads exactly Size bytes, or returns an empty array.
QByteArray readBytes(QDataStream &Stream, int Size)
{
    QByteArray bytes(Size, Qt::Uninitialized);
    // A Size of 0 also gives an empty array, so a caller that allows it must compare sizes instead
    // of testing for empty.
    if (Size > 0 && Stream.readRawData(bytes.data(), Size) != Size) {
        return {};
    }
    return bytes;
}

void warnMarkersCutShort(const QString &Path)
{
    qCWarning(lcMinimap).nospace() << "Failed to read all marker data from " << Path << ", skipping rest of file.";
}

} // namespace

// The tile storage may be null; the marker storage and the disk I/O must be set.
TStandAloneClientMinimapConverter::TStandAloneClientMinimapConverter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                                                     std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                                     std::shared_ptr<TMinimapDiskIO> pDiskIO)
    : m_pTileStorage(std::move(pTileStorage)), m_pMarkerStorage(std::move(pMarkerStorage)), m_pDiskIO(std::move(pDiskIO))
{
}

void TStandAloneClientMinimapConverter::readAutomapDirectory(const QString &Directory)
{
    const QFileInfoList files = QDir(Directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        readAutomapFile(file);
    }
    // Saves from the last, incomplete batch may still be pending.
    m_pDiskIO->waitForPendingOperations();
}

bool TStandAloneClientMinimapConverter::automapTileIDFromFileName(const QString &BaseName, TMinimapTileID &TileID)
{
    if (BaseName.size() != 8) {
        return false;
    }
    // Checked by hand because toInt accepts a sign: "+12" would pass as 12.
    for (const QChar character : BaseName) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9')) {
            return false;
        }
    }
    // With 256-wide tiles, "12412507" gives x 124 * 256 = 31744, y 125 * 256 = 32000 and floor 7.
    // Three digits reach past the map: 255 gives 65280, but 256 gives 65536 and is refused below.
    // TileID is written only on success.
    const int x = BaseName.midRef(0, 3).toInt() * MinimapTileSize;
    const int y = BaseName.midRef(3, 3).toInt() * MinimapTileSize;
    const int z = BaseName.midRef(6, 2).toInt();
    if (x > HighestCoordinate || y > HighestCoordinate || z > HighestFloor) {
        return false;
    }
    TileID = {x, y, z};
    return true;
}

void TStandAloneClientMinimapConverter::readAutomapFile(const QFileInfo &File)
{
    const QString path = File.absoluteFilePath();
    qCInfo(lcMinimap) << "Importing automap from" << path;
    TMinimapTileID origin;
    // A file of another name would land on the tile at (0, 0, 0) and overwrite what the player
    // has seen there.
    if (!automapTileIDFromFileName(File.baseName(), origin)) {
        qCWarning(lcMinimap).nospace() << "The name of " << path
                                       << " does not name an automap tile (eight digits XXXYYYZZ on the map), skipping file.";
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMinimap).nospace() << "Failed to open " << path << ", skipping file.";
        return;
    }
    QDataStream stream(&file);
    // QDataStream reads big-endian by default; the order matters for the marker numbers, not for
    // the raw image bytes.
    stream.setByteOrder(QDataStream::LittleEndian);

    const QByteArray colors = readBytes(stream, FieldsPerTile);
    if (colors.isEmpty()) {
        qCWarning(lcMinimap).nospace() << "Failed to read all color data from " << path << ", skipping file.";
        return;
    }
    const QByteArray costs = readBytes(stream, FieldsPerTile);
    if (costs.isEmpty()) {
        qCWarning(lcMinimap).nospace() << "Failed to read all waypointcost data from " << path << ", skipping file.";
        return;
    }

    auto pTile = std::make_shared<TMinimapTile>(origin);
    // The file runs column by column: byte x * 256 + y is the field (x, y) of the tile.
    for (int y = 0; y < MinimapTileSize; ++y) {
        for (int x = 0; x < MinimapTileSize; ++x) {
            const int index = x * MinimapTileSize + y;
            const worldmap::TWorldMapCoordinate field(origin.getX() + x, origin.getY() + y, origin.getZ());
            // The cast keeps 255 from turning into -1 where char is signed, which would miss the
            // comparison with the not-walkable value.
            const auto cost = static_cast<quint8>(costs[index]);
            pTile->setColorIndex(field, static_cast<quint8>(colors[index]));
            pTile->setWaypointCost(field, cost, cost == TMinimapTile::NotWalkableWaypointCost);
        }
    }
    pTile->setReadyForSaving();
    pTile = mergedWithTileOnDisk(pTile);
    m_pDiskIO->saveTile(pTile);
    m_ImportedTiles.insert(origin);
    // A tile in memory takes the result like one loaded from disk: fields seen this session win,
    // and a later save of that tile keeps the imported ones.
    if (m_pTileStorage && m_pTileStorage->tiles()->count(origin) != 0) {
        m_pTileStorage->loadingMinimapTileSucceeded(*pTile);
    }
    ++m_ImportedFileCount;
    // Regular waits limit how many saves can pile up during a large import.
    if (m_ImportedFileCount % FilesPerDiskQueueWait == 0) {
        m_pDiskIO->waitForPendingOperations();
    }

    // Comes after the tile is handed over, so damaged marker data does not cost the tile.
    readMarkers(stream, origin, path);
}

std::shared_ptr<TMinimapTile>
TStandAloneClientMinimapConverter::mergedWithTileOnDisk(const std::shared_ptr<TMinimapTile> &pImported)
{
    const TMinimapTileID tileID = pImported->coordinate();
    // Two files can name the same tile, as baseName stops at the first dot. The earlier save must
    // finish first, or the load below could miss its fields.
    if (m_ImportedTiles.count(tileID) != 0) {
        m_pDiskIO->waitForPendingOperations();
    }
    auto pOnDisk = m_pDiskIO->synchronouslyLoadTileFromFileSystemIfPossible(tileID);
    if (!pOnDisk) {
        return pImported;
    }
    // The disk tile is the base and the import only fills its unseen fields, so what the player
    // has already explored wins.
    pOnDisk->mergeLoadedTile(*pImported);
    return pOnDisk;
}

void TStandAloneClientMinimapConverter::readMarkers(QDataStream &Stream, const TMinimapTileID &Origin,
                                                    const QString &Path)
{
    // A file that ends after the images simply has no markers, which is no error.
    if (Stream.atEnd()) {
        return;
    }
    quint32 count = 0;
    Stream >> count;
    if (Stream.status() != QDataStream::Ok) {
        warnMarkersCutShort(Path);
        return;
    }
    quint32 read = 0;
    for (; read < count && !Stream.atEnd() && Stream.status() == QDataStream::Ok; ++read) {
        quint32 x = 0;
        quint32 y = 0;
        quint32 symbol = 0;
        quint16 length = 0;
        Stream >> x >> y >> symbol >> length;
        const QByteArray text = Stream.status() == QDataStream::Ok ? readBytes(Stream, length) : QByteArray();
        // Comparing sizes lets a marker with text length 0 through, with an empty description.
        if (Stream.status() != QDataStream::Ok || text.size() != length) {
            warnMarkersCutShort(Path);
            return;
        }
        if (x > HighestCoordinate || y > HighestCoordinate) {
            qCWarning(lcMinimap).nospace() << "Skipping the marker at (" << x << ", " << y << ") of " << Path
                                           << ": it lies outside the map.";
            // The marker's text is already consumed, so the stream stands at the next marker, and
            // the skipped one still counts as read.
            continue;
        }
        TMinimapMarker marker;
        // A marker record holds no floor; it comes from the file name.
        marker.m_Coordinate = {static_cast<qint32>(x), static_cast<qint32>(y), Origin.getZ()};
        marker.m_SymbolId = static_cast<quint8>(symbol & 0xFF);
        marker.m_Description = QString::fromUtf8(text);
        m_pMarkerStorage->setMarker(marker);
    }
    // A count larger than what the file holds is as truncated as a marker cut short.
    if (read < count) {
        warnMarkersCutShort(Path);
    }
}

} // namespace velmo::minimap
