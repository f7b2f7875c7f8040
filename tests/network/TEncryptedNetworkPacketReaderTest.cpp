/*
 * Checks how the reader turns framed bytes from a socket into messages. Tests build frames with
 * frameOf, deliver them whole or in pieces with receive, and call pump, which drives the reader's
 * steps in the required order: header, completeness check, packet. Each finished packet is written
 * to m_pMessages, whose readyRead handler collects it in m_Delivered. Bad lengths, checksums and
 * ciphertexts must come out of pump as exceptions, with nothing delivered.
 */
#include <gtest/gtest.h>
#include <QtEndian>
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TInvalidAdler32ChecksumException.h"
#include "network/TInvalidPacketLengthException.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "NetworkFrames.h"
#include "TFakeEncryptionState.h"

using namespace velmo::network;
using velmo::network::test::frameOf;
using velmo::network::test::TFakeEncryptionState;

namespace {

/// The socket's receive buffer is an appendable stream, so a test can deliver bytes in pieces.
class TEncryptedNetworkPacketReaderTest : public ::testing::Test
{
protected:
    TEncryptedNetworkPacketReaderTest()
    {
        // Emptying the stream on every signal keeps messages apart: without it, a later entry
        // could contain earlier bytes again. An empty message still adds an entry.
        QObject::connect(m_pMessages.get(), &QIODevice::readyRead, m_pMessages.get(), [this] {
            m_Delivered.append(m_pMessages->readAllBytes());
            m_pMessages->discardReadBytes();
        });
    }

    void receive(const QByteArray &bytes) { m_pSocket->appendMessage(bytes); }

    /// What the network pump does with every ready-read.
    void pump()
    {
        // Reading a packet clears the header state, so the next round starts on the next frame.
        // The loop ends when bytes run out or the reader throws. With fewer than six bytes the
        // header stays unread, and a later pump tries again.
        for (;;) {
            if (!m_Reader.isHeaderRead()) {
                m_Reader.readHeader();
            }
            if (!m_Reader.isPacketComplete()) {
                return;
            }
            m_Reader.readEncryptedPacket();
        }
    }

