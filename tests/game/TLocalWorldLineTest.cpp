#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QSignalSpy>
#include "TLocalWorldLiveSessionTest.h"
#include "creatures/MovementDirections.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "localworld/TLocalWorldNumberFile.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TLogCapture.h"
#include "support/TTestGameServer.h"

namespace velmo::game {
namespace {

using testsupport::TLogCapture;
using testsupport::TTestGameServer;
using testsupport::waitUntil;
using tools::TLocalWorld;
using tools::TLocalWorldNumberFile;

/// How late the world's steps come against the character's pace.
struct TLateSteps
{
    const char *m_Name;
    int m_Late;
    int m_RandomUpTo;
};

void PrintTo(const TLateSteps &Late, std::ostream *pStream)
{
    *pStream << Late.m_Name;
}

/// The local world's steps, late as a real server's whose steps fall on its own ticks.
class TLocalWorldLateStepsTest : public TLocalWorldLiveSessionTest, public ::testing::WithParamInterface<TLateSteps>
{
};

// Eight fields east go to the world as one path: each of its steps is carried out the lateness
// after the one before has taken its time, and a random lateness is drawn anew for each step.
TEST_P(TLocalWorldLateStepsTest, eachStepShouldFollowTheOneBeforeAStepsTimeAndItsLatenessLater)
{
    m_World.setLateSteps(GetParam().m_Late, GetParam().m_RandomUpTo);
    const int first = m_World.playerSteps().size();
    publish(input::createTargetCoordinateMovementGameAction({108, 100, 7}, 1));
    ASSERT_TRUE(framesUntil([this] { return m_World.player().m_Position == shared::TCoordinate(108, 100, 7); }, 10000));

    const QVector<tools::TLocalStep> steps = m_World.playerSteps().mid(first);
    ASSERT_EQ(steps.size(), 8);
    std::string times;
    for (const tools::TLocalStep &step : steps) {
        times += " " + std::to_string(step.m_AtMs);
    }
    const qint64 earliest = TLocalWorld::StepMs + GetParam().m_Late;
    const qint64 latest = earliest + GetParam().m_RandomUpTo;
    std::set<qint64> gaps;
    for (int index = 1; index < steps.size(); ++index) {
        gaps.insert(steps[index].m_AtMs - steps[index - 1].m_AtMs);
    }
    EXPECT_TRUE(*gaps.begin() >= earliest && *gaps.rbegin() <= latest)
        << "each step " << earliest << " to " << latest << " ms after the one before; the steps at" << times;
    // Seven draws of fifty-one values all alike: a chance of one in 51 to the sixth.
    EXPECT_EQ(gaps.size() > 1, GetParam().m_RandomUpTo > 0) << "the steps at" << times;
}

INSTANTIATE_TEST_SUITE_P(Late, TLocalWorldLateStepsTest,
                         ::testing::Values(TLateSteps{"by40", 40, 0}, TLateSteps{"by5AndUpTo50More", 5, 50}),
                         [](const ::testing::TestParamInfo<TLateSteps> &Info) { return std::string(Info.param.m_Name); });

// A path of straight and diagonal steps: the world takes each diagonal step as long as the client
// draws it, three times the ground's waypoints, as the client's path search costs it.
TEST_F(TLocalWorldLiveSessionTest, aDiagonalStepShouldTakeTheWorldAsLongAsTheClientDrawsIt)
{
    const int first = m_World.playerSteps().size();
    m_pSession->getPlayerProtocolMessageHandler()->sendGoPath(
        {creatures::MovementEast, creatures::MovementNorthEast, creatures::MovementSouthEast, creatures::MovementEast});
    ASSERT_TRUE(framesUntil([&] { return m_World.playerSteps().size() >= first + 4; }, 10000));

    const QVector<tools::TLocalStep> steps = m_World.playerSteps().mid(first);
    ASSERT_EQ(steps.size(), 4);
    ASSERT_EQ(steps.back().m_To, shared::TCoordinate(104, 100, 7)) << "the world's way";
    const auto drawnStep = [this](const shared::TCoordinate &From, const shared::TCoordinate &To) {
        const worldmap::TWorldMapCoordinate to(To.getX(), To.getY(), To.getZ());
        const worldmap::TWorldMapCoordinate from(From.getX(), From.getY(), From.getZ());
        return m_pSession->getCreatureMovementSpeedCalculator()
            ->getStepDurationWithDiagonalFactor(*player(), to - from, m_pSession->getWorldMapStorage()->getGroundWaypoints(to))
            .count();
    };
    std::vector<qint64> gaps;
    std::vector<qint64> drawn;
    shared::TCoordinate from(100, 100, 7);
    for (int index = 1; index < steps.size(); ++index) {
        // The world's next step follows this one as soon as this one is done.
        gaps.push_back(steps[index].m_AtMs - steps[index - 1].m_AtMs);
        drawn.push_back(drawnStep(from, steps[index - 1].m_To));
        from = steps[index - 1].m_To;
    }
    EXPECT_EQ(gaps, drawn) << "the time from each of the world's steps to the next, and the client's drawing of each";
    EXPECT_EQ(drawn[0], TLocalWorld::StepMs);
    EXPECT_GT(drawn[1], 2 * TLocalWorld::StepMs);
}

/// A client of the test game server that reads its bytes as they come, each with the time it came.
class TTimedLineEnd
{
public:
    explicit TTimedLineEnd(TTestGameServer &Server)
    {
        m_Clock.start();
        QObject::connect(&m_Socket, &QTcpSocket::readyRead, &m_Socket, [this] {
            for (const char byte : m_Socket.readAll()) {
                m_Received.push_back({static_cast<int>(static_cast<quint8>(byte)), m_Clock.elapsed()});
            }
        });
        m_Socket.connectToHost(TTestGameServer::address(), Server.port());
        EXPECT_TRUE(waitUntil([&Server] { return Server.isClientConnected(); }));
    }
    qint64 now() const { return m_Clock.elapsed(); }
    /// Byte after byte, with the time it came.
    const std::vector<std::pair<int, qint64>> &received() const { return m_Received; }

private:
    QElapsedTimer m_Clock;
    QTcpSocket m_Socket;
    std::vector<std::pair<int, qint64>> m_Received;
};

// Each message of a jittery line takes the delay and up to the jitter more, a lateness of its
// own; messages sent together still arrive in the order they were sent.
TEST(TLocalWorldLineTest, aJitteryLineShouldDelayEachMessageDifferentlyAndKeepTheirOrder)
{
    constexpr int Delay = 80;
    constexpr int Jitter = 60;
    TTestGameServer server;
    server.setDelays(Delay, Delay);
    server.setJitter(Jitter);
    TTimedLineEnd client(server);

    // One message at a time, further apart than the jitter, so that none waits behind another.
    constexpr int Apart = Delay + Jitter + 10;
    std::vector<qint64> sentAt;
    for (int message = 0; message < 16; ++message) {
        sentAt.push_back(client.now());
        server.sendRaw(QByteArray(1, static_cast<char>(message)));
        ASSERT_TRUE(waitUntil([&] { return client.received().size() == sentAt.size(); })) << "message " << message;
        const qint64 nextAt = sentAt.back() + Apart;
        waitUntil([&] { return client.now() >= nextAt; });
    }
    std::vector<qint64> delays;
    std::string seen;
    for (std::size_t message = 0; message < sentAt.size(); ++message) {
        delays.push_back(client.received()[message].second - sentAt[message]);
        seen += " " + std::to_string(delays.back());
    }
    // A busy machine may make a message later still, never sooner (the two clocks count whole
    // milliseconds apart).
    EXPECT_GE(*std::min_element(delays.begin(), delays.end()), Delay - 1) << "the delays:" << seen;
    EXPECT_GE(*std::max_element(delays.begin(), delays.end()) - *std::min_element(delays.begin(), delays.end()),
              Jitter / 3)
        << "the delays:" << seen;

    // A burst: each message may be drawn a shorter lateness than the one before it.
    const std::size_t before = client.received().size();
    for (int message = 100; message < 140; ++message) {
        server.sendRaw(QByteArray(1, static_cast<char>(message)));
    }
    ASSERT_TRUE(waitUntil([&] { return client.received().size() == before + 40; }));
    for (std::size_t index = 0; index < 40; ++index) {
        EXPECT_EQ(client.received()[before + index].first, 100 + static_cast<int>(index));
    }
}

// A client that goes away at once (its end resets the line, as a program that ends does) while
// the world still holds messages for it: the world hears of it on the first of them it writes,
// the rest go nowhere, and its output stays free of writes to a closed connection.
TEST(TLocalWorldLineTest, aClientThatLeavesWithMessagesOnTheLineShouldLeaveNoWriteToAClosedConnection)
{
    TTestGameServer server;
    bool left = false;
    QObject::connect(&server, &TTestGameServer::clientLeft, &server, [&left] { left = true; });
    QTcpSocket client;
    // What the client leaves unread makes its end reset the line when it closes.
    client.setReadBufferSize(1);
    client.connectToHost(TTestGameServer::address(), server.port());
    ASSERT_TRUE(waitUntil([&server] { return server.isClientConnected(); }));
    server.sendRaw(QByteArray("left unread"));
    ASSERT_TRUE(waitUntil([&client] { return client.bytesAvailable() > 0; }));
    server.stallAnswers(60000);
    for (const char *message : {"held 1", "held 2", "held 3"}) {
        server.sendRaw(QByteArray(message));
    }

    const TLogCapture log;
    client.abort();
    server.endStall();
    ASSERT_TRUE(waitUntil([&left] { return left; }));
    server.sendRaw(QByteArray("answered after it left"));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

/// The live session over a slow line, not logged in yet.
class TLocalWorldSlowLoginTest : public TLocalWorldLiveSessionTest
{
protected:
    void SetUp() override
    {
        m_World.setAmbientActivity(false);
        m_World.gameServer().setDelays(150, 150);
    }
};

// A Logout chosen while the login is on its way ends the session at once, and its close comes
// to the world behind the quit sent before it, as over a real line: the character is logged out,
// not left in the game.
TEST_F(TLocalWorldSlowLoginTest, aLogoutRightBehindTheLoginShouldLogTheCharacterOut)
{
    QStringList events;
    QObject::connect(&m_World, &TLocalWorld::event, [&events](const QString &line) { events.append(line); });
    m_pSession = startSession(m_World, sessionKeyOf(m_World));
    QSignalSpy ended(m_pSession.get(), &IGameSession::disconnected);
    ASSERT_TRUE(framesUntil([&] { return m_World.gameServer().hasLogin(); }));
    publish(std::make_shared<input::TGameActionQuitGame>(true));

    ASSERT_TRUE(framesUntil([&] { return ended.count() == 1; })) << "the session waits for the world";
    ASSERT_TRUE(framesUntil([&] { return !events.filter(QStringLiteral(" out")).isEmpty(); }));
    EXPECT_EQ(events.filter(QStringLiteral(" out")).join('|').toStdString(), "Wanderer logged out");
    EXPECT_FALSE(m_World.isPlayerInGame());
}

// A delay up to a minute each way, a speed as the world's message carries it.
TEST(TLocalWorldLineTest, aFigureShouldBeAWholeNumberWithinItsRange)
{
    const struct
    {
        TLocalWorldNumberFile::TRange m_Range;
        const char *m_Text;
        std::optional<int> m_Number;
    } cases[] = {{TLocalWorldNumberFile::Milliseconds, "0", 0},
                 {TLocalWorldNumberFile::Milliseconds, "250\n", 250},
                 {TLocalWorldNumberFile::Milliseconds, " 100 ", 100},
                 {TLocalWorldNumberFile::Milliseconds, "60000", 60000},
                 {TLocalWorldNumberFile::Milliseconds, "60001", std::nullopt},
                 {TLocalWorldNumberFile::Milliseconds, "-1", std::nullopt},
                 {TLocalWorldNumberFile::Milliseconds, "1.5", std::nullopt},
                 {TLocalWorldNumberFile::Milliseconds, "fast", std::nullopt},
                 {TLocalWorldNumberFile::Milliseconds, "", std::nullopt},
                 {TLocalWorldNumberFile::Speed, "0", 0},
                 {TLocalWorldNumberFile::Speed, "440\n", 440},
                 {TLocalWorldNumberFile::Speed, "65535", 65535},
                 {TLocalWorldNumberFile::Speed, "65536", std::nullopt},
                 {TLocalWorldNumberFile::Speed, "-220", std::nullopt}};
    for (const auto &text : cases) {
        EXPECT_EQ(text.m_Range.numberOf(QString::fromLatin1(text.m_Text)), text.m_Number)
            << text.m_Range.m_What << " \"" << text.m_Text << '"';
    }
}

// The player writes a new delay into the file while the world runs: each change counts once, a
// file that holds no delay is named, and one that is not there yet changes nothing.
TEST(TLocalWorldLineTest, theDelayFileShouldTellEachNewDelayItIsGiven)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("localworld.delay"));
    TLocalWorldNumberFile delayFile(path, TLocalWorldNumberFile::Milliseconds);
    std::vector<int> delays;
    QStringList events;
    QObject::connect(&delayFile, &TLocalWorldNumberFile::numberRead, [&delays](int delay) { delays.push_back(delay); });
    QObject::connect(&delayFile, &TLocalWorldNumberFile::event, [&events](const QString &line) { events.append(line); });
    const auto write = [&path](const QByteArray &contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    };

