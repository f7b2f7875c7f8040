// Feeds arbitrary bytes to the minimap as one of its files, read the way the client reads them
// at start-up or when a tile is needed: the first byte chooses the colour image of a tile, its
// waypoint-cost image (the other image of the tile is a sound one) or the marker file. A bad
// file must be refused with a log line and leave the storages as they were; nothing may crash,
// read out of bounds or run into undefined behaviour.
#include <cstdint>
#include <memory>
#include <QBuffer>
#include <QTemporaryDir>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"

namespace {

using namespace velmo;

const minimap::TMinimapTileID s_TileID(32000, 31744, 7);
const worldmap::TWorldMapCoordinate s_SeenField(32100, 31800, 7);

QByteArray pngOf(const QImage &Image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

struct TFixture
{
    TFixture()
    {
        files = std::make_shared<shared::TVelmoFileSystemHelper>(QDir(directory.path()),
                                                                 std::make_shared<shared::TFileSystemHelper>());
        diskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(files);
        const minimap::TMinimapTile blank(s_TileID);
        soundColorFile = pngOf(blank.colorImage());
        soundCostFile = pngOf(blank.waypointCostImage());
    }

    QTemporaryDir directory;
    std::shared_ptr<shared::TVelmoFileSystemHelper> files;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> diskIO;
    QByteArray soundColorFile;
    QByteArray soundCostFile;
};

void writeFile(const QString &Path, const QByteArray &Bytes)
{
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(Bytes);
    }
}

void fuzzTile(TFixture &Fixture, const QByteArray &Bytes, bool AsColorImage)
{
    writeFile(Fixture.files->getMinimapColorImagePath(s_TileID), AsColorImage ? Bytes : Fixture.soundColorFile);
    writeFile(Fixture.files->getMinimapWaypointCostImagePath(s_TileID), AsColorImage ? Fixture.soundCostFile : Bytes);

    minimap::TMinimapTileStorage storage;
    storage.setFieldData(s_SeenField, QColor(255, 102, 0), 90, false, true);
    const auto loaded = Fixture.diskIO->synchronouslyLoadTileFromFileSystemIfPossible(s_TileID);
    if (!loaded) {
        storage.loadingMinimapTileFailed(s_TileID);
        return;
    }
    storage.loadingMinimapTileSucceeded(*loaded);
    // What was seen before the file arrived must have survived the merge.
    const auto &tile = *storage.tiles()->at(s_TileID);
    if (tile.waypointCostAt(s_SeenField) != 90 || tile.colorAt(s_SeenField) != QColor(255, 102, 0)) {
        __builtin_trap();
    }
    Fixture.diskIO->synchronouslySaveTileToFileSystemIfPossible(tile);
}

void fuzzMarkers(TFixture &Fixture, const QByteArray &Bytes)
{
    writeFile(Fixture.files->getMinimapMarkersFilePath(), Bytes);
    minimap::TMinimapMarkerStorage storage;
    const auto content = Fixture.diskIO->synchronouslyLoadMinimapMarkerFileContentFromDiskIfPossible();
    if (!content) {
        return;
    }
    storage.setMarkersFromMinimapMarkerFile(*content);
    storage.saveMarkers();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TFixture fixture;
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    switch (data[0] % 3) {
    case 0:
        fuzzTile(fixture, bytes, true);
        break;
    case 1:
        fuzzTile(fixture, bytes, false);
        break;
    default:
        fuzzMarkers(fixture, bytes);
        break;
    }
    return 0;
}
