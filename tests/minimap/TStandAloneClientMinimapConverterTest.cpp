/*
 * Checks the import of a folder of automap files, each named after one 256 by 256 tile, into tile
 * files on disk and the in-memory storages. Tests compose the bytes with TAutomapFile, write them
 * below a temporary base directory, run the converter through importFolder and then inspect the
 * disk, the storages or the recorded I/O events. A table of whole and damaged files fixes how much
 * of each is imported and which warning is logged.
 */
#include <memory>
#include <vector>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include "shared/TFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TStandAloneClientMinimapConverter.h"

namespace velmo::minimap {
namespace {

constexpr int FieldsPerTile = 256 * 256;

/// The real disk I/O, with a record of the order of saves and waits.
class TRecordingDiskIO : public TMinimapDiskIOAsync
{
public:
    using TMinimapDiskIOAsync::TMinimapDiskIOAsync;
    void saveTile(std::shared_ptr<TMinimapTile> pTile) override
    {
        // The event is stored before the call is forwarded, so the list shows the order of
        // requests, not the order in which writes finish.
        m_Events.push_back("save");
        TMinimapDiskIOAsync::saveTile(std::move(pTile));
    }
    void waitForPendingOperations() override
    {
        m_Events.push_back("wait");
        TMinimapDiskIOAsync::waitForPendingOperations();
    }
    std::vector<std::string> m_Events;
};

// One marker record of the file. It has no floor, so the importer must take that from the file
// name.
struct TLegacyMarker
{
    quint32 m_X;
    quint32 m_Y;
    quint32 m_Symbol;
    QByteArray m_Text;
};

/// A whole automap file: colours and costs column by column, then the markers.
class TAutomapFile
{
public:
    // A fresh file has colour 0 and cost 255 in every field. The two-file test expects such a
    // field to leave room for a value from a later file.
    TAutomapFile() : m_Colors(FieldsPerTile, '\0'), m_Costs(FieldsPerTile, '\xff') {}
    void setField(int x, int y, quint8 Color, quint8 Cost)
    {
        // x is the slow index: field (2, 3) lands at 2 * 256 + 3 = 515 in the colours and, as the
        // costs follow them, at 65536 + 515 = 66051 in the file. Both coordinates must lie in 0 to
        // 255.
        m_Colors[x * 256 + y] = static_cast<char>(Color);
        m_Costs[x * 256 + y] = static_cast<char>(Cost);
    }
    QByteArray tileBytes() const { return m_Colors + m_Costs; }
    // Count is written as given and need not match Markers, which lets a test announce more
    // markers than follow.
    QByteArray bytes(quint32 Count, const std::vector<TLegacyMarker> &Markers) const
    {
        QByteArray bytes = tileBytes();
        QDataStream stream(&bytes, QIODevice::Append);
        // QDataStream writes big-endian by default, so this must come before the first number.
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << Count;
        for (const TLegacyMarker &marker : Markers) {
            stream << marker.m_X << marker.m_Y << marker.m_Symbol << static_cast<quint16>(marker.m_Text.size());
            // Written raw because streaming a QByteArray would put its own 32-bit length in front.
            // The fixed part of a record is thus 4 + 4 + 4 + 2 = 14 bytes.
            stream.writeRawData(marker.m_Text.constData(), marker.m_Text.size());
        }
        return bytes;
    }

private:
    QByteArray m_Colors;
    QByteArray m_Costs;
};

class TStandAloneClientMinimapConverterTest : public ::testing::Test
{
protected:
    QString writeLegacyFile(const QString &Name, const QByteArray &Bytes)
    {
        return m_Layout.writeFile(QStringLiteral("Automap/") + Name, Bytes);
    }
    void importFolder() { m_Converter.readAutomapDirectory(m_Layout.path(QStringLiteral("Automap"))); }
    int savedTileCount() const
    {
        return static_cast<int>(std::count(m_pDiskIO->m_Events.begin(), m_pDiskIO->m_Events.end(), "save"));
    }
    // Reads through the disk I/O and not from m_pTiles, so the result shows what the import wrote.
    std::shared_ptr<TMinimapTile> tileOnDisk(const TMinimapTileID &TileID)
    {
        return m_pDiskIO->synchronouslyLoadTileFromFileSystemIfPossible(TileID);
    }

