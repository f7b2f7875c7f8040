#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "SessiondumpTestSupport.h"
#include "support/TManualClock.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "input/actions/TGameActionSimple.h"
#include "shared/TTimeLapseClockService.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondump {
namespace {

using sessiondumpwriter::TSessiondumpWriter;
using sessiondumpwriter::TSessiondumpWriterMetadata;
using test::creatureHealth;

/// A player over a dump, on a replay clock whose base clock the test moves. The signals of
/// the player are logged in order.
class TSessiondumpPlayerTest : public ::testing::Test
{
protected:
    /// Packets at 4000 and 6000 ms, each with one message naming its time.
    static QByteArray twoPacketDump()
    {
        TSessiondumpWriterMetadata metadata;
        metadata.m_Timestamp = test::DumpStartSeconds;
        TSessiondumpWriter writer(metadata);
        writer.packet(4000).serverMessage(creatureHealth(4000));
        writer.packet(6000).serverMessage(creatureHealth(6000));
        return writer.data();
    }

    void start(const QByteArray &dump = twoPacketDump(), double factor = 1.0)
    {
        m_pChain = std::make_unique<test::TReplayChain>(dump);
        m_pClock->setTimeLapseFactor(factor);
        m_pPlayer = std::make_shared<TSessiondumpPlayer>(m_pChain->sharedProcessor(), m_pClock);
        QObject::connect(m_pPlayer.get(), &TSessiondumpPlayer::paused, [this] { m_Signals += "paused;"; });
        QObject::connect(m_pPlayer.get(), &TSessiondumpPlayer::finished, [this] { m_Signals += "finished;"; });
        m_pPlayer->startPlayback();
    }
    /// Real time passes, then the 50 ms tick comes.
    void advanceAfter(qint64 milliseconds)
    {
        m_pBaseClock->m_Nanoseconds += milliseconds * 1000000;
        m_pPlayer->advancePlayback();
    }
    std::vector<quint32> played() const { return m_pChain->creatureIds(); }

    std::shared_ptr<testsupport::TManualClock> m_pBaseClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<shared::TTimeLapseClockService> m_pClock =
        std::make_shared<shared::TTimeLapseClockService>(m_pBaseClock);
    std::unique_ptr<test::TReplayChain> m_pChain;
    std::shared_ptr<TSessiondumpPlayer> m_pPlayer;
    std::string m_Signals;
};

TEST_F(TSessiondumpPlayerTest, startsTheClockAtTheRecordingsStart)
{
    start();
    EXPECT_EQ(m_pClock->getCurrentDateTime().toSecsSinceEpoch(), test::DumpStartSeconds);
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 0);
    EXPECT_EQ(m_pPlayer->getStopTimestamp(), TSessiondumpPlayer::NoStopTimestamp);
}

TEST_F(TSessiondumpPlayerTest, playsEachPacketWhenTheClockReachesIt)
{
    start();
    advanceAfter(3999);
    EXPECT_TRUE(played().empty());
    advanceAfter(1);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
    advanceAfter(2000);
    EXPECT_EQ(played(), (std::vector<quint32>{4000, 6000}));
    EXPECT_EQ(m_Signals, "paused;finished;");
}

TEST_F(TSessiondumpPlayerTest, factorTwoDoublesThePace)
{
    start(twoPacketDump(), 2.0);
    advanceAfter(2000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 4000);
}

TEST_F(TSessiondumpPlayerTest, stopsAtTheStopTimestampBetweenTwoPackets)
{
    start();
    m_pPlayer->setStopTimestamp(5000);
    advanceAfter(4000);

    EXPECT_EQ(played(), std::vector<quint32>{4000});
    EXPECT_EQ(m_Signals, "paused;");
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 5000);
    EXPECT_EQ(m_pPlayer->getStopTimestamp(), TSessiondumpPlayer::NoStopTimestamp);
    // Paused: the clock stands and the later packet waits.
    advanceAfter(5000);
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 5000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});

    m_pPlayer->resumePlayback();
    advanceAfter(1000);
    EXPECT_EQ(played(), (std::vector<quint32>{4000, 6000}));
}

