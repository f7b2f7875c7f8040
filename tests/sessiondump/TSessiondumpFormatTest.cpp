#include <functional>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include "SessiondumpTestSupport.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondump {
namespace {

using sessiondumpwriter::TSessiondumpWriter;
using sessiondumpwriter::TSessiondumpWriterMetadata;
using test::creatureHealth;
using test::TReplayChain;

QByteArray withByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

/// A dump with one packet holding one message, written by hand around the given message bytes.
QByteArray oneMessageDump(char kind, const QByteArray &message)
{
    return test::dumpHeader() +
           TSessiondumpWriter::encodePacket(100, 1, TSessiondumpWriter::encodeMessage(kind, message));
}

TEST(TSessiondumpMetadataTest, readsTheHeaderAsWritten)
{
    TSessiondumpWriterMetadata written;
    written.m_Value1 = 7;
    written.m_Value2 = 2;
    written.m_Value3 = 9;
    written.m_Value4 = 0x12345678;
    written.m_Value5 = 1;
    written.m_Timestamp = test::DumpStartSeconds;
    written.m_WorldName = QByteArrayLiteral("Sch\xf6nwald");
    written.m_Value6 = 42;
    written.m_Text = QByteArrayLiteral("recorded for a test");
    TReplayChain chain(TSessiondumpWriter(written).data());

    const TSessiondumpMetadata metadata = chain.processor().getMetadata();
    EXPECT_TRUE(metadata.m_IsRead);
    EXPECT_EQ(metadata.m_HeaderLength, TSessiondumpWriter(written).headerSize() - 5);
    EXPECT_EQ(metadata.m_Value1, 7);
    EXPECT_EQ(metadata.m_Value2, 2);
    EXPECT_EQ(metadata.m_Value3, 9);
    EXPECT_EQ(metadata.m_Value4, 0x12345678u);
    EXPECT_EQ(metadata.m_Value5, 1);
    EXPECT_EQ(metadata.m_Timestamp.toSecsSinceEpoch(), test::DumpStartSeconds);
    EXPECT_EQ(metadata.m_WorldName, QStringLiteral("Schönwald"));
    EXPECT_EQ(metadata.m_Value6, 42u);
    EXPECT_EQ(metadata.m_Text, QStringLiteral("recorded for a test"));
    EXPECT_EQ(chain.position(), chain.size());
}

TEST(TSessiondumpMetadataTest, outOfRangeValuesReadAsUnknown)
{
    struct TCase
    {
        quint16 m_Value2;
        quint16 m_Expected2;
        quint8 m_Value5;
        quint8 m_Expected5;
    };
    for (const TCase &c : {TCase{0, 65535, 0, 0}, TCase{1, 1, 2, 2}, TCase{3, 3, 3, 255}, TCase{4, 65535, 200, 255}}) {
        TSessiondumpWriterMetadata written;
        written.m_Value2 = c.m_Value2;
        written.m_Value5 = c.m_Value5;
        TReplayChain chain(TSessiondumpWriter(written).data());
        const TSessiondumpMetadata metadata = chain.processor().getMetadata();
        EXPECT_EQ(metadata.m_Value2, c.m_Expected2) << "value2 " << c.m_Value2;
        EXPECT_EQ(metadata.m_Value5, c.m_Expected5) << "value5 " << int(c.m_Value5);
    }
}

TEST(TSessiondumpMetadataTest, zeroHeaderLengthLeavesTheMetadataUnreadAndPlaysNothing)
{
    const QByteArray packets =
        TSessiondumpWriter::encodePacket(0, 1, TSessiondumpWriter::encodeMessage('m', creatureHealth(1)));
    TReplayChain chain(QByteArrayLiteral("dmp\0\0") + packets);

    EXPECT_EQ(chain.playAll(), "");
    EXPECT_FALSE(chain.processor().getMetadata().m_IsRead);
    EXPECT_FALSE(chain.processor().hasNextPacket());
    EXPECT_TRUE(chain.messages().empty());
}

struct TFormatErrorCase
{
    const char *m_Label;
    QByteArray m_Dump;
    std::string m_Error;
    /// Messages that reach the output before the error.
    size_t m_MessagesBefore = 0;
};

void PrintTo(const TFormatErrorCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TSessiondumpFormatErrorTest : public ::testing::TestWithParam<TFormatErrorCase>
{
};

TEST_P(TSessiondumpFormatErrorTest, stopsWithItsText)
{
    TReplayChain chain(GetParam().m_Dump);
    EXPECT_EQ(chain.playAll(), GetParam().m_Error);
    EXPECT_EQ(chain.messages().size(), GetParam().m_MessagesBefore);
}

std::vector<TFormatErrorCase> formatErrorCases()
{
    const QByteArray header = test::dumpHeader();
    const QByteArray good =
        TSessiondumpWriter::encodePacket(10, 1, TSessiondumpWriter::encodeMessage('m', creatureHealth(1)));
    // Offsets inside a packet: magic 0, length 1-2, type 3, timestamp 4-7, first message 8.
    // The header's length field is at 3-4; the block holds the world name "Velmora".
    const auto headerLength = static_cast<quint8>(header.at(3));
    QByteArray longerBlock = header + QByteArray(1, '\0');
    longerBlock[3] = static_cast<char>(headerLength + 1);
    QByteArray shorterBlock = header;
    shorterBlock[3] = static_cast<char>(headerLength - 1);
    QByteArray messagePastPacket = good;
    messagePastPacket[9] = 7; // one byte more than the six of the message, which fill the packet
    messagePastPacket += good;
    return {
        {"bad magic bytes", withByte(header, 2, 'q') + good, "Magic bytes of sessiondump are invalid"},
        {"metadata block longer than its fields", longerBlock + good,
         "Metadata of sessiondump does not match its header length"},
        {"metadata block shorter than its fields", shorterBlock + good,
         "Metadata of sessiondump does not match its header length"},
        {"bad packet magic", header + good + withByte(good, 0, 'q'), "Magic byte of sessiondump packet is invalid", 1},
        {"packet type 3", header + withByte(good, 3, 3), "Packet type of sessiondump packet is invalid"},
        {"packet shorter than its header", header + withByte(good, 1, 4), "Length of sessiondump packet is invalid"},
        {"bad message kind", header + withByte(good, 8, 'x'), "Invalid magic bytes in message header"},
        {"message running past its packet", header + messagePastPacket,
         "Sessiondump message runs past the end of its packet"},
        {"empty server message", oneMessageDump('m', {}), "Sessiondump message is empty"},
        {"server message with two bytes left", oneMessageDump('m', creatureHealth(1) + QByteArray(2, '\x07')),
         "Sessiondump message was not consumed completely", 1},
        {"server message shorter than its layout", oneMessageDump('m', creatureHealth(1).left(3)),
         "not enough bytes available"},
    };
}

INSTANTIATE_TEST_SUITE_P(Dumps, TSessiondumpFormatErrorTest, ::testing::ValuesIn(formatErrorCases()));

TEST(TSessiondumpProcessorTest, playsServerMessagesWithTheirPacketTimes)
{
    TSessiondumpWriter writer(TSessiondumpWriterMetadata{});
    writer.packet(0).serverMessage(creatureHealth(1)).serverMessage(creatureHealth(2));
    // Type 2 packets are played like type 1.
    writer.packet(1500, 2).serverMessage(creatureHealth(3));
    TReplayChain chain(writer.data());

    ASSERT_EQ(chain.playAll(), "");
    ASSERT_EQ(chain.messages().size(), 3u);
    EXPECT_EQ(chain.creatureIds(), (std::vector<quint32>{1, 2, 3}));
    EXPECT_EQ(chain.messages()[1].m_ReceiveTime, 0);
    EXPECT_EQ(chain.messages()[2].m_ReceiveTime, 1500);
    EXPECT_TRUE(chain.processor().isAtEnd());
}

TEST(TSessiondumpProcessorTest, skipsClientMessagesUndecoded)
{
    // Bytes that no translator could read: they must not reach it.
    const QByteArray clientGarbage = QByteArray::fromHex("ffffffff");
    TSessiondumpWriter writer;
    writer.packet(5).clientMessage(clientGarbage).serverMessage(creatureHealth(9)).clientMessage(clientGarbage);
    TReplayChain chain(writer.data());

    ASSERT_EQ(chain.playAll(), "");
    EXPECT_EQ(chain.creatureIds(), std::vector<quint32>{9});
    EXPECT_EQ(chain.position(), chain.size());
}

TEST(TSessiondumpProcessorTest, passesAMessageOfUnknownCodeWithOnlyItsCodeRead)
{
    TSessiondumpWriter writer;
    writer.packet(5).serverMessage(QByteArray::fromHex("04aabbcc")).serverMessage(creatureHealth(2));
    TReplayChain chain(writer.data());

    ASSERT_EQ(chain.playAll(), "");
    ASSERT_EQ(chain.messages().size(), 2u);
    EXPECT_TRUE(chain.messages()[0].m_IsUnknown);
    EXPECT_EQ(chain.messages()[1].m_CreatureId, 2u);
}

TEST(TSessiondumpProcessorTest, partialDataAtTheEndIsNoError)
{
    const QByteArray dump = TSessiondumpWriter().packet(5).serverMessage(creatureHealth(2)).data();
    const QByteArray nextPacket =
        TSessiondumpWriter::encodePacket(9, 1, TSessiondumpWriter::encodeMessage('m', creatureHealth(3)));
    for (const QByteArray &tail : {nextPacket.left(7), nextPacket.left(nextPacket.size() - 1)}) {
        TReplayChain chain(dump + tail);
        EXPECT_EQ(chain.playAll(), "") << tail.size() << " bytes after the last packet";
        EXPECT_EQ(chain.creatureIds(), std::vector<quint32>{2});
        EXPECT_FALSE(chain.processor().hasNextPacket());
        EXPECT_FALSE(chain.processor().isAtEnd());
    }
}

TEST(TSessiondumpProcessorTest, processUntilStopsBeforeTheFirstLaterPacket)
{
    TSessiondumpWriter writer;
    writer.packet(100).serverMessage(creatureHealth(1));
    writer.packet(200).serverMessage(creatureHealth(2));
    writer.packet(201).serverMessage(creatureHealth(3));
    TReplayChain chain(writer.data());
    chain.processor().startProcessingOfSessiondump();

    chain.processor().processUntil(200);

    EXPECT_EQ(chain.creatureIds(), (std::vector<quint32>{1, 2}));
    EXPECT_EQ(chain.processor().getNextPacketHeader().m_Timestamp, 201u);
    EXPECT_EQ(chain.processor().getCurrentPacketHeader().m_Timestamp, 201u);
}

TEST(TSessiondumpProcessorTest, packetWithoutMessagesAtTheEndIsStillPlayed)
{
    TSessiondumpWriter writer;
    writer.packet(100).serverMessage(creatureHealth(1));
    writer.packet(300);
    TReplayChain chain(writer.data());
    chain.processor().startProcessingOfSessiondump();
    chain.processor().processUntil(200);

    ASSERT_TRUE(chain.processor().hasNextPacket());
    EXPECT_EQ(chain.processor().getNextPacketHeader().m_Timestamp, 300u);
    chain.processor().processNextPacket();
    EXPECT_FALSE(chain.processor().hasNextPacket());
}

TEST(TSessiondumpProcessorTest, askingForAHeaderBeforeOneIsReadIsAnError)
{
    TReplayChain chain(TSessiondumpWriter().packet(5).serverMessage(creatureHealth(2)).data());
    chain.processor().startProcessingOfSessiondump();
    const auto errorOf = [](const std::function<void()> &call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(errorOf([&chain] { chain.processor().getNextPacketHeader(); }), "Next packet header has not been read");
    EXPECT_EQ(errorOf([&chain] { chain.processor().processNextPacket(); }), "Packet header has not been read yet");
}

} // namespace
} // namespace velmo::sessiondump