    // The declaration order matters: the file helper needs the layout's directory, the disk I/O
    // needs the helper, and the converter needs the disk I/O and both storages. Destruction runs
    // the other way, so the converter goes first and the layout last.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TRecordingDiskIO> m_pDiskIO = std::make_shared<TRecordingDiskIO>(m_pFiles);
    std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkers = std::make_shared<TMinimapMarkerStorage>();
    TStandAloneClientMinimapConverter m_Converter{m_pTiles, m_pMarkers, m_pDiskIO};
};

TEST_F(TStandAloneClientMinimapConverterTest, aFileBecomesTheTileItsNameNamesWithItsFieldsColumnByColumn)
{
    TAutomapFile file;
    // The four costs probe the cap: 0 and 250 must pass unchanged, 252 must drop to 250, and 255
    // must not be capped.
    file.setField(0, 1, 17, 0);
    file.setField(1, 0, 42, 252);
    file.setField(2, 2, 200, 255);
    file.setField(3, 3, 5, 250);
    writeLegacyFile(QStringLiteral("12712307.map"), file.tileBytes());
    importFolder();

    // The name 12712307 splits into 127, 123 and 07: 127 * 256 = 32512, 123 * 256 = 31488, floor
    // 7.
    const auto tile = tileOnDisk({32512, 31488, 7});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->colorImage().pixelIndex(0, 1), 17) << "byte 1 is the field one south of the origin";
    EXPECT_EQ(tile->colorImage().pixelIndex(1, 0), 42) << "byte 256 is the field one east of the origin";
    EXPECT_EQ(tile->waypointCostAt({32512, 31489, 7}), 0);
    EXPECT_EQ(tile->waypointCostAt({32513, 31488, 7}), 250) << "251 to 254 are capped at 250";
    EXPECT_EQ(tile->waypointCostAt({32514, 31490, 7}), 255) << "255 stays not walkable";
    EXPECT_EQ(tile->waypointCostAt({32515, 31491, 7}), 250);
    EXPECT_TRUE(m_pMarkers->markers().empty()) << "a file of exactly two tile images has no markers";
    EXPECT_EQ(m_pDiskIO->m_Events.back(), "wait") << "the import returns with every tile on disk";
}

TEST_F(TStandAloneClientMinimapConverterTest, markersLieOnTheTileFloorWithTheLowByteOfTheirSymbolAndUtf8Text)
{
    TAutomapFile file;
    // The low byte of 0x1203 is 3, the symbol expected below. The first text has 9 characters but
    // 10 bytes in UTF-8, so decoding it byte by byte would fail. The second record has text length
    // 0 and still counts as a marker.
    writeLegacyFile(QStringLiteral("12712308.map"),
                    file.bytes(2, {{32600, 31500, 0x1203, QByteArray("Höhle <b>")}, {32601, 31501, 7, {}}}));
    importFolder();

    ASSERT_EQ(m_pMarkers->markers().size(), 2U);
    const auto first = m_pMarkers->marker({32600, 31500, 8});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_SymbolId, 3);
    EXPECT_EQ(first->m_Description, QStringLiteral("Höhle <b>"));
    EXPECT_EQ(first->m_LastModified.toMSecsSinceEpoch(), 0);
    ASSERT_TRUE(m_pMarkers->marker({32601, 31501, 8}));
    EXPECT_EQ(m_pMarkers->marker({32601, 31501, 8})->m_Description, QString());
}

struct TBrokenFileCase
{
    const char *m_Label;
    QString m_Name;
    QByteArray m_Bytes;
    int m_SavedTiles;
    int m_Markers;
    const char *m_Warning; ///< Part of the one warning logged; null when none is.
};

