/*
 * Checks how the asset manager reads its catalogue and then hands over the listed files, one per
 * event-loop turn. The fixture turns each signal into a line of one log, so a test can compare the
 * order of progress, data, completion and errors as a whole. start() deals with the catalogue
 * before it returns, and the files follow only while the event loop runs. A file counts towards
 * completion before its receivers see it, so "complete" precedes the last data line. Further cases
 * cover stopping, missing files, compressed storage, throwing receivers and unusable catalogues.
 */
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "assets/TContentCatalog.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAssets.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"

using velmo::assets::NormalizedProgress;
using velmo::assets::TAsset;
using velmo::assets::TAssetManager;

namespace {

// Three entries of different types, hence a progress total of 3. The sprite entry has all its
// integer fields, so it registers one sheet, and the 12 is the version that the catalogue must
// report.
const char *ThreeFiles = R"([{"type": "appearances", "file": "appearances.dat", "version": 12},
    {"type": "sprite", "file": "sheet-1.png", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
    {"type": "client", "file": "client.bin"}])";

// A manager over a throw-away asset folder that writes every signal into one log, so the order
// across signals and event-loop turns can be compared as a whole.
class TAssetManagerTest : public ::testing::Test
{
protected:
    // Sender and receiver live in one thread, so the lambdas run during the emit and the log keeps
    // the order of emission. Being connected first, they also run before any receiver that a test
    // adds later.
    TAssetManagerTest()
    {
        QObject::connect(&m_Manager, &TAssetManager::normalizedProgress, &m_Manager, [this](NormalizedProgress p) {
            m_Log << QStringLiteral("progress %1/%2").arg(p.first).arg(p.second);
        });
        QObject::connect(&m_Manager, &TAssetManager::assetDataAccessible, &m_Manager,
                         [this](const TAsset &asset, const std::shared_ptr<velmo::shared::TReadOnlyMemoryBlob> &data) {
                             // Name and content share a line: client.bin filled by writeFiles()
                             // gives "data client.bin cli".
                             m_Log << "data " + asset.getFileName() + " " + QString::fromUtf8(data->getData());
                             // Asks for the stop from inside the hand-over, while the manager is
                             // still emitting its signal.
                             if (m_StopAfterFirstFile) {
                                 m_Manager.requestStop();
                             }
                         });
        QObject::connect(&m_Manager, &TAssetManager::assetsComplete, &m_Manager, [this] { m_Log << "complete"; });
        QObject::connect(&m_Manager, &TAssetManager::error, &m_Manager, [this](const QString &reason) {
            m_Log << "error " + reason;
        });
        QObject::connect(&m_Manager, &TAssetManager::spritesheetMetadataComplete, &m_Manager,
                         [this](const velmo::sprites::TSpritesMetadataManagerPointer &sheets) {
                             m_Log << QStringLiteral("%1 sheets registered").arg(sheets->getSpritesheetFiles().size());
                         });
    }

    void writeAsset(const QString &name, const QByteArray &content) { m_Layout.writeFile("assets/" + name, content); }
    // Each file holds the first three characters of its own name, so a log line shows whose bytes
    // arrived: "appearances.dat" holds "app" and "a.bin" holds "a.b".
    void writeFiles(const QStringList &names)
    {
        for (const QString &name : names) {
            writeAsset(name, name.left(3).toUtf8());
        }
    }
    /// Runs one turn of the event loop and marks it in the log.
    void turn()
    {
        // The marker goes in after the events have run, so the lines before a "--" belong to that
        // turn.
        QCoreApplication::processEvents();
        m_Log << "--";
    }
    // Empties the log as well, so a later check sees only lines added since this call.
    QStringList takeLog() { return std::exchange(m_Log, {}); }
    /// Runs the event loop until the log holds the line: the queue hands its files over one a
    /// turn, and a loaded machine takes its time over the turns.
    bool waitForLine(const QString &line)
    {
        // contains() compares whole lines, so callers must pass the complete text, including the
        // file's content.
        return velmo::testsupport::waitUntil([&] { return m_Log.contains(line); });
    }
    /// Whether a file after the one handed over comes within a generous time: the queue hands
    /// the next one over in the next turn of the event loop.
    bool anotherFileComes()
    {
        // filter() matches anywhere in a line, so this count relies on no other kind of line
        // containing "data" during the wait.
        const int before = m_Log.filter("data").size();
        return velmo::testsupport::waitUntil([&] { return m_Log.filter("data").size() > before; }, NothingMoreMs);
    }
    /// How long a check that nothing more comes waits.
    static constexpr int NothingMoreMs = 1000;

