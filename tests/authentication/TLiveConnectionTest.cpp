/*
 * Drives a client connection against a test game server through the Qt event loop and checks the
 * login handshake, the pings, the timeout and the reaction to broken input. A test prepares the
 * server and its signal spies, logs in through the fixture, then lets the server send something or
 * runs a client frame, and waits for the effect before it compares. Session time comes from a
 * manual clock and stands still until a test moves it, while the network traffic needs the event
 * loop to run.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpSocket>
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"
#include "support/liveconnection/TTestClientConnection.h"

using namespace velmo;
using authentication::TGameserverLoginProcessController;
using network::TNetworkQualityProtocolMessageHandler;
using protocol::TProtocolMessageQueue;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

// Type bytes of the client's messages as the server records them: 29 for a ping the client starts,
// 30 for its reply. A ping from the server also has the byte 29, which the tests write as a plain
// number.
constexpr quint8 ClientPing = 29;
constexpr quint8 ClientPingBack = 30;

/// The client of a live session against the test game server, on a clock the test moves.
class TLiveConnectionTest : public ::testing::Test
{
protected:
    /// Connects, answers the challenge and waits until the server has read the login.
    void logIn()
    {
        m_Client.requestLogin(testsupport::TTestClientConnection::requestFor(m_Server));
        // A fatal assertion leaves only this function: the test is marked as failed, but its body
        // runs on after the call.
        ASSERT_TRUE(m_Server.waitForLogin());
    }

    /// Logs in and lets the server accept it; the login success counts at the clock's time.
    void logInAndSucceed()
    {
        logIn();
        // Has to follow the login, because the server learns the key for its answer from that
        // message.
        m_Server.sendMessages(TTestGameServer::loginSuccessMessage());
        ASSERT_TRUE(waitUntil([this] { return m_Client.m_pLoginHandler->isLoggedIn(); }));
    }

    // Moves the clock before the frame runs, so the whole frame sees the new time. The value is an
    // absolute time, not a step.
    void frameAt(qint64 milliseconds)
    {
        m_pClock->setMilliseconds(milliseconds);
        m_Client.frameStep();
    }

    // Members are built in this order and destroyed in reverse: the clock must exist before
    // m_Client is built from it, and the server outlives the client.
    TTestGameServer m_Server;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    testsupport::TTestClientConnection m_Client{m_pClock};
};

TEST_F(TLiveConnectionTest, theHandshakeShouldCarryTheLoginAndTurnBothDirectionsToTheClientsKey)
{
    // Both parts must come back unchanged in the login. The word has its highest bit set, so a
    // conversion that loses it would fail the comparison.
    m_Server.setChallenge(0xDEADBEEF, 7);
    logIn();

    EXPECT_EQ(m_Server.worldLine(), QByteArray("Testworld"));
    const testsupport::TReceivedLogin &login = m_Server.login();
    EXPECT_EQ(login.m_ClientOs, 7);
    EXPECT_EQ(login.m_ProtocolVersion, 1110);
    EXPECT_EQ(login.m_ClientVersion, 1110u);
    EXPECT_EQ(login.m_ContentVersion, 4242);
    EXPECT_EQ(login.m_Mode, 0);
    EXPECT_EQ(login.m_SessionKey, QStringLiteral("session-key-0123456789"));
    EXPECT_EQ(login.m_CharacterName, QStringLiteral("Tester"));
    EXPECT_EQ(login.m_ChallengeWord, 0xDEADBEEFu);
    EXPECT_EQ(login.m_ChallengeByte, 7);
    EXPECT_EQ(login.m_XteaKey, m_Client.m_pAuthenticationInfo->getXteaKey());
    // Sending the login is not enough; the state changes only with the server's success message.
    EXPECT_FALSE(m_Client.m_pLoginHandler->isLoggedIn());

    // The server's answer is readable only with that key, and so is the client's next frame.
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage());
    ASSERT_TRUE(waitUntil([this] { return m_Client.m_pLoginHandler->isLoggedIn(); }));
    // The first frame after the success sends a ping, even at clock time 0.
    frameAt(0);
    ASSERT_TRUE(m_Server.waitForClientMessages(1));
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{ClientPing});
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    EXPECT_EQ(m_Server.connectionCount(), 1);
}

TEST_F(TLiveConnectionTest, aServerPingShouldBeAnsweredAlsoBeforeTheLoginSuccess)
{
    logIn();
    // No success message was sent, so the reply must not depend on the logged-in state.
    m_Server.sendMessages(TWire{29});
    ASSERT_TRUE(m_Server.waitForClientMessages(1));
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{ClientPingBack});
}

TEST_F(TLiveConnectionTest, theRoundTripShouldBeTimedOnTheSessionClock)
{
    m_pClock->setMilliseconds(20000);
    logInAndSucceed();
    frameAt(20000);
    // The ping left at 20000 and its answer is handled in the wait below, when the clock already
    // shows 20080. The result is 20080 - 20000 = 80, however long the exchange really takes.
    m_pClock->setMilliseconds(20080);
    // Zero means that nothing has been measured yet, so the wait ends with the first measurement.
    ASSERT_TRUE(waitUntil([this] { return m_Client.m_pNetworkQuality->getRoundTripTime() != 0; }));
    EXPECT_EQ(m_Client.m_pNetworkQuality->getRoundTripTime(), 80);
}

TEST_F(TLiveConnectionTest, aSilentServerShouldTimeOutAndAnyLaterMessageRecover)
{
    m_Server.setAnswerPings(false);
    QSignalSpy timeouts(m_Client.m_pNetworkQuality.get(), &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    QSignalSpy recoveries(m_Client.m_pNetworkQuality.get(),
                          &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    logInAndSucceed();
    // Nine frames, at 0, 2500 and so on up to 20000. They must lead to only three pings and one
    // timeout signal, so neither is repeated in each frame.
    for (qint64 time = 0; time <= 20000; time += 2500) {
        frameAt(time);
    }
    ASSERT_TRUE(m_Server.waitForClientMessages(3));
    // The wait above asks for three messages only; this pause lets a surplus ping arrive and be
    // noticed.
    testsupport::processEventsFor(50);
    EXPECT_EQ(m_Server.clientMessageTypes(), (QList<int>{ClientPing, ClientPing, ClientPing}));
    EXPECT_EQ(timeouts.size(), 1);

    // An advice text, not a ping answer: other messages end the timeout too.
    m_Server.sendMessages(TWire{21}.str("Still here"));
    ASSERT_TRUE(waitUntil([&] { return !recoveries.isEmpty(); }));
    EXPECT_EQ(recoveries.size(), 1);
}

TEST_F(TLiveConnectionTest, messagesOfOneFrameShouldAllBeHandledAtOnceUpToAOneByteLastOne)
{
    logInAndSucceed();
    QStringList advices;
    QObject::connect(m_Client.m_pQueue.get(), &TProtocolMessageQueue::receivedLoginAdviceMessage,
                     m_Client.m_pQueue.get(),
                     [&](const auto &advice) { advices << QString::fromStdString(advice.message()); });
    // Three messages in one send: two texts and a ping that is a single byte. A reading loop that
    // stopped with one byte left would never answer the ping.
    m_Server.sendMessages(TWire{21}.str("one").u8(21).str("two").u8(29));
    // The ping is the last message, so once its reply is here, both texts before it have been
    // handled and need no wait of their own.
    ASSERT_TRUE(m_Server.waitForClientMessages(1));
    EXPECT_EQ(advices, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{ClientPingBack});
}

// One way for the server to break the protocol, with the exact error text the client must report
// for it.
struct TFaultCase
{
    const char *m_Label;
    std::function<void(TTestGameServer &)> m_Inject;
    QString m_Error;
};
// Googletest finds this function through the namespace of TFaultCase, so the two must stay
// together. It makes reports show the label instead of the raw bytes of the object.
void PrintTo(const TFaultCase &fault, std::ostream *os)
{
    *os << fault.m_Label;
}

class TLiveConnectionFaultTest : public TLiveConnectionTest, public ::testing::WithParamInterface<TFaultCase>
{
};

TEST_P(TLiveConnectionFaultTest, aBrokenServerShouldEndInAConnectionErrorAndADisconnect)
{
    QSignalSpy errors(m_Client.m_pLoginProcess.get(), &TGameserverLoginProcessController::connectionError);
    QSignalSpy disconnected(m_Client.m_pLoginProcess.get(), &TGameserverLoginProcessController::disconnected);
    QSignalSpy pings(m_Client.m_pQueue.get(), &TProtocolMessageQueue::receivedPingMessage);
    logInAndSucceed();

    GetParam().m_Inject(m_Server);
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    // The error must have been signalled by the time of the disconnect, as there is no separate
    // wait for it. The fatal check also protects the at(0) below.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), GetParam().m_Error);
    EXPECT_EQ(m_Client.m_pSocket->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(pings.isEmpty());

    // The frame step after it finds nothing to do.
    frameAt(1000);
    EXPECT_EQ(errors.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TLiveConnectionFaultTest,
    ::testing::Values(TFaultCase{"bad checksum",
                                 [](TTestGameServer &s) { s.sendFault(TTestGameServer::EFault::BadChecksum); },
                                 QStringLiteral("Invalid Adler32 Checksum")},
                      TFaultCase{"length too short",
                                 [](TTestGameServer &s) { s.sendFault(TTestGameServer::EFault::ShortLength); },
                                 QStringLiteral("Invalid packet length 2")},
                      TFaultCase{"unknown code",
                                 [](TTestGameServer &s) {
                                     // A valid ping follows the unknown type 7. It must not be
                                     // handled any more, which the test checks with its ping spy.
                                     s.sendMessages(TWire{7, 29});
                                 },
                                 QStringLiteral("Unknown Gameserver Message: 7")},
                      TFaultCase{"truncated message",
                                 [](TTestGameServer &s) {
                                     // The length bytes 10, 0 announce more text than the single
                                     // character that follows, so reading it runs out of data.
                                     s.sendMessages(TWire{21, 10, 0, 'a'});
                                 },
                                 QStringLiteral("not enough bytes available")},
                      TFaultCase{"closed in the middle of a frame",
                                 [](TTestGameServer &s) { s.sendFault(TTestGameServer::EFault::CloseMidFrame); },
                                 QStringLiteral("The remote host closed the connection")}));

} // namespace