// GoogleTest finds this by argument-dependent lookup and shows the label in failure messages
// instead of the bytes of the struct.
void PrintTo(const TBrokenFileCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TBrokenAutomapFileTest : public TStandAloneClientMinimapConverterTest,
                               public ::testing::WithParamInterface<TBrokenFileCase>
{
};

TEST_P(TBrokenAutomapFileTest, aDamagedFileImportsWhatIsWholeAndSaysWhatIsNot)
{
    const TBrokenFileCase &c = GetParam();
    testsupport::TLogCapture log;
    writeLegacyFile(c.m_Name, c.m_Bytes);
    importFolder();

    EXPECT_EQ(savedTileCount(), c.m_SavedTiles);
    EXPECT_EQ(static_cast<int>(m_pMarkers->markers().size()), c.m_Markers);
    const QStringList warnings = log.warnings();
    if (c.m_Warning) {
        // Exactly one warning per file: a count that promises many missing markers must not log
        // one for each of them.
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings.front().contains(QLatin1String(c.m_Warning))) << warnings.front().toStdString();
    } else {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
}

QByteArray cut(const QByteArray &Bytes, int Size)
{
    return Bytes.left(Size);
}

// Must stay above the two arrays built from it, because objects at namespace scope in one source
// file are initialised from top to bottom.
const TAutomapFile Blank;
// Both arrays announce three markers and share their bytes up to the end of the second, so
// TwoMarkers.size() is also where the third record begins in ThirdMarkerCut.
const QByteArray TwoMarkers = Blank.bytes(3, {{100, 200, 1, "one"}, {101, 200, 2, "two"}});
const QByteArray ThirdMarkerCut = Blank.bytes(3, {{100, 200, 1, "one"}, {101, 200, 2, "two"}, {102, 200, 3, "three"}});

// The cut lengths follow the layout. 65535 bytes miss one colour and 100000 hold only 34464 costs,
// so both lose the tile. FieldsPerTile * 2 + 2 ends inside the count, TwoMarkers.size() + 6 inside
// the third marker's y, and the last cut keeps 10 of 300 text bytes; these keep the tile and the
// markers completed before the cut. Column 256 would start at x = 65536. A marker off the map is
// dropped alone, and the next one still counts.
INSTANTIATE_TEST_SUITE_P(
    Files, TBrokenAutomapFileTest,
    ::testing::Values(
        TBrokenFileCase{"empty", "00000007.map", {}, 0, 0, "Failed to read all color data from"},
        TBrokenFileCase{"colours cut", "00000007.map", cut(Blank.tileBytes(), 65535), 0, 0,
                        "Failed to read all color data from"},
        TBrokenFileCase{"costs cut at 100000 bytes", "00000007.map", cut(Blank.tileBytes(), 100000), 0, 0,
                        "Failed to read all waypointcost data from"},
        TBrokenFileCase{"tile only", "00000007.map", Blank.tileBytes(), 1, 0, nullptr},
        TBrokenFileCase{"marker count cut", "00000007.map", cut(Blank.bytes(1, {}), FieldsPerTile * 2 + 2), 1, 0,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"no markers", "00000007.map", Blank.bytes(0, {}), 1, 0, nullptr},
        TBrokenFileCase{"count larger than the markers", "00000007.map", TwoMarkers, 1, 2,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"third marker's text cut", "00000007.map", cut(ThirdMarkerCut, ThirdMarkerCut.size() - 2), 1, 2,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"third marker's header cut", "00000007.map", cut(ThirdMarkerCut, TwoMarkers.size() + 6), 1, 2,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"huge count", "00000007.map", Blank.bytes(0xFFFFFFFF, {{1, 2, 3, "x"}}), 1, 1,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"text longer than the file", "00000007.map",
                        cut(Blank.bytes(1, {{1, 2, 3, QByteArray(300, 'a')}}), FieldsPerTile * 2 + 4 + 14 + 10), 1, 0,
                        "Failed to read all marker data from"},
        TBrokenFileCase{"marker off the map", "00000007.map", Blank.bytes(2, {{70000, 2, 3, "far"}, {5, 6, 1, "near"}}), 1,
                        1, "outside the map"},
        TBrokenFileCase{"seven digits", "0000007.map", Blank.tileBytes(), 0, 0, "does not name an automap tile"},
        TBrokenFileCase{"not digits", "00a00007.map", Blank.tileBytes(), 0, 0, "does not name an automap tile"},
        TBrokenFileCase{"signed digits", "-0000007.map", Blank.tileBytes(), 0, 0, "does not name an automap tile"},
        TBrokenFileCase{"floor 16", "00000016.map", Blank.tileBytes(), 0, 0, "does not name an automap tile"},
        TBrokenFileCase{"column beyond the map", "25600007.map", Blank.tileBytes(), 0, 0,
                        "does not name an automap tile"},
        TBrokenFileCase{"a text file", "readme.txt", "hello", 0, 0, "does not name an automap tile"}));

TEST_F(TStandAloneClientMinimapConverterTest, whatTheTileFileOnDiskKnowsWinsAndTheImportFillsTheRest)
{
    TMinimapTile existing(TMinimapTileID(256, 512, 7));
    // The only field set on disk. The file below sets it too, to colour 1 and cost 10, and must
    // lose. Its name gives 1 * 256 and 2 * 256, the same tile.
    existing.setColorAndWaypointCost({256, 512, 7}, QColor(255, 0, 0), 90, false);
    existing.setReadyForSaving();
    m_pDiskIO->synchronouslySaveTileToFileSystemIfPossible(existing);

    TAutomapFile file;
    file.setField(0, 0, 1, 10);
    file.setField(0, 1, 2, 20);
    writeLegacyFile(QStringLiteral("00100207.map"), file.tileBytes());
    importFolder();

    const auto tile = tileOnDisk({256, 512, 7});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->colorAt({256, 512, 7}), QColor(255, 0, 0));
    EXPECT_EQ(tile->waypointCostAt({256, 512, 7}), 90);
    EXPECT_EQ(tile->colorImage().pixelIndex(0, 1), 2);
    EXPECT_EQ(tile->waypointCostAt({256, 513, 7}), 20);
}