    velmo::testsupport::TTempBaseLayout m_Layout;
    TAssetManager m_Manager{std::make_shared<velmo::assets::TAssetFileSystemHelper>(
        m_Layout.baseDirectory(), QStringLiteral("assets"), std::make_shared<velmo::shared::TFileSystemHelper>())};
    QStringList m_Log;
    // Has to be set before the first file is handed over; the data receiver reads it for each
    // file.
    bool m_StopAfterFirstFile = false;
};

} // namespace

TEST_F(TAssetManagerTest, filesShouldBeHandedOverOnePerEventLoopTurnAndCompleteBeforeTheLastOne)
{
    writeAsset("catalog-content.json", ThreeFiles);
    writeFiles({"appearances.dat", "sheet-1.png", "client.bin"});
    m_Manager.start();
    // No turn has run yet, so all three lines come from within start(): the catalogue counts as a
    // single step (0/1), its sheets are announced, and then the total becomes the three listed
    // files.
    EXPECT_EQ(takeLog(), QStringList({"progress 0/1", "1 sheets registered", "progress 0/3"}));
    EXPECT_EQ(m_Manager.getState(), TAssetManager::LOADING_FILES);
    EXPECT_EQ(m_Manager.contentCatalog()->getVersion(), 12);

    // Three turns for the three files and a fourth to show that the queue is empty, which is why
    // the expected log ends in two markers.
    turn();
    turn();
    turn();
    turn();
    // In the third turn the count reaches 3/3 and "complete" is logged before client.bin is
    // delivered. A receiver of assetsComplete therefore cannot assume that it has seen the last
    // file.
    EXPECT_EQ(takeLog(), QStringList({"progress 1/3", "data appearances.dat app", "--", "progress 2/3",
                                      "data sheet-1.png she", "--", "progress 3/3", "complete", "data client.bin cli",
                                      "--", "--"}));
    EXPECT_EQ(m_Manager.getState(), TAssetManager::COMPLETE);
}

TEST_F(TAssetManagerTest, stopAfterTheFirstFileShouldReadNothingMore)
{
    writeAsset("catalog-content.json", ThreeFiles);
    writeFiles({"appearances.dat", "sheet-1.png", "client.bin"});
    m_StopAfterFirstFile = true;
    m_Manager.start();
    ASSERT_TRUE(waitForLine("data appearances.dat app")) << "the first file is not handed over";
    EXPECT_FALSE(anotherFileComes()) << m_Log.join('\n').toStdString();
    // Only one of three files was counted, so a stopped manager does not pass for a complete one.
    EXPECT_EQ(m_Manager.getState(), TAssetManager::LOADING_FILES);
}

TEST_F(TAssetManagerTest, stopBetweenTurnsShouldEndTheQueueAtTheNextFile)
{
    writeAsset("catalog-content.json", ThreeFiles);
    writeFiles({"appearances.dat", "sheet-1.png", "client.bin"});
    m_Manager.start();
    turn();
    ASSERT_EQ(m_Log.filter("data").size(), 1);
    // Here the stop comes from outside a hand-over, when the first file is done and two are still
    // waiting.
    m_Manager.requestStop();
    EXPECT_FALSE(anotherFileComes()) << m_Log.join('\n').toStdString();
}

