/*
 * Tests the storage that keeps minimap markers by coordinate and decides when they are written to
 * file. A change asks for a delayed callback, and the callback hands the markers out as file
 * content, so changes made in one turn of the event loop share a save. Saving is held back until
 * the storage has been given the file's markers or told that there are none to be had; otherwise
 * markers still on disk could be overwritten. The fixture supplies the timer and collects the
 * content in m_Saved, and processEventsFor lets the timer fire.
 */
#include <memory>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "support/TEventLoop.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerStorage.h"

namespace velmo::minimap {
namespace {

using velmo::protobuf::minimap::MinimapMarker;
using velmo::protobuf::minimap::MinimapMarkerFileContent;
using worldmap::TWorldMapCoordinate;

// UTC keeps expected times independent of the time zone of the machine: at(1000) is one second
// after the epoch.
QDateTime at(qint64 Milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(Milliseconds, Qt::UTC);
}

/// The storage wired to a zero-interval single-shot timer as the client wires it; the saves it
/// asks for are collected instead of written.
class TMinimapMarkerStorageTest : public ::testing::Test
{
protected:
    TMinimapMarkerStorageTest()
    {
        // Starting a running timer only restarts it, so several requests before the event loop
        // runs end in a single timeout.
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(0);
        // QTimer::start is overloaded; qOverload<>() picks the one without an interval, which
        // keeps the zero set above.
        QObject::connect(&m_Storage, &TMinimapMarkerStorage::requestDelayedCallback, &m_Timer,
                         qOverload<>(&QTimer::start));
        QObject::connect(&m_Timer, &QTimer::timeout, &m_Storage, &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(&m_Storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_Storage,
                         [this](const std::shared_ptr<MinimapMarkerFileContent> &pContent) { m_Saved.push_back(pContent); });
    }

    // Also opens the way for saves, so tests that expect one call it even with empty content.
    void loadFile(const MinimapMarkerFileContent &Content = {})
    {
        m_Storage.setMarkersFromMinimapMarkerFile(Content);
    }

    TMinimapMarkerStorage m_Storage;
    QTimer m_Timer;
    std::vector<std::shared_ptr<MinimapMarkerFileContent>> m_Saved;
};

TEST_F(TMinimapMarkerStorageTest, aFieldShouldHoldOneMarkerAndEveryChangeOfATurnShouldGiveOneSave)
{
    loadFile();
    QSignalSpy changes(&m_Storage, &TMinimapMarkerStorage::markersChanged);
    m_Storage.setMarker({{100, 200, 7}, 1, QStringLiteral("first"), at(1000)});
    m_Storage.setMarker({{100, 200, 7}, 2, QStringLiteral("second"), at(2000)});
    m_Storage.setMarker({{50, 60, 8}, 3, QStringLiteral("other"), at(3000)});
    // No event has been processed yet, so the changes are still waiting for the timer.
    EXPECT_TRUE(m_Storage.hasUnsavedChanges());
    testsupport::processEventsFor(20);

    ASSERT_EQ(m_Saved.size(), 1u);
    // One signal per call, though the second call replaces the marker of the first; only the save
    // is shared.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(m_Storage.hasUnsavedChanges());
    EXPECT_EQ(m_Storage.marker({100, 200, 7})->m_Description, QStringLiteral("second"));
    EXPECT_EQ(m_Storage.marker({100, 201, 7}), nullptr);

    // The marker at x = 50 was set last but comes first, and the field set twice appears once.
    const MinimapMarkerFileContent &content = *m_Saved[0];
    ASSERT_EQ(content.markers_size(), 2);
    const MinimapMarker &first = content.markers(0);
    EXPECT_EQ(first.position().x(), 50u) << "in coordinate order, x first";
    EXPECT_TRUE(first.position().has_z());
    EXPECT_EQ(first.position().z(), 8u);
    EXPECT_EQ(first.symbol_id(), 3u);
    EXPECT_EQ(first.last_modified(), 3000);
    EXPECT_EQ(content.markers(1).description(), "second");

    // Removing where nothing is still counts as a change: it gives a fourth signal and a second
    // save.
    m_Storage.removeMarker({1, 1, 1});
    EXPECT_EQ(changes.count(), 4) << "also without a marker there";
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Saved.size(), 2u);
}

TEST_F(TMinimapMarkerStorageTest, changesBeforeTheFileIsReadShouldBeSavedTogetherWithTheFilesMarkers)
{
    m_Storage.setMarker({{10, 10, 7}, 1, QStringLiteral("from the server"), at(5)});
    m_Storage.setMarker({{20, 20, 7}, 1, QStringLiteral("replaced by the file"), at(5)});
    testsupport::processEventsFor(20);
    EXPECT_TRUE(m_Saved.empty()) << "the file's markers are not known yet";

    MinimapMarkerFileContent file;
    // Gives markers at (20, 20, 7) and (30, 30, 7); the first meets one already set, the second is
    // new.
    for (int x : {20, 30}) {
        MinimapMarker *marker = file.add_markers();
        marker->mutable_position()->set_x(x);
        marker->mutable_position()->set_y(x);
        marker->mutable_position()->set_z(7);
        marker->set_description("from the file");
    }
    loadFile(file);
    testsupport::processEventsFor(20);

    ASSERT_EQ(m_Saved.size(), 1u);
    // The union of both sources: x = 10 from before the load, 20 taken over by the file and 30
    // from the file alone.
    ASSERT_EQ(m_Saved[0]->markers_size(), 3);
    EXPECT_EQ(m_Saved[0]->markers(0).description(), "from the server");
    EXPECT_EQ(m_Saved[0]->markers(1).description(), "from the file");
}

TEST_F(TMinimapMarkerStorageTest, loadingAloneShouldNeverWriteTheFile)
{
    MinimapMarkerFileContent file;
    file.add_markers()->set_symbol_id(1);
    loadFile(file);
    testsupport::processEventsFor(20);
    EXPECT_TRUE(m_Saved.empty());
    // The marker has no position, so it is found at the origin. This shows that the file was taken
    // in although nothing was saved.
    EXPECT_NE(m_Storage.marker({0, 0, 0}), nullptr);
}

TEST_F(TMinimapMarkerStorageTest, anUnreadableFileShouldLetChangesBeSaved)
{
    m_Storage.setMarker({{10, 10, 7}, 1, QString(), at(5)});
    // Ends the wait for the file just as a load does, so the change made before it is now written.
    m_Storage.onMinimapMarkerFileUnavailable();
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Saved.size(), 1u);
}

// m_Fill writes the marker as it stands in the file, and m_Expected is what the storage should
// make of it.
struct TLoadCase
{
    const char *m_Label;
    std::function<void(MinimapMarker &)> m_Fill;
    TMinimapMarker m_Expected;
};
void PrintTo(const TLoadCase &c, std::ostream *os) { *os << c.m_Label; }

class TMinimapMarkerFileLoadTest : public TMinimapMarkerStorageTest, public ::testing::WithParamInterface<TLoadCase> {};

TEST_P(TMinimapMarkerFileLoadTest, aMarkerOfTheFileShouldLoadAsItWasMeant)
{
    MinimapMarkerFileContent file;
    GetParam().m_Fill(*file.add_markers());
    QSignalSpy changes(&m_Storage, &TMinimapMarkerStorage::markersChanged);
    loadFile(file);

    // A load announces itself once.
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(m_Storage.markers().size(), 1u);
    const TMinimapMarker &loaded = *m_Storage.markers().begin()->second;
    const TMinimapMarker &expected = GetParam().m_Expected;
    EXPECT_EQ(loaded.m_Coordinate, expected.m_Coordinate);
    EXPECT_EQ(loaded.m_SymbolId, expected.m_SymbolId);
    EXPECT_EQ(loaded.m_Description, expected.m_Description);
    EXPECT_EQ(loaded.m_LastModified, expected.m_LastModified);
}

void setPosition(MinimapMarker &Marker, quint32 x, quint32 y, quint32 z)
{
    Marker.mutable_position()->set_x(x);
    Marker.mutable_position()->set_y(y);
    Marker.mutable_position()->set_z(z);
}

// Absent fields load as zero, empty text or the epoch. The symbol id keeps its low 8 bits, so 300
// becomes 300 - 256 = 44. Text in the file is UTF-8, so the three escaped bytes read as one arrow.
INSTANTIATE_TEST_SUITE_P(
    Markers, TMinimapMarkerFileLoadTest,
    ::testing::Values(
        TLoadCase{"complete",
                  [](MinimapMarker &m) {
                      setPosition(m, 32000, 31000, 7);
                      m.set_symbol_id(12);
                      m.set_description("Depot");
                      m.set_last_modified(1700000000000);
                  },
                  {{32000, 31000, 7}, 12, QStringLiteral("Depot"), at(1700000000000)}},
        TLoadCase{"without position or time", [](MinimapMarker &m) { m.set_symbol_id(1); },
                  {{0, 0, 0}, 1, QString(), at(0)}},
        TLoadCase{"symbol beyond 8 bits", [](MinimapMarker &m) { m.set_symbol_id(300); }, {{0, 0, 0}, 44, QString(), at(0)}},
        TLoadCase{"non-ASCII text", [](MinimapMarker &m) { m.set_description("Höhle \xe2\x86\x92 Süd"); },
                  {{0, 0, 0}, 0, QStringLiteral("Höhle → Süd"), at(0)}}));

TEST_F(TMinimapMarkerStorageTest, aLaterMarkerOfTheFileOnTheSameFieldShouldWin)
{
    MinimapMarkerFileContent file;
    for (const char *text : {"earlier", "later"}) {
        MinimapMarker *marker = file.add_markers();
        setPosition(*marker, 100, 200, 7);
        marker->set_description(text);
    }
    // Set before the load on a field the file does not name, so it stays. With the two markers of
    // the file falling on one field, two are left in total.
    m_Storage.setMarker({{1, 2, 7}, 0, QStringLiteral("kept"), at(0)});
    loadFile(file);
    EXPECT_EQ(m_Storage.markers().size(), 2u);
    EXPECT_EQ(m_Storage.marker({100, 200, 7})->m_Description, QStringLiteral("later"));
}

TEST_F(TMinimapMarkerStorageTest, savedTextShouldReadBackUnchanged)
{
    loadFile();
    const QString text = QStringLiteral("Drachenhöhle – Eingang ☠");
    m_Storage.setMarker({{7, 8, 9}, 200, text, at(123456)});
    // Saves directly, without the timer; no events are processed in this test, so the only content
    // collected is from this call.
    m_Storage.saveMarkers();
    ASSERT_EQ(m_Saved.size(), 1u);

    // A fresh storage has nothing but the saved content to go by. Symbol 200 also shows that ids
    // above 127 do not turn negative on the way.
    TMinimapMarkerStorage reader;
    reader.setMarkersFromMinimapMarkerFile(*m_Saved[0]);
    ASSERT_NE(reader.marker({7, 8, 9}), nullptr);
    EXPECT_EQ(reader.marker({7, 8, 9})->m_Description, text);
    EXPECT_EQ(reader.marker({7, 8, 9})->m_SymbolId, 200);
    EXPECT_EQ(reader.marker({7, 8, 9})->m_LastModified, at(123456));
}

TEST_F(TMinimapMarkerStorageTest, theHandlerShouldDeleteTheMarkerOfADeleteActionOnly)
{
    loadFile();
    // The handler works on this storage and not on the fixture's, which has no marker at the
    // field.
    auto pStorage = std::make_shared<TMinimapMarkerStorage>();
    pStorage->setMarker({{5, 6, 7}, 1, QString(), at(0)});
    TMinimapMarkerGameActionHandler handler(pStorage);

    handler.handleGameAction(nullptr);
    // The coordinate is the marker's own, so only the kind of action can keep it from being
    // deleted.
    handler.handleGameAction(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(shared::TCoordinate(5, 6, 7)));
    // One floor off, so the floor has to count when the marker is looked up.
    handler.handleGameAction(std::make_shared<input::TGameActionDeleteMinimapMarker>(shared::TCoordinate(5, 6, 8)));
    ASSERT_NE(pStorage->marker({5, 6, 7}), nullptr);

    handler.handleGameAction(std::make_shared<input::TGameActionDeleteMinimapMarker>(shared::TCoordinate(5, 6, 7)));
    EXPECT_EQ(pStorage->marker({5, 6, 7}), nullptr);
}

} // namespace
} // namespace velmo::minimap
