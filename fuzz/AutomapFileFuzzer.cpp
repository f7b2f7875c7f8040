// Feeds arbitrary bytes to the import of the older client's automap as one of its tile files,
// as the first start of the client reads them. A damaged file must be logged and imported only
// as far as it is whole; nothing may crash, read out of bounds or run into undefined behaviour,
// and no marker may land off the map or on another floor than the file's.
//
// The minimap module is built here with tiles of 16 x 16 fields (see CMakeLists.txt): a file
// holds 256 colour bytes and 256 cost bytes before its markers (fuzz/corpus/automap-files).
#include <cstdint>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TStandAloneClientMinimapConverter.h"

namespace {

using namespace velmo;

struct TFixture
{
    TFixture()
    {
        files = std::make_shared<shared::TVelmoFileSystemHelper>(QDir(directory.path()),
                                                                 std::make_shared<shared::TFileSystemHelper>());
        diskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(files);
        automapFile = directory.filePath(QStringLiteral("12712307.map"));
    }

    QTemporaryDir directory;
    std::shared_ptr<shared::TVelmoFileSystemHelper> files;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> diskIO;
    QString automapFile;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TFixture fixture;
    {
        QFile file(fixture.automapFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    auto tiles = std::make_shared<minimap::TMinimapTileStorage>();
    auto markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // The tile held in memory takes the imported fields in, as at a start with the map open.
    tiles->ensureTileLoaded({127 * minimap::MinimapTileSize, 123 * minimap::MinimapTileSize, 7});
    minimap::TStandAloneClientMinimapConverter converter(tiles, markers, fixture.diskIO);
    converter.readAutomapFile(QFileInfo(fixture.automapFile));
    fixture.diskIO->waitForPendingOperations();
    for (const auto &entry : markers->markers()) {
        const auto &field = entry.first;
        if (field.getZ() != 7 || field.getX() < 0 || field.getX() > 65535 || field.getY() < 0 || field.getY() > 65535) {
            __builtin_trap();
        }
    }
    return 0;
}