TEST_F(TAssetManagerTest, missingFileShouldBeReportedAndSkippedWithoutCompletion)
{
    writeAsset("catalog-content.json", ThreeFiles);
    // sheet-1.png is left out on purpose. It is the middle entry, so the test sees both the error
    // and the queue moving on.
    writeFiles({"appearances.dat", "client.bin"});
    // Captures the application's log output, which is separate from the signal log m_Log; the
    // error must appear once in each.
    velmo::testsupport::TLogCapture log;
    m_Manager.start();
    // The last file: completion would have come before it.
    ASSERT_TRUE(waitForLine("data client.bin cli")) << "the file after the missing one is not handed over";
    const QStringList events = takeLog();
    const QStringList errors = events.filter("error");
    ASSERT_EQ(errors.size(), 1);
    // Only the beginning is compared, since the text goes on after "I/O error on file ".
    EXPECT_TRUE(errors.front().startsWith("error Failed to access 'sheet-1.png': I/O error on file ")) << errors.front().toStdString();
    EXPECT_TRUE(events.contains("data client.bin cli"));
    // The missing file is never counted, so the total of 3 is not reached although the last file
    // was delivered.
    EXPECT_FALSE(events.contains("complete"));
    EXPECT_EQ(m_Manager.getState(), TAssetManager::LOADING_FILES);
    EXPECT_EQ(log.messages().filter("Failed to access 'sheet-1.png'").size(), 1) << "logged as well";
}

TEST_F(TAssetManagerTest, fileListedTwiceShouldStillComplete)
{
    writeAsset("catalog-content.json", R"([{"type": "client", "file": "a.bin"}, {"type": "updater", "file": "b.bin"},
                                           {"type": "client", "file": "a.bin"}])");
    writeFiles({"a.bin", "b.bin"});
    m_Manager.start();
    // Three entries name two different files, so the total is 2. Taking the log here also means
    // that the data lines counted below start from zero.
    EXPECT_EQ(takeLog().last(), "progress 0/2");
    // Completion comes before the last hand-over.
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return m_Log.filter("data").size() >= 3; }))
        << "the queue does not reach its last file";
    const QStringList events = takeLog();
    // The repeated entry is still delivered, giving three hand-overs, but completion is announced
    // only once.
    EXPECT_EQ(events.filter("data").size(), 3);
    EXPECT_EQ(events.filter("complete").size(), 1);
    EXPECT_EQ(m_Manager.getState(), TAssetManager::COMPLETE);
}

TEST_F(TAssetManagerTest, catalogStoredOnlyCompressedShouldBeRead)
{
    // The blob format's "stored" codec: marker, codec 0, both lengths, then the bytes as they are.
    const QByteArray catalog = R"([{"type": "client", "file": "a.bin"}])";
    // The length 2 keeps the zero byte, where a plain C string would end. The catalogue text is 37
    // bytes long, so each length fits in one byte; a much longer text would not. Only the name
    // with .lzma exists, so the manager has to find it when looking for catalog-content.json.
    writeAsset("catalog-content.json.lzma", QByteArray("\x70\x00", 2) + char(catalog.size()) + char(catalog.size()) + catalog);
    writeFiles({"a.bin"});
    m_Manager.start();
    EXPECT_TRUE(velmo::testsupport::waitUntil([&] { return m_Manager.getState() == TAssetManager::COMPLETE; }))
        << "no completion";
}

// A codec to test: m_Pack turns the plain picture into the bytes that are stored on disk.
struct TSheetCodecCase
{
    const char *m_Label;
    std::function<QByteArray(const QByteArray &)> m_Pack;
};