    write("100\n");
    ASSERT_TRUE(waitUntil([&] { return delays.size() == 1; }));
    write("250\n");
    ASSERT_TRUE(waitUntil([&] { return delays.size() == 2; }));
    write("slow\n");
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(events.first().contains(path)) << events.first().toStdString();
    write("100\n");
    ASSERT_TRUE(waitUntil([&] { return delays.size() == 3; }));
    EXPECT_EQ(delays, (std::vector<int>{100, 250, 100}));
}

// The player hastes the character in the middle of a walk through the world's speed file: the
// client hears of the new speed, the step under way keeps the old time, and every step the world
// begins after it takes the new one.
TEST_F(TLocalWorldLiveSessionTest, theSpeedFileShouldHasteTheWorldsStepsFromTheNextStepOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("localworld.speed"));
    m_World.followSpeedFile(path);
    constexpr quint16 Haste = 30000;
    const int hastedStepMs = TLocalWorld::stepMsAt(Haste);
    ASSERT_EQ(TLocalWorld::stepMsAt(TLocalWorld::PlayerBaseSpeed), TLocalWorld::StepMs);
    ASSERT_LT(hastedStepMs, TLocalWorld::StepMs);
    const int first = m_World.playerSteps().size();
    publish(input::createTargetCoordinateMovementGameAction({108, 100, 7}, 1));
    ASSERT_TRUE(framesUntil([&] { return m_World.playerSteps().size() >= first + 2; }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(Haste) + '\n');
    file.close();
    ASSERT_TRUE(framesUntil([this] { return player()->getSpeed() == Haste; })) << "the client's speed";
    ASSERT_TRUE(framesUntil([this] { return m_World.player().m_Position == shared::TCoordinate(108, 100, 7); }, 10000));

    const QVector<tools::TLocalStep> steps = m_World.playerSteps().mid(first);
    ASSERT_EQ(steps.size(), 8);
    std::vector<qint64> gaps;
    for (int index = 1; index < steps.size(); ++index) {
        gaps.push_back(steps[index].m_AtMs - steps[index - 1].m_AtMs);
    }
    // The old time until the change, the new one from the step after it on.
    const auto hasted = std::find(gaps.begin(), gaps.end(), hastedStepMs);
    EXPECT_TRUE(hasted - gaps.begin() >= 2 && hasted + 2 < gaps.end() &&
                std::all_of(gaps.begin(), hasted, [](qint64 Gap) { return Gap == TLocalWorld::StepMs; }) &&
                std::all_of(hasted, gaps.end(), [&](qint64 Gap) { return Gap == hastedStepMs; }))
        << "the gaps between the world's steps: " << ::testing::PrintToString(gaps) << ", hasted " << hastedStepMs;
}

/// A world that cancels the character's walk now and then, as a server does for reasons of its
/// own, within this while of the walk's first step asked for; what it does is timed on its clock.
class TLocalWorldCancelsWalksTest : public TLocalWorldLiveSessionTest
{
protected:
    static constexpr int Within = 700;

