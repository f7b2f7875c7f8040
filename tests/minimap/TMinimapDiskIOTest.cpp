/*
 * Tests reading and writing of minimap tiles and markers against real files in a temporary folder.
 * Requests to the disk object are answered later by signals, so loadTile and loadMarkers set up
 * spies, send the request and run the event loop until an answer is there. Saves have no such
 * helper: tests either follow them with a load or call waitForPendingOperations before looking at
 * the files. A tile is stored as two PNG images, one of colours and one of waypoint costs, and the
 * tests pin down what happens when either is absent, misshapen or cannot be written.
 */
#include <memory>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "shared/TFileSystemHelper.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "minimap/TMinimapDiskIOAsync.h"

namespace velmo::minimap {
namespace {

using velmo::protobuf::minimap::MinimapMarkerFileContent;

// Encodes in memory, so a test can put a picture on disk under a name of its choice without the
// code under test.
QByteArray pngOf(const QImage &Image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

class TMinimapDiskIOTest : public ::testing::Test
{
protected:
    // Relative to the base folder and named after the tile's corner: tile (32000, 31744, 7) gives
    // minimap/Minimap_Color_32000_31744_7.png.
    QString colorFile(const TMinimapTileID &TileID) const
    {
        return QStringLiteral("minimap/Minimap_Color_%1_%2_%3.png").arg(TileID.getX()).arg(TileID.getY()).arg(TileID.getZ());
    }
    QString costFile(const TMinimapTileID &TileID) const
    {
        return QStringLiteral("minimap/Minimap_WaypointCost_%1_%2_%3.png")
            .arg(TileID.getX())
            .arg(TileID.getY())
            .arg(TileID.getZ());
    }

    /// The one answer to a tile load: the tile read, or nothing when the load failed.
    std::shared_ptr<TMinimapTile> loadTile(const TMinimapTileID &TileID)
    {
        // Both spies exist before the request is made, so an early answer cannot be missed.
        QSignalSpy succeeded(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded);
        QSignalSpy failed(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileFailed);
        m_DiskIO.loadTile(TileID);
        EXPECT_TRUE(testsupport::waitUntil([&] { return succeeded.count() + failed.count() > 0; }));
        // Gives a wrong second answer time to arrive; without it the count of one below would
        // prove little.
        testsupport::processEventsFor(20);
        EXPECT_EQ(succeeded.count() + failed.count(), 1);
        if (!failed.isEmpty()) {
            EXPECT_EQ(failed.at(0).at(0).value<TMinimapTileID>(), TileID);
            return nullptr;
        }
        // The checks above do not end the function, so after a timeout neither spy has an entry
        // and the result is null.
        return succeeded.isEmpty() ? nullptr
                                   : std::make_shared<TMinimapTile>(succeeded.at(0).at(0).value<TMinimapTile>());
    }

    std::shared_ptr<MinimapMarkerFileContent> loadMarkers()
    {
        // Only success is watched, since even a missing or damaged file is answered with content.
        // After a timeout the result is null, which callers check.
        QSignalSpy loaded(&m_DiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded);
        m_DiskIO.loadMinimapMarkerFileContent();
        EXPECT_TRUE(testsupport::waitUntil([&] { return !loaded.isEmpty(); }));
        return loaded.isEmpty() ? nullptr
                                : std::make_shared<MinimapMarkerFileContent>(
                                      loaded.at(0).at(0).value<MinimapMarkerFileContent>());
    }

    // The order of these members matters: each is built from the one before, and the disk object
    // is destroyed first, while its folder still exists.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    TMinimapDiskIOAsync m_DiskIO{m_pFiles};
};

TEST_F(TMinimapDiskIOTest, aLoadAfterASaveOfTheSameTileShouldReadWhatWasSaved)
{
    auto tile = std::make_shared<TMinimapTile>(TMinimapTileID(32000, 31744, 7));
    // The tile covers 256 by 256 fields from its corner, so (32100, 31800) lies at offset (100,
    // 56) inside it.
    tile->setColorAndWaypointCost({32100, 31800, 7}, QColor(255, 102, 0), 90, false);
    tile->setWaypointCost({32101, 31800, 7}, 0, true);
    tile->setReadyForSaving();

    // Nothing waits between the save and the load, so the load finds the tile only if requests are
    // carried out in the order they were made.
    m_DiskIO.saveTile(tile);
    tile.reset(); // the storage lets go of a tile as soon as it is handed over
    const auto loaded = loadTile({32000, 31744, 7});

    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isReadyForSaving());
    EXPECT_EQ(loaded->coordinate(), TMinimapTileID(32000, 31744, 7));
    EXPECT_EQ(loaded->colorAt({32100, 31800, 7}), QColor(255, 102, 0));
    EXPECT_EQ(loaded->waypointCostAt({32100, 31800, 7}), 90);
    // Saved with cost 0 and the flag set to true: the flag decides, and the field reads back as
    // 255.
    EXPECT_EQ(loaded->waypointCostAt({32101, 31800, 7}), 255);
    // A field that was never set reads as 254, which keeps it apart from the 255 above.
    EXPECT_EQ(loaded->waypointCostAt({32000, 31744, 7}), 254);
    EXPECT_EQ(loaded->colorImage().format(), QImage::Format_Indexed8);
    EXPECT_TRUE(QFile::exists(m_Layout.path(colorFile({32000, 31744, 7}))));
}

// One combination of files on disk and whether a tile should come of it. The size and format apply
// to both files, as the same picture is written to each.
struct TTileFileCase
{
    const char *m_Label;
    bool m_WriteColor;
    bool m_WriteCost;
    QSize m_Size;
    QImage::Format m_Format;
    bool m_Loads;
};
// GoogleTest finds this by the argument's namespace and prints the label instead of the bytes of
// the struct.
void PrintTo(const TTileFileCase &c, std::ostream *os) { *os << c.m_Label; }

// The base fixture is already a Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class TMinimapDiskIOTileFileTest : public TMinimapDiskIOTest, public ::testing::WithParamInterface<TTileFileCase> {};

TEST_P(TMinimapDiskIOTileFileTest, onlyTwoWholeTileImagesShouldGiveATile)
{
    const TTileFileCase &c = GetParam();
    const TMinimapTileID tileID(256, 0, 7);
    // A grey picture: as costs the greys are the costs themselves, as colours they map to the
    // nearest colours of the cube.
    QImage image(c.m_Size, c.m_Format);
    image.fill(QColor(102, 102, 102));
    if (c.m_WriteColor) {
        m_Layout.writeFile(colorFile(tileID), pngOf(image));
    }
    if (c.m_WriteCost) {
        m_Layout.writeFile(costFile(tileID), pngOf(image));
    }
    // Starts after the files are written and before the load, so it holds what the load logs.
    testsupport::TLogCapture log;

    const auto loaded = loadTile(tileID);

    ASSERT_EQ(loaded != nullptr, c.m_Loads);
    if (loaded) {
        EXPECT_EQ(loaded->colorImage().format(), QImage::Format_Indexed8);
        EXPECT_EQ(loaded->colorAt({300, 40, 7}), QColor(102, 102, 102));
        EXPECT_EQ(loaded->waypointCostAt({300, 40, 7}), 102);
        EXPECT_EQ(loaded->waypointCostImage().colorCount(), 256);
    }
    // One warning names a file that is not a whole tile; a missing file is no surprise.
    const bool wrongSize = c.m_WriteColor && c.m_WriteCost && c.m_Size != QSize(256, 256);
    // With 255 by 256 pictures both files are wrong, yet one warning is expected. With only a
    // colour file the load fails as well, but silently.
    EXPECT_EQ(log.warnings().size(), wrongSize ? 1 : 0) << log.warnings().join('\n').toStdString();
}

// Each wrong size keeps one side at 256, so checking the width or the height alone would let one
// of them through. The last two cases show that the pixel format of the file may differ as long as
// the size is right.
INSTANTIATE_TEST_SUITE_P(
    Files, TMinimapDiskIOTileFileTest,
    ::testing::Values(TTileFileCase{"colour without cost", true, false, {256, 256}, QImage::Format_RGB32, false},
                      TTileFileCase{"cost without colour", false, true, {256, 256}, QImage::Format_RGB32, false},
                      TTileFileCase{"no files", false, false, {256, 256}, QImage::Format_RGB32, false},
                      TTileFileCase{"too small", true, true, {255, 256}, QImage::Format_RGB32, false},
                      TTileFileCase{"too large", true, true, {256, 1024}, QImage::Format_Grayscale8, false},
                      TTileFileCase{"grey 8-bit", true, true, {256, 256}, QImage::Format_Grayscale8, true},
                      TTileFileCase{"true colour", true, true, {256, 256}, QImage::Format_RGB32, true}));

TEST_F(TMinimapDiskIOTest, aFailedColourWriteShouldBeLoggedAndLeaveOutTheCostFile)
{
    const TMinimapTileID tileID(0, 0, 7);
    // A folder where the colour file should go makes its write fail.
    ASSERT_TRUE(QDir(m_Layout.basePath()).mkpath(colorFile(tileID)));
    testsupport::TLogCapture log;

    m_DiskIO.saveTile(std::make_shared<TMinimapTile>(tileID));
    // The save runs asynchronously; without this the log and the folder could be checked too
    // early.
    m_DiskIO.waitForPendingOperations();

    EXPECT_EQ(log.warnings().filter(QStringLiteral("Failed to write minimap tile at coordinate 0,0,7 to disk due to:")).size(),
              1)
        << log.warnings().join('\n').toStdString();
    // mkpath also made the minimap folder, so the cost file is not absent for want of a place to
    // go. The colour image comes first, and its failure ends the save.
    EXPECT_FALSE(QFile::exists(m_Layout.path(costFile(tileID))));
}

TEST_F(TMinimapDiskIOTest, waitingShouldReturnOnlyOnceEveryRequestIsDone)
{
    // Corners at x = 0, 256 up to 1792, so eight different tiles are queued ahead of the markers.
    for (int x = 0; x < 8; ++x) {
        m_DiskIO.saveTile(std::make_shared<TMinimapTile>(TMinimapTileID(x * 256, 0, 7)));
    }
    auto content = std::make_shared<MinimapMarkerFileContent>();
    content->add_markers()->set_symbol_id(3);
    m_DiskIO.saveMinimapMarkerFileContent(content);

    m_DiskIO.waitForPendingOperations();

    for (int x = 0; x < 8; ++x) {
        // Checked with no further waiting. The cost image is the second of a tile's two files, so
        // its presence shows that the save got to its last step.
        EXPECT_TRUE(QFile::exists(m_Layout.path(costFile({x * 256, 0, 7})))) << x;
    }
    EXPECT_EQ(m_Layout.readFile(QStringLiteral("minimap/minimapmarkers.bin")), QByteArray::fromHex("0a021003"));
}

TEST_F(TMinimapDiskIOTest, aMissingMarkerFileShouldGiveAnEmptyContent)
{
    const auto content = loadMarkers();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->markers_size(), 0);
}

TEST_F(TMinimapDiskIOTest, aDamagedMarkerFileShouldGiveWhatParsedAndBeKeptAsBackup)
{
    MinimapMarkerFileContent saved;
    for (quint32 symbol : {4u, 5u}) {
        auto *marker = saved.add_markers();
        marker->mutable_position()->set_x(100);
        marker->set_symbol_id(symbol);
    }
    // Two whole markers followed by bytes that do not form a third, so parsing fails only after
    // both have been read.
    const QByteArray damaged = QByteArray::fromStdString(saved.SerializeAsString()) + QByteArray::fromHex("0a7f08");
    m_Layout.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), damaged);
    testsupport::TLogCapture log;

    const auto content = loadMarkers();

    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->markers_size(), 2);
    EXPECT_EQ(content->markers(1).symbol_id(), 5u);
    // The backup holds the damaged bytes unchanged, so what could not be parsed is still there
    // after a later save.
    EXPECT_EQ(m_Layout.readFile(QStringLiteral("minimap/minimapmarkers.bin.bak")), damaged);
    EXPECT_EQ(log.warnings().filter(QStringLiteral("damaged")).size(), 1);
}

} // namespace
} // namespace velmo::minimap