void PrintTo(const TSheetCodecCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TAssetManagerSheetCodecTest : public TAssetManagerTest, public ::testing::WithParamInterface<TSheetCodecCase>
{
};

TEST_P(TAssetManagerSheetCodecTest, sheetPackedWithTheCodecShouldReachItsReceiverAsThePicture)
{
    // A real generated sheet, so the bytes are a picture as big and varied as the assets' own.
    const QDir generated(velmo::testsupport::generatedAssetsFolder());
    const QStringList sheets = generated.entryList({"sprites-*.png.lzma"});
    // Guards the front() call below, which needs at least one entry.
    ASSERT_FALSE(sheets.isEmpty());
    QFile generatedSheet(generated.filePath(sheets.front()));
    ASSERT_TRUE(generatedSheet.open(QIODevice::ReadOnly));
    const QByteArray png = velmo::shared::TCompressedBlobCodec::unpack(generatedSheet.readAll());
    // Makes sure the starting material is a real picture, so that a later mismatch points to the
    // codec under test.
    ASSERT_EQ(QImage::fromData(png, "PNG").size(), QSize(384, 384));

    writeAsset("catalog-content.json", ThreeFiles);
    writeFiles({"appearances.dat", "client.bin"});
    // Both codecs are stored under the same .lzma ending, so the right one has to be recognised
    // from the content and not from the name.
    writeAsset("sheet-1.png.lzma", GetParam().m_Pack(png));
    // Keeps the raw bytes, because the fixture's log converts data to text, which does not
    // preserve a binary picture.
    QByteArray received;
    QObject::connect(&m_Manager, &TAssetManager::assetDataAccessible, &m_Manager,
                     [&](const TAsset &asset, const std::shared_ptr<velmo::shared::TReadOnlyMemoryBlob> &data) {
                         if (asset.getFileName() == "sheet-1.png") {
                             received = data->getData();
                         }
                     });
    m_Manager.start();
    // Unpacking happens as the file is handed over; ZPAQ takes a while on a loaded machine.
    EXPECT_TRUE(velmo::testsupport::waitUntil([&] { return m_Manager.getState() == TAssetManager::COMPLETE; }));
    // The sheet is the second of three files, so it has been delivered by the time the manager is
    // complete. Comparing with == inside EXPECT_TRUE keeps the picture's bytes out of a failure
    // message.
    EXPECT_TRUE(received == png);
    EXPECT_EQ(QImage::fromData(received, "PNG").size(), QSize(384, 384));
}

// packZpaq takes a second argument, so a lambda fits it to the one-argument m_Pack; the LZMA
// function fits as it is.
INSTANTIATE_TEST_SUITE_P(Codecs, TAssetManagerSheetCodecTest,
                         ::testing::Values(TSheetCodecCase{"LZMA", &velmo::tools::TCompressedBlobWriter::pack},
                                           TSheetCodecCase{"ZPAQ", [](const QByteArray &png) {
                                                               return velmo::tools::TCompressedBlobWriter::packZpaq(
                                                                   png, '3');
                                                           }}));

// A catalogue that start() cannot use. m_Reason needs to be only the beginning of the reason, so
// text that varies, such as a path, can be left off.
struct TCatalogFailureCase
{
    const char *m_Label;
    const char *m_Catalog; ///< Nothing is written when null.
    const char *m_Reason;  ///< The text after "Failed to decode data from 'catalog-content.json': ".
};

void PrintTo(const TCatalogFailureCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TAssetManagerCatalogFailureTest : public TAssetManagerTest,
                                        public ::testing::WithParamInterface<TCatalogFailureCase>
{
};

TEST_P(TAssetManagerCatalogFailureTest, unusableCatalogShouldBeReportedOnceAndLeaveTheManagerStuck)
{
    if (GetParam().m_Catalog) {
        writeAsset("catalog-content.json", GetParam().m_Catalog);
    }
    writeFiles({"a.bin"});
    // The failure must arrive through the error signal; the caller of start() sees no exception.
    EXPECT_NO_THROW(m_Manager.start());
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return m_Log.size() >= 2; })) << "no error";
    // Two lines are expected, the initial progress and the error. A third within the waiting time
    // would mean a repeated error or files being loaded regardless.
    EXPECT_FALSE(velmo::testsupport::waitUntil([&] { return m_Log.size() > 2; }, NothingMoreMs))
        << "something followed the error";
    const QStringList events = takeLog();
    ASSERT_EQ(events.size(), 2) << events.join('\n').toStdString();
    EXPECT_EQ(events[0], "progress 0/1");
    EXPECT_TRUE(events[1].startsWith(QStringLiteral("error Failed to decode data from 'catalog-content.json': ") +
                                     GetParam().m_Reason))
        << events[1].toStdString();
    EXPECT_EQ(m_Manager.getState(), TAssetManager::LOADING_CATALOG);
    // This holds for the duplicate sheet too, although a TContentCatalog used directly keeps the
    // entries read before it throws.
    EXPECT_TRUE(m_Manager.contentCatalog()->getAssets().empty());
    // The state has left INITIAL for good, so a second start() is refused with an exception and a
    // retry needs a new manager.
    try {
        m_Manager.start();
        FAIL() << "restarted";
    } catch (const std::runtime_error &refusal) {
        EXPECT_STREQ(refusal.what(), "m_State != INITIAL");
    }
}