    void SetUp() override
    {
        TLocalWorldLiveSessionTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_World.setCancelWalks(Within);
        QObject::connect(&m_World, &TLocalWorld::event, &m_World, [this](const QString &Line) {
            if (Line.contains(QLatin1String("cancels"))) {
                m_CancelsAt.push_back(m_World.clockMs());
            }
        });
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                         &protocol::TProtocolMessageQueue::receivedSnapBackMessage, m_pSession.get(),
                         [this] { ++m_SnapBacksHeard; });
    }
    shared::TCoordinate worldPosition() const { return m_World.player().m_Position; }
    /// The world's steps from the one at that index on, with their times.
    std::string stepsFrom(int First) const
    {
        std::string steps;
        for (const tools::TLocalStep &step : m_World.playerSteps().mid(First)) {
            steps += " " + std::to_string(step.m_To.getX()) + "," + std::to_string(step.m_To.getY()) + "@" +
                     std::to_string(step.m_AtMs);
        }
        return steps + ", cancels at " + ::testing::PrintToString(m_CancelsAt);
    }

    std::vector<qint64> m_CancelsAt;
    int m_SnapBacksHeard = 0;
};

// Paths of ten steps sent to the world one after another, east, west and east, each once the one
// before was cancelled: each is cut short by a cancel of its own, which the client hears as a snap
// back, and after which the world takes no step of what it had.
TEST_F(TLocalWorldCancelsWalksTest, aCancelShouldDropTheStepsTheWorldHasAndTellTheClient)
{
    const int first = m_World.playerSteps().size();
    for (std::size_t walk = 1; walk <= 3; ++walk) {
        const qint32 from = worldPosition().getX();
        m_pSession->getPlayerProtocolMessageHandler()->sendGoPath(std::vector<creatures::EMovementDirection>(
            10, walk % 2 == 1 ? creatures::MovementEast : creatures::MovementWest));
        ASSERT_TRUE(framesUntil([&] { return m_CancelsAt.size() == walk && m_SnapBacksHeard == int(walk); }, 10000))
            << "walk " << walk << ": cancels and snap backs heard " << m_SnapBacksHeard << ";" << stepsFrom(first);
        const shared::TCoordinate cancelledOn = worldPosition();
        const qint64 cancelledAt = m_CancelsAt.back();
        // Past the time the world's next step of the path was due.
        ASSERT_TRUE(framesUntil([&] { return m_World.clockMs() > cancelledAt + TLocalWorld::StepMs + 50; }));
        EXPECT_EQ(worldPosition(), cancelledOn) << "walk " << walk << ": the world walked on;" << stepsFrom(first);
        EXPECT_LT(std::abs(worldPosition().getX() - from), 10) << "walk " << walk << " was not cut short;" << stepsFrom(first);
    }
}