    std::shared_ptr<TUnencryptedRawMessageStream> m_pSocket = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<TFakeEncryptionState> m_pState = std::make_shared<TFakeEncryptionState>();
    std::shared_ptr<TUnencryptedRawMessageStream> m_pMessages = std::make_shared<TUnencryptedRawMessageStream>();
    TEncryptedNetworkPacketReader m_Reader{
        std::make_shared<velmo::shared::TIODeviceReader>(m_pSocket, QDataStream::LittleEndian),
        std::make_shared<velmo::shared::THashHelper>(), m_pState, m_pMessages};
    QList<QByteArray> m_Delivered; ///< One entry per readyRead.
};

struct TPayloadCase
{
    const char *m_Label;
    const char *m_PayloadHex;
    const char *m_MessageHex;
};
void PrintTo(const TPayloadCase &payload, std::ostream *os)
{
    *os << payload.m_Label;
}

class TEncryptedNetworkPacketReaderPayloadTest : public TEncryptedNetworkPacketReaderTest,
                                                 public ::testing::WithParamInterface<TPayloadCase>
{
};

TEST_P(TEncryptedNetworkPacketReaderPayloadTest, shouldDeliverTheMessageBehindTheInnerLength)
{
    receive(frameOf(QByteArray::fromHex(GetParam().m_PayloadHex)));
    pump();
    ASSERT_EQ(m_Delivered.size(), 1);
    EXPECT_EQ(m_Delivered.front().toHex(), GetParam().m_MessageHex);
    EXPECT_FALSE(m_Reader.isHeaderRead());
    EXPECT_EQ(m_pSocket->bytesAvailable(), 0);
}

// The first two payload bytes are the inner length, little-endian: 0300 means 3, so dd is dropped.
// If the length promises more than is there, the rest is delivered as it is; a payload too short
// for the length field gives an empty message, not an error.
INSTANTIATE_TEST_SUITE_P(
    Unencrypted, TEncryptedNetworkPacketReaderPayloadTest,
    ::testing::Values(TPayloadCase{"trailing_bytes_ignored", "0300aabbccdd", "aabbcc"},
                      TPayloadCase{"exact", "0200aabb", "aabb"}, TPayloadCase{"empty_payload_still_signals", "", ""},
                      TPayloadCase{"payload_shorter_than_inner_length_field", "05", ""},
                      TPayloadCase{"inner_length_beyond_data_gives_what_is_there", "0500aabb", "aabb"},
                      TPayloadCase{"zero_inner_length", "0000aa", ""}));

TEST_F(TEncryptedNetworkPacketReaderTest, shouldDecryptOnceDecryptionIsOn)
{
    m_pState->m_DecryptionEnabled = true;
    // Encryption comes before framing, so the checksum covers the ciphertext. The inner length 3
    // is encrypted too and can only be applied after decryption.
    receive(frameOf(m_pState->m_pXtea->encryptXtea(QByteArray::fromHex("0300aabbcc"))));
    pump();
    ASSERT_EQ(m_Delivered.size(), 1);
    EXPECT_EQ(m_Delivered.front().toHex(), "aabbcc");
}

TEST_F(TEncryptedNetworkPacketReaderTest, aFrameInPiecesShouldBeDeliveredOnceWhenItsLastByteArrives)
{
    const QByteArray frame = frameOf(QByteArray::fromHex("0300aabbcc"));
    for (int i = 0; i < frame.size(); ++i) {
        ASSERT_TRUE(m_Delivered.isEmpty()) << "delivered after " << i << " bytes";
        receive(frame.mid(i, 1));
        pump();
        // The header is complete with the sixth byte, at i = 5. The frame has 6 + 5 = 11 bytes,
        // and the last one, at i = 10, delivers the packet and clears the header state again.
        EXPECT_EQ(m_Reader.isHeaderRead(), i >= 5 && i < frame.size() - 1) << i;
    }
    ASSERT_EQ(m_Delivered.size(), 1);
    EXPECT_EQ(m_Delivered.front().toHex(), "aabbcc");
}

TEST_F(TEncryptedNetworkPacketReaderTest, framesInOneReadShouldAllBeDeliveredInOrderAndAPartialOneWait)
{
    const QByteArray third = frameOf(QByteArray::fromHex("0100cc"));
    // The third frame has nine bytes; seven are its header and one byte of payload, so it must
    // wait.
    receive(frameOf(QByteArray::fromHex("0100aa")) + frameOf(QByteArray::fromHex("0100bb")) + third.left(7));
    pump();
    EXPECT_EQ(m_Delivered, (QList<QByteArray>{"\xaa", "\xbb"}));
    receive(third.mid(7));
    pump();
    EXPECT_EQ(m_Delivered.size(), 3);
}

TEST_F(TEncryptedNetworkPacketReaderTest, aChecksumMismatchShouldRaiseAndDeliverNothing)
{
    QByteArray frame = frameOf(QByteArray::fromHex("0300aabbcc"));
    // Changes the last payload byte from cc to 00 after the checksum was computed.
    frame[frame.size() - 1] = '\x00';
    receive(frame);
    try {
        pump();
        FAIL() << "no exception";
    } catch (const TInvalidAdler32ChecksumException &error) {
        EXPECT_STREQ(error.what(), "Invalid Adler32 Checksum");
    }
    EXPECT_TRUE(m_Delivered.isEmpty());
}

TEST_F(TEncryptedNetworkPacketReaderTest, aLengthFieldBelowTheChecksumSizeShouldBeAProtocolError)
{
    // The length includes the four checksum bytes, so anything below 4 would mean a negative
    // payload size. One reader serves all three values, so each refusal must leave it ready for a
    // new header.
    for (const quint16 length : {0, 1, 3}) {
        QByteArray header(6, '\0');
        qToLittleEndian<quint16>(length, header.data());
        receive(header);
        EXPECT_THROW(pump(), TInvalidPacketLengthException) << length;
        EXPECT_FALSE(m_Reader.isHeaderRead());
        EXPECT_TRUE(m_Delivered.isEmpty());
    }
}

TEST_F(TEncryptedNetworkPacketReaderTest, aCiphertextOfPartialBlocksShouldRaiseTheDecryptionError)
{
    m_pState->m_DecryptionEnabled = true;
    // The checksum matches, so the error can only come from decryption: XTEA works on blocks of 8
    // bytes and this payload has 5.
    receive(frameOf(QByteArray::fromHex("0300aabbcc")));
    try {
        pump();
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
    }
    EXPECT_TRUE(m_Delivered.isEmpty());
}

TEST_F(TEncryptedNetworkPacketReaderTest, readEncryptedPacketShouldRefuseAnIncompleteFrame)
{
    // FAIL returns only from this lambda, so the test goes on to its later checks.
    const auto expectNotReady = [this] {
        try {
            m_Reader.readEncryptedPacket();
            FAIL() << "read an incomplete frame";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Packet is not ready");
        }
    };
    expectNotReady();
    // Eight bytes are the whole header and 2 of 5 payload bytes. The refused read must keep the
    // header, or the rest of the frame could no longer be matched to it.
    receive(frameOf(QByteArray::fromHex("0300aabbcc")).left(8));
    m_Reader.readHeader();
    expectNotReady();
    EXPECT_TRUE(m_Reader.isHeaderRead());
    EXPECT_EQ(m_Reader.getHeader().m_Length, 9);
    EXPECT_EQ(m_Reader.getHeader().m_PayloadLength, 5);
}

} // namespace
