/*
 * Tests the step that takes a chosen character to its game server: building the address, storing
 * the login data and opening the connection. Address rules are checked on the static
 * gameserverUrl() alone; the other tests pass requests to a controller with a real socket, mostly
 * aimed at a local test server. Spies gather the signals, and waitUntil() runs the event loop
 * until the awaited one arrives. Bad input has to end in connectionError without a connection.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpSocket>
#include "network/TGameserverEncryptedConnection.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "support/TClosedPort.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"
#include "support/liveconnection/TTestClientConnection.h"

using namespace velmo::authentication;
using velmo::network::TGameserverEncryptedConnection;
using velmo::testsupport::processEventsFor;
using velmo::testsupport::TTestClientConnection;
using velmo::testsupport::TTestGameServer;
using velmo::testsupport::waitUntil;

namespace {

struct TUrlCase
{
    const char *m_Address;
    int m_Port;
    const char *m_Expected; ///< Empty when the address must be refused.
};
void PrintTo(const TUrlCase &url, std::ostream *os)
{
    *os << '"' << url.m_Address << "\" port " << url.m_Port;
}

class TGameserverUrlTest : public ::testing::TestWithParam<TUrlCase>
{
};

TEST_P(TGameserverUrlTest, shouldNameJustAHostAndAPort)
{
    TCharacterLoginData character;
    character.m_GameserverAddress = QString::fromUtf8(GetParam().m_Address);
    character.m_Port = GetParam().m_Port;
    const QUrl url = TGameserverLoginProcessController::gameserverUrl(character);
    // A refused address gives an empty QUrl, whose toString() is the empty string, so accepted and
    // refused cases share this comparison.
    EXPECT_EQ(url.toString(), QString::fromUtf8(GetParam().m_Expected));
}

// Hosts come out in lower case. Ports 1 and 65535 are the accepted limits, with 0, 65536 and -1
// outside. An address carrying a path, port, user, fragment or space is refused outright instead
// of being cut down to its host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, TGameserverUrlTest,
    ::testing::Values(TUrlCase{"127.0.0.1", 7172, "tcp://127.0.0.1:7172"},
                      TUrlCase{"game.example.org", 7172, "tcp://game.example.org:7172"},
                      TUrlCase{"GAME.example.org", 1, "tcp://game.example.org:1"},
                      TUrlCase{"127.0.0.1", 65535, "tcp://127.0.0.1:65535"}, TUrlCase{"", 7172, ""},
                      TUrlCase{"127.0.0.1", 0, ""}, TUrlCase{"127.0.0.1", 65536, ""}, TUrlCase{"127.0.0.1", -1, ""},
                      TUrlCase{"game.example.org/x?", 7172, ""}, TUrlCase{"game.example.org:1", 7172, ""},
                      TUrlCase{"user@game.example.org", 7172, ""}, TUrlCase{"game example", 7172, ""},
                      TUrlCase{"game.example.org#a", 7172, ""}));

class TGameserverLoginProcessControllerTest : public ::testing::Test
{
protected:
    TGameserverLoginProcessControllerTest() { m_Request = TTestClientConnection::requestFor(m_Server); }

    // Declared first and so destroyed last, after the client socket and the controller that
    // connect to it.
    TTestGameServer m_Server;
    TGameserverLoginRequestData m_Request;
    std::shared_ptr<QTcpSocket> m_pSocket = std::make_shared<QTcpSocket>();
    std::shared_ptr<TGameserverEncryptedConnection> m_pConnection =
        std::make_shared<TGameserverEncryptedConnection>(m_pSocket);
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TGameserverLoginProcessController m_Controller{m_pConnection, m_pInfo};
    QSignalSpy m_Connected{&m_Controller, &TGameserverLoginProcessController::connected};
    QSignalSpy m_Disconnected{&m_Controller, &TGameserverLoginProcessController::disconnected};
    QSignalSpy m_Errors{&m_Controller, &TGameserverLoginProcessController::connectionError};
};

TEST_F(TGameserverLoginProcessControllerTest, aRequestShouldStoreTheLoginDataAndConnectToTheCharactersWorld)
{
    m_Controller.requestGameserverLogin(m_Request);
    // Checked before the test runs the event loop: the login data is stored within the call
    // itself, not once the connection stands.
    EXPECT_EQ(m_pInfo->getCharacterName(), QStringLiteral("Tester"));
    EXPECT_EQ(m_pInfo->getSessionKey(), QStringLiteral("session-key-0123456789"));
    EXPECT_EQ(m_pInfo->getContentVersion(), 4242);
    EXPECT_EQ(m_Controller.getPassword(), QStringLiteral("secret"));

    ASSERT_TRUE(waitUntil([&] { return !m_Connected.isEmpty(); }));
    EXPECT_EQ(m_pSocket->peerAddress().toString(), TTestGameServer::address());
    EXPECT_EQ(m_pSocket->peerPort(), m_Server.port());
    // Being connected does not mean the server has read anything yet, so the world name gets its
    // own wait.
    ASSERT_TRUE(waitUntil([&] { return !m_Server.worldLine().isEmpty(); }));
    EXPECT_EQ(m_Server.worldLine(), QByteArray("Testworld"));

    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return !m_Disconnected.isEmpty(); }));
    EXPECT_EQ(m_Connected.size(), 1);
}

// m_Spoil damages one field of an otherwise valid request, so a refusal can be traced to that
// field. Lambdas without captures convert to this plain function pointer.
struct TRefusedRequestCase
{
    const char *m_Label;
    void (*m_Spoil)(TGameserverLoginRequestData &);
};
void PrintTo(const TRefusedRequestCase &refused, std::ostream *os)
{
    *os << refused.m_Label;
}

// The base fixture already derives from ::testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TRefusedRequestTest : public TGameserverLoginProcessControllerTest,
                            public ::testing::WithParamInterface<TRefusedRequestCase>
{
};

TEST_P(TRefusedRequestTest, shouldReportAConnectionErrorAndNotConnect)
{
    GetParam().m_Spoil(m_Request);
    m_Controller.requestGameserverLogin(m_Request);
    // Read straight after the call, so the error has to be reported synchronously and exactly
    // once.
    EXPECT_EQ(m_Errors.size(), 1);
    EXPECT_EQ(m_pSocket->state(), QAbstractSocket::UnconnectedState);
    // Gives a connection attempt time to reach the server; without it the zero count would prove
    // little.
    processEventsFor(100);
    EXPECT_EQ(m_Server.connectionCount(), 0);
    EXPECT_TRUE(m_Connected.isEmpty());
}

// The test server reads the world as a line, which a carriage return or line feed would break.
// QChar(0x20AC) is the euro sign, which Latin-1 does not contain. The last two cases repeat rules
// of gameserverUrl() on a whole request.
INSTANTIATE_TEST_SUITE_P(
    Requests, TRefusedRequestTest,
    ::testing::Values(
        TRefusedRequestCase{"carriage return in the world",
                            [](TGameserverLoginRequestData &r) { r.m_Character.m_WorldName += '\r'; }},
        TRefusedRequestCase{"line feed in the world",
                            [](TGameserverLoginRequestData &r) { r.m_Character.m_WorldName.insert(2, '\n'); }},
        TRefusedRequestCase{"world beyond Latin-1",
                            [](TGameserverLoginRequestData &r) { r.m_Character.m_WorldName += QChar(0x20AC); }},
        TRefusedRequestCase{"no port", [](TGameserverLoginRequestData &r) { r.m_Character.m_Port = 0; }},
        TRefusedRequestCase{"address with a path",
                            [](TGameserverLoginRequestData &r) { r.m_Character.m_GameserverAddress += "/x"; }}));

TEST_F(TGameserverLoginProcessControllerTest, aRefusedConnectionShouldBeReportedWithTheSocketsText)
{
    const velmo::testsupport::TClosedPort closed;
    // Stops the test early if the port is not held, as something else might then answer on it.
    ASSERT_TRUE(closed.isHeld());
    m_Request.m_Character.m_Port = closed.port();

    m_Controller.requestGameserverLogin(m_Request);
    ASSERT_TRUE(waitUntil([&] { return !m_Errors.isEmpty(); }));
    // Unlike a refused request, this error comes from the socket and arrives through the event
    // loop, hence the wait above.
    EXPECT_EQ(m_Errors.at(0).at(0).toString(), QStringLiteral("Connection refused"));
    EXPECT_TRUE(m_Connected.isEmpty());
}

} // namespace