// Single steps east and back, each asked for once the one before is done: a cancel drawn for one
// may fall while the world takes it, never once the character stands (as it does for four sevenths
// of the while).
TEST_F(TLocalWorldCancelsWalksTest, aCancelShouldComeOnlyWhileTheCharacterWalks)
{
    const int first = m_World.playerSteps().size();
    constexpr int Steps = 6;
    for (int step = 0; step < Steps; ++step) {
        const int steps = m_World.playerSteps().size();
        m_pSession->getPlayerProtocolMessageHandler()->sendGoPath(
            {step % 2 == 0 ? creatures::MovementEast : creatures::MovementWest});
        ASSERT_TRUE(framesUntil([&] { return m_World.playerSteps().size() > steps; })) << stepsFrom(first);
        // Past the while of the cancel drawn for it.
        const qint64 askedBy = m_World.playerSteps().back().m_AtMs;
        ASSERT_TRUE(framesUntil([&] { return m_World.clockMs() > askedBy + Within + 50; }));
    }
    ASSERT_EQ(m_World.playerSteps().size(), first + Steps) << stepsFrom(first);
    for (const qint64 cancelledAt : m_CancelsAt) {
        const auto stepBefore = std::find_if(m_World.playerSteps().rbegin(), m_World.playerSteps().rend(),
                                             [&](const tools::TLocalStep &Step) { return Step.m_AtMs <= cancelledAt; });
        EXPECT_TRUE(stepBefore != m_World.playerSteps().rend() && cancelledAt < stepBefore->m_AtMs + TLocalWorld::StepMs)
            << "a cancel while the character stood;" << stepsFrom(first);
    }
    EXPECT_EQ(m_SnapBacksHeard, static_cast<int>(m_CancelsAt.size()));
}

} // namespace
} // namespace velmo::game
