/*
 * Feeds frames, whole, split or broken, to the processor that pumps packets from the socket buffer
 * into a message stream. Bytes enter through receive, a processing call lets the packet reader
 * take off complete frames, and the stream's readyRead signal records each message in a list. The
 * fake encryption state keeps its defaults, so payloads are read in the clear.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpSocket>
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TGameserverEncryptedConnection.h"
#include "network/TGameserverEncryptedNetworkDataProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "NetworkFrames.h"
#include "TFakeEncryptionState.h"

using namespace velmo::network;
using velmo::network::test::frameOf;

namespace {

/// A payload as the server sends it in the clear: inner length, then the message data.
QByteArray clearPayload(const QByteArray &data)
{
    // Two zero bytes for the little-endian inner length. Only the low one is filled in, so data
    // must stay below 256 bytes; "def" becomes 03 00 64 65 66.
    QByteArray payload(2, '\0');
    payload[0] = static_cast<char>(data.size());
    return payload + data;
}

class TGameserverEncryptedNetworkDataProcessorTest : public ::testing::Test
{
protected:
    TGameserverEncryptedNetworkDataProcessorTest()
    {
        // Emptying the stream at each signal keeps the messages apart, so the list shows how many
        // were delivered and not just their joined bytes.
        QObject::connect(m_pMessages.get(), &QIODevice::readyRead, m_pMessages.get(), [this] {
            m_Delivered.append(m_pMessages->readAllBytes());
            m_pMessages->discardReadBytes();
        });
    }

    void receive(const QByteArray &bytes) { m_pSocket->appendMessage(bytes); }

    /// The socket's receive buffer, appendable so that bytes can arrive in pieces.
    std::shared_ptr<TUnencryptedRawMessageStream> m_pSocket = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<TUnencryptedRawMessageStream> m_pMessages = std::make_shared<TUnencryptedRawMessageStream>();
    // Has to come after both streams, which its reader is built from.
    TGameserverEncryptedNetworkDataProcessor m_Pump{std::make_shared<TEncryptedNetworkPacketReader>(
        std::make_shared<velmo::shared::TIODeviceReader>(m_pSocket, QDataStream::LittleEndian),
        std::make_shared<velmo::shared::THashHelper>(), std::make_shared<test::TFakeEncryptionState>(), m_pMessages)};
    QList<QByteArray> m_Delivered;
};

TEST_F(TGameserverEncryptedNetworkDataProcessorTest, oneCallShouldDeliverEveryCompleteFrameAndLeaveAHalfOneWaiting)
{
    const QByteArray third = frameOf(clearPayload("def"));
    // The third frame is 2 + 4 + 5 = 11 bytes long. Its first 7 cover length, checksum and one
    // payload byte, so the header is there but the frame is not complete.
    receive(frameOf(clearPayload("a")) + frameOf(clearPayload("bc")) + third.left(7));
    m_Pump.processIncomingPackets();
    EXPECT_EQ(m_Delivered, (QList<QByteArray>{"a", "bc"}));

    // The last four bytes complete the frame. It can be delivered only if the first call left its
    // beginning intact.
    receive(third.mid(7));
    m_Pump.processIncomingPackets();
    EXPECT_EQ(m_Delivered, (QList<QByteArray>{"a", "bc", "def"}));
    EXPECT_EQ(m_pSocket->bytesAvailable(), 0);
}

struct TBadFrameCase
{
    const char *m_Label;
    QByteArray m_Bytes;
    // The exact text expected as the argument of the connection's error signal.
    QString m_Reason;
};
void PrintTo(const TBadFrameCase &badFrame, std::ostream *os)
{
    *os << badFrame.m_Label;
}

class TPumpBadFrameTest : public TGameserverEncryptedNetworkDataProcessorTest,
                          public ::testing::WithParamInterface<TBadFrameCase>
{
};

TEST_P(TPumpBadFrameTest, aBadFrameShouldAbandonTheConnectionOnceAndEndThePumping)
{
    // The socket is never connected; the connection serves only to receive the abandonment and
    // report it as an error.
    TGameserverEncryptedConnection connection(std::make_shared<QTcpSocket>());
    QSignalSpy errors(&connection, &TGameserverEncryptedConnection::error);
    // The valid frame in front shows that messages before the bad one are still delivered.
    receive(frameOf(clearPayload("ok")) + GetParam().m_Bytes);

    EXPECT_FALSE(m_Pump.processIncomingPacketsOrAbandon(connection));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), GetParam().m_Reason);
    EXPECT_EQ(m_Delivered, QList<QByteArray>{"ok"});

    // What follows a bad frame is not read as frames again, also by a later frame step.
    receive(frameOf(clearPayload("later")));
    EXPECT_FALSE(m_Pump.processIncomingPacketsOrAbandon(connection));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(m_Delivered, QList<QByteArray>{"ok"});
}

QByteArray withWrongChecksum(QByteArray frame)
{
    // Byte 2 is the first checksum byte, behind the two length bytes. Flipping one bit there
    // leaves the length right, so the frame counts as complete and fails on its checksum alone.
    // The frame is taken by value, so the caller's copy stays as it was.
    frame[2] = static_cast<char>(frame[2] ^ 1);
    return frame;
}

// The second case declares a length of 2, which cannot even hold the four checksum bytes. It is
// refused for that length, not kept waiting for more data.
INSTANTIATE_TEST_SUITE_P(Frames, TPumpBadFrameTest,
                         ::testing::Values(TBadFrameCase{"checksum", withWrongChecksum(frameOf(clearPayload("x"))),
                                                         QStringLiteral("Invalid Adler32 Checksum")},
                                           TBadFrameCase{"length below the checksum size",
                                                         QByteArray::fromHex("020001000000"),
                                                         QStringLiteral("Invalid packet length 2")}));

} // namespace
