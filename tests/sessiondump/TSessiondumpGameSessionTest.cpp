#include <map>
#include <stdexcept>
#include <thread>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "SessiondumpTestSupport.h"
#include "support/TGeneratedAppearances.h"
#include "support/TSpecialObjectsOnWire.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "input/actions/TGameActionSimple.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TTimeLapseClockService.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "sessiondump/TSessiondumpGameSession.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondump {
namespace {
namespace proto = velmo::protobuf::protocol;

using sessiondumpwriter::TSessiondumpWriter;
using sessiondumpwriter::TSessiondumpWriterMetadata;
using test::creatureHealth;

/// The built-in tutorial folder, with the dumps a test puts there; other names are looked up
/// in the real one.
class TFakeTutorialResources : public shared::TVelmoFileSystemHelper
{
public:
    using TVelmoFileSystemHelper::TVelmoFileSystemHelper;
    QByteArray readTutorialResource(const QString &fileName) override
    {
        const auto found = m_Files.find(fileName);
        return found != m_Files.end() ? found->second : TVelmoFileSystemHelper::readTutorialResource(fileName);
    }
    std::map<QString, QByteArray> m_Files;
};

class TTestSession : public TSessiondumpGameSession
{
public:
    using TSessiondumpGameSession::getProtocolMessageQueue;
    using TSessiondumpGameSession::TSessiondumpGameSession;
    std::shared_ptr<shared::IClockService> getBaseClock() const { return m_pClockService; }
};

class TSessiondumpGameSessionTest : public ::testing::Test
{
protected:
    TSessiondumpGameSessionTest()
    {
        TSessiondumpWriterMetadata metadata;
        metadata.m_Timestamp = test::DumpStartSeconds;
        TSessiondumpWriter writer(metadata);
        writer.packet(0).serverMessage(creatureHealth(1));
        writer.packet(4000).serverMessage(creatureHealth(2)).clientMessage(QByteArray::fromHex("14"));
        writer.packet(30000).serverMessage(creatureHealth(3));
        m_pFiles->m_Files[QStringLiteral("replay.dmp")] = writer.data();
    }