// In the duplicate case the sprite ranges, 1 to 144 and 145 to 288, do not overlap; the repeated
// file name alone is the conflict.
INSTANTIATE_TEST_SUITE_P(
    Catalogs, TAssetManagerCatalogFailureTest,
    ::testing::Values(
        TCatalogFailureCase{"missing", nullptr, "I/O error on file "},
        TCatalogFailureCase{"not JSON", "[{\"type\": ", "unterminated object"},
        TCatalogFailureCase{"fails the checks", R"([{"type": "Sprite", "file": "a.bin"}])", "Invalid catalog data."},
        TCatalogFailureCase{"duplicate sheet", R"([
            {"type": "sprite", "file": "a.bin", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
            {"type": "sprite", "file": "a.bin", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288}])",
                            "Spritesheet already stored"}));

TEST_F(TAssetManagerTest, receiverThatThrowsShouldBeReportedForItsFileAndTheQueueGoesOn)
{
    writeAsset("catalog-content.json", ThreeFiles);
    writeFiles({"appearances.dat", "sheet-1.png", "client.bin"});
    // Connected after the fixture's receiver, so the data line is logged before this one throws.
    // That is why all three data lines are expected below.
    QObject::connect(&m_Manager, &TAssetManager::assetDataAccessible, &m_Manager, [](const TAsset &asset) {
        if (asset.getType() == velmo::assets::AssetTypeAppearances) {
            throw std::logic_error("appearance invariant broken");
        }
    });
    m_Manager.start();
    ASSERT_TRUE(waitForLine("data client.bin cli")) << "the queue does not reach its last file";
    const QStringList events = takeLog();
    EXPECT_TRUE(events.contains("error Failed to access 'appearances.dat': appearance invariant broken"));
    EXPECT_TRUE(events.contains("complete")) << "the file was counted before it was handed over";
    EXPECT_EQ(events.filter("data").size(), 3);
}

TEST_F(TAssetManagerTest, fileNameReachingOutOfTheAssetFolderShouldNotBeRead)
{
    // Lies one level above the asset folder, so the path "../secret.txt" leads to an existing file
    // and the error cannot come from its absence.
    m_Layout.writeFile("secret.txt", "secret");
    writeAsset("catalog-content.json", R"([{"type": "client", "file": "../secret.txt"}, {"type": "client", "file": "a.bin"}])");
    writeFiles({"a.bin"});
    m_Manager.start();
    ASSERT_TRUE(waitForLine("data a.bin a.b")) << "the queue does not reach its last file";
    const QStringList events = takeLog();
    EXPECT_EQ(events.filter("error Failed to access '../secret.txt'").size(), 1);
    // The two filters together pick lines with both words, so the error that names the file does
    // not count as a delivery.
    EXPECT_EQ(events.filter("secret").filter("data").size(), 0);
    // One of the two listed files was never counted, so completion has to stay away.
    EXPECT_FALSE(events.contains("complete"));
}