TEST_F(TSessiondumpPlayerTest, jumpsForwardToAStopAheadOfTheNextPacket)
{
    start();
    m_pPlayer->setStopTimestamp(4000);
    advanceAfter(1000);

    // The packet exactly at the stop is not played before the pause.
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(m_Signals, "paused;");
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 4000);
}

TEST_F(TSessiondumpPlayerTest, skipForwardPlaysEverythingUpToTheTargetInTheNextTick)
{
    start();
    advanceAfter(1000);
    m_pPlayer->handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(60000));
    EXPECT_TRUE(played().empty());

    m_pPlayer->advancePlayback();
    EXPECT_EQ(played(), (std::vector<quint32>{4000, 6000}));
    EXPECT_EQ(m_Signals, "paused;finished;");
}

TEST_F(TSessiondumpPlayerTest, skipBackwardReplaysNothing)
{
    start();
    advanceAfter(4500);
    m_pPlayer->skipTo(1000);
    advanceAfter(4000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
    advanceAfter(1000);
    EXPECT_EQ(played(), (std::vector<quint32>{4000, 6000}));
}

TEST_F(TSessiondumpPlayerTest, pauseAndResumeActionsStopAndRestartTheClock)
{
    start();
    m_pPlayer->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypePauseSessiondump));
    advanceAfter(5000);
    EXPECT_EQ(m_pPlayer->getElapsedTime(), 0);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(m_Signals, "paused;");

    m_pPlayer->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeResumeSessiondump));
    advanceAfter(4000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
}

TEST_F(TSessiondumpPlayerTest, ignoresOtherActions)
{
    start();
    m_pPlayer->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeAttackNextTarget));
    // A skip code on an action without a target is not a skip.
    m_pPlayer->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeSessiondumpSkipTo));
    m_pPlayer->handleGameAction(nullptr);
    advanceAfter(4000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
    EXPECT_EQ(m_Signals, "");
}

TEST_F(TSessiondumpPlayerTest, resumingAtTheEndFinishesAgain)
{
    start();
    advanceAfter(6000);
    ASSERT_EQ(m_Signals, "paused;finished;");
    advanceAfter(50);
    EXPECT_EQ(m_Signals, "paused;finished;");

    m_pPlayer->resumePlayback();
    advanceAfter(50);
    EXPECT_EQ(m_Signals, "paused;finished;paused;finished;");
}

TEST_F(TSessiondumpPlayerTest, formatErrorEndsThePlaybackAfterThePacketsBeforeIt)
{
    QByteArray dump = twoPacketDump();
    dump.append(TSessiondumpWriter::encodePacket(7000, 3, {}));
    dump.append(
        TSessiondumpWriter::encodePacket(8000, 1, TSessiondumpWriter::encodeMessage('m', creatureHealth(8000))));
    start(dump);

    advanceAfter(10000);
    EXPECT_EQ(played(), (std::vector<quint32>{4000, 6000}));
    EXPECT_EQ(m_Signals, "paused;finished;");
    EXPECT_TRUE(m_pPlayer->hasFailed());
    // The reader cannot find the next packet again, so the player stays stopped.
    m_pPlayer->resumePlayback();
    advanceAfter(50);
    EXPECT_EQ(m_Signals, "paused;finished;");
}

TEST_F(TSessiondumpPlayerTest, brokenHeaderEndsThePlaybackAtItsStart)
{
    QByteArray dump = twoPacketDump();
    dump[0] = 'x';
    start(dump);
    EXPECT_EQ(m_Signals, "paused;finished;");
    EXPECT_TRUE(m_pPlayer->hasFailed());
    advanceAfter(10000);
    EXPECT_TRUE(played().empty());
}

TEST_F(TSessiondumpPlayerTest, dumpCutOffInsideItsLastPacketEndsAfterTheCompleteOnes)
{
    start(twoPacketDump().chopped(2));
    advanceAfter(4000);
    EXPECT_EQ(played(), std::vector<quint32>{4000});
    EXPECT_EQ(m_Signals, "paused;finished;");
    EXPECT_FALSE(m_pPlayer->hasFailed());
}

} // namespace
} // namespace velmo::sessiondump