TEST_F(TStandAloneClientMinimapConverterTest, twoFilesOfOneTileBothCountAndTheEarlierOneIsNotLost)
{
    TAutomapFile first;
    first.setField(0, 0, 1, 10);
    TAutomapFile second;
    second.setField(0, 0, 9, 90);
    second.setField(5, 5, 3, 30);
    // Only the extensions differ, so both names give tile (256, 512, 7). Both files set (0, 0) and
    // .a wins; (5, 5) still has its defaults in .a and takes the value from .b.
    writeLegacyFile(QStringLiteral("00100207.a"), first.tileBytes());
    writeLegacyFile(QStringLiteral("00100207.b"), second.tileBytes());
    importFolder();

    const auto tile = tileOnDisk({256, 512, 7});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->colorImage().pixelIndex(0, 0), 1);
    EXPECT_EQ(tile->colorImage().pixelIndex(5, 5), 3);
}

TEST_F(TStandAloneClientMinimapConverterTest, aTileHeldInMemoryKeepsItsFieldsAndTakesTheImportedOnes)
{
    // Puts the tile into the storage before the import, which must then merge into it as well.
    // Field (1, 1) of the file is (257, 513) on the map.
    m_pTiles->setFieldData({256, 512, 7}, QColor(0, 0, 255), 40, false, false);
    TAutomapFile file;
    file.setField(0, 0, 1, 10);
    file.setField(1, 1, 2, 20);
    writeLegacyFile(QStringLiteral("00100207.map"), file.tileBytes());
    importFolder();

    const auto &tile = *m_pTiles->tiles()->at({256, 512, 7});
    EXPECT_EQ(tile.colorAt({256, 512, 7}), QColor(0, 0, 255));
    EXPECT_EQ(tile.colorImage().pixelIndex(1, 1), 2);
    EXPECT_EQ(m_pTiles->waypointCostAt(shared::TCoordinate(257, 513, 7)), 20) << "its waypoint costs are known";
}

TEST_F(TStandAloneClientMinimapConverterTest, everyFiftiethFileWaitsForTheDiskQueueBeforeTheNext)
{
    const QByteArray bytes = TAutomapFile().tileBytes();
    for (int i = 0; i < 51; ++i) {
        // QString::arg reads up to two digits after a percent sign, so the second place marker is
        // %20 and the literal rest is 07.map. For i = 5 the name is 00500007.map, and each i gives
        // a tile of its own.
        writeLegacyFile(QStringLiteral("%1%2007.map").arg(i, 3, 10, QLatin1Char('0')).arg(0, 3, 10, QLatin1Char('0')),
                        bytes);
    }
    importFolder();

    std::vector<std::string> expected(50, "save");
    // The wait after 50 saves keeps the queue bounded; the 51st file then shows that the import
    // goes on and ends with a wait of its own.
    expected.push_back("wait");
    expected.push_back("save");
    expected.push_back("wait");
    EXPECT_EQ(m_pDiskIO->m_Events, expected);
}

TEST_F(TStandAloneClientMinimapConverterTest, aMissingOrEmptyFolderImportsNothing)
{
    // This folder is not created, which covers the missing one; mkpath then makes the empty one
    // for the second call.
    m_Converter.readAutomapDirectory(m_Layout.path(QStringLiteral("nowhere")));
    QDir(m_Layout.basePath()).mkpath(QStringLiteral("Automap"));
    importFolder();
    EXPECT_EQ(savedTileCount(), 0);
    EXPECT_TRUE(m_pMarkers->markers().empty());
}

} // namespace
} // namespace velmo::minimap