    std::shared_ptr<TTestSession> makeSession(const QString &dumpName = QStringLiteral("replay.dmp"),
                                              double factor = 1.0)
    {
        auto pSession = std::make_shared<TTestSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
            velmo::testsupport::generatedAppearanceInstanceFactory(),
            m_pOptions, nullptr, nullptr);
        auto pMetaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->m_DumpFileName = dumpName;
        pMetaInfo->m_TimeLapseFactor = factor;
        pSession->initializeWithMetaInfo(pMetaInfo);
        QObject::connect(pSession->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedMessage,
                         [this](std::shared_ptr<proto::GameserverMessage> pMessage) {
                             m_ReceiveTimes.push_back(
                                 pMessage->GetExtension(proto::GameserverMessageExtraData::payload).receive_time());
                         });
        QObject::connect(pSession->getProtocolMessageQueue().get(),
                         &protocol::TProtocolMessageQueue::receivedCreatureHealthMessage,
                         [this](const proto::GameserverMessageCreatureHealth &message) {
                             m_CreatureIds.push_back(message.creature().creature_id());
                         });
        return pSession;
    }
    static void publish(TTestSession &session, std::shared_ptr<input::IGameAction> pAction)
    {
        session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    /// How far the clock moves while the base clock moves by about 100 ms of real time.
    static double rateOf(const TTestSession &session, const std::shared_ptr<shared::IClockService> &pClock)
    {
        const qint64 baseBefore = session.getBaseClock()->getNanoseconds();
        const qint64 before = pClock->getNanoseconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const qint64 after = pClock->getNanoseconds();
        const qint64 baseAfter = session.getBaseClock()->getNanoseconds();
        return static_cast<double>(after - before) / static_cast<double>(baseAfter - baseBefore);
    }

    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<TFakeTutorialResources> m_pFiles = std::make_shared<TFakeTutorialResources>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::vector<qint64> m_ReceiveTimes;
    std::vector<quint32> m_CreatureIds;
};

TEST_F(TSessiondumpGameSessionTest, rejectsTheMetaInfoOfAnotherSession)
{
    TTestSession session(m_pFiles, velmo::testsupport::loadGeneratedAppearances(), velmo::testsupport::generatedAppearanceInstanceFactory(), m_pOptions, nullptr, nullptr);
    try {
        session.initializeWithMetaInfo(std::make_shared<game::TGameserverGameSessionMetaInfo>());
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    EXPECT_FALSE(session.getSessiondumpPlayer());
}

TEST_F(TSessiondumpGameSessionTest, aMissingDumpFailsTheInitializationAndTheSessionCannotConnect)
{
    EXPECT_ANY_THROW(makeSession(QStringLiteral("no-such-dump.dmp")));

    TTestSession session(m_pFiles, velmo::testsupport::loadGeneratedAppearances(), velmo::testsupport::generatedAppearanceInstanceFactory(), m_pOptions, nullptr, nullptr);
    QSignalSpy disconnectedSpy(&session, &game::IGameSession::disconnected);
    session.connectSession();
    session.advanceSessiondumpPlayback();
    EXPECT_EQ(disconnectedSpy.count(), 1);
}

TEST_F(TSessiondumpGameSessionTest, replaysTheRecordedMessagesThroughTheQueueAndEndsDisconnected)
{
    auto pSession = makeSession();
    QSignalSpy connectedSpy(pSession.get(), &game::IGameSession::connected);
    QSignalSpy disconnectedSpy(pSession.get(), &game::IGameSession::disconnected);

    pSession->connectSession();
    EXPECT_EQ(connectedSpy.count(), 1);
    pSession->advanceSessiondumpPlayback();
    EXPECT_EQ(m_CreatureIds, std::vector<quint32>{1});
    // The session runs on recorded time, which began at the recording's start.
    const qint64 recordingStart = qint64(test::DumpStartSeconds) * 1000;
    EXPECT_GE(pSession->getCurrentTime().count(), recordingStart);
    EXPECT_LT(pSession->getCurrentTime().count(), recordingStart + 4000);

    publish(*pSession, std::make_shared<input::TGameActionSessiondumpSkipTo>(10000));
    pSession->advanceSessiondumpPlayback();
    EXPECT_EQ(m_CreatureIds, (std::vector<quint32>{1, 2}));
    EXPECT_EQ(disconnectedSpy.count(), 0);

    publish(*pSession, std::make_shared<input::TGameActionSessiondumpSkipTo>(30000));
    pSession->advanceSessiondumpPlayback();
    EXPECT_EQ(m_CreatureIds, (std::vector<quint32>{1, 2, 3}));
    EXPECT_EQ(m_ReceiveTimes, (std::vector<qint64>{0, 4000, 30000}));
    EXPECT_EQ(disconnectedSpy.count(), 1);
    EXPECT_EQ(connectedSpy.count(), 1);
}

TEST_F(TSessiondumpGameSessionTest, objectsWithAnExtraByteAreReadByTheCataloguesSetsAndLeaveTheNextMessageIntact)
{
    TSessiondumpWriterMetadata metadata;
    metadata.m_Timestamp = test::DumpStartSeconds;
    TSessiondumpWriter writer(metadata);
    writer.packet(0)
        .serverMessage(testsupport::TSpecialObjectsOnWire::fieldData(100, 100, 7))
        .serverMessage(creatureHealth(4));
    m_pFiles->m_Files[QStringLiteral("objects.dmp")] = writer.data();
    auto pSession = makeSession(QStringLiteral("objects.dmp"));
    std::vector<proto::AppearanceInstance> objects;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedMessage,
                     [&objects](std::shared_ptr<proto::GameserverMessage> pMessage) {
                         const auto read = testsupport::TSpecialObjectsOnWire::objectsOf(*pMessage);
                         objects.insert(objects.end(), read.begin(), read.end());
                     });

    pSession->connectSession();
    pSession->advanceSessiondumpPlayback();
    testsupport::TSpecialObjectsOnWire::expectRead(objects);
    EXPECT_EQ(m_CreatureIds, std::vector<quint32>{4});
}

TEST_F(TSessiondumpGameSessionTest, pauseActionStopsTheSessionClock)
{
    auto pSession = makeSession();
    pSession->connectSession();
    publish(*pSession, std::make_shared<input::TGameActionSimple>(input::GameActionTypePauseSessiondump));
    EXPECT_EQ(rateOf(*pSession, pSession->getClockService()), 0.0);

    publish(*pSession, std::make_shared<input::TGameActionSimple>(input::GameActionTypeResumeSessiondump));
    EXPECT_GT(rateOf(*pSession, pSession->getClockService()), 0.5);
}

TEST_F(TSessiondumpGameSessionTest, disconnectFreezesTheSessionClock)
{
    auto pSession = makeSession();
    pSession->connectSession();
    pSession->disconnectSession();
    EXPECT_EQ(rateOf(*pSession, pSession->getClockService()), 0.0);
}

TEST_F(TSessiondumpGameSessionTest, timeLapseFactorRunsTheSessionOnFasterTime)
{
    auto pSession = makeSession(QStringLiteral("replay.dmp"), 2.0);
    EXPECT_EQ(pSession->getSessiondumpPlayerClock(), pSession->getClockService());
    pSession->connectSession();
    EXPECT_NEAR(rateOf(*pSession, pSession->getClockService()), 2.0, 0.1);
}

TEST_F(TSessiondumpGameSessionTest, brokenDumpEndsTheReplayWithoutConnecting)
{
    QByteArray broken = m_pFiles->m_Files[QStringLiteral("replay.dmp")];
    broken[0] = 'x';
    m_pFiles->m_Files[QStringLiteral("broken.dmp")] = broken;
    auto pSession = makeSession(QStringLiteral("broken.dmp"));
    QSignalSpy connectedSpy(pSession.get(), &game::IGameSession::connected);
    QSignalSpy disconnectedSpy(pSession.get(), &game::IGameSession::disconnected);

    pSession->connectSession();
    pSession->advanceSessiondumpPlayback();

    EXPECT_EQ(connectedSpy.count(), 0);
    EXPECT_EQ(disconnectedSpy.count(), 1);
    EXPECT_TRUE(m_CreatureIds.empty());
}

} // namespace
} // namespace velmo::sessiondump
