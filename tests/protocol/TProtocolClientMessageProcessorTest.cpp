/*
 * Runs client messages through the real chain from the queue to the socket, with a QBuffer as the
 * socket. A send slot makes the queue hand on the envelope, the processor has it translated into
 * the outgoing stream, and the packet writer frames that stream's content onto the socket. The
 * translator and the packet writer share the one outgoing stream, so bytes left by a failed
 * message could slip into the next frame.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QBuffer>
#include "shared/ByteOrderHelpers.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "network/IPacketEncryptionState.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolWriter.h"
#include "support/TLogCapture.h"
#include "support/TWire.h"

using namespace velmo;
using namespace velmo::protocol;
using velmo::testsupport::TWire;

namespace {

/// Encryption stays off, so that the frames on the socket can be read as they are.
class TClearText : public network::IPacketEncryptionState
{
public:
    bool isDecryptionEnabled() const override { return false; }
    bool isEncryptionEnabled() const override { return false; }
    void setEncryptionEnabled(bool) override {}
    bool isEncryptionArmed() const override { return false; }
    // There is no helper to give, which holds only as long as both directions report encryption as
    // off.
    std::shared_ptr<shared::TXteaHelper> getXteaHelper() const override { return nullptr; }
};

QByteArray clearFrame(const QByteArray &message)
{
    // The length counts the four checksum bytes and the message, but not itself. For the single
    // byte 29 the length is 5 and the Adler-32 sum is 0x001E001E.
    const quint32 adler = shared::readBigEndianUInt32(shared::THashHelper().computeAdler32(message));
    return TWire().u16(static_cast<quint64>(4 + message.size())).u32(adler).bytes(message);
}

class TProtocolClientMessageProcessorTest : public ::testing::Test
{
protected:
    TProtocolClientMessageProcessorTest() { m_pSocket->open(QIODevice::WriteOnly); }

    // The members below must stay in this order: the processor's initializer uses the socket, the
    // stream and the queue, which therefore have to be constructed before it.
    std::shared_ptr<QBuffer> m_pSocket = std::make_shared<QBuffer>();
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pOutgoing =
        std::make_shared<network::TUnencryptedRawMessageStream>();
    // A null configuration means no lag, so the tests need no event loop.
    std::shared_ptr<TProtocolMessageQueue> m_pQueue = std::make_shared<TProtocolMessageQueue>(nullptr);
    TProtocolClientMessageProcessor m_Processor{
        std::make_shared<TProtobufClientMessageTranslator>(
            std::make_shared<TProtocolWriter>(
                std::make_shared<shared::TIODeviceWriter>(m_pOutgoing, QDataStream::LittleEndian)),
            std::make_shared<shared::TRsaHelper>(), std::make_shared<TProtobufObjectPositionHelper>()),
        m_pQueue,
        std::make_shared<network::TEncryptedNetworkPacketWriter>(
            std::make_shared<shared::TIODeviceWriter>(m_pSocket, QDataStream::LittleEndian),
            std::make_shared<shared::THashHelper>(), std::make_shared<TClearText>(), m_pOutgoing)};
};

TEST_F(TProtocolClientMessageProcessorTest, aSentMessageShouldBeOnTheWireWhenTheSendSlotReturns)
{
    m_pQueue->sendPing(protobuf::protocol::GameclientMessagePing());
    EXPECT_EQ(m_pSocket->data(), clearFrame(QByteArray(1, 29)));
}

TEST_F(TProtocolClientMessageProcessorTest, aMessageThatCannotBeWrittenShouldLeaveNothingForTheNextFrame)
{
    testsupport::TLogCapture log;
    protobuf::protocol::GameclientMessageTalk talk;
    // 70000 is beyond the 65535 that a two-byte text length can express.
    talk.set_text(std::string(70000, 'a'));
    m_pQueue->sendTalkMessage(talk);
    EXPECT_TRUE(m_pSocket->data().isEmpty());
    EXPECT_EQ(log.criticals().size(), 1);

    m_pQueue->sendPing(protobuf::protocol::GameclientMessagePing());
    // The socket was still empty, so its whole content must be this one clean frame. Any remnant
    // of the talk message would change the length and the checksum.
    EXPECT_EQ(m_pSocket->data(), clearFrame(QByteArray(1, 29)));
}

} // namespace
