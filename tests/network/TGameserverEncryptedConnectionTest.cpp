/*
 * Runs the game server connection over a real loopback TCP socket against a small recording
 * server. The server side collects the bytes that arrive, while signal spies or a connected
 * handler watch the client side. Everything happens in one thread, so each test has to run the
 * event loop, through waitUntil or processEventsFor, before it can see a result.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include "network/TGameserverEncryptedConnection.h"
#include "support/TEventLoop.h"

using namespace velmo::network;
using velmo::testsupport::processEventsFor;
using velmo::testsupport::waitUntil;

namespace {

/// Accepts connections on 127.0.0.1 and keeps every byte the last client sent.
class TRecordingServer
{
public:
    TRecordingServer()
    {
        // Port 0 lets the system choose a free port, which the tests then read with serverPort().
        m_Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] {
            m_pClient = m_Server.nextPendingConnection();
            QObject::connect(m_pClient, &QIODevice::readyRead, &m_Server,
                             [this] { m_Received += m_pClient->readAll(); });
        });
    }

    QTcpServer m_Server;
    // Null until the event loop has accepted a client, so tests wait for it before use. The
    // QTcpServer owns the socket.
    QTcpSocket *m_pClient = nullptr;
    QByteArray m_Received;
};

class TGameserverEncryptedConnectionTest : public ::testing::Test
{
protected:
    void connectTo(quint16 port) { m_pSocket->connectToHost(QHostAddress::LocalHost, port); }

    TRecordingServer m_Server;
    // Shared with the connection below, so that tests can start the connect and inspect the
    // socket's state and unread bytes themselves.
    std::shared_ptr<QTcpSocket> m_pSocket = std::make_shared<QTcpSocket>();
    TGameserverEncryptedConnection m_Connection{m_pSocket};
};

TEST_F(TGameserverEncryptedConnectionTest, theWorldLineShouldGoOutFirstAndOnceInLatin1BeforeConnectedIsHeard)
{
    m_Connection.setWorldName(QStringLiteral("Café Ñorte"));
    QVariant lowDelay;
    QVariant keepAlive;
    // A receiver of connected that sends at once must still come after the world line.
    QObject::connect(&m_Connection, &TGameserverEncryptedConnection::connected, &m_Connection, [&] {
        // Read inside the handler to show that both options are already set when connected is
        // emitted.
        lowDelay = m_pSocket->socketOption(QAbstractSocket::LowDelayOption);
        keepAlive = m_pSocket->socketOption(QAbstractSocket::KeepAliveOption);
        m_pSocket->write("X");
    });
    connectTo(m_Server.m_Server.serverPort());

    // Ten characters at one byte each in Latin-1, the line feed and the X make 12 bytes. In UTF-8
    // the two accented letters would take two bytes each.
    ASSERT_TRUE(waitUntil([&] { return m_Server.m_Received.size() >= 12; }));
    // Leaves time for a world line sent twice to arrive and spoil the comparison.
    processEventsFor(50);
    EXPECT_EQ(m_Server.m_Received, QByteArray("Caf\xe9 \xd1orte\nX"));
    EXPECT_EQ(lowDelay.toInt(), 1);
    EXPECT_EQ(keepAlive.toInt(), 0);
}

class TUnsendableWorldNameTest : public TGameserverEncryptedConnectionTest,
                                 public ::testing::WithParamInterface<QString>
{
};

TEST_P(TUnsendableWorldNameTest, shouldAbandonTheConnectionWithoutSendingAByte)
{
    EXPECT_FALSE(TGameserverEncryptedConnection::isSendableWorldName(GetParam()));
    // Setting such a name reports nothing yet; the refusal is heard as an error only after the
    // connect below.
    m_Connection.setWorldName(GetParam());
    QSignalSpy connected(&m_Connection, &TGameserverEncryptedConnection::connected);
    QSignalSpy errors(&m_Connection, &TGameserverEncryptedConnection::error);
    connectTo(m_Server.m_Server.serverPort());

    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    // A second error or a stray byte would turn up during this time.
    processEventsFor(50);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(connected.isEmpty());
    EXPECT_EQ(m_pSocket->state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(m_Server.m_Received.isEmpty());
}

// A carriage return, a line feed that would end the world line early, and the euro sign, which
// Latin-1 does not contain.
INSTANTIATE_TEST_SUITE_P(Names, TUnsendableWorldNameTest,
                         ::testing::Values(QStringLiteral("Welt\r"), QStringLiteral("We\nlt"),
                                           QStringLiteral("Welt\u20ac")));

TEST(TGameserverEncryptedConnectionNameTest, everyLatin1NameWithoutLineBreaksShouldBeSendable)
{
    // Covers the empty name, U+00FF as the last Latin-1 character, and a tab, which is a control
    // character but no line break.
    for (const QString &name : {QString(), QStringLiteral("Antica"), QStringLiteral("\u00ffber \u00e9t\u00e9\t!")}) {
        EXPECT_TRUE(TGameserverEncryptedConnection::isSendableWorldName(name)) << name.toStdString();
    }
}

TEST_F(TGameserverEncryptedConnectionTest, socketErrorsAndTheEndOfTheConnectionShouldBeReported)
{
    QSignalSpy errors(&m_Connection, &TGameserverEncryptedConnection::error);
    QSignalSpy disconnected(&m_Connection, &TGameserverEncryptedConnection::disconnected);
    connectTo(m_Server.m_Server.serverPort());
    ASSERT_TRUE(waitUntil([&] { return m_Server.m_pClient != nullptr; }));

    m_Server.m_pClient->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    // Asserted rather than expected, because the next line reads the first entry. The remote close
    // counts as a socket error and is reported along with disconnected.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("The remote host closed the connection"));
}

TEST_F(TGameserverEncryptedConnectionTest, readyReadShouldFollowTheSocket)
{
    QSignalSpy readyRead(&m_Connection, &TGameserverEncryptedConnection::readyRead);
    connectTo(m_Server.m_Server.serverPort());
    ASSERT_TRUE(waitUntil([&] { return m_Server.m_pClient != nullptr; }));
    m_Server.m_pClient->write("frame");
    ASSERT_TRUE(waitUntil([&] { return !readyRead.isEmpty(); }));
    // The connection passes on the signal without reading, so the bytes are still in the socket
    // for whoever handles it.
    EXPECT_EQ(m_pSocket->readAll(), QByteArray("frame"));
}

} // namespace
