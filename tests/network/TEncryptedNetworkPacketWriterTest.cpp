/*
 * Drives the packet writer against an in-memory QBuffer and checks the bytes it leaves there. A
 * message goes into the outgoing buffer, the writer takes it out and puts one frame on the socket:
 * a two-byte little-endian length, a four-byte Adler-32 checksum, then the payload. The tests cut
 * the socket bytes back into frames and decrypt them with the XTEA helper of the shared fake
 * state, or hand them to the packet reader. That state also holds the encryption switches, so a
 * test sets them before sending and reads them afterwards.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QtEndian>
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "TFakeEncryptionState.h"
#include "support/TLogCapture.h"

using namespace velmo::network;
using velmo::network::test::TFakeEncryptionState;

namespace {

class TEncryptedNetworkPacketWriterTest : public ::testing::Test
{
protected:
    TEncryptedNetworkPacketWriterTest() { m_pSocket->open(QIODevice::ReadWrite); }

    /// Leaves message in the outgoing buffer as the translator does, then sends it.
    void send(const QByteArray &message)
    {
        m_pOutgoing->write(message);
        m_Writer.writeEncryptedPacket();
    }

    /// The frames written so far, taken off the socket.
    QList<QByteArray> takeFrames()
    {
        QList<QByteArray> frames;
        QByteArray bytes = m_pSocket->data();
        while (bytes.size() >= 2) {
            // The length field counts checksum and payload but not its own two bytes, so 05 00
            // means a frame of 2 + 5 = 7 bytes.
            const int length = 2 + qFromLittleEndian<quint16>(bytes.constData());
            frames.append(bytes.left(length));
            bytes.remove(0, length);
        }
        // Clearing the array does not move the device position. Without the seek the next frame
        // would be written at the old offset instead of at the start.
        m_pSocket->buffer().clear();
        m_pSocket->seek(0);
        return frames;
    }

    // Skips the length and checksum (2 + 4 bytes). The result still begins with the inner length
    // and ends with the padding.
    QByteArray decryptedPayload(const QByteArray &frame) const { return m_pState->m_pXtea->decryptXtea(frame.mid(6)); }

    std::shared_ptr<QBuffer> m_pSocket = std::make_shared<QBuffer>();
    std::shared_ptr<TFakeEncryptionState> m_pState = std::make_shared<TFakeEncryptionState>();
    std::shared_ptr<velmo::shared::THashHelper> m_pHash = std::make_shared<velmo::shared::THashHelper>();
    std::shared_ptr<TUnencryptedRawMessageStream> m_pOutgoing = std::make_shared<TUnencryptedRawMessageStream>();
    // Built from the four members above, so it must stay declared after them: members are
    // initialised in declaration order.
    TEncryptedNetworkPacketWriter m_Writer{
        std::make_shared<velmo::shared::TIODeviceWriter>(m_pSocket, QDataStream::LittleEndian), m_pHash, m_pState,
        m_pOutgoing};
};

TEST_F(TEncryptedNetworkPacketWriterTest, anUnencryptedFrameShouldCarryTheMessageAlone)
{
    send("\x69");
    send("abc");
    // Length 5 is 4 checksum bytes plus the single byte 69. Both Adler-32 sums of that byte are 1
    // + 0x69 = 0x6a, which gives 6a 00 6a 00 in little-endian order.
    EXPECT_EQ(takeFrames(),
              (QList<QByteArray>{QByteArray::fromHex("05006a006a0069"), QByteArray::fromHex("070027014d02616263")}));
    EXPECT_EQ(m_pOutgoing->size(), 0);
    EXPECT_FALSE(m_pState->m_EncryptionEnabled);
}

TEST_F(TEncryptedNetworkPacketWriterTest, aMessageAfterTheConnectionClosedShouldBeDroppedQuietly)
{
    // A controller that closes its dialog as the session goes still sends its goodbye.
    m_pSocket->close();
    velmo::testsupport::TLogCapture log;
    send("\x69");
    EXPECT_EQ(log.warnings(), QStringList());
    // The dropped message has to leave the buffer too, or it would go out together with the next
    // one.
    EXPECT_EQ(m_pOutgoing->size(), 0);

    m_pSocket->open(QIODevice::ReadWrite);
    send("abc");
    EXPECT_EQ(takeFrames(), QList<QByteArray>{QByteArray::fromHex("070027014d02616263")});
}

TEST_F(TEncryptedNetworkPacketWriterTest, armingShouldSendTheNextFrameInTheClearAndEncryptEveryLaterOne)
{
    // The test sets the field directly. Turning encryption on is then the writer's part, through
    // setEncryptionEnabled, once the clear frame has been written.
    m_pState->m_EncryptionArmed = true;
    const QByteArray login = QByteArray::fromHex("0a0102");
    send(login);
    EXPECT_TRUE(m_pState->m_EncryptionEnabled);
    send("\x69");
    send("\x69");
    const QList<QByteArray> frames = takeFrames();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0].mid(6), login);
    for (const QByteArray &frame : frames.mid(1)) {
        // The inner length (2), the message (1) and five padding bytes fill one XTEA block of 8,
        // so the length field reads 4 + 8 = 12.
        ASSERT_EQ(frame.size(), 2 + 4 + 8);
        EXPECT_EQ(qFromLittleEndian<quint16>(frame.constData()), 12);
        // The checksum covers the encrypted bytes, so it can be verified without the key.
        EXPECT_TRUE(m_pHash->verifyAdler32(frame.mid(2, 4), frame.mid(6), QDataStream::LittleEndian));
        EXPECT_EQ(decryptedPayload(frame).left(3).toHex(), "010069");
    }
    EXPECT_NE(frames[1], frames[2]) << "the padding is random";
}

TEST_F(TEncryptedNetworkPacketWriterTest, anEncryptedPayloadShouldHoldTheInnerLengthMessageAndPaddingToEightBytes)
{
    m_pState->m_EncryptionEnabled = true;
    const QByteArray data("0123456789abcdefghi");
    for (int size = 0; size <= data.size(); ++size) {
        send(data.left(size));
        const QList<QByteArray> frames = takeFrames();
        ASSERT_EQ(frames.size(), 1);
        const QByteArray payload = frames.front().mid(6);
        // Rounds inner length plus message up to whole blocks: size 6 gives 15 / 8 * 8 = 8, size 7
        // gives 16 / 8 * 8 = 16. An empty message still takes one block.
        EXPECT_EQ(payload.size(), (2 + size + 7) / 8 * 8) << size;
        const QByteArray plain = decryptedPayload(frames.front());
        EXPECT_EQ(qFromLittleEndian<quint16>(plain.constData()), size);
        EXPECT_EQ(plain.mid(2, size), data.left(size));
    }
}

struct TLimitCase
{
    const char *m_Label;
    bool m_Encrypted;
    int m_MessageSize;
    int m_FrameLength; ///< The length field, 0 when the message is refused.
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its label instead
// of dumping its bytes.
void PrintTo(const TLimitCase &limit, std::ostream *os)
{
    *os << limit.m_Label;
}

class TEncryptedNetworkPacketWriterLimitTest : public TEncryptedNetworkPacketWriterTest,
                                               public ::testing::WithParamInterface<TLimitCase>
{
};

TEST_P(TEncryptedNetworkPacketWriterLimitTest, aFrameBeyondTheLengthFieldShouldBeRefusedNotTruncated)
{
    m_pState->m_EncryptionEnabled = GetParam().m_Encrypted;
    // The clear cases are armed as well, so that a refused frame can be shown to leave encryption
    // off.
    m_pState->m_EncryptionArmed = !GetParam().m_Encrypted;
    // Written directly rather than through send, so that the expected exception comes from the
    // writer call alone.
    m_pOutgoing->write(QByteArray(GetParam().m_MessageSize, 'm'));
    if (GetParam().m_FrameLength > 0) {
        m_Writer.writeEncryptedPacket();
        const QList<QByteArray> frames = takeFrames();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(frames.front().constData()), GetParam().m_FrameLength);
        EXPECT_EQ(frames.front().size(), 2 + GetParam().m_FrameLength);
    } else {
        EXPECT_THROW(m_Writer.writeEncryptedPacket(), std::length_error);
        EXPECT_EQ(m_pSocket->size(), 0);
        EXPECT_EQ(m_pState->m_EncryptionEnabled, GetParam().m_Encrypted) << "arming must wait for a sent frame";
    }
    EXPECT_EQ(m_pOutgoing->size(), 0) << "the next message must not be glued to this one";
}

// In the clear the field holds 4 + 65531 = 65535, the largest 16-bit value. Encrypted, 2 + 65526 =
// 65528 is already a multiple of 8 and gives 65532; one byte more pads to 65536, and with the
// checksum that no longer fits.
INSTANTIATE_TEST_SUITE_P(FrameLength, TEncryptedNetworkPacketWriterLimitTest,
                         ::testing::Values(TLimitCase{"clear_largest", false, 65531, 65535},
                                           TLimitCase{"clear_one_more", false, 65532, 0},
                                           TLimitCase{"encrypted_largest", true, 65526, 65532},
                                           TLimitCase{"encrypted_one_more", true, 65527, 0}));

TEST_F(TEncryptedNetworkPacketWriterTest, encryptedFramesShouldBeReadBackByThePacketReader)
{
    m_pState->m_EncryptionEnabled = true;
    m_pState->m_DecryptionEnabled = true;
    auto messages = std::make_shared<TUnencryptedRawMessageStream>();
    TEncryptedNetworkPacketReader reader(
        std::make_shared<velmo::shared::TIODeviceReader>(m_pSocket, QDataStream::LittleEndian), m_pHash, m_pState,
        messages);
    // 300 bytes need the high byte of the inner length, and the empty message checks that a frame
    // of nothing but inner length and padding reads back as no data.
    const QList<QByteArray> sent{"\x0f", QByteArray(300, 'x'), QByteArray(), "talk"};
    for (const QByteArray &message : sent) {
        send(message);
    }
    // Writer and reader share one device position, which stands behind the last frame after the
    // writing.
    m_pSocket->seek(0);
    for (int i = 0; i < sent.size(); ++i) {
        // The header has to be read before its packet, one pair of calls for each frame.
        reader.readHeader();
        reader.readEncryptedPacket();
    }
    EXPECT_EQ(messages->readAllBytes(), sent.join());
}

} // namespace
